// The landscape part's last effect: a turning tunnel of triangles, until a key or the music sets
// off a white burst. The demo's last picture fades in from the white.
//
// The backdrop is a radial gradient of palette entries that are all black. The burst just turns
// them white, one ring after another.
#pragma once

#include "platform/random.h"
#include "support/sync_timer.h"

namespace dulm::landscape {

void RunLightEffect(Machine& pc, SyncTimer& timer, Random& random);

}  // namespace dulm::landscape
