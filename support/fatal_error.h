// A failure is reported once, on the text screen, and ends the program.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/program.h"

namespace dulm {

[[noreturn]] void HaltWithLines(Machine& pc, std::initializer_list<std::string> lines,
                                int exitCode);

// "ERROR:", and the message indented below it.
[[noreturn]] void HaltWithError(Machine& pc, const std::string& message, int exitCode);

}  // namespace dulm
