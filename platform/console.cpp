/*
 * Writes lines to the host's console and takes codes from the keyboard buffer. Both polls read
 * through ReadKeyCode, so a pending Ctrl-Break ends the program at the next poll as well.
 */
#include "platform/console.h"

#include <utility>

#include "platform/program.h"

namespace dulm {

void StartConsole(Machine& pc) {
    if (pc.vga.mode != VideoMode::text) SetVideoMode(pc.vga, VideoMode::text);
}

void WriteLine(Machine& pc, std::string_view line) {
    *pc.host.console << line << std::endl;
}

void EndOnCtrlBreak(Machine& pc) {
    if (!std::exchange(pc.keyboard.breakPressed, false)) return;
    EmptyKeyboardBuffer(pc.keyboard);
    WriteLine(pc, "^C");
    TerminateProgram(exitInterrupted);
}

Byte ReadKeyCode(Machine& pc) {
    while (!KeyAvailable(pc.keyboard)) WaitForRefresh(pc);
    // Must come before the buffer is read: a Ctrl-Break counts as a waiting key even when the
    // buffer is empty.
    EndOnCtrlBreak(pc);
    const Byte code = pc.keyboard.buffer.front();
    pc.keyboard.buffer.pop_front();
    return code;
}

Key PollKeyCode(Machine& pc) {
    return KeyAvailable(pc.keyboard) ? static_cast<Key>(ReadKeyCode(pc)) : Key::none;
}

Key PollWholeKey(Machine& pc) {
    const Key key = PollKeyCode(pc);
    // Page up arrives as 0 and 73 and becomes 329. PressKey queues both codes together, so the
    // second read finds its code waiting.
    return key == Key::extendedPrefix ? ExtendedKey(ReadKeyCode(pc)) : key;
}

}  // namespace dulm
