// The landscape part's second effect: a creature glides across a flowing plain, which then heaves
// up into hills and sinks out of the screen.
#pragma once

#include "support/sync_timer.h"

namespace dulm::landscape {

void RunLandscapeEffect(Machine& pc, SyncTimer& timer);

}  // namespace dulm::landscape
