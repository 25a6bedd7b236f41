#include "parts/flight/texture_mapper.h"

#include <utility>

#include "support/gouraud.h"

namespace dulm::flight {
namespace {

constexpr int texCopyStart = PixelOffset(0, 1);
constexpr int texCopyDwords = rowDwords;
constexpr int texCopyRows = screenHeight - 2;
constexpr Byte texClearColor = 0;

struct Texel {
    int u = 0;
    int v = 0;
};

constexpr Texel topLeft{0, 0};
constexpr Texel bottomLeft{0, 38};
constexpr Texel topRight{halfPictureWidth - 1, 0};
constexpr Texel bottomRight{topRight.u, bottomLeft.v};

struct TexturedCorner {
    int x = 0;
    int y = 0;
    Texel texel;
};

using PackedTexel = Word;  // v in the high byte and u in the low: the texel's offset in its block

// One side of the triangle on its way down, with its changes per row.
struct TextureEdge {
    Fixed16_16 x = 0;
    Fixed16_16 slope = 0;

    PackedTexel position = 0;
    Word uAcc = 0;
    Word vAcc = 0;

    PackedTexel step = 0;  // a negative u step borrows from v
    Word uFrac = 0;
    Word vFrac = 0;
};

// Adds within the width of `sum`, and returns the carry out of it.
template <typename Unsigned>
int AddWithCarry(Unsigned& sum, int addend) {
    const int total = sum + addend;
    sum = static_cast<Unsigned>(total);
    return total >> (8 * sizeof sum);
}

// The whole part is rounded down, so the fraction always adds to it.
std::pair<Int16, Word> SplitFixed(Fixed16_16 value) {
    return {WholePart(value), WrapWord(value)};
}

// The edge reaches its last texel on the last row that is drawn, one above its end.
TextureEdge SetupTextureEdge(TexturedCorner from, TexturedCorner to) {
    const int steps = std::max(to.y - from.y - 1, 1);
    const auto [uWhole, uFrac] = SplitFixed(FixDiv16(to.texel.u - from.texel.u, steps));
    const auto [vWhole, vFrac] = SplitFixed(FixDiv16(to.texel.v - from.texel.v, steps));
    return {.x = ToFixed(from.x),
            .slope = FixDiv16(from.x - to.x, from.y - to.y),
            .position = WrapWord(from.texel.v * textureRowBytes + from.texel.u),
            .step = WrapWord(vWhole * textureRowBytes + uWhole),
            .uFrac = uFrac,
            .vFrac = vFrac};
}

void StepEdge(TextureEdge& edge) {
    int carry = AddWithCarry(edge.uAcc, edge.uFrac);
    carry = AddWithCarry(edge.position, edge.step + carry);
    carry = AddWithCarry(edge.vAcc, edge.vFrac + carry);
    edge.position = WrapWord(edge.position + carry * textureRowBytes);
    edge.x = Wrap32(Int64{edge.x} + edge.slope);
}

void DrawTexturedSpan(TextureMapper& mapper, int y, const TextureEdge& left,
                      const TextureEdge& right, Bytes texture) {
    const int leftX = WholePart(left.x);
    const int length = WholePart(right.x) - leftX + 1;
    if (y < 0 || length <= 0 || length > maxSpanLength) return;

    const Byte leftU = WrapByte(left.position);
    Byte v = HighByte(left.position);
    const auto& steps = mapper.spanSteps[length];
    const Word du = steps[Modulo(WrapByte(right.position) - leftU, texelDifferences)];
    const Word dv = steps[Modulo(HighByte(right.position) - v, texelDifferences)];

    // Neither fraction starts at 0: u's is u itself, and v's is the right edge's.
    Word u = WrapWord(leftU << 8 | leftU);
    Word vFraction = right.vAcc;

    Byte* const row = &mapper.textureBuffer.backBuffer[PixelOffset(0, y)];
    for (int x = leftX; x < leftX + length; ++x) {
        const std::size_t offset = v * textureRowBytes + HighByte(u);
        if (x >= 0 && x < screenWidth && offset < texture.size()) row[x] |= texture[offset];
        u = WrapWord(u + du);
        const int carry = AddWithCarry(v, HighByte(dv));
        v = WrapByte(v + AddWithCarry(vFraction, WrapWord(dv << 8) + carry));
    }
}

void DrawTexturedSpans(TextureMapper& mapper, int top, int bottom, TextureEdge& left,
                       TextureEdge& right, Bytes texture) {
    for (int y = top; y < std::min(bottom, screenHeight); ++y) {
        DrawTexturedSpan(mapper, y, left, right, texture);
        StepEdge(left);
        StepEdge(right);
    }
}

void FillTriangle(TextureMapper& mapper, std::array<TexturedCorner, 3> corners, Bytes texture) {
    const auto [a, b, c] = SortByRow(corners[0], corners[1], corners[2]);
    if (a.y < 0 || a.y >= screenHeight || a.y == c.y) return;
    if (a.y == b.y) --a.y;  // so that there is always an upper half

    TextureEdge longEdge = SetupTextureEdge(a, c);
    TextureEdge shortEdge = SetupTextureEdge(a, b);
    const bool longEdgeLeft = longEdge.slope < shortEdge.slope;
    TextureEdge& left = longEdgeLeft ? longEdge : shortEdge;
    TextureEdge& right = longEdgeLeft ? shortEdge : longEdge;
    DrawTexturedSpans(mapper, a.y, b.y, left, right, texture);

    // The short edge starts afresh in the texture but runs on from where it is on the screen.
    const Fixed16_16 reached = shortEdge.x;
    shortEdge = SetupTextureEdge(b, c);
    shortEdge.x = reached;
    longEdge.vAcc = 0;
    DrawTexturedSpans(mapper, b.y, c.y, left, right, texture);
}

SpanStepTable BuildSpanStepTable() {
    SpanStepTable table(maxSpanLength + 1);
    for (int length = 0; length <= maxSpanLength; ++length) {
        for (int difference = -halfPictureWidth; difference < halfPictureWidth; ++difference) {
            table[length][Modulo(difference, texelDifferences)] =
                WrapWord(length == 1 ? 1 : difference * 256 / (length - 1));
        }
    }
    return table;
}

}  // namespace

TextureMapper InitTextureMapper(Vga& vga) {
    SetVideoMode(vga, VideoMode::mode13h);
    return {.spanSteps = BuildSpanStepTable()};
}

void DrawTexturedTriangle(TextureMapper& mapper, Point2D a, Point2D b, Point2D c, int uOffset,
                          CornerSet cornerSet, const TextureBlock& texture) {
    const std::array textureCorners = cornerSet == CornerSet::lowerLeft
                                          ? std::array{bottomLeft, topLeft, bottomRight}
                                          : std::array{bottomRight, topRight, topLeft};
    const auto pin = [uOffset](Point2D point, Texel texel) {
        return TexturedCorner{point.x, point.y, {texel.u + uOffset, texel.v}};
    };
    FillTriangle(mapper,
                 {pin(a, textureCorners[0]), pin(b, textureCorners[1]), pin(c, textureCorners[2])},
                 texture);
}

void PresentTextureFrame(TextureMapper& mapper, Vga& vga) {
    CopyBackBufferRectangle(mapper.textureBuffer, {texCopyStart, texCopyDwords, texCopyRows}, vga);
    ClearPicture(mapper.textureBuffer, texClearColor);
}

}  // namespace dulm::flight
