#include "platform/machine.h"

namespace dulm {
namespace {

enum class Event { tick, refresh };

// Moves the clock to the next event and lets it happen. On a shared cycle the tick comes first.
Event RunNextEvent(Machine& pc) {
    Clock& clock = pc.clock;
    const Cycles nextRefresh = (clock.refreshes + 1) * cyclesPerRefresh;
    if (clock.nextTick <= nextRefresh) {
        clock.now = clock.nextTick;
        clock.nextTick += clock.divisor;
        pc.vectors.irq0Vector();
        return Event::tick;
    }
    clock.now = nextRefresh;
    ++clock.refreshes;
    pc.host.onRefresh();
    return Event::refresh;
}

}  // namespace

void SetPitDivisor(Clock& clock, Cycles divisor) {
    clock.divisor = divisor;
    clock.nextTick = clock.now + divisor;
}

void WaitForTick(Machine& pc) {
    while (RunNextEvent(pc) != Event::tick) continue;
}

void WaitForRefresh(Machine& pc) {
    while (RunNextEvent(pc) != Event::refresh) continue;
}

}  // namespace dulm
