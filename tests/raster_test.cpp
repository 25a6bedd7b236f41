/*
 * Tests the fixed-point divisions, the Gouraud triangle filler and the copy of a finished frame to
 * video memory. Triangles are drawn into a fresh PolyRaster and read back as rows of pixels or as
 * the extent of what is not zero. The expected values pin down truncation and wrap-around exactly,
 * since the pictures depend on them.
 */
#include <gtest/gtest.h>

#include "support/gouraud.h"
#include "tests/harness.h"

namespace dulm {
namespace {

PolyRaster Drawn(ShadedCorner a, ShadedCorner b, ShadedCorner c) {
    PolyRaster raster;
    DrawGouraudTriangle(raster, a, b, c);
    return raster;
}

TEST(FixedPoint, TruncatesTowardZeroAndSurvivesAnyDivisor) {
    EXPECT_EQ(FixDiv16(-5, 2), -163'840);
    EXPECT_EQ(FixDiv16(-1, 3), -21'845);
    // The dividend is cut to 16 bits, so 65,537 counts as 1.
    EXPECT_EQ(FixDiv16(65'537, 1), 65'536);
    EXPECT_EQ(FixDiv16(7, -1), -7 * 65'536);
    EXPECT_EQ(FixDiv16(-32'768, -1), INT32_MIN);
    EXPECT_EQ(FixDiv16(9, 0), 0);
    // The quotient is cut to 16 bits: 255 * 256 = 65,280 reads as -256.
    EXPECT_EQ(FixDiv8(255, 1), -256);
    EXPECT_EQ(FixDiv8(100'000, 1000), 100 * 256);
    EXPECT_EQ(FixDiv8((1 << 24) + 3, 5), 153);  // the top eight bits are lost
    EXPECT_EQ(FixDiv8(1 << 23, -1), 0);
    EXPECT_EQ(FixDiv8(9, 0), 0);
}

TEST(PixelOffset, WrapsAtSixteenBits) {
    EXPECT_EQ(PixelOffset(319, 199), 63'999);
    // Offset -320 wraps to 65,216, which lies behind the 64,000 visible pixels.
    EXPECT_EQ(PixelOffset(0, -1), 65'216);
}

// Row 1 runs from x = 2, colour 15, to x = 5, colour 20. The colour step is 5 * 256 / 3 = 426, so
// three steps reach 5,118 / 256, which truncates to 19. The end colour is thus missed by one, and
// row 4, the lowest corner's, stays empty.
TEST(Gouraud, DrawsItsTopRowAndNotItsBottomRowInAnyCornerOrder) {
    const std::array<ShadedCorner, 3> corners{{{4, 0, 10}, {0, 2, 20}, {8, 4, 50}}};
    std::array order{0, 1, 2};
    do {
        const PolyRaster raster = Drawn(corners[order[0]], corners[order[1]], corners[order[2]]);
        EXPECT_EQ(PixelRow(raster.backBuffer, 0, 0, 8), (std::vector{0, 0, 0, 0, 10, 0, 0, 0, 0}));
        EXPECT_EQ(PixelRow(raster.backBuffer, 1, 0, 8),
                  (std::vector{0, 0, 15, 16, 18, 19, 0, 0, 0}));
        EXPECT_EQ(PixelRow(raster.backBuffer, 3, 0, 8),
                  (std::vector{0, 0, 0, 0, 35, 36, 38, 39, 0}));
        EXPECT_EQ(ExtentOf(raster.backBuffer), (Extent{0, 7, 0, 3}));
    } while (std::ranges::next_permutation(order).found);
}

// Colours are bytes. From 10 to 210 the way down through 0 is 56, shorter than 200 up, so the ramp
// falls by 5.6 a pixel. In the second case 258 and 256 count as 2 and 0.
TEST(Gouraud, RampsTruncateAndTakeTheShortWayRound) {
    EXPECT_EQ(PixelRow(Drawn({0, 0, 10}, {10, 0, 210}, {0, 9, 10}).backBuffer, 0, 0, 10),
              (std::vector{10, 4, 254, 249, 243, 238, 232, 226, 221, 215, 210}));
    EXPECT_EQ(PixelRow(Drawn({3, 0, 258}, {0, 0, 256}, {0, 9, 0}).backBuffer, 0, 0, 3),
              (std::vector{0, 0, 1, 1}));
}

// Three steps of 21,845 make 65,535, one short of a whole pixel at 65,536.
TEST(Gouraud, TheShortEdgeTurnsWhereItHasGotTo) {
    // A third of a pixel a row, truncated, stops just short of column 11, and stays there.
    EXPECT_EQ(ExtentOf(Drawn({10, 0, 1}, {11, 3, 1}, {11, 9, 1}).backBuffer),
              (Extent{10, 10, 0, 8}));
}

// The whole triangle lies well inside the picture at (100, 60). The expected image is cut from it
// by hand, so clipping must change neither edges nor shades. At a top of -50 even the middle
// corner is above the picture.
TEST(Gouraud, AClippedTriangleIsAPieceOfTheWholeOne) {
    const auto at = [](int x, int y) {
        return Drawn({x + 50, y, 10}, {x, y + 31, 90}, {x + 83, y + 77, 47});
    };
    const PolyRaster whole = at(100, 60);
    for (const auto& [left, top] :
         {std::pair{-30, 20}, {280, 20}, {20, -10}, {20, -50}, {20, 150}, {290, 180}}) {
        BackBuffer expected = AllocBackBuffer();
        for (int y = std::max(top, 0); y < std::min(top + 78, screenHeight); ++y) {
            for (int x = std::max(left, 0); x < std::min(left + 84, screenWidth); ++x) {
                expected[PixelOffset(x, y)] =
                    whole.backBuffer[PixelOffset(x - left + 100, y - top + 60)];
            }
        }
        EXPECT_TRUE(at(left, top).backBuffer == expected) << left << ", " << top;
    }
}

TEST(Gouraud, ExtremeCornersNeverWritePastThePicture) {
    const Int16 values[] = {-32'768, -4096, -1, 0, 1, 199, 4096, 32'767};
    PolyRaster raster;
    // Six coordinates take three bits each of an 18-bit number. Steps of 7 sample the
    // combinations, and being odd they still take the lowest digit through all eight values.
    for (int pick = 0; pick < 1 << 18; pick += 7) {
        const auto next = [&](int place) { return values[pick >> (3 * place) & 7]; };
        DrawGouraudTriangle(raster, {next(0), next(1), 9}, {next(2), next(3), 9},
                            {next(4), next(5), 9});
    }
    // The raster is kept across all draws, so one look at the bytes behind the picture is enough.
    EXPECT_EQ(std::count(raster.backBuffer.begin() + screenBytes, raster.backBuffer.end(), 9), 0);
}

// 64 | 40 | 17 = 121, as the three share no bits.
TEST(Gouraud, TheOrFormAddsFacesToTheBank) {
    PolyRaster raster{.pixelWrite = PixelWrite::bitwiseOr};
    std::ranges::fill(raster.backBuffer, 64);
    for (const int colour : {40, 17}) {
        DrawGouraudTriangle(raster, {0, 0, colour}, {1, 0, colour}, {0, 1, colour});
    }
    EXPECT_EQ(PixelRow(raster.backBuffer, 0, 0, 2), (std::vector{121, 121, 64}));
}

TEST(PresentFrame, CopiesOnlyTheRectangleAndStartsTheNextFrame) {
    Vga vga;
    // The width counts groups of four pixels: 3 from x = 8 ends at x = 19.
    PolyRaster raster{.present = {PixelOffset(8, 5), 3, 2}};
    std::ranges::fill(raster.backBuffer, 9);
    PresentFrame(raster, vga);
    EXPECT_EQ(ExtentOf(vga.memory), (Extent{8, 19, 5, 6}));
    EXPECT_EQ(ExtentOf(raster.backBuffer), Extent{});

    // With a background the back buffer is refilled from it instead of with zeros.
    const Blob background(screenBytes, 2);
    raster.background = background;
    PresentFrame(raster, vga);
    EXPECT_EQ(ExtentOf(vga.memory), Extent{});
    EXPECT_EQ(std::ranges::count(raster.backBuffer, 2), screenBytes);
}

}  // namespace
}  // namespace dulm
