// The morph part: a see-through object flows through six shapes beside an hourglass, until both
// sink out of view. It also ends on Esc, on the stop flag or on its music cue.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunMorph(Machine& pc);

}  // namespace dulm
