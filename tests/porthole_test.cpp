/*
 * Tests the hole that opens in a stone wall and the knots behind it. The frame drawing is checked
 * pixel by pixel against its table; the part itself is run to a given picture with scripted keys,
 * mouse or driver position. Where the large knot is, is read from the colour range that it has to
 * itself.
 */
#include <gtest/gtest.h>

#include "parts/porthole/hole_frame.h"
#include "support/stone_texture.h"
#include "support/vga_base.h"
#include "tests/harness.h"

namespace dulm::porthole {
namespace {

constexpr int fadeRefreshes = 65;

bool IsClosed(const Vga& vga) {
    return std::equal(stoneTexture.begin(), stoneTexture.end(), vga.memory.begin());
}

// Only it uses the first ramp.
bool IsLargeKnot(Byte pixel) {
    return pixel > 2 && pixel < 64;
}

// The table keeps 100 bytes for each size, one per row of the upper half, holding the first open
// column. Rows and columns are mirrored: at size 60, row 150 uses min(150, 49) = 49, which is byte
// 6,049. A size of zero or less is fully closed, and the size test comes first so that -5 never
// indexes the table.
TEST(HoleFrame, ShowsTheBackBufferBetweenTheStoredBorders) {
    const Blob holeTable = ReadSourceFile("parts/porthole/data/hole_table.bin");
    for (const int size : {-5, 3, 4, 60, 141, 200}) {
        Vga vga;
        PolyRaster raster;
        std::ranges::fill(raster.backBuffer, 9);
        DrawHoleFrame(stoneTexture, raster, size, vga);
        for (int pixel = 0; pixel < screenBytes; ++pixel) {
            const int x = pixel % screenWidth;
            const int y = pixel / screenWidth;
            const bool open =
                size > 0 && std::min(x, 319 - x) >= holeTable[100 * size + std::min(y, 199 - y)];
            ASSERT_EQ(vga.memory[pixel], open ? 9 : stoneTexture[pixel])
                << size << ": " << x << ", " << y;
        }
        // Drawing the frame also clears the back buffer for the next one.
        EXPECT_EQ(ExtentOf(raster.backBuffer), Extent{});
    }
}

TEST(Porthole, AloneTheHoleOpensAndStaysOpen) {
    EXPECT_TRUE(IsClosed(*ScreenAt(1, "porthole")));
    EXPECT_FALSE(IsClosed(*ScreenAt(300, "porthole")));
}

TEST(Porthole, ClosesOnAKeyOrItsCueAndFadesOut) {
    // Closing takes 127 ticks, and the fade follows it. Escape skips the closing and goes straight
    // to the fade.
    EXPECT_EQ(LengthOf("porthole --key 0:49"), RefreshOfTick(127) + fadeRefreshes);
    // The cue is row 51. From row 50 it is one row of 8 ticks away; a start on row 51 is noticed
    // at the first tick. Position 19 has no such cue, so that run lasts until its refresh limit.
    EXPECT_EQ(LengthOf("porthole --driver 20:50"), RefreshOfTick(8 + 127) + fadeRefreshes);
    EXPECT_EQ(LengthOf("porthole --driver 30:51"), RefreshOfTick(1 + 127) + fadeRefreshes);
    EXPECT_EQ(LengthOf("porthole --driver 19:51 --stop 0 --refreshes 250"), 250);
    EXPECT_EQ(LengthOf("porthole --key 5:27"), 6 + fadeRefreshes);
    EXPECT_EQ(ScreenAt(6 + fadeRefreshes, "porthole --key 5:27")->dac, Palette{});
}

// Entry 2 is a stone colour and lies below the first ramp.
TEST(Porthole, Palette) {
    const auto screen = ScreenAt(1, "porthole");
    const std::pair<int, DacColor> entries[] = {
        {2, {14, 4, 14}},  {5, {25, 5, 30}},    {32, {63, 31, 0}}, {63, {2, 2, 0}},
        {95, {63, 0, 31}}, {127, {0, 0, 1}},    {128, {63, 0, 0}}, {160, {62, 0, 32}},
        {254, {0, 2, 2}},  {255, {20, 10, 40}},
    };
    for (const auto& [entry, colour] : entries) EXPECT_EQ(screen->dac[entry], colour) << entry;
}

// The keys are extended ones, 0 and a scan code: 73 lifts the knot by 10 pixels, 81 lowers it, and
// 77 and 75 cancel each other. A vertical mouse motion of 360 is a full turn, so the last case
// must look like no input, and its 50 horizontal units must not count either.
TEST(Porthole, KeysAndMouseSteerTheLargeKnot) {
    const auto knot = [](const std::string& input) {
        return ExtentOf(ScreenAt(105, "porthole " + input)->memory, IsLargeKnot);
    };
    const Extent plain = knot("");
    EXPECT_EQ(knot("--key 1:0,73").top, plain.top - 10);
    EXPECT_EQ(knot("--key 1:0,81").top, plain.top + 10);
    EXPECT_NE(knot("--key 1:0,77"), plain);
    EXPECT_EQ(knot("--key 1:0,77 --key 1:0,75"), plain);
    EXPECT_NE(knot("--mouse 1:0,-230,0"), plain);
    EXPECT_EQ(knot("--mouse 1:50,-360,0"), plain);
}

TEST(Porthole, TheMouseTurnsTheKnotByADegreeAUnit) {
    // At tick 89 the large copy is turned by 170 degrees about z and not at all about x. So a bead
    // on its z axis lies 50 * sin(359 - mouseY) pixels right of the centre, at scale 400.
    const Blob bead = MakeObject(art::Moved(art::Icosahedron(), [](art::Vec point) {
        return point * 4 + art::Vec{0, 0, 32};
    }));
    for (const auto& [motion, column] : {std::pair{69, 210}, {129, 185}, {-111, 110}}) {
        TestPc pc;
        // The member has to be replaced before Play, which loads it.
        ReplaceMember(pc, "24.qob", bead);
        Play(pc, "porthole --mouse 1:0," + std::to_string(motion) + ",0 --refreshes " +
                     std::to_string(RefreshOfTick(89) + 1));
        const Extent seen = ExtentOf(pc.vga.memory, IsLargeKnot);
        EXPECT_NEAR((seen.left + seen.right) / 2.0, column, 2) << motion;
    }
}

}  // namespace
}  // namespace dulm::porthole
