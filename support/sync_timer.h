// The tick source and music link of every part.
//
// Under the resident driver, the driver ticks and its record carries the music position. Without
// it the unit runs its own 100 Hz timer and offers a record that says "no music". An effect calls
// InstallTimer, SetTickRoutine and, when it is over, RemoveTimer, and need not care which it got.
#pragma once

#include "platform/machine.h"

namespace dulm {

constexpr Cycles tickDivisor = 11'922;  // 100.08 Hz

struct SyncTimer {
    explicit SyncTimer(Machine& machine);
    ~SyncTimer();  // removes the timer if the program ends in the middle of an effect
    SyncTimer(const SyncTimer&) = delete;
    SyncTimer& operator=(const SyncTimer&) = delete;

    Machine& pc;
    SyncRecord ownRecord{.name = "ITIMEL"};
    const SyncRecord* syncPtr = nullptr;
    InterruptRoutine oldTimerVector;  // set while the own timer runs
    int tickParity = 0;
    bool needsRemoval = false;  // since InstallTimer or SetTickRoutine
};

void InstallTimer(SyncTimer& timer);
void SetTickRoutine(SyncTimer& timer, InterruptRoutine routine);
void ResetTickRoutine(SyncTimer& timer);
void RemoveTimer(SyncTimer& timer);

inline bool MusicRuns(const SyncRecord& sync) {
    return sync.syncPosition != noMusic;
}

// A place in the music.
struct MusicCue {
    Word position = 0;
    Word row = 0;
};

// True from the cue's row to the end of its position, and not in later positions.
inline bool AtCue(const SyncRecord& sync, MusicCue cue) {
    return sync.syncPosition == cue.position && sync.syncRow >= cue.row;
}

}  // namespace dulm
