/*
 * Switches to text mode, writes the given lines and leaves by TerminateProgram's exception;
 * HaltWithError adds a heading and goes the same way.
 */
#include "support/fatal_error.h"

#include "platform/console.h"

namespace dulm {

void HaltWithLines(Machine& pc, std::initializer_list<std::string> lines, int exitCode) {
    SetVideoMode(pc.vga, VideoMode::text);
    for (const std::string& line : lines) WriteLine(pc, line);
    TerminateProgram(exitCode);
}

void HaltWithError(Machine& pc, const std::string& message, int exitCode) {
    HaltWithLines(pc, {"ERROR:", "  " + message}, exitCode);
}

}  // namespace dulm
