// The console: lines out, keys in.
#pragma once

#include <string_view>

#include "platform/machine.h"

namespace dulm {

// Every program begins in text mode.
void StartConsole(Machine& pc);

void WriteLine(Machine& pc, std::string_view line);

// If Ctrl-Break has been pressed, writes "^C" and ends the program.
void EndOnCtrlBreak(Machine& pc);

// Waits for one code from the keyboard buffer. After Ctrl-Break it ends the program instead.
Byte ReadKeyCode(Machine& pc);

// One code if any is waiting, else Key::none. An extended key takes two calls, and its scan code
// then passes for a character.
Key PollKeyCode(Machine& pc);

// One key if any is waiting, else Key::none. An extended key is read whole.
Key PollWholeKey(Machine& pc);

}  // namespace dulm
