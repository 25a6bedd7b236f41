// The credits part: six captions fade in and out above a moving water surface.
// It ends on any key, on the stop flag or on its music cue; alone, only on a key.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunCredits(Machine& pc);

}  // namespace dulm
