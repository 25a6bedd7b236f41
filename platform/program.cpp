/*
 * Brackets a main routine between console start-up and an exit code. TerminateProgram throws from
 * any depth, and RunProgram's handler turns that exception into the code it returns.
 */
#include "platform/program.h"

#include <new>

#include "platform/console.h"

namespace dulm {
namespace {

struct ProgramExit {
    int exitCode;
};

}  // namespace

int RunProgram(Machine& pc, const MainRoutine& mainRoutine) {
    try {
        StartConsole(pc);
        mainRoutine(pc);
        return exitSuccess;
    } catch (const ProgramExit& exit) {
        return exit.exitCode;
    } catch (const std::bad_alloc&) {
        WriteLine(pc, "Runtime error 203 at 0000:0000.");  // the model has no code addresses
        return exitOutOfMemory;
    }
}

void TerminateProgram(int exitCode) {
    throw ProgramExit{exitCode};
}

void HoldClosingPicture(Machine& pc) {
    constexpr Int64 holdRefreshes = 3 * cyclesPerSecond / cyclesPerRefresh;
    // Keys typed before the hold are dropped, or one of them would end it at once.
    EmptyKeyboardBuffer(pc.keyboard);
    for (int held = 0; held < holdRefreshes && !KeyAvailable(pc.keyboard); ++held) {
        WaitForRefresh(pc);
    }
}

}  // namespace dulm
