// How a program starts and ends.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace dulm {

constexpr int exitSuccess = 0;
constexpr int exitFailure = 1;
constexpr int exitOutOfMemory = 203;
constexpr int exitInterrupted = 255;  // Ctrl-C and Ctrl-Break

using MainRoutine = std::function<void(Machine&)>;

// Starts the console, runs the main routine and returns the exit code, however the program ends.
int RunProgram(Machine& pc, const MainRoutine& mainRoutine);

// Unwinds to RunProgram. Whatever the program has hooked is restored on the way.
[[noreturn]] void TerminateProgram(int exitCode);

// Keeps the picture that a program has left on the screen for three seconds, or until a key.
void HoldClosingPicture(Machine& pc);

}  // namespace dulm
