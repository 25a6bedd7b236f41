#include "support/gouraud.h"

#include <algorithm>

namespace dulm {
namespace {

// Marks a horizontal edge. An edge that really moves 4096 pixels a row is taken for one.
constexpr Fixed16_16 horizontalSlope = 0x1000'0000;

// One side of the triangle on its way down, with its changes per row.
struct Edge {
    Fixed16_16 x = 0;
    Colour8_8 colour = 0;
    Fixed16_16 slope = 0;
    Int16 colourSlope = 0;
};

void AimEdge(Edge& edge, const ShadedCorner& from, const ShadedCorner& to) {
    const int rows = Wrap16(from.y - to.y);
    edge.slope = rows == 0 ? horizontalSlope : FixDiv16(from.x - to.x, rows);
    edge.colourSlope = FixDiv8(Wrap16(from.colour - to.colour), rows);
}

Edge StartEdge(const ShadedCorner& from, const ShadedCorner& to) {
    Edge edge{.x = ToFixed(from.x), .colour = WrapWord(from.colour * 256)};
    AimEdge(edge, from, to);
    return edge;
}

// Moves both edges down without drawing.
void SkipSpans(Edge& left, Edge& right, Int64 rows) {
    for (Edge* edge : {&left, &right}) {
        edge->x = Wrap32(edge->x + rows * edge->slope);
        edge->colour = WrapWord(edge->colour + rows * edge->colourSlope);
    }
}

// Most spans are short, and a loop that ends after a few pixels costs more than the pixels do. So
// they are drawn a whole block at a time, which the compiler does in a few vector instructions. The
// pixels past `count` are written back as they were; the back buffer has slack for them.
constexpr Int16 blockPixels = 16;

void DrawBlock(Byte* pixels, Int16 count, Colour8_8 colour, Int16 step, Byte keptBits) {
#pragma GCC unroll 1  // or it is unrolled before it can be vectorised
    for (Int16 i = 0; i < blockPixels; ++i) {
        const Byte inSpan = i < count ? 0xFF : 0;
        pixels[i] =
            (pixels[i] & (keptBits | ~inSpan)) | (HighByte(WrapWord(colour + i * step)) & inSpan);
    }
}

void DrawSpan(Byte* row, const Edge& left, const Edge& right, Byte keptBits) {
    const int leftX = WholePart(left.x);
    const int rightX = WholePart(right.x);
    // The span is read as signed, so colours more than 128 apart meet the short way round.
    const Int16 step = Wrap16(Wrap16(right.colour - left.colour) / std::max(rightX - leftX, 1));

    const int end = std::min(rightX + 1, screenWidth);
    for (int x = std::max(leftX, 0); x < end; x += blockPixels) {
        DrawBlock(row + x, Wrap16(end - x), WrapWord(left.colour + (x - leftX) * step), step,
                  keptBits);
    }
}

// Draws the rows from `top` to the one above `bottom`.
void DrawSpans(PolyRaster& raster, Edge left, Edge right, int top, int bottom) {
    Byte* const picture = raster.backBuffer.data();
    const auto keptBits = static_cast<Byte>(raster.pixelWrite);
    if (top < 0) SkipSpans(left, right, -top);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        DrawSpan(picture + PixelOffset(0, y), left, right, keptBits);
        SkipSpans(left, right, 1);
    }
}

}  // namespace

void DrawGouraudTriangle(PolyRaster& raster, const ShadedCorner& first, const ShadedCorner& second,
                         const ShadedCorner& third) {
    const auto [a, b, c] = SortByRow(first, second, third);
    if (std::min({a.x, b.x, c.x}) >= screenWidth || std::max({a.x, b.x, c.x}) < 0) return;
    if (a.y == c.y || a.y >= screenHeight || c.y < 0) return;
    const int middle = std::min(b.y, screenHeight);
    const int bottom = std::min(c.y, screenHeight);

    Edge longEdge = StartEdge(a, c);
    Edge shortEdge = StartEdge(a, b);
    const bool flatTop = shortEdge.slope == horizontalSlope;
    const bool longEdgeLeft = flatTop ? a.x <= b.x : longEdge.slope < shortEdge.slope;
    Edge& left = longEdgeLeft ? longEdge : shortEdge;
    Edge& right = longEdgeLeft ? shortEdge : longEdge;

    int lowerTop = a.y;
    if (flatTop) {
        shortEdge = StartEdge(b, c);
    } else {
        DrawSpans(raster, left, right, a.y, middle);
        SkipSpans(longEdge, shortEdge, middle - a.y);
        AimEdge(shortEdge, b, c);  // it turns where it has got to, which may be just short of b
        lowerTop = middle;
    }
    if (shortEdge.slope == horizontalSlope) return;
    DrawSpans(raster, left, right, lowerTop, lowerTop + bottom - middle);
}

}  // namespace dulm
