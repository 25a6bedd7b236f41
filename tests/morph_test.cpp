/*
 * Runs the morph part to a chosen picture and examines its palette, video memory and length. A
 * pixel holds a bank in its top two bits and a shade in the lower six; the bank follows the stone
 * texture and the shade comes from the faces. That lets the tests find the shapes without
 * comparing whole pictures.
 */
#include <gtest/gtest.h>

#include "support/stone_texture.h"
#include "tests/harness.h"

namespace dulm::morph {
namespace {

// The pixels that a face has given a shade.
Extent Shaded(const Vga& vga) {
    return ExtentOf(vga.memory, [](Byte pixel) { return pixel % 64 != 0; });
}

// Entry 200 is shade 8 of bank 3. Of the later entries, 72 and 136 are shade 8 in banks 1 and 2,
// and 56 and 184 are shade 56 in banks 0 and 2.
TEST(Morph, FadesInToBanksThatRunFromStoneToRed) {
    EXPECT_EQ(ScreenAt(1, "morph")->dac[200], (DacColor{20, 20, 30}));
    const auto screen = ScreenAt(95, "morph");
    const std::pair<int, DacColor> entries[] = {{56, {53, 18, 18}},
                                                {72, {14, 4, 9}},
                                                {128, {14, 4, 14}},
                                                {136, {19, 6, 14}},
                                                {184, {54, 18, 19}}};
    for (const auto& [entry, colour] : entries) EXPECT_EQ(screen->dac[entry], colour) << entry;
}

TEST(Morph, FacesKeepTheBankOfTheStoneBehindThem) {
    const auto screen = ScreenAt(700, "morph");
    // Without a face on screen the comparison below would prove nothing.
    EXPECT_NE(Shaded(*screen), Extent{});
    EXPECT_TRUE(std::equal(stoneTexture.begin(), stoneTexture.end(), screen->memory.begin(),
                           [](Byte stone, Byte pixel) { return pixel / 64 == stone; }));
}

TEST(Morph, TheHourglassGrowsInAndBothSinkWithoutATrace) {
    EXPECT_LT(Shaded(*ScreenAt(RefreshOfTick(400), "morph")).right, 200);
    EXPECT_EQ(Shaded(*ScreenAt(RefreshOfTick(450), "morph")).bottom, 199);
    EXPECT_EQ(Shaded(*ScreenAt(RefreshOfTick(1600), "morph")), Extent{});
}

// Seventy units to the left move both side edges by 70 pixels, and the 360 vertical units leave
// top and bottom where they were.
TEST(Morph, TheMouseMovesTheShapeSideways) {
    const Extent plain = Shaded(*ScreenAt(200, "morph"));
    EXPECT_EQ(Shaded(*ScreenAt(200, "morph --mouse 150:-70,360,0")),
              (Extent{plain.left - 70, plain.right - 70, plain.top, plain.bottom}));
}

TEST(Morph, Ends) {
    EXPECT_EQ(LengthOf("morph --key 5:32"), RefreshOfTick(127 + 1500));
    // While it fades in, a pass takes two refreshes.
    EXPECT_EQ(LengthOf("morph --key 3:27"), 5);
    EXPECT_EQ(LengthOf("morph --driver 13:0 --stop 4"), 5);
    // From row 40 it takes 24 rows of 8 ticks to reach position 12, row 0, where the part ends.
    EXPECT_EQ(LengthOf("morph --driver 11:40"), RefreshOfTick(24 * 8));
}

}  // namespace
}  // namespace dulm::morph
