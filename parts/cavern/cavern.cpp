/*
 * Flies a camera over the terrain, with a timer routine and a drawing loop working on one shared
 * scene. Each tick moves the palette fade on, loads the next camera position from the path and
 * counts itself. Each frame takes that count, pushes the camera ahead by it and draws the floor,
 * then the ceiling.
 */
#include "parts/cavern/cavern.h"

#include <utility>

#include "parts/cavern/terrain.h"
#include "platform/console.h"
#include "stored/camera_path.h"
#include "stored/cavern_palette.h"
#include "support/byte_reader.h"
#include "support/palette_fade.h"
#include "support/sync_timer.h"

namespace dulm::cavern {
namespace {

constexpr int startPosition = 12;
constexpr MusicCue fadeOutCue{15, 25};
constexpr MusicCue endCue{15, 55};
constexpr DacColor fadeOutColour{20, 20, 30};

constexpr int pathEntries = 4000;  // one for each tick
constexpr int pathEntryBytes = 4;
constexpr std::span<const Byte, pathEntries* pathEntryBytes> cameraPath = stored::cameraPath;
constexpr CameraPosition startOfPath{46'656, 35'113};
constexpr MapVector stepPerTick{0, 120};

struct Scene {
    PaletteFade fade;
    Palette cavernPalette = ReadPalette(stored::cavernPalette);
    int fadeLevel = 0;
    bool fadingOut = false;

    Terrain terrain;
    CameraPosition camera = startOfPath;
    int heading = 0;
    int pathIndex = 0;
    int frameTicks = 0;
};

void SetFadeLevel(Scene& scene, Vga& vga, int level) {
    scene.fadeLevel = level;
    CrossFadePalette(vga, scene.fade, scene.cavernPalette, allEntries, level);
}

void CavernTick(Scene& scene, Vga& vga) {
    ++scene.frameTicks;
    // Down by one level a tick but up by two, so the fade-out runs at half the speed of the
    // fade-in.
    if (scene.fadingOut && scene.fadeLevel > 0) SetFadeLevel(scene, vga, scene.fadeLevel - 1);
    if (!scene.fadingOut && scene.fadeLevel < fullLevel) {
        SetFadeLevel(scene, vga, scene.fadeLevel + 2);
    }

    ByteReader entry{cameraPath.subspan(scene.pathIndex * pathEntryBytes)};
    // Braces evaluate from left to right, so the first word is the row and the second the column.
    scene.camera = {ReadWord(entry), ReadWord(entry)};
    scene.pathIndex = (scene.pathIndex + 1) % pathEntries;
}

// Without running music this returns at once. The stop flag also ends the wait, so the caller has
// to test it afterwards.
void WaitForMusic(Machine& pc, const SyncRecord& sync) {
    while (MusicRuns(sync) && sync.syncPosition < startPosition && !sync.stopFlag) WaitForTick(pc);
}

// The camera runs ahead of its path, along its heading, by the ticks of one frame.
void SteerCamera(Scene& scene) {
    scene.heading = HeadingAt(scene.pathIndex);
    const MapVector step = RotateByHeading(scene.terrain.sineTable32, scene.heading, stepPerTick);
    const int ticks = std::exchange(scene.frameTicks, 0);
    // At heading 0 the step is {0, 119}, since 120 * 32512 >> 15 rounds down, and three ticks add
    // 357 to the column.
    scene.camera = {WrapWord(scene.camera.cameraRow + step.x * ticks),
                    WrapWord(scene.camera.cameraCol + step.z * ticks)};
}

// A key during the fade-in turns it round from the level reached so far; fadingOut is never
// cleared again.
void StartFadeOutIfDue(Scene& scene, const Keyboard& keyboard, const SyncRecord& sync) {
    if (!KeyAvailable(keyboard) && !AtCue(sync, fadeOutCue)) return;
    SetFadeColor(scene.fade, fadeOutColour);
    scene.fadingOut = true;
}

bool Finished(Machine& pc, const SyncRecord& sync) {
    return PollKeyCode(pc) == Key::escape || AtCue(sync, endCue) || sync.stopFlag;
}

}  // namespace
}  // namespace dulm::cavern

void dulm::RunCavern(Machine& pc) {
    using namespace cavern;
    SyncTimer timer{pc};
    const SyncRecord& sync = *timer.syncPtr;
    InstallTimer(timer);
    WaitForMusic(pc, sync);
    if (sync.stopFlag) return;

    SetUnchainedMode(pc.vga);
    Scene scene;
    SetFadeColor(scene.fade, white);
    SetFadeLevel(scene, pc.vga, 0);
    SetTickRoutine(timer, [&] { CavernTick(scene, pc.vga); });
    do {
        SteerCamera(scene);
        DrawFloor(scene.terrain, scene.camera, scene.heading, pc.vga);
        MirrorIntoCeiling(pc.vga);
        FinishPass(pc);
        StartFadeOutIfDue(scene, pc.keyboard, sync);
    } while (!Finished(pc, sync));
    // The tick routine holds a reference to scene, so the timer goes first.
    RemoveTimer(timer);
}
