// The cavern part: a flight over a voxel height map, mirrored into a ceiling, in planar mode.
// Any key starts the fade-out. It ends on Esc, on the stop flag or on its music cue.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunCavern(Machine& pc);

}  // namespace dulm
