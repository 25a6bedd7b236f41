// The flight part's second effect: three ships, six rings and a camera follow keyframed tracks
// through a star field. It fades in from dark blue and out to white.
#pragma once

#include "support/sync_timer.h"

namespace dulm::flight {

void RunStarFlight(Machine& pc, SyncTimer& timer);

}  // namespace dulm::flight
