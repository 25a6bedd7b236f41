/*
 * Counts the timer's ticks into the published sync record, eight to a row and 64 rows to a
 * position, and then passes each tick on through tickVector.
 */
#include "driver/resident_driver.h"

namespace dulm {
namespace {

void NextRow(SyncRecord& record) {
    if (++record.syncRow < rowsPerPosition) return;
    record.syncRow = 0;
    // The position that equals noMusic is stepped over, and the count goes on from 0.
    if (++record.syncPosition == noMusic) record.syncPosition = 0;
}

void DriverIrqHandler(ResidentTimerDriver& driver) {
    driver.ticksInRow = (driver.ticksInRow + 1) % ticksPerRow;
    if (driver.ticksInRow == 0) NextRow(driver.record);
    driver.pc.vectors.tickVector();
}

}  // namespace

ResidentTimerDriver::ResidentTimerDriver(Machine& machine)
    : pc(machine), oldVectors(machine.vectors) {
    // The handler and syncVector both refer to this object, so it must stay in place until the
    // destructor has put the old vectors back.
    pc.vectors = {.irq0Vector = [this] { DriverIrqHandler(*this); },
                  .syncVector = &record,
                  .tickVector = record.driverTickRoutine};
    SetPitDivisor(pc.clock, tickDivisor);
}

ResidentTimerDriver::~ResidentTimerDriver() {
    pc.vectors = std::move(oldVectors);
    SetPitDivisor(pc.clock, powerOnDivisor);
}

void CuePart(ResidentTimerDriver& driver, MusicCue cue) {
    driver.record.syncPosition = cue.position;
    driver.record.syncRow = cue.row;
    driver.record.stopFlag = false;
    // Gives the cue's row its full eight ticks.
    driver.ticksInRow = 0;
    SetVideoMode(driver.pc.vga, VideoMode::mode13h);
}

}  // namespace dulm
