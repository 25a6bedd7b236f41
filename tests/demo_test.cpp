#include <gtest/gtest.h>

#include "driver/demo.h"
#include "tests/harness.h"

namespace dulm {
namespace {

// FNV-1a over the colours of every tenth picture.
std::uint64_t ChecksumOf(const std::string& commandLine) {
    TestPc pc;
    std::uint64_t hash = 0xCBF2'9CE4'8422'2325;
    ScreenImage image;
    const int exitCode = Play(pc, commandLine, [&](const Vga& vga) {
        if (pc.clock.refreshes % 10 != 0) return;
        ScanScreen(vga, image);
        for (const Rgb pixel : image) {
            hash = (hash ^ (pixel.red << 16 | pixel.green << 8 | pixel.blue)) * 0x100'0000'01B3;
        }
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(pc.console.str(), "");
    return hash;
}

// A guard against change, not a proof. After changing artwork, watch the run and then update it.
TEST(Demo, LooksAsItDidWhenLastWatched) {
    EXPECT_EQ(ChecksumOf("demo"), 0x085B2183382C4433U);
}

TEST(Demo, PlaysEveryPartOutWithoutInput) {
    // Each part's length in ticks, as its cue or timeline gives it, and the refreshes that follow.
    const int ticks =
        4338 + 1224 + (1600 + 2271) + 1976 + 1627 + (904 + 127) + 904 + (11 * 512 + 25);
    const int refreshes = (64 + 210) + 64 + 65 + 64;
    EXPECT_NEAR(static_cast<double>(LengthOf("demo")), RefreshOfTick(ticks) + refreshes, 8);
}

TEST(Demo, AKeyEndsOnlyThePartThatItWasPressedIn) {
    // The credits leave the Esc unread. The glint must still be running long after.
    const auto isGlintPalette = [](const Vga& vga) { return vga.dac[47] == DacColor{46, 24, 46}; };
    EXPECT_TRUE(isGlintPalette(*ScreenAt(200, "demo --key 1:27")));
    EXPECT_TRUE(isGlintPalette(*ScreenAt(200, "demo --stop 1")));
}

TEST(Demo, HoldsTheTitleForThreeSecondsOrUntilAKey) {
    const std::string toTitle =
        "demo --key 1:27 --key 9:27 --key 30:32 ";  // the last comes too early
    constexpr int faded = 10 + 64;
    const auto showsBox = [](const Vga& vga) { return vga.dac[0] == DacColor{0, 0, 10}; };
    EXPECT_FALSE(showsBox(*ScreenAt(faded + 210, toTitle)));
    EXPECT_TRUE(showsBox(*ScreenAt(faded + 211, toTitle)));
    EXPECT_TRUE(showsBox(*ScreenAt(101, toTitle + "--key 100:32")));
}

TEST(Demo, AFatalErrorEndsTheWholeRun) {
    TestPc pc;
    pc.files.erase("dulm.dta");
    EXPECT_EQ(Play(pc, "demo --key 1:27"), 1);
    EXPECT_EQ(pc.console.str(), "zORVA loader: file dulm.dta not found (Have you renamed it???2\n");
    EXPECT_EQ(pc.vectors.syncVector, nullptr);
}

TEST(Demo, EveryPartStartsFromFreshState) {
    for (const Part& part : runningOrder) {
        const std::string command = std::string{part.name} + " --refreshes 40";
        EXPECT_EQ(ChecksumOf(command), ChecksumOf(command)) << part.name;
    }
}

TEST(Demo, CtrlBreakEndsThePartsThatReadKeys) {
    for (const Part& part : runningOrder) {
        TestPc pc;
        pc.keyboard.breakPressed = true;
        const bool onlyLooksForKeys = part.name == "credits";
        EXPECT_EQ(RunProgram(pc, part.mainRoutine), onlyLooksForKeys ? 0 : 255) << part.name;
        EXPECT_EQ(pc.clock.divisor, 23'844) << part.name;
    }
}

TEST(Demo, CtrlBreakEndsTheWholeRunWheneverItIsPressed) {
    // With Esc at every twentieth refresh, each effect, fade and held picture gets its turn.
    constexpr int escapeInterval = 20;
    constexpr int longestClosing = 16 + 64;  // the wave effect's
    for (int breakAt = 1;; breakAt += escapeInterval - 1) {
        TestPc pc;
        pc.host.onRefresh = [&] {
            if (pc.clock.refreshes == breakAt) pc.keyboard.breakPressed = true;
            if (pc.clock.refreshes % escapeInterval == 0 && !KeyAvailable(pc.keyboard)) {
                PressKey(pc.keyboard, Key::escape);
            }
        };
        const int exitCode = RunProgram(pc, RunDemoAndLinger);
        if (pc.clock.refreshes < breakAt) break;  // the demo was over first
        ASSERT_EQ(exitCode, 255) << breakAt;
        ASSERT_EQ(pc.console.str(), "^C\n") << breakAt;
        ASSERT_LE(pc.clock.refreshes, breakAt + longestClosing + 1) << breakAt;
    }
}

}  // namespace
}  // namespace dulm
