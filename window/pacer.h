// Holds machine time to the wall clock, whatever the monitor's rate.
#pragma once

#include <chrono>
#include <optional>

#include "platform/machine.h"

namespace dulm {

using WallClock = std::chrono::steady_clock;

struct Pacer {
    WallClock::time_point origin;  // of machine time
    WallClock::time_point lastShown;
};

inline Pacer StartPacer(WallClock::time_point now) {
    return {now, now};
}

// When to show the refresh that begins at `cycle`. A host that has fallen behind is told to skip
// it. After a long stall the lost time is written off, so that the demo does not race.
std::optional<WallClock::time_point> ScheduleRefresh(Pacer& pacer, Cycles cycle,
                                                     WallClock::time_point now);

}  // namespace dulm
