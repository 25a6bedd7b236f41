// The run time's random numbers. A program's seed starts at 0.
#pragma once

#include "platform/machine.h"

namespace dulm {

struct Random {
    Dword seed = 0;
};

inline int RandomBelow(Random& random, int limit) {
    random.seed = random.seed * 134'775'813U + 1U;
    return Wrap32(Int64{random.seed} * limit >> 32);
}

inline void RandomizeFromClock(Random& random, const Machine& pc) {
    const TimeOfDay time = pc.host.timeOfDay();
    random.seed = static_cast<Dword>(time.seconds << 24 | time.hundredths << 16 | time.hours << 8 |
                                     time.minutes);
}

}  // namespace dulm
