// The landscape part: the wave effect, a glider over a flowing height field, and a tunnel that
// bursts into the demo's last picture. Esc moves on from each to the next.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunLandscape(Machine& pc);

}  // namespace dulm
