// The porthole part: three turning objects behind a toothed hole in a stone wall. The hole opens
// and breathes until its music cue or the "1" key closes it; Esc goes straight to the fade-out.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunPorthole(Machine& pc);

}  // namespace dulm
