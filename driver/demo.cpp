/*
 * Runs the parts in the order of one table: each is cued, runs its main routine and may hold its
 * last picture, and then leftover input is cleared before the next begins.
 */
#include "driver/demo.h"

#include "driver/resident_driver.h"
#include "parts/cavern/cavern.h"
#include "parts/credits/credits.h"
#include "parts/flight/flight.h"
#include "parts/glint/glint.h"
#include "parts/landscape/landscape.h"
#include "parts/morph/morph.h"
#include "parts/porthole/porthole.h"
#include "parts/waves/waves.h"
#include "platform/console.h"

namespace dulm {

const std::array<Part, 8> runningOrder{{
    {"credits", RunCredits, {0, 0}},
    {.name = "glint", .mainRoutine = RunGlint, .cue = {8, 30}, .holdsPicture = true},
    {"flight", RunFlight, {0, 0}},
    {"cavern", RunCavern, {12, 0}},
    {"morph", RunMorph, {15, 55}},
    {"porthole", RunPorthole, {19, 2}},
    {"waves", RunWaves, {21, 15}},
    {"landscape", RunLandscape, {28, 0}},
}};

void RunDemo(Machine& pc) {
    // One driver lives through the whole loop, so the cues all go to the same one.
    ResidentTimerDriver driver{pc};
    for (const Part& part : runningOrder) {
        CuePart(driver, part.cue);
        part.mainRoutine(pc);
        if (part.holdsPicture) HoldClosingPicture(pc);

        // Unread input is not meant for the next part, but a break is meant for the whole run.
        EndOnCtrlBreak(pc);
        EmptyKeyboardBuffer(pc.keyboard);
        pc.mouse.motion = {};
    }
}

void RunDemoAndLinger(Machine& pc) {
    RunDemo(pc);
    // The last part in the table is not marked to hold its picture, so that happens here.
    HoldClosingPicture(pc);
    EndOnCtrlBreak(pc);
}

}  // namespace dulm
