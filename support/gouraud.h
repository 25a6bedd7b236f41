// The triangle rasteriser: colour indices interpolated down the edges and across each row.
#pragma once

#include <array>
#include <tuple>

#include "support/poly_raster.h"

namespace dulm {

struct ShadedCorner {
    int x = 0;
    int y = 0;
    int colour = 0;  // acts modulo 256
};

constexpr ShadedCorner MakeCorner(int x, int y, int colour) {
    return {Wrap16(x), Wrap16(y), Wrap16(colour)};
}

// Draws from the top corner's row down to the row above the bottom corner, clipped to the screen.
void DrawGouraudTriangle(PolyRaster& raster, const ShadedCorner& first, const ShadedCorner& second,
                         const ShadedCorner& third);

// A fixed-point quotient, truncated toward zero. Bits shifted out of the 32-bit numerator are lost,
// and a zero divisor gives 0.
constexpr Int32 ShiftAndDivide(Int32 a, int fractionBits, Int32 b) {
    const Int32 numerator = Wrap32(Int64{a} << fractionBits);
    if (b == -1) return Wrap32(-Int64{numerator});  // the one quotient that can overflow
    return b == 0 ? 0 : numerator / b;
}
constexpr Fixed16_16 FixDiv16(Int32 a, Int32 b) {
    return ShiftAndDivide(a, 16, b);
}
constexpr Int16 FixDiv8(Int32 a, Int32 b) {
    return Wrap16(ShiftAndDivide(a, 8, b));
}

// Top corner first. Corners on one row keep their order.
template <typename Corner>
constexpr auto SortByRow(Corner& a, Corner& b, Corner& c) {
    std::array<Corner*, 3> sorted{};
    sorted[(a.y > b.y) + (a.y > c.y)] = &a;
    sorted[(b.y >= a.y) + (b.y > c.y)] = &b;
    sorted[(c.y >= a.y) + (c.y >= b.y)] = &c;
    return std::tie(*sorted[0], *sorted[1], *sorted[2]);
}

}  // namespace dulm
