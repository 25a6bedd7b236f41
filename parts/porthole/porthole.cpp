/*
 * Turns three copies of one object behind the hole frame. Ticks advance animTime, openCount and
 * closeCount, and each pass works out angles, orbits and the hole's size afresh from these and
 * from the input so far. closeCount is also the state of the ending: 0 while the hole stays open,
 * 1 when the cue or the key starts the close, and at holeTicks the loop ends and the palette fades
 * to black.
 */
#include "parts/porthole/porthole.h"

#include "engine/object_loader.h"
#include "engine/renderer.h"
#include "parts/porthole/hole_frame.h"
#include "platform/console.h"
#include "support/colour_ramps.h"
#include "support/palette_fade.h"
#include "support/stone_texture.h"
#include "support/sync_timer.h"

namespace dulm::porthole {
namespace {

constexpr int holeTicks = 128;  // to open, and to close
constexpr MusicCue closeCue{20, 51};
constexpr EntryRange objectEntries{4, 255};
constexpr int objectCopies = 3;
constexpr int objAngleZBase = 100;
constexpr int keyStep = 10;

struct Scene {
    Engine engine{portholeBuild};
    PolyRaster raster;

    Word animTime = 0;
    int openCount = 0;
    int closeCount = 0;  // 0 until the close begins

    Int16 objY = 10;
    int objAngleXBase = 270;
    Int16 mouseY = 200;
    bool quitRequested = false;
};

// Entries below 4 are not loaded at the start, but they must be right here, because FadeToBlack
// scales the whole palette, wall included. The single entries are tested first, as they would
// otherwise fall into the first and last ramps. Entry 200 is step 8 of the last ramp and gets no
// red.
DacColor PaletteEntry(int entry) {
    if (entry < std::ssize(stoneColours)) return stoneColours[entry];
    if (entry == 3) return {0, 42, 42};  // as the mode set leaves it
    if (entry == 5) return {25, 5, 30};
    if (entry == 255) return {20, 10, 40};

    const int step = entry % rampEntries;
    const DacColor magenta = MagentaRamp(step);
    // Constant over the first half of the ramp; the second half follows the red of magenta.
    const Byte glow = step < halfRamp ? white.red : magenta.red;
    switch (entry / rampEntries) {
        case 0: return OrangeRamp(step);
        case 1: return magenta;
        case 2: return {glow, 0, magenta.blue};
        default: return {0, glow, magenta.blue};
    }
}

Palette BuildPortholePalette() {
    Palette palette;
    for (int entry = 0; entry < paletteEntries; ++entry) palette[entry] = PaletteEntry(entry);
    return palette;
}

void InitPortholeScene(Machine& pc, Scene& scene) {
    // PoseObjects counts on the copies being entries 1 to 3 of the object table.
    for (int copy = 0; copy < objectCopies; ++copy) LoadObject(pc, scene.engine, "24.qob");
}

void PortholeTick(Scene& scene) {
    ++scene.animTime;
    if (scene.openCount < holeTicks) ++scene.openCount;
    // Does nothing until closeCount is set to 1; from there 127 ticks bring it to 128.
    if (scene.closeCount > 0 && scene.closeCount < holeTicks) ++scene.closeCount;
}

void HandleInput(Machine& pc, Scene& scene) {
    scene.mouseY = Wrap16(scene.mouseY + ReadMouseMotion(pc.mouse).vertical);
    // Keys are read whole here, because the arrow and page keys arrive as two codes.
    switch (PollWholeKey(pc)) {
        case Key::right: scene.objAngleXBase = WrapDegrees(scene.objAngleXBase + keyStep); break;
        case Key::left: scene.objAngleXBase = WrapDegrees(scene.objAngleXBase - keyStep); break;
        case Key::pageDown: scene.objY = Wrap16(scene.objY + keyStep); break;
        case Key::pageUp: scene.objY = Wrap16(scene.objY - keyStep); break;
        case Key::digit1: scene.closeCount = 1; break;
        case Key::escape: scene.quitRequested = true; break;
        default: break;
    }
}

// One degree a tick.
int TurnFrom(const Scene& scene, int base) {
    // With base 270, tick 100 gives 370 and so 10 degrees.
    return WrapDegrees(WrapWord(base + scene.animTime));
}

// A sine of the tick count. A full swing takes 2 pi times ticksPerRadian: about 440 ticks for 70
// and 188 for 30.
int Swing(const Scene& scene, int amplitude, double ticksPerRadian) {
    return Round(amplitude * std::sin(scene.animTime / ticksPerRadian));
}

// Turns the point (0, distance) about the origin. The orbit angle indexes the tables, so it must
// already be wrapped, as TurnFrom leaves it. A negative distance puts the object on the opposite
// side, so a swinging distance takes it through the origin.
void PoseSatellite(Scene& scene, int index, int distance, int orbitAngle) {
    const auto& [sinTable, cosTable] = scene.engine.angles;
    const Point2D place =
        RotatePoint2D({0, Wrap16(distance)}, sinTable[orbitAngle], cosTable[orbitAngle], unitBits);
    ObjectRecord& satellite = scene.engine.objectTable[index];
    satellite.position = {place.x, place.y, 600};
    satellite.scale = 100;
    satellite.colourBase = rampEntries;
}

void PoseObjects(Scene& scene) {
    ObjectRecord& centre = scene.engine.objectTable[1];
    centre.position = {0, scene.objY, 0};
    centre.angleX = TurnFrom(scene, scene.objAngleXBase);
    centre.scale = 400;
    PoseSatellite(scene, 2, Swing(scene, 100, 70), TurnFrom(scene, 0));
    PoseSatellite(scene, 3, -Swing(scene, 100, 30), TurnFrom(scene, 90));
    for (int index = 1; index <= objectCopies; ++index) {
        scene.engine.objectTable[index].angleY = WrapDegrees(scene.mouseY);
        scene.engine.objectTable[index].angleZ = TurnFrom(scene, objAngleZBase);
    }
}

// Face 5 with colour 70 gets 134, the same step one ramp further; even faces keep their colour.
int OddFacesInNextRamp(int faceIndex, const Face& /*face*/, int vertexColour) {
    return vertexColour + faceIndex % 2 * rampEntries;
}

// The breath moves between 21 and 141, within the stored sizes. The difference of the counts
// scales it: openCount 64 and breath 81 give 40. If the close starts during the opening, both
// counts rise together, so the factor holds still until openCount stops at 128, and then it falls
// to 0.
int HoleSize(const Scene& scene) {
    const int breath = Swing(scene, 60, 100) + 81;
    return (scene.openCount - scene.closeCount) * breath / holeTicks;
}

// The cue's last rows count in every later position too.
void StartCloseIfDue(Scene& scene, const SyncRecord& sync) {
    const bool due =
        MusicRuns(sync) && sync.syncPosition >= closeCue.position && sync.syncRow >= closeCue.row;
    // The test for 0 keeps later passes, in which the cue is still due, from starting the close
    // again.
    if (due && scene.closeCount == 0) scene.closeCount = 1;
}

void FadeToBlack(Machine& pc, const Palette& palette) {
    // Level 0 is included, so the last step is black. The fade takes one retrace per level.
    for (int level = fullLevel; level >= 0; --level) {
        ScalePalette(pc.vga, palette, allEntries, level);
        WaitVerticalRetrace(pc);
    }
}

}  // namespace
}  // namespace dulm::porthole

void dulm::RunPorthole(Machine& pc) {
    using namespace porthole;
    SyncTimer timer{pc};
    // While music runs the mode set is skipped, and what is on the screen stays until
    // InitFramePicture clears it.
    if (!MusicRuns(*timer.syncPtr)) SetVideoMode(pc.vga, VideoMode::mode13h);
    Scene scene;
    InitPortholeScene(pc, scene);
    const Bytes framePicture = InitFramePicture(scene.raster, pc.vga);
    const Palette portholePalette = BuildPortholePalette();
    // Leaves out the entries below 4, so the stone's colours that InitFramePicture has just set
    // stay as they are.
    ScalePalette(pc.vga, portholePalette, objectEntries, fullLevel);

    InstallTimer(timer);
    SetTickRoutine(timer, [&] { PortholeTick(scene); });
    do {
        HandleInput(pc, scene);
        PoseObjects(scene);
        RenderObjects(scene.engine, scene.raster, OddFacesInNextRamp);
        DrawHoleFrame(framePicture, scene.raster, HoleSize(scene), pc.vga);
        FinishPass(pc);
        StartCloseIfDue(scene, *timer.syncPtr);
    } while (!scene.quitRequested && scene.closeCount < holeTicks);
    FadeToBlack(pc, portholePalette);
    RemoveTimer(timer);
}
