/*
 * Tests the cavern in two layers. The first tests call the terrain code directly: samples become
 * runs in a list for each column, DrawColumns puts the lists on the screen and empties them, and
 * MirrorIntoCeiling copies the picture upward. The later tests play the whole part from a command
 * line, in which --driver gives the music's starting position and row, and check its colours,
 * mode, length and pictures.
 */
#include <gtest/gtest.h>

#include "parts/cavern/terrain.h"
#include "support/palette_fade.h"
#include "tests/harness.h"

namespace dulm::cavern {
namespace {

using Runs = std::vector<ColumnRun>;

Runs RunsOf(const Columns& columns, int column) {
    const ColumnList& list = columns.columnLists[column];
    return {list.runs.begin(), list.runs.begin() + list.length};
}

TEST(Terrain, HeadingAndRotation) {
    for (const auto& [pathIndex, heading] : {std::pair{0, 0}, {250, 53}, {500, 0}, {1250, 75}}) {
        EXPECT_EQ(HeadingAt(pathIndex), heading);
    }
    const CavernSineTable sines = BuildCavernSineTables();
    // A quarter turn is 32 steps of heading, so a full turn is 128. Results are rounded down,
    // hence 119 on the positive side but -120 on the negative.
    EXPECT_EQ(RotateByHeading(sines, 0, {0, 120}), (MapVector{0, 119}));
    EXPECT_EQ(RotateByHeading(sines, 32, {0, 120}), (MapVector{119, 0}));
    EXPECT_EQ(RotateByHeading(sines, 64, {0, 120}), (MapVector{0, -120}));
    EXPECT_EQ(RotateByHeading(sines, 96, {0, 120}), (MapVector{-120, 0}));
}

TEST(Terrain, TheStripsHold1756Samples) {
    const std::vector<Strip> strips = BuildStrips();
    std::size_t samples = 0;
    for (const Strip& strip : strips) samples += strip.size();
    EXPECT_EQ(samples, 1756);
    EXPECT_EQ(strips[9].size(), 1);  // z = -9
    EXPECT_EQ(strips[10].size(), 2);
    EXPECT_EQ(strips[18].front().offset, (MapVector{-11, 0}));
}

TEST(Columns, ASegmentRunsFromPastTheNewerSampleBackToTheOlder) {
    Columns columns;
    AddTerrainSample(columns, {10, 180, 250});
    EXPECT_EQ(RunsOf(columns, 10), Runs{});
    // Rows go from 180 to 140 and colours from 250 to 266 over four columns, 10 and 4 a column.
    // Column 13 thus gets row 150, a height of 50, and colour 262, which wraps to 6.
    AddTerrainSample(columns, {12, 140, 266});
    EXPECT_EQ(RunsOf(columns, 13), (Runs{{6, 50}}));
    EXPECT_EQ(RunsOf(columns, 11), (Runs{{254, 30}}));
    EXPECT_EQ(RunsOf(columns, 10), (Runs{{250, 20}}));
}

TEST(Columns, OnlyHigherGroundOnTheScreenIsAdded) {
    Columns columns;
    AddTerrainSegment(columns, {5, 100, 9}, {-1, 100, 9});
    AddTerrainSegment(columns, {161, 100, 9}, {5, 100, 9});
    int colour = 0;
    // The height is 200 minus the row, and the capped list keeps it between 0 and 100. Only a
    // height above the last one adds a run, so colours 3 and 4 leave none.
    for (const int row : {900, 150, 150, 170, -40}) {
        AddTerrainSegment(columns, {5, row, ++colour}, {5, 0, 0});
    }
    CapColumn(columns, 5);
    EXPECT_EQ(RunsOf(columns, 5), (Runs{{1, 0}, {2, 50}, {5, 100}}));

    // Rows 200 to 100 give the heights 0 to 100, which makes 101 runs. The column is then full,
    // and rows 99 to 90 add nothing.
    for (int row = 200; row >= 90; --row) AddTerrainSegment(columns, {160, row, 1}, {160, row, 1});
    EXPECT_EQ(RunsOf(columns, 161).size(), 101);
}

TEST(Columns, AreWovenThroughThePlanesAndMirrored) {
    Columns columns;
    for (int column = 0; column < columnCount; ++column) {
        columns.columnLists[column] = {1, {{{WrapByte(column), 30}}}};
        CapColumn(columns, column);
    }
    Vga vga;
    SetUnchainedMode(vga);
    DrawColumns(columns, vga);
    // Pixels 8 to 15 show columns 4, 5, 4, 5, 5, 6, 5 and 6, and the next group of eight begins at
    // column 8.
    EXPECT_EQ(PixelRow(vga.memory, 170, 6, 17), (std::vector{0, 0, 4, 5, 4, 5, 5, 6, 5, 6, 8, 9}));
    EXPECT_EQ(ExtentOf(vga.memory), (Extent{8, 319, 170, 199}));
    EXPECT_EQ(RunsOf(columns, 159), Runs{});

    MirrorIntoCeiling(vga);
    // Row y is copied to row 200 - y, so 170 lands on 30 and 199 on 1, and row 0 stays empty.
    EXPECT_EQ(PixelRow(vga.memory, 30, 0, 319), PixelRow(vga.memory, 170, 0, 319));
    EXPECT_EQ(vga.memory[31 * screenWidth + 8], 0);
    EXPECT_EQ(ExtentOf(vga.memory), (Extent{8, 319, 1, 199}));
}

TEST(Cavern, FadesInFromWhiteAndOutOnAKeyOrItsCue) {
    constexpr DacColor dusk{20, 20, 30};
    EXPECT_EQ(ScreenAt(1, "cavern")->dac[0], (DacColor{61, 61, 61}));
    EXPECT_EQ(ScreenAt(RefreshOfTick(32), "cavern")->dac[160], (DacColor{39, 23, 45}));
    EXPECT_EQ(ScreenAt(100, "cavern --key 40:32")->dac[160], dusk);
    EXPECT_EQ(ScreenAt(RefreshOfTick(40), "cavern --driver 15:20")->dac[0], black);
    EXPECT_EQ(ScreenAt(RefreshOfTick(106), "cavern --driver 15:20")->dac[160], dusk);
}

TEST(Cavern, WaitsForItsMusicAndEnds) {
    // Four rows of 8 ticks lead from 11:60 to 12:0, so the mode changes at tick 32.
    EXPECT_TRUE(ScreenAt(RefreshOfTick(32) - 1, "cavern --driver 11:60")->chain4);
    EXPECT_FALSE(ScreenAt(RefreshOfTick(32), "cavern --driver 11:60")->chain4);
    EXPECT_EQ(LengthOf("cavern --driver 15:54"), RefreshOfTick(8));
    EXPECT_EQ(LengthOf("cavern --driver 12:0 --stop 7"), 7);
    EXPECT_EQ(LengthOf("cavern --key 3:32 --key 9:27"), 9);

    TestPc pc;
    // The wait for the music takes no notice of the Esc. The driver's stop ends it, before the
    // mode has been changed.
    EXPECT_EQ(Play(pc, "cavern --driver 0:0 --key 2:27 --stop 7"), 0);
    EXPECT_EQ(pc.clock.refreshes, 7);
    EXPECT_TRUE(pc.vga.chain4);
}

TEST(Cavern, ThePathBeginsAgainAfter4000Ticks) {
    // Both frames are drawn 101 ticks into the path, one tick after the frame before.
    EXPECT_TRUE(std::ranges::equal(VideoMemory(*ScreenAt(RefreshOfTick(101) + 1, "cavern")),
                                   VideoMemory(*ScreenAt(RefreshOfTick(4101) + 1, "cavern"))));
}

}  // namespace
}  // namespace dulm::cavern
