#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/demo.h"
#include "tests/harness.h"

namespace {

long allocations = 0;
long failingAllocation = -1;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (++allocations == failingAllocation) throw std::bad_alloc{};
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
        if (std::exchange(seen, allocations) != allocations) ++refreshesThatAllocated;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_LE(refreshesThatAllocated, 11 + 2);  // effects and closing pictures
}

TEST(Memory, RunningOutDuringSetUpIsRuntimeError203) {
    for (const Part& part : runningOrder) {
        for (int granted = 0;; ++granted) {
            TestPc pc;
            pc.host.onRefresh = [] { TerminateProgram(exitSuccess); };
            failingAllocation = allocations + granted + 1;
            const int exitCode = RunProgram(pc, part.mainRoutine);
            const bool ranOut = allocations >= std::exchange(failingAllocation, -1);
            ASSERT_EQ(exitCode, ranOut ? 203 : 0) << part.name << " after " << granted;
            if (!ranOut) break;
        }
    }
}

}  // namespace
}  // namespace dulm
