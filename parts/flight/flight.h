// The flight part: a slideshow on a tumbling box, then ships flying through rings in a star field.
// Esc ends the slideshow, and any key the flight.
#pragma once

#include "platform/machine.h"

namespace dulm {

void RunFlight(Machine& pc);

}  // namespace dulm
