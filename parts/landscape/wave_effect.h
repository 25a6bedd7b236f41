// The landscape part's first effect: a rippling form shrinks and bounces ever more wildly.
//
// Only the rectangle around it is presented, so the stone backdrop appears where it has passed.
// At the end a curtain drops and the rest fades to white, which is how the landscape begins.
#pragma once

#include "support/sync_timer.h"

namespace dulm::landscape {

void RunWaveEffect(Machine& pc, SyncTimer& timer);

}  // namespace dulm::landscape
