/*
 * Flies a morphing glider over the scrolling ground until Esc, a music cue or a tick limit ends
 * it. The tick routine advances the timeline, the morph and the ground, so their speed follows the
 * timer, while the frame loop handles the fade, the input and the drawing. Both work on one Scene.
 * The ground is drawn before the glider, which therefore appears in front of it.
 */
#include "parts/landscape/landscape_effect.h"

#include "engine/morph_ring.h"
#include "engine/renderer.h"
#include "parts/landscape/height_field.h"
#include "platform/console.h"
#include "stored/landscape_height_map.h"
#include "stored/landscape_palette.h"
#include "support/palette_fade.h"

namespace dulm::landscape {
namespace {

constexpr EntryRange groundEntries{1, 127};  // entry 0, the sky, stays as the wave effect left it
constexpr EntryRange gliderEntries{128, 255};
constexpr int fadeFrames = 63;
constexpr int stepsPerKeyframe = 8;
constexpr int lastShape = 33;
constexpr int phasePerTick = 3;
constexpr int keyStep = 10;

// Places on the timeline, which moves 2 a tick.
constexpr int timelineStart = -1200;
// Reached at tick 500, since (-200 + 1200) / 2 = 500.
constexpr int gliderEntry = -200;
constexpr int lastFlatPlace = 1553;

constexpr int ticksPerHeave = 4;
constexpr int sinkingAmplitude = 128;
constexpr int fullAmplitude = 140;
constexpr int fullSink = 3200;

// The loop holds frameTicks at 0 for this long, so the tick limit falls near tick 128 + 1990 =
// 2118.
constexpr int leadInTicks = 128;  // not counted toward the end
constexpr int endTicks = 1990;
constexpr int endPosition = 35;

struct Scene {
    PaletteFade fade;
    Palette landscapePalette = ReadPalette(stored::landscapePalette);
    int fadeLevel = 0;

    PolyRaster raster;
    HeightField field = PrepareLandscape(stored::landscapeHeightMap);
    Engine engine{mainBuild};
    MorphRing morphShapes;

    int tickCount = 0;
    int frameTicks = 0;
    Int16 timelinePos = timelineStart;
    int morphPhase = firstPhase;
    GroundMotion ground;

    Int16 morphScale = 112;
    Int16 objY = 10;
    Int16 mouseY = 200;
    bool quitRequested = false;
};

void InitLandscapeMorph(Machine& pc, Scene& scene) {
    scene.morphShapes =
        LoadMorphRing(pc, scene.engine, {"b1.qob", "b2.qob", "b3.qob", "b4.qob"}, stepsPerKeyframe);
}

// Runs every fourth tick. The first call past the flat stretch is at tick 1380, and the amplitude
// reaches 128 at tick 1888, when the sinking starts.
void HeaveGround(GroundMotion& ground, int timelinePos) {
    if (timelinePos > lastFlatPlace && ground.landAmplitude < fullAmplitude) ++ground.landAmplitude;
    if (ground.landAmplitude >= sinkingAmplitude && ground.landSink < fullSink) {
        // The sink feeds on itself, so the ground drops ever faster: 16, 32, 49 and so on. It
        // takes about 50 calls to pass fullSink.
        ground.landSink += ground.landSink / 20 + 16;
    }
}

void LandscapeTick(Scene& scene) {
    ++scene.tickCount;
    ++scene.frameTicks;
    scene.timelinePos = Wrap16(scene.timelinePos + 2);
    scene.morphPhase = AdvancePhase(scene.morphPhase, phasePerTick, lastShape);
    if (++scene.ground.scrollTicks % ticksPerHeave == 0) {
        HeaveGround(scene.ground, scene.timelinePos);
    }
}

// One step a frame, and it stops a little short of the full palette.
void FadeIn(Scene& scene, Vga& vga) {
    if (scene.fadeLevel == fadeFrames) return;
    ++scene.fadeLevel;
    // Level 0 is the white that the wave effect ends on. At the last step the ground gets 63 * 63
    // / 65 = 61 while the glider gets the full 63.
    CrossFadePalette(vga, scene.fade, scene.landscapePalette, groundEntries,
                     scene.fadeLevel * 63 / 65);
    CrossFadePalette(vga, scene.fade, scene.landscapePalette, gliderEntries, scene.fadeLevel);
}

void HandleInput(Machine& pc, Scene& scene) {
    // Mouse motion is added to a running total, which PoseGlider wraps into degrees. The total may
    // therefore run past a full turn.
    scene.mouseY = Wrap16(scene.mouseY + ReadMouseMotion(pc.mouse).vertical);
    switch (PollWholeKey(pc)) {
        case Key::up: scene.morphScale = Wrap16(scene.morphScale + keyStep); break;
        case Key::down: scene.morphScale = Wrap16(scene.morphScale - keyStep); break;
        case Key::pageDown: scene.objY = Wrap16(scene.objY + keyStep); break;
        case Key::pageUp: scene.objY = Wrap16(scene.objY - keyStep); break;
        case Key::escape: scene.quitRequested = true; break;
        default: break;
    }
}

void PoseGlider(Scene& scene) {
    const int shapeIndex = scene.morphPhase / phasePerShape;
    ObjectRecord& glider = scene.engine.objectTable[1];
    glider.vertices = ShapeOf(scene.morphShapes, shapeIndex);
    // The glider moves one unit sideways a tick and one unit up every eight ticks. At its entry,
    // with objY still 10, it stands at (-100, 22).
    glider.position = MakePoint(scene.timelinePos / 2, scene.objY - scene.timelinePos / 16, 0);
    glider.angleX = 260;
    glider.angleY = WrapDegrees(scene.mouseY);
    glider.angleZ = 145;
    // The scale stays 0 until the entry place is reached, whatever the keys have done to
    // morphScale.
    glider.scale = scene.timelinePos < gliderEntry ? Int16{0} : scene.morphScale;
    glider.colourBase = 192;
}

bool Finished(const Scene& scene, const SyncRecord& sync) {
    // The cue counts only while music runs. Without music, the tick limit still ends the effect.
    return scene.quitRequested || (MusicRuns(sync) && sync.syncPosition >= endPosition) ||
           scene.frameTicks >= endTicks;
}

// A last blue shimmer passes through entries 2 and 1 into the sky, and dies there.
void FadeSky(Machine& pc) {
    for (int blue = 16; blue >= 0; --blue) {
        // The entry follows from the brightness: 16 goes to entry 2, 15 to 8 go to entry 1, and 7
        // to 0 go to entry 0, which ends up black.
        SetDacColor(pc.vga, blue / 8, MakeDacColor(3 * blue / 16, blue / 8, blue));
        WaitVerticalRetrace(pc);
    }
}

}  // namespace

void RunLandscapeEffect(Machine& pc, SyncTimer& timer) {
    Scene scene;
    InitLandscapeMorph(pc, scene);
    SetFadeColor(scene.fade, white);

    InstallTimer(timer);
    // The routine holds a reference to the local scene, so the timer has to be removed before this
    // function returns.
    SetTickRoutine(timer, [&] { LandscapeTick(scene); });
    do {
        FadeIn(scene, pc.vga);
        DrawLandscape(scene.field, scene.ground, scene.raster);
        HandleInput(pc, scene);
        PoseGlider(scene);
        RenderObjects(scene.engine, scene.raster);
        // The ground moves everywhere, so the whole screen is presented, not just the area around
        // the object as in the wave effect.
        scene.raster.present = wholeScreen;
        PresentFrame(scene.raster, pc.vga);
        FinishPass(pc);
        if (scene.tickCount < leadInTicks) scene.frameTicks = 0;
    } while (!Finished(scene, *timer.syncPtr));
    FadeSky(pc);
    RemoveTimer(timer);
}

}  // namespace dulm::landscape
