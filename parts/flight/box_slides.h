// The flight part's first effect: a tumbling box with a picture on one of two sides. Whenever the
// other side comes round, the next of fifteen slides comes with it. At the end the box drops away.
#pragma once

#include "support/sync_timer.h"

namespace dulm::flight {

void RunBoxSlides(Machine& pc, SyncTimer& timer);

}  // namespace dulm::flight
