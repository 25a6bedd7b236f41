// The stand-in for the resident timer and music driver. It owns the timer, publishes its record and
// counts rows and positions as a music player would, but it plays no sound.
#pragma once

#include "platform/program.h"
#include "support/sync_timer.h"

namespace dulm {

constexpr int ticksPerRow = 8;
constexpr int rowsPerPosition = 64;

// Resident for as long as it lives.
struct ResidentTimerDriver {
    explicit ResidentTimerDriver(Machine& machine);
    ~ResidentTimerDriver();
    ResidentTimerDriver(const ResidentTimerDriver&) = delete;
    ResidentTimerDriver& operator=(const ResidentTimerDriver&) = delete;

    Machine& pc;
    Vectors oldVectors;
    SyncRecord record{.name = driverRecordName, .syncPosition = 0, .syncRow = 0};
    int ticksInRow = 0;
};

// Readies the machine for a part: the music at its cue, no stop request, and a cleared mode 13h,
// since some parts set no mode under the driver.
void CuePart(ResidentTimerDriver& driver, MusicCue cue);

}  // namespace dulm
