// The machine's monitor, keyboard and mouse, on SDL2.
#pragma once

#include "platform/program.h"

namespace dulm {

// Runs a program in a window, at the wall clock's pace, and returns its exit code.
int RunInWindow(const MainRoutine& mainRoutine);

// A PC would go on showing a program's last picture. A window closes, so it lingers first.
MainRoutine WithClosingPicture(const MainRoutine& mainRoutine);

}  // namespace dulm
