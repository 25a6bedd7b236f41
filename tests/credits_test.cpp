/*
 * Checks the credits from the water's tables up to the whole part. BuildWater makes the tables and
 * a phase for each row, DrawWater paints with them and moves the phases on, and SubtractWaves is
 * tried by itself on three groups of four bytes. The remaining tests play the part and compare
 * colours, captions and length at chosen ticks.
 */
#include <gtest/gtest.h>

#include "parts/credits/water.h"
#include "support/vga_base.h"
#include "tests/harness.h"

namespace dulm::credits {
namespace {

TEST(Water, TablesHoldTheirTellingEntries) {
    const Water water = BuildWater();
    const auto pick = [](const auto& table, std::vector<int> indices) {
        for (int& index : indices) index = table[index];
        return indices;
    };
    // The 1024 entries cover half a wave around 500: entry 256 is 500 + 500 * sin(45 degrees) =
    // 854, and entry 512 is the peak.
    EXPECT_EQ(pick(water.waveSineTable, {0, 1, 256, 512, 1023}),
              (std::vector{500, 502, 854, 1000, 502}));
    EXPECT_EQ(pick(water.waveCosineTable, {0, 256, 768, 1023}), (std::vector{1000, 854, 146, 0}));
    EXPECT_EQ(pick(water.waveTable, {9, 100, 192, 588, 1000}), (std::vector{30, 20, 2, 54, 17}));
    EXPECT_EQ(pick(water.rowPhase, {0, 1, 2, 3, 4, 100, 199}),
              (std::vector{0, 19, 63, 63, 84, 922, 16}));
}

TEST(Water, FillsTheLowerHalfAndMovesEachRowAtItsOwnPace) {
    const Water before = BuildWater();
    Water water = before;
    Vga vga;
    DrawWater(water, vga);
    EXPECT_EQ(ExtentOf(vga.memory), (Extent{0, 319, 100, 199}));
    // At the tested rows from 100 on the step is -(row div 40 + 1), so 119 still gives -3 and 120
    // gives -4. Row 99 moves the other way.
    for (const auto& [row, step] : {std::pair{99, 1}, {100, -3}, {119, -3}, {120, -4}, {160, -5}}) {
        EXPECT_EQ(water.rowPhase[row] - before.rowPhase[row], step) << row;
    }
}

TEST(Water, ABorrowRunsOnWithinItsGroupOfFour) {
    Blob difference(12);
    // 10 - 11 borrows, so each 10 - 10 after it gives 255 as well, and 15 - 10 - 1 ends at 4. In
    // the second group the borrow arises in the last byte and is lost, so the third group stays 0.
    SubtractWaves(Blob{10, 10, 10, 15, 5, 5, 5, 5, 5, 5, 5, 5},
                  Blob{11, 10, 10, 10, 5, 5, 5, 6, 5, 5, 5, 5}, difference);
    EXPECT_EQ(difference, (Blob{255, 255, 255, 4, 0, 0, 0, 255, 0, 0, 0, 0}));
}

TEST(Credits, FadesFollowTheTimeline) {
    constexpr int brightestGrey = 143;
    constexpr int yellow = 84;
    // Passes come every third tick, so each of these ticks is shown by the next refresh.
    const std::array<int, 3> cases[] = {
        // tick, caption grey, water yellow
        {297, 0, 0},    {363, 14, 0},  {597, 28, 0},  {663, 14, 30}, {897, 0, 62},
        {1101, 28, 62}, {3999, 0, 62}, {4032, 0, 32}, {4068, 0, 0},
    };
    for (const auto& [tick, grey, water] : cases) {
        const auto screen = ScreenAt(RefreshOfTick(tick), "credits");
        EXPECT_EQ(screen->dac[brightestGrey], MakeDacColor(grey, grey, grey)) << tick;
        EXPECT_EQ(screen->dac[yellow], MakeDacColor(water, water, 0)) << tick;
    }
}

TEST(Credits, ShowsTheStoredCaptionsLastFirstThroughTheirWindows) {
    const Blob stored = ReadSourceFile("parts/credits/data/caption_pictures.bin");
    // A stored caption has 150 rows of 320 bytes, and its turn comes 600 ticks after the one
    // stored behind it. The screen shows 100 of the rows, beginning at row 50 where 16,000 is
    // added.
    for (const auto& [tick, start] : {std::pair{300, 5 * 48'000 + 16'000},
                                      {2100, 2 * 48'000 + 16'000},
                                      {2700, 48'000},
                                      {3300, 0}}) {
        const auto screen = ScreenAt(RefreshOfTick(tick), "credits");
        EXPECT_TRUE(std::equal(
            stored.begin() + start, stored.begin() + start + 32'000, screen->memory.begin(),
            [](Byte grey, Byte pixel) { return pixel == (grey == 0 ? 0 : 128 + grey); }))
            << tick;
    }
}

TEST(Credits, Ends) {
    EXPECT_EQ(LengthOf("credits --driver 8:29"), RefreshOfTick(9) - 1);  // row 30 comes at tick 8
    // In position 9 the cue in position 8 no longer holds, so only the limit of 50 refreshes ends
    // this run.
    EXPECT_EQ(LengthOf("credits --driver 9:40 --refreshes 50"), 50);
    EXPECT_EQ(LengthOf("credits --driver 0:0 --stop 20"), RefreshOfTick(30) - 1);

    TestPc pc;
    EXPECT_EQ(Play(pc, "credits --key 9:32"), 0);
    EXPECT_EQ(pc.clock.now, 13 * tickDivisor);  // it does not finish its wait
    EXPECT_TRUE(KeyAvailable(pc.keyboard));
}

}  // namespace
}  // namespace dulm::credits
