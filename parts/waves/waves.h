// The waves part: two objects pop up on the beat and shrink away, between two corner wedges.
// It ends on Esc, on the stop flag or on its music cue; alone, keys stand in for the beat.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunWaves(Machine& pc);

}  // namespace dulm
