/*
 * Shows a slowly turning sculpture with a sweep passing over it, then fades in a closing picture.
 * The timer's routine only counts ticks. Each pass of the loop works out the pose and the sweep
 * from that count, so a slow machine shows fewer frames but keeps the same pace.
 */
#include "parts/glint/glint.h"

#include "engine/object_loader.h"
#include "parts/glint/sweep_shading.h"
#include "platform/console.h"
#include "stored/end_picture_palette.h"
#include "stored/glint_palette.h"
#include "support/palette_fade.h"
#include "support/sync_timer.h"

namespace dulm::glint {
namespace {

constexpr int turningTick = 640;  // the sweep comes back
constexpr int lastTick = 1300;
constexpr MusicCue endCue{10, 55};
constexpr PresentRectangle glintWindow{0, 76, 199};

struct Scene {
    Engine engine{glintBuild};
    PolyRaster raster{.present = glintWindow};
    Sweep sweep;
    int tickCount = 0;
    bool quitRequested = false;
};

void LoadBendObject(Machine& pc, Engine& engine) {
    LoadObject(pc, engine, "statbend.qob");
    // The first object loaded takes slot 1, and PoseScene relies on that too.
    ObjectRecord& sculpture = engine.objectTable[1];
    sculpture.position = {100, 70, 100};
    sculpture.angleX = 234;
    sculpture.scale = 150;
}

void GlintTick(Scene& scene) {
    ++scene.tickCount;
}

// The sweep runs from 640 to -640 and back.
void PoseScene(Scene& scene) {
    // The sweep moves two units per tick: it is at 640 on tick 0, at 0 on tick 320, at -640 on
    // tick 640 and at 640 again on tick 1280.
    scene.sweep.sweepPosition = 2 * std::abs(scene.tickCount - turningTick) - turningTick;
    // One degree every five ticks, from 228. At tick 660 the sum is 132 + 228 = 360, so it has to
    // be wrapped.
    scene.engine.objectTable[1].angleY = WrapDegrees(scene.tickCount / 5 + 228);
}

bool Finished(const Scene& scene, const SyncRecord& sync) {
    // Escape, the music cue or the tick limit ends the loop, whichever comes first.
    return scene.quitRequested || AtCue(sync, endCue) || scene.tickCount > lastTick;
}

void RunSweepEffect(Machine& pc, SyncTimer& timer) {
    Scene scene;
    LoadBendObject(pc, scene.engine);
    ScalePalette(pc.vga, ReadPalette(stored::glintPalette), allEntries, fullLevel);

    InstallTimer(timer);
    // The routine refers to the local scene, so RemoveTimer must run before this function returns.
    SetTickRoutine(timer, [&] { GlintTick(scene); });
    do {
        // The key only sets a flag, so the pass under way is still drawn and shown.
        if (PollWholeKey(pc) == Key::escape) scene.quitRequested = true;
        PoseScene(scene);
        RenderObjects(scene.engine, scene.sweep, scene.raster);
        PresentFrame(scene.raster, pc.vga);
        FinishPass(pc);
    } while (!Finished(scene, *timer.syncPtr));
    RemoveTimer(timer);
}

// Without a picture, the last frame comes up in the picture's colours.
void ShowEndPicture(Machine& pc) {
    const Palette endPicturePalette = ReadPalette(stored::endPicturePalette);
    // The palette goes to level 0 before the copy, so the picture is not seen while it is being
    // written.
    ScalePalette(pc.vga, endPicturePalette, allEntries, 0);
    if (const auto picture = LoadArchivePicture(pc, thirdArchive, "statdulm.pcc")) {
        CopyPictureToScreen(*picture, pc.vga);
    }
    for (int level = 0; level < fullLevel; ++level) {
        // Waiting for the retrace gives each level one screen refresh, which sets the speed of the
        // fade.
        WaitVerticalRetrace(pc);
        ScalePalette(pc.vga, endPicturePalette, allEntries, level);
    }
}

}  // namespace
}  // namespace dulm::glint

void dulm::RunGlint(Machine& pc) {
    SyncTimer timer{pc};
    // Both the sweep and the closing picture use this mode, so it is set once, before either.
    SetVideoMode(pc.vga, VideoMode::mode13h);
    glint::RunSweepEffect(pc, timer);
    glint::ShowEndPicture(pc);
}
