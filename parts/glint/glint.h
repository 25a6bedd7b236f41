// The glint part: a light sweeps back and forth over a turning sculpture in the dark. After 13
// seconds, on Esc or on its music cue, the title picture fades in.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunGlint(Machine& pc);

}  // namespace dulm
