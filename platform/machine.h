// The PC that the demo is written for, as a small deterministic model.
//
// It keeps its own time, in cycles of the timer chip. Code takes no time: the clock moves only in
// the waits below, and every tick and screen refresh on the way happens in order. A tick therefore
// never cuts into a main routine, and a run is the same on every host.
#pragma once

#include <functional>
#include <iostream>
#include <string_view>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/vectors.h"
#include "platform/vga.h"

namespace dulm {

using Cycles = Int64;

constexpr Cycles cyclesPerSecond = 1'193'182;
constexpr Cycles cyclesPerRefresh = 17'025;  // about 70 Hz
constexpr Cycles powerOnDivisor = 65'536;

struct Clock {
    Cycles now = 0;
    Int64 refreshes = 0;  // begun so far; refresh n begins at cycle n * cyclesPerRefresh
    Cycles divisor = powerOnDivisor;
    Cycles nextTick = powerOnDivisor;
};

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

// The world outside the case: a window, the recorder or a test.
struct Host {
    // Called as each refresh begins, to look at the screen, deliver input or end the program.
    std::function<void()> onRefresh = [] {};
    std::function<TimeOfDay()> timeOfDay = [] { return TimeOfDay{}; };
    std::function<File(std::string_view name)> openFile = OpenDiskFile;
    std::ostream* console = &std::cout;
};

struct Machine {
    Clock clock;
    Vectors vectors;
    Vga vga;
    Keyboard keyboard;
    Mouse mouse;
    Host host;
};

// From now on the timer chip ticks every `divisor` cycles.
void SetPitDivisor(Clock& clock, Cycles divisor);

void WaitForTick(Machine& pc);
void WaitForRefresh(Machine& pc);

// The machine draws one frame per refresh: a frame loop calls this once its picture is up.
inline void FinishPass(Machine& pc) {
    WaitForRefresh(pc);
}

}  // namespace dulm
