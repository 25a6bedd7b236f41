/*
 * Runs three effects in turn on one timer. The random generator is seeded between them and serves
 * only the last.
 */
#include "parts/landscape/landscape.h"

#include "parts/landscape/landscape_effect.h"
#include "parts/landscape/light_effect.h"
#include "parts/landscape/wave_effect.h"

void dulm::RunLandscape(Machine& pc) {
    SyncTimer timer{pc};
    Random random;
    landscape::RunWaveEffect(pc, timer);
    RandomizeFromClock(random, pc);
    landscape::RunLandscapeEffect(pc, timer);
    landscape::RunLightEffect(pc, timer, random);
}
