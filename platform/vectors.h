// The three interrupt vectors that the demo uses, and the record that a resident timer and music
// driver publishes through one of them.
#pragma once

#include <functional>
#include <string_view>

#include "platform/numbers.h"

namespace dulm {

using InterruptRoutine = std::function<void()>;

inline void NullTickRoutine() {}

constexpr std::string_view driverRecordName = "TIMER!";
constexpr Word noMusic = 255;  // position and row while no driver runs

struct SyncRecord {
    std::string_view name;
    InterruptRoutine driverTickRoutine = NullTickRoutine;  // the tick vector between effects
    Word syncPosition = noMusic;
    Word syncRow = noMusic;
    bool stopFlag = false;  // asks the running part to end
};

struct Vectors {
    InterruptRoutine irq0Vector = NullTickRoutine;  // 08h: the timer chip's interrupt
    SyncRecord* syncVector = nullptr;               // 98h
    InterruptRoutine tickVector = NullTickRoutine;  // 99h: the running effect's per-tick routine
};

}  // namespace dulm
