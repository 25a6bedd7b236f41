/*
 * Runs a frame loop over one Scene that two sides share: the tick routine only advances counters,
 * and the loop turns them into palette, poses and picture. Ticks arrive only during the machine's
 * waits, so no counter changes halfway through PoseObjects. The objects are loaded and the whole
 * background is shown once before the timer is installed. After that each pass fades, reads input,
 * poses, renders, presents and waits.
 */
#include "parts/morph/morph.h"

#include <utility>

#include "engine/morph_ring.h"
#include "engine/object_loader.h"
#include "engine/renderer.h"
#include "parts/morph/bank_texture.h"
#include "platform/console.h"
#include "support/palette_fade.h"
#include "support/stone_texture.h"
#include "support/sync_timer.h"

namespace dulm::morph {
namespace {

constexpr DacColor fadeInColour{20, 20, 30};
constexpr int stepsPerKeyframe = 16;
constexpr int lastShownShape = 96;
constexpr int phasePerTick = 3;
constexpr int ticksPerGrowth = 16;

// In ticks since the start.
constexpr int fadeTicks = 2 * fullLevel;
constexpr int hourglassEntry = 400;
constexpr int hourglassFullScale = 125;

// In ticks of the timeline, which begins when the fade is over.
constexpr int sinkTick = 1000;
constexpr int endTick = 1500;
constexpr int endPosition = 12;

struct Scene {
    PaletteFade fade;
    Palette morphPalette = BuildMorphPalette();
    // Must stay above raster, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    std::vector<Byte> bankTexture = MakeBankTexture(stoneTexture);
    PolyRaster raster{.background = bankTexture, .pixelWrite = PixelWrite::bitwiseOr};
    Engine engine{morphBuild};
    MorphRing morphShapes;

    int totalTicks = 0;
    int timelineTicks = 0;
    int morphPhase = firstPhase;
    int growTicks = 0;
    Int16 morphScale = 2;
    int spinTicks = 0;  // not yet added to the angle
    int spinAngle = 270;
    int hourglassTicks = 0;
    int fadeCount = 0;
    int lastFadeCount = 0;

    Int16 mouseX = 0;
    Int16 mouseY = 200;
    bool quitRequested = false;
};

void InitMorphScene(Machine& pc, Scene& scene) {
    // PoseObjects expects the morphing shape in entry 1 of the object table and the hourglass in
    // entry 2, so keep the order of these loads.
    scene.morphShapes = LoadMorphRing(pc, scene.engine,
                                      {"o6.qob", "o5.qob", "o1.qob", "o4.qob", "o2.qob", "o3.qob"},
                                      stepsPerKeyframe);
    LoadObject(pc, scene.engine, "timeglas.qob");
}

// From here on only what the objects touch is presented.
void PresentBackground(Scene& scene, Vga& vga) {
    StartFrame(scene.raster);
    scene.raster.present = wholeScreen;
    PresentFrame(scene.raster, vga);
}

void MorphTick(Scene& scene) {
    ++scene.totalTicks;
    ++scene.timelineTicks;
    ++scene.spinTicks;
    ++scene.hourglassTicks;
    scene.morphPhase = AdvancePhase(scene.morphPhase, phasePerTick, lastShownShape);
    // The scale goes from 2 to 3 on tick 16, to 4 on tick 32 and so on.
    if (++scene.growTicks % ticksPerGrowth == 0) ++scene.morphScale;
    if (scene.fadeCount < fadeTicks) ++scene.fadeCount;
}

// Brings the palette to the current fade level, two ticks to a level: counts 6 and 7 both give
// level 3. A pass without a new count skips the retrace wait. Count 0 is skipped too, which is why
// RunMorph sets level 0 itself.
void FadeIn(Machine& pc, Scene& scene) {
    if (scene.fadeCount == scene.lastFadeCount) return;
    scene.lastFadeCount = scene.fadeCount;  // the count goes on during the wait
    WaitVerticalRetrace(pc);
    CrossFadePalette(pc.vga, scene.fade, scene.morphPalette, allEntries, scene.lastFadeCount / 2);
}

void HandleInput(Machine& pc, Scene& scene) {
    const MouseMotion motion = ReadMouseMotion(pc.mouse);
    scene.mouseX = Wrap16(scene.mouseX + motion.horizontal);
    scene.mouseY = Wrap16(scene.mouseY + motion.vertical);
    if (PollKeyCode(pc) == Key::escape) scene.quitRequested = true;
}

void PoseObjects(Scene& scene) {
    // Takes the ticks gathered since the last pass and leaves 0, so that each tick turns the
    // objects once: 270 and 5 ticks give 275.
    scene.spinAngle = WrapDegrees(scene.spinAngle + std::exchange(scene.spinTicks, 0));
    // Stays 0 until timeline tick 1000, then grows by one a tick: 200 at tick 1200. Both positions
    // add it, so the objects sink together.
    const int sink = std::max(scene.timelineTicks - sinkTick, 0);

    ObjectRecord& shape = scene.engine.objectTable[1];
    shape.vertices = ShapeOf(scene.morphShapes, scene.morphPhase / phasePerShape);
    shape.position = MakePoint(scene.mouseX, sink, 0);
    shape.angleX = scene.spinAngle;
    shape.angleY = 100;
    shape.angleZ = WrapDegrees(scene.mouseY);
    shape.scale = scene.morphScale;

    ObjectRecord& hourglass = scene.engine.objectTable[2];
    hourglass.position = MakePoint(100, 100 + sink, 0);
    hourglass.angleX = 10;
    hourglass.angleY = scene.spinAngle;
    // The scale is 0 up to tick 400, 60 at tick 460, and stays at 125 from tick 525 on.
    hourglass.scale =
        Wrap16(std::clamp(scene.hourglassTicks - hourglassEntry, 0, hourglassFullScale));
}

bool Finished(const Scene& scene, const SyncRecord& sync) {
    return scene.quitRequested || sync.syncPosition == endPosition || sync.stopFlag ||
           scene.timelineTicks >= endTick;
}

}  // namespace
}  // namespace dulm::morph

void dulm::RunMorph(Machine& pc) {
    using namespace morph;
    SyncTimer timer{pc};
    SetVideoMode(pc.vga, VideoMode::mode13h);
    Scene scene;
    SetFadeColor(scene.fade, fadeInColour);
    CrossFadePalette(pc.vga, scene.fade, scene.morphPalette, allEntries, 0);
    InitMorphScene(pc, scene);
    PresentBackground(scene, pc.vga);

    InstallTimer(timer);
    // The routine refers to scene, so RemoveTimer has to run before scene is destroyed.
    SetTickRoutine(timer, [&] { MorphTick(scene); });
    do {
        FadeIn(pc, scene);
        HandleInput(pc, scene);
        PoseObjects(scene);
        RenderObjects(scene.engine, scene.raster);
        PresentFrame(scene.raster, pc.vga);
        FinishPass(pc);
        // Holds the timeline at 0 until the fade's ticks have passed, so that neither the sinking
        // nor the end at endTick comes early.
        if (scene.totalTicks < fadeTicks) scene.timelineTicks = 0;
    } while (!Finished(scene, *timer.syncPtr));
    RemoveTimer(timer);
}
