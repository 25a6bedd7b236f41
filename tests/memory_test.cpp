/*
 * Checks how the effects use the heap by replacing the global operator new and delete. The
 * replacements keep a running count and the largest size asked for, and can make one chosen
 * allocation fail. The tests read or arm these counters around whole runs of a program.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/demo.h"
#include "tests/harness.h"

namespace {

long allocations = 0;
// Number of the allocation that throws, counted from program start. The count starts at 1, so -1
// never matches.
long failingAllocation = -1;
std::size_t largestAllocation = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (++allocations == failingAllocation) throw std::bad_alloc{};
    largestAllocation = std::max(largestAllocation, size);
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace dulm {
namespace {

TEST(Memory, OnlyTheSetUpOfAnEffectAllocates) {
    TestPc pc;
    int refreshesThatAllocated = 0;
    long seen = 0;
    const int exitCode = Play(pc, "demo", [&](const Vga&) {
        // The exchange stores the current count and hands back the one from the refresh before; a
        // difference means that something was allocated in between.
        if (std::exchange(seen, allocations) != allocations) ++refreshesThatAllocated;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_LE(refreshesThatAllocated, 11 + 2);  // effects and closing pictures
}

TEST(Memory, PaddingBehindAMemberIsNotRead) {
    constexpr std::size_t paddedSize = 1 << 20;
    for (const auto& [member, command] : {std::pair{"24.qob", "porthole --key 0:27"},
                                          {"o4.qob", "morph --key 0:27"},
                                          {"statdulm.pcc", "glint --key 0:27"},
                                          {"last2.bin", "flight --key 0:27 --key 1:27"}}) {
        TestPc pc;
        Blob padded = ShippedMember(member);
        padded.resize(paddedSize);
        ReplaceMember(pc, member, padded);
        // The old hook is captured by copy, because the new one replaces it in the same place.
        pc.host.openFile = [open = pc.host.openFile](std::string_view name) {
            const std::size_t before = largestAllocation;  // the harness's copy does not count
            File file = open(name);
            largestAllocation = before;
            return file;
        };
        largestAllocation = 0;
        EXPECT_EQ(Play(pc, command), 0) << member;
        EXPECT_LT(largestAllocation, paddedSize / 2) << member;
    }
}

TEST(Memory, RunningOutDuringSetUpIsRuntimeError203) {
    for (const Part& part : runningOrder) {
        for (int granted = 0;; ++granted) {
            TestPc pc;
            pc.host.onRefresh = [] { TerminateProgram(exitSuccess); };
            // Armed after the machine is set up, so only the program's own allocations use up the
            // grant. With granted at 0 the first one fails.
            failingAllocation = allocations + granted + 1;
            const int exitCode = RunProgram(pc, part.mainRoutine);
            // Disarms the failure before the assertion below, which may allocate itself. The sweep
            // stops at the first run that reaches a refresh within its grant.
            const bool ranOut = allocations >= std::exchange(failingAllocation, -1);
            ASSERT_EQ(exitCode, ranOut ? 203 : 0) << part.name << " after " << granted;
            if (!ranOut) break;
        }
    }
}

}  // namespace
}  // namespace dulm
