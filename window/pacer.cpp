/*
 * Converts machine cycles to a due time on the wall clock and decides whether that refresh is
 * shown. The pacer carries the state between calls: its origin moves only after a long stall, and
 * lastShown moves with each refresh that is shown.
 */
#include "window/pacer.h"

namespace dulm {
namespace {

using MachineTime = std::chrono::duration<double, std::ratio<1, cyclesPerSecond>>;

constexpr std::chrono::milliseconds longStall{250};  // and the longest time without a picture

WallClock::duration ToWallTime(Cycles cycles) {
    return std::chrono::round<WallClock::duration>(MachineTime{cycles});
}

}  // namespace

std::optional<WallClock::time_point> ScheduleRefresh(Pacer& pacer, Cycles cycle,
                                                     WallClock::time_point now) {
    const WallClock::time_point due = pacer.origin + ToWallTime(cycle);
    const WallClock::duration lateness = now - due;
    if (lateness > longStall) {
        // If a refresh is 300 ms late, the origin moves 300 ms on, so later refreshes are timed as
        // if this one were punctual.
        pacer.origin += lateness;
    } else if (lateness > ToWallTime(cyclesPerRefresh) && now - pacer.lastShown < longStall) {
        return std::nullopt;
    }
    // An early refresh gets its due time, for the caller to wait for, and a late one gets the
    // present.
    pacer.lastShown = std::max(due, now);
    return pacer.lastShown;
}

}  // namespace dulm
