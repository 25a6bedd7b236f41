/*
 * Delivers timer ticks to a program, through a resident driver's record or by hooking the timer
 * interrupt. The constructor chooses the record, InstallTimer hooks the chip if no driver was
 * found, and the destructor undoes what is still installed.
 */
#include "support/sync_timer.h"

#include <utility>

namespace dulm {
namespace {

bool IsDriverRecord(const SyncRecord* record) {
    return record != nullptr && record->name == driverRecordName;
}

void InitSyncTimer(SyncTimer& timer) {
    const SyncRecord* published = timer.pc.vectors.syncVector;
    timer.syncPtr = IsDriverRecord(published) ? published : &timer.ownRecord;
}

void TimerIrqHandler(SyncTimer& timer) {
    timer.pc.vectors.tickVector();
    timer.tickParity ^= 1;
    if (timer.tickParity == 0) timer.oldTimerVector();
}

}  // namespace

SyncTimer::SyncTimer(Machine& machine) : pc(machine) {
    InitSyncTimer(*this);
}

SyncTimer::~SyncTimer() {
    if (needsRemoval) RemoveTimer(*this);
}

void InstallTimer(SyncTimer& timer) {
    timer.needsRemoval = true;
    if (IsDriverRecord(timer.syncPtr)) return;
    Vectors& vectors = timer.pc.vectors;
    // Set before the hook, because the new handler calls this routine on every interrupt.
    vectors.tickVector = NullTickRoutine;
    // The handler refers to the timer itself, so the timer must outlive the hook and stay at its
    // address.
    timer.oldTimerVector = std::exchange(vectors.irq0Vector, [&timer] { TimerIrqHandler(timer); });
    SetPitDivisor(timer.pc.clock, tickDivisor);
}

void SetTickRoutine(SyncTimer& timer, InterruptRoutine routine) {
    // Marked here too, so that the destructor resets the routine even without InstallTimer.
    timer.needsRemoval = true;
    timer.pc.vectors.tickVector = std::move(routine);
}

void ResetTickRoutine(SyncTimer& timer) {
    // The unit's own record names the empty routine.
    timer.pc.vectors.tickVector = timer.syncPtr->driverTickRoutine;
}

void RemoveTimer(SyncTimer& timer) {
    timer.needsRemoval = false;
    ResetTickRoutine(timer);
    // Empty if a driver made the hook unnecessary or an earlier call has already restored the
    // vector.
    if (!timer.oldTimerVector) return;
    timer.pc.vectors.irq0Vector = std::exchange(timer.oldTimerVector, nullptr);
    // The old handler has had every second tick, and it is left at that rate.
    SetPitDivisor(timer.pc.clock, 2 * tickDivisor);
}

}  // namespace dulm
