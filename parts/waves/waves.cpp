/*
 * Shows two objects whose size depends on the ticks since their last restart, so a beat or a key
 * only has to store a start tick. WavesTick advances the clock and the wedges. FollowMusic turns
 * certain music rows into restarts; the sixth also releases the wedges, and after it the music
 * starts nothing more, though the keys still work. Each pass takes input and music first, then
 * poses and renders the objects, draws the wedges into the same raster and presents it.
 */
#include "parts/waves/waves.h"

#include <utility>

#include "engine/object_loader.h"
#include "engine/renderer.h"
#include "parts/waves/wedges.h"
#include "platform/console.h"
#include "support/colour_ramps.h"
#include "support/sync_timer.h"

namespace dulm::waves {
namespace {

constexpr int lastSyncEvent = 6;  // it releases the wedges
constexpr int endPosition = 23;
constexpr int objAngleXBase = 270;
constexpr int objAngleZBase = 100;
constexpr int objectColours = 2 * rampEntries;  // where their two ramps begin
constexpr PresentRectangle allButLastRow{0, rowDwords, screenHeight - 1};

struct Scene {
    Engine engine{wavesBuild};
    PolyRaster raster{.present = allButLastRow};
    Wedges wedges;

    Int64 tickCount = 0;  // it never wraps, so what has shrunk away stays away
    // Entry 0 is a filler that keeps the indices equal to those of the object table.
    std::array<Int64, 3> objectStartTick{0, -400, -400};  // by object; both have long shrunk away
    bool alternatingRamps = true;
    int syncEventCount = 0;
    Word lastSyncRow = 0;

    Int16 mouseY = 200;
    bool quitRequested = false;
};

void LoadWaveObjects(Machine& pc, Engine& engine) {
    LoadObject(pc, engine, "wave001.qob");
    LoadObject(pc, engine, "wave004.qob");
}

// Orange and magenta for the wedges; two browns, one on violet, for the objects.
void SetWavesPalette(Vga& vga) {
    // Warmth drives red and green while blue stays fixed. Entry 145 has warmth 16 and gets red 18,
    // green 8 and blue 8.
    const auto brown = [](int warmth, int extraRed, int blue) {
        return MakeDacColor(warmth + extraRed, warmth / 2, blue);
    };
    for (int entry = 1; entry < 64; ++entry) SetDacColor(vga, entry, OrangeRamp(entry));
    for (int entry = 64; entry < 128; ++entry) SetDacColor(vga, entry, MagentaRamp(entry - 64));
    for (int entry = 129; entry < 161; ++entry) SetDacColor(vga, entry, brown(entry - 129, 2, 8));
    // Warmth falls from 32 at entry 161 to 2 at entry 191, so this ramp is brightest in its
    // middle. The next one is built the same way.
    for (int entry = 161; entry < 192; ++entry) SetDacColor(vga, entry, brown(193 - entry, 0, 8));
    for (int entry = 192; entry < 224; ++entry) SetDacColor(vga, entry, brown(entry - 192, 5, 4));
    for (int entry = 224; entry < 256; ++entry) SetDacColor(vga, entry, brown(256 - entry, 4, 4));
}

void WavesTick(Scene& scene) {
    ++scene.tickCount;
    AdvanceWedges(scene.wedges);
}

void RestartObject(Scene& scene, int object) {
    scene.objectStartTick[object] = scene.tickCount;
}

void HandleInput(Machine& pc, Scene& scene) {
    scene.mouseY = Wrap16(scene.mouseY + ReadMouseMotion(pc.mouse).vertical);
    switch (PollKeyCode(pc)) {
        case Key::digit1: RestartObject(scene, 1); break;
        case Key::backspace: RestartObject(scene, 2); break;
        case Key::digit2: scene.wedges.wedgesMoving = true; break;
        case Key::digit3: scene.alternatingRamps = false; break;
        case Key::escape: scene.quitRequested = true; break;
        default: break;
    }
}

void FollowMusic(Scene& scene, Word row) {
    // Acts only when the row changes, so a row that lasts several passes counts once. The exchange
    // stands first so that the row is recorded even after the last event.
    if (std::exchange(scene.lastSyncRow, row) == row || scene.syncEventCount == lastSyncEvent) {
        return;
    }
    if (row == 1 || row == 17 || row == 49) {
        RestartObject(scene, 1);
    } else if (row == 33 || row == 65) {
        RestartObject(scene, 2);
        // From the first of these beats on, the objects are drawn with PlainColouring.
        scene.alternatingRamps = false;
    } else {
        return;
    }
    if (++scene.syncEventCount == lastSyncEvent) scene.wedges.wedgesMoving = true;
}

void PoseObject(Scene& scene, int index, int spinPerTick, Int64 scale) {
    ObjectRecord& object = scene.engine.objectTable[index];
    object.angleX = WrapDegrees(WrapWord(objAngleXBase + scene.tickCount));
    object.angleY = WrapDegrees(scene.mouseY);
    object.angleZ = WrapDegrees(WrapWord(objAngleZBase + spinPerTick * scene.tickCount));
    // The clamp must come before the wrap: a far negative scale such as -40000 would otherwise
    // come back as 25536.
    object.scale = Wrap16(std::max<Int64>(scale, 0));
    object.colourBase = objectColours;
}

// Object 1 restarts at scale 200 and is gone within 300 ticks; object 2 restarts at 133, is gone
// within 400 and turns twice as fast in angleZ. The start ticks of -400 therefore give both a
// scale of 0 at first.
void PoseObjects(Scene& scene) {
    const auto age = [&](int object) { return scene.tickCount - scene.objectStartTick[object]; };
    PoseObject(scene, 1, 1, (300 - age(1)) * 2 / 3);
    PoseObject(scene, 2, 2, (400 - age(2)) / 3);
}

// Halves the range of shades, so that even faces fit in one ramp and odd faces in the next.
int AlternateRamps(int faceIndex, const Face& /*face*/, int vertexColour) {
    // Colour 200 lies 72 above the base; halved to 36, it becomes 164 on an even face and 228 on
    // an odd one.
    return WrapWord(vertexColour - objectColours) / 2 + objectColours + faceIndex % 2 * rampEntries;
}

bool Finished(const Scene& scene, const SyncRecord& sync) {
    return scene.quitRequested || sync.stopFlag || sync.syncPosition == endPosition;
}

}  // namespace
}  // namespace dulm::waves

void dulm::RunWaves(Machine& pc) {
    using namespace waves;
    SyncTimer timer{pc};
    SetVideoMode(pc.vga, VideoMode::mode13h);
    Scene scene;
    LoadWaveObjects(pc, scene.engine);
    SetWavesPalette(pc.vga);

    InstallTimer(timer);
    SetTickRoutine(timer, [&] { WavesTick(scene); });
    do {
        HandleInput(pc, scene);
        // Comes before PoseObjects, so that an object restarted by this row appears at its full
        // scale in the same pass.
        FollowMusic(scene, timer.syncPtr->syncRow);
        PoseObjects(scene);
        RenderObjects(scene.engine, scene.raster,
                      scene.alternatingRamps ? AlternateRamps : PlainColouring);
        DrawWedges(scene.wedges, scene.raster);
        PresentFrame(scene.raster, pc.vga);
        FinishPass(pc);
    } while (!Finished(scene, *timer.syncPtr));
    // Stops the ticks while scene, which the tick routine refers to, still exists.
    RemoveTimer(timer);
}
