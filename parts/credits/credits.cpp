/*
 * Runs the credits from a timeline that the timer routine moves on and the drawing loop reads. The
 * tick picks the scene and steps the fade levels; the loop draws a caption once as its scene
 * begins, sets the palettes from the levels and draws the water. Both palettes start black, so
 * nothing shows before its fade.
 */
#include "parts/credits/credits.h"

#include "parts/credits/captions.h"
#include "parts/credits/water.h"
#include "support/sync_timer.h"

namespace dulm::credits {
namespace {

// Scene 0 is black. Then each caption fades in during an odd scene and out during an even one.
constexpr int ticksPerScene = 300;
constexpr int lastCaptionScene = 2 * captionCount;
constexpr int waterFadeInScene = 2;
constexpr int finalScene = 20;
constexpr int finalSceneTick = 4000;

constexpr int fullWater = 63;
constexpr int ticksPerPass = 3;
constexpr MusicCue endCue{8, 30};

struct Timeline {
    Word timelineTicks = 0;  // it wraps, and the credits begin again
    int frameTicks = 0;
    int captionScene = 0;
    int captionLevel = 0;
    bool captionDrawn = false;
    int finalFade = 0;
    bool finalFadeActive = false;
};

bool IsCaptionScene(int scene) {
    return scene >= 1 && scene <= lastCaptionScene;
}

bool FadesIn(int scene) {
    return scene % 2 == 1;
}

void CreditsTick(Timeline& timeline) {
    ++timeline.frameTicks;
    const int now = ++timeline.timelineTicks;
    // Ticks 300 to 3600 start scenes 1 to 12. Scene 12 then stands, its caption dark, until tick
    // 4000.
    if (now % ticksPerScene == 0 && IsCaptionScene(now / ticksPerScene)) {
        timeline.captionScene = now / ticksPerScene;
        // A fade-out starts one above the top because the step below already takes 1 off in this
        // same tick, which leaves 127.
        timeline.captionLevel = FadesIn(timeline.captionScene) ? 0 : maxCaptionLevel + 1;
        timeline.captionDrawn = false;
    } else if (now == finalSceneTick) {
        timeline.captionScene = finalScene;
        timeline.finalFade = fullWater;
    }
    // Nothing is taken off before FadeWater has seen the final scene and set the flag.
    if (timeline.finalFadeActive && timeline.finalFade > 0) --timeline.finalFade;
    if (IsCaptionScene(timeline.captionScene)) {
        const int step = FadesIn(timeline.captionScene) ? 1 : -1;
        // A fade is over after 127 ticks, and the clamp holds its end value for the rest of the
        // scene.
        timeline.captionLevel = std::clamp(timeline.captionLevel + step, 0, maxCaptionLevel);
    }
}

void ShowCaption(Timeline& timeline, Vga& vga) {
    if (!timeline.captionDrawn && FadesIn(timeline.captionScene)) {
        // Halving the odd scene gives the caption: scene 1 draws caption 0 and scene 11 caption 5.
        // The caption before has faded to black by then.
        DrawCaption(vga, timeline.captionScene / 2);
    }
    timeline.captionDrawn = true;
    SetCaptionPalette(vga, timeline.captionLevel);
}

// The water rises as the first caption sinks: level 127 gives brightness 0, 64 gives 31 and 0
// gives 63. Scenes 3 to 12 set nothing, so the water stays as it is.
void FadeWater(Timeline& timeline, Vga& vga) {
    if (timeline.captionScene == waterFadeInScene) {
        SetWavePalette(vga, fullWater - timeline.captionLevel / 2);
    } else if (timeline.captionScene == finalScene) {
        timeline.finalFadeActive = true;
        SetWavePalette(vga, timeline.finalFade);
    }
}

// This part paces itself by the timer, not by the screen.
void WaitForNextPass(Machine& pc, Timeline& timeline) {
    while (timeline.frameTicks < ticksPerPass && !KeyAvailable(pc.keyboard)) WaitForTick(pc);
    // Clearing the count, rather than taking 3 off, means that a slow pass is not made up for.
    timeline.frameTicks = 0;
}

bool Finished(const Keyboard& keyboard, const SyncRecord& sync) {
    return KeyAvailable(keyboard) || sync.stopFlag || AtCue(sync, endCue);
}

}  // namespace
}  // namespace dulm::credits

void dulm::RunCredits(Machine& pc) {
    using namespace credits;
    SyncTimer timer{pc};
    Timeline timeline;
    Water water = BuildWater();
    SetVideoMode(pc.vga, VideoMode::mode13h);
    InstallTimer(timer);
    SetTickRoutine(timer, [&] { CreditsTick(timeline); });
    SetCaptionPalette(pc.vga, 0);
    SetWavePalette(pc.vga, 0);
    do {
        ShowCaption(timeline, pc.vga);
        FadeWater(timeline, pc.vga);
        DrawWater(water, pc.vga);
        WaitForNextPass(pc, timeline);
    } while (!Finished(pc.keyboard, *timer.syncPtr));
    // The tick routine refers to timeline, so it must stop before timeline goes.
    RemoveTimer(timer);
}
