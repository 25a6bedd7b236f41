/*
 * Tests the emulated PC, the timer that effects hang their tick routines on, keyboard, clock seed,
 * video memory and palette fades. The timer tests put lambdas into the machine's vectors and host
 * hooks, then move time by hand with WaitForTick and WaitForRefresh. The lambdas append to a
 * string or vector, so one comparison checks both which routine ran and in what order. Times on
 * pc.clock are in timer cycles, the unit of the divisor.
 */
#include <gtest/gtest.h>

#include "driver/resident_driver.h"
#include "platform/console.h"
#include "platform/random.h"
#include "support/palette_fade.h"
#include "tests/harness.h"

namespace dulm {
namespace {

TEST(Clock, EventsHappenInOrderAndATickWinsATie) {
    Machine pc;
    std::string events;
    pc.vectors.irq0Vector = [&] { events += 't'; };
    pc.host.onRefresh = [&] { events += 'R'; };
    SetPitDivisor(pc.clock, 11'350);  // three ticks to two refreshes
    // Ticks fall at 11,350, 22,700 and 34,050, refreshes at 17,025 and 34,050. The third wait
    // returns between the two events that share cycle 34,050, so the second R is still pending and
    // arrives below without the clock moving.
    for (int tick = 0; tick < 3; ++tick) WaitForTick(pc);
    EXPECT_EQ(events, "tRtt");
    WaitForRefresh(pc);
    EXPECT_EQ(events, "tRttR");
    EXPECT_EQ(pc.clock.now, 34'050);

    // The new divisor counts from the last tick, at 34,050.
    SetPitDivisor(pc.clock, 100);
    WaitForTick(pc);
    EXPECT_EQ(pc.clock.now, 34'150);
}

// The timer doubles the tick rate, so the old handler is due on every second tick only. The count
// must survive RemoveTimer and InstallTimer: A gets ticks 1 to 3 with one pass at tick 2, and the
// next pass falls on B's first tick, the fourth overall.
TEST(SyncTimer, AloneItPassesOnEverySecondTickAcrossEffects) {
    Machine pc;
    std::string calls;
    pc.vectors.irq0Vector = [&] { calls += 'o'; };
    SyncTimer timer{pc};
    for (const char effect : {'A', 'B'}) {
        InstallTimer(timer);
        EXPECT_EQ(pc.clock.divisor, 11'922);
        SetTickRoutine(timer, [&] { calls += effect; });
        for (int tick = 0; tick < 3; ++tick) WaitForTick(pc);
        RemoveTimer(timer);
    }
    // With the timer removed, a tick goes straight to the old handler.
    WaitForTick(pc);
    EXPECT_EQ(calls, "AAoABoBBoo");
    EXPECT_EQ(pc.clock.divisor, 23'844);
}

// With any other name the timer ignores the record, and the position reads 255 instead of 3.
TEST(SyncTimer, OnlyTheExactNameIsTheDriver) {
    for (const std::string_view name : {"TIMER!", "timer!", "TIMER", "TIMER!!"}) {
        Machine pc;
        SyncRecord record{.name = name, .syncPosition = 3};
        pc.vectors.syncVector = &record;
        const SyncTimer timer{pc};
        EXPECT_EQ(timer.syncPtr->syncPosition, name == "TIMER!" ? 3 : 255) << name;
    }
}

TEST(SyncTimer, EveryKindOfExitRestoresTheTimer) {
    struct Case {
        std::function<void(Machine&)> end;
        int exitCode;
        std::string console;
    };
    const Case cases[] = {
        {[](Machine&) { TerminateProgram(7); }, 7, ""},
        {[](Machine&) { throw std::bad_alloc{}; }, 203, "Runtime error 203 at 0000:0000.\n"},
        {[](Machine& pc) {
             pc.keyboard.breakPressed = true;
             PollKeyCode(pc);
         },
         255, "^C\n"},
    };
    for (const Case& exit : cases) {
        TestPc pc;
        std::string calls;
        pc.vectors.irq0Vector = [&] { calls += "old"; };
        const int exitCode = RunProgram(pc, [&](Machine&) {
            SyncTimer timer{pc};
            InstallTimer(timer);
            SetTickRoutine(timer, [&] { calls += "effect"; });
            exit.end(pc);
        });
        // The lambdas refer to locals that are gone by now, so neither a tick nor a direct call of
        // tickVector may reach the effect. The tick gives the single "old", and the direct call
        // must add nothing.
        WaitForTick(pc);
        pc.vectors.tickVector();
        EXPECT_EQ(exitCode, exit.exitCode);
        EXPECT_EQ(pc.console.str(), exit.console);
        EXPECT_EQ(calls, "old");
        EXPECT_EQ(pc.clock.divisor, 23'844);
    }
}

// No InstallTimer here, so the divisor has to stay at 65,536 while the tick routine is still taken
// out.
TEST(SyncTimer, AnExitTakesBackARoutineThatWasSetWithoutATimer) {
    Machine pc;
    std::string calls;
    pc.vectors.irq0Vector = [&] { calls += "old"; };
    RunProgram(pc, [&](Machine&) {
        SyncTimer timer{pc};
        SetTickRoutine(timer, [&] { calls += "effect"; });
        TerminateProgram(7);
    });
    WaitForTick(pc);
    pc.vectors.tickVector();
    EXPECT_EQ(calls, "old");
    EXPECT_EQ(pc.clock.divisor, 65'536);
}

TEST(Driver, MovesOnARowBeforeEveryEighthTickAndKeepsTheTimer) {
    Machine pc;
    ResidentTimerDriver driver{pc};
    std::vector<int> seen;
    driver.record.driverTickRoutine = [&] { seen.push_back(-1); };
    // Set up before the timer, which looks for the driver's record when it is constructed. Row 63
    // is the last of a position, so the next step leads to position 5, row 0.
    CuePart(driver, {4, 63});
    SyncTimer timer{pc};
    InstallTimer(timer);
    SetTickRoutine(
        timer, [&] { seen.push_back(timer.syncPtr->syncPosition * 100 + timer.syncPtr->syncRow); });
    // The row moves before the routine runs, so the eighth call already sees 500. The -1 comes
    // from the driver's own routine, which is back after RemoveTimer. Ten ticks of 11,922 cycles
    // show that the rate was left alone.
    for (int tick = 0; tick < 9; ++tick) WaitForTick(pc);
    RemoveTimer(timer);
    WaitForTick(pc);
    EXPECT_EQ(seen, (std::vector{463, 463, 463, 463, 463, 463, 463, 500, 500, -1}));
    EXPECT_EQ(pc.clock.now, 10 * 11'922);
}

// Up is stored as 0 and then 72. PollWholeKey must take both codes, or the 72 would be read as a
// character next time.
TEST(Console, AnExtendedKeyIsTwoCodes) {
    Machine pc;
    PressKey(pc.keyboard, Key::up);
    PressKey(pc.keyboard, Key::up);
    EXPECT_EQ(PollWholeKey(pc), Key::up);
    EXPECT_EQ(ReadKeyCode(pc), 0);
    EXPECT_EQ(ReadKeyCode(pc), 72);
    EXPECT_EQ(PollKeyCode(pc), Key::none);
}

// From the lowest byte up the seed holds the second field, the first, the fourth and the third.
TEST(Random, TheClockSeedHasTheMinutesLowest) {
    Machine pc;
    pc.host.timeOfDay = [] { return TimeOfDay{0x11, 0x22, 0x33, 0x44}; };
    Random random;
    RandomizeFromClock(random, pc);
    EXPECT_EQ(random.seed, 0x3344'1122U);
}

TEST(Vga, PlanarWritesObeyTheMapMaskAndTheLatches) {
    Vga vga;
    SetUnchainedMode(vga);
    vga.mapMask = 0b0101;
    // Address 81 covers pixels 324 to 327, which is row 1 from x = 4. Mask 0101 lets planes 0 and
    // 2 through, so x = 4 and x = 6 are set.
    WriteVideoByte(vga, 81, 7);
    EXPECT_EQ(PixelRow(vga.memory, 1, 3, 8), (std::vector{0, 7, 0, 7, 0, 0}));

    vga.mapMask = 0b0111;
    WriteVideoByte(vga, 0, 5);
    vga.mapMask = 0b0011;
    vga.writeMode = WriteMode::latches;
    // The latches pick up 7, 0, 7, 0 from address 81. In this mode the 99 is ignored; mask 0011
    // copies planes 0 and 1, while plane 2 keeps its 5.
    LoadLatches(vga, 81);
    WriteVideoByte(vga, 0, 99);
    EXPECT_EQ(PixelRow(vga.memory, 0, 0, 3), (std::vector{7, 0, 5, 0}));
}

TEST(Vga, TheMonitorWidensLevelsAndShowsTextModeBlack) {
    Vga vga;
    ScreenImage image;
    SetVideoMode(vga, VideoMode::mode13h);
    // Entry 256 wraps to 0, the colour of the blank screen, and 65 loses its seventh bit and
    // becomes 1.
    SetDacColor(vga, 256, {63, 32, 64 + 1});
    const auto lastPixel = [&] {
        ScanScreen(vga, image);
        return std::vector<int>{image.back().red, image.back().green, image.back().blue};
    };
    EXPECT_EQ(lastPixel(), (std::vector{255, 130, 4}));
    vga.mode = VideoMode::text;
    EXPECT_EQ(lastPixel(), (std::vector{0, 0, 0}));
}

// Weights are out of 64 and each product is truncated before the sum. At 16, the blue of entry 4
// is 30 * 48 / 64 = 22 plus 63 * 16 / 64 = 15, so 37, where a late truncation would give 38. The
// range is first, last and an offset for the target entry; {1, 0} is empty and must leave entry 1
// at 62.
TEST(PaletteFade, TruncatesEachTermAndWritesOnlyItsRange) {
    Vga vga;
    const Palette palette{{{60, 0, 63}, white}};
    CrossFadePalette(vga, {{20, 20, 30}}, palette, {0, 0, 4}, 16);
    CrossFadePalette(vga, {white}, palette, {1, 1}, 32);
    ScalePalette(vga, palette, {1, 1, 1}, 32);
    ScalePalette(vga, palette, {1, 0}, 64);
    EXPECT_EQ(vga.dac, (Palette{{black, {62, 62, 62}, {31, 31, 31}, black, {30, 15, 37}}}));
}

}  // namespace
}  // namespace dulm
