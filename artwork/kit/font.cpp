/*
 * Turns text into line segments and measures distances from them. LayOut goes over the text twice,
 * first to add up the glyphs' widths and settle the horizontal scale, then to place each glyph's
 * strokes from left to right. The glyphs are traced from the path strings on both passes. The
 * resulting Lettering holds the strokes in the caller's units together with the pen, which is all
 * that the distance functions need.
 */
#include "artwork/kit/font.h"

#include <map>
#include <sstream>

namespace dulm::art {
namespace {

// A glyph is a pen path on a grid 8 high. "xy" draws a line to that point, "~xy" bends the next
// line toward that point, and "/" lifts the pen.
constexpr double gridHeight = 8;
// Row 0 is the top of a capital and row 8 its foot. A glyph should begin at column 0, because its
// width is its rightmost column. A repeated point, like the 08 08 of '!', makes a dot.
const std::map<char, const char*> glyphs = {
    {'A', "08 30 68 / 16 56"},
    {'B', "04 34 ~54 52 ~50 30 00 08 48 ~68 66 ~64 44 34"},
    {'C', "61 ~50 30 ~00 04 ~08 38 ~58 67"},
    {'D', "00 20 ~60 64 ~68 28 08 00"},
    {'E', "50 00 08 58 / 04 44"},
    {'F', "50 00 08 / 04 44"},
    {'G', "61 ~50 30 ~00 04 ~08 38 ~68 65 64 44"},
    {'H', "00 08 / 60 68 / 04 64"},
    {'I', "00 08"},
    {'J', "50 55 ~58 28 ~08 06"},
    {'K', "00 08 / 50 05 / 23 68"},
    {'L', "00 08 58"},
    {'M', "08 00 46 80 88"},
    {'N', "08 00 68 60"},
    {'O', "30 ~60 64 ~68 38 ~08 04 ~00 30"},
    {'P', "08 00 30 ~60 62 ~65 35 05"},
    {'Q', "30 ~60 64 ~68 38 ~08 04 ~00 30 / 46 68"},
    {'R', "08 00 30 ~60 62 ~64 34 04 / 34 68"},
    {'S', "61 ~50 30 ~00 02 ~04 34 ~64 66 ~68 38 ~18 07"},
    {'T', "00 60 / 30 38"},
    {'U', "00 05 ~08 38 ~68 65 60"},
    {'V', "00 38 60"},
    {'W', "00 28 42 68 80"},
    {'X', "00 68 / 60 08"},
    {'Y', "00 34 60 / 34 38"},
    {'Z', "00 60 08 68"},
    {'l', "00 06 ~08 28"},
    {'m', "08 05 ~03 23 ~43 45 48 / 45 ~43 63 ~83 85 88"},
    {'u', "03 06 ~08 28 58 53"},
    {'z', "03 43 08 48"},
    {'!', "00 04 / 08 08"},
    {' ', ""},
};
constexpr double spaceWidth = 1;
constexpr double letterGap = 0.9;

// A quadratic curve in ten straight pieces. `pieces` is a double so that piece / pieces keeps its
// fraction.
void AddCurve(std::vector<Stroke>& strokes, Vec from, Vec bend, Vec to) {
    constexpr double pieces = 10;
    const auto at = [&](double t) { return Mix(Mix(from, bend, t), Mix(bend, to, t), t); };
    for (int piece = 0; piece < pieces; ++piece) {
        strokes.push_back({at(piece / pieces), at((piece + 1) / pieces)});
    }
}

// In 'J', 50 only sets the pen down, 55 draws a line, ~58 waits as a bend and 28 draws the curve,
// leaving 28 as the start of the next one. A character without a glyph makes at() throw.
std::vector<Stroke> TraceGlyph(char character) {
    std::vector<Stroke> strokes;
    std::vector<Vec> pending;  // where the pen is, and then perhaps a bend
    std::istringstream path{glyphs.at(character)};
    for (std::string step; path >> step;) {
        if (step == "/") {
            pending.clear();
            continue;
        }
        const Vec point{1.0 * (step[step.size() - 2] - '0'), 1.0 * (step.back() - '0')};
        if (step.front() != '~') {
            if (pending.size() == 1) strokes.push_back({pending[0], point});
            if (pending.size() == 2) AddCurve(strokes, pending[0], pending[1], point);
            pending.clear();
        }
        pending.push_back(point);
    }
    return strokes;
}

double WidthOf(const std::vector<Stroke>& glyph) {
    double width = glyph.empty() ? spaceWidth : 0;
    for (const auto& [from, to] : glyph) width = std::max({width, from.x, to.x});
    return width;
}

}  // namespace

Lettering LayOut(std::string_view text, const TextStyle& style) {
    const double yScale = style.height / gridHeight;
    // Room for half a pen on each side, plus a space that follows the height, so condensing
    // narrows the letters but not the gaps.
    const double gap = 2 * style.pen + letterGap * yScale + style.tracking;
    const double gaps = gap * static_cast<double>(text.size() - 1);
    double gridWidth = 0;
    for (const char character : text) gridWidth += WidthOf(TraceGlyph(character));
    // "GRAPHICS" is 42 columns wide. At height 44, pen 5 and stretch 1.2 its seven gaps take
    // 104.65, so a maxWidth of 288 brings the scale down from 6.6 to 183.35 / 42, about 4.37.
    const double xScale = std::min(yScale * style.stretch, (style.maxWidth - gaps) / gridWidth);

    Lettering lettering{.pen = style.pen};
    Vec corner = style.centre - Vec{gridWidth * xScale + gaps, style.height} * 0.5;
    const auto place = [&](Vec point) { return corner + Vec{point.x * xScale, point.y * yScale}; };
    for (const char character : text) {
        const std::vector<Stroke> glyph = TraceGlyph(character);
        for (const auto& [from, to] : glyph) lettering.strokes.push_back({place(from), place(to)});
        corner.x += WidthOf(glyph) * xScale + gap;
    }
    return lettering;
}

Vec OffsetFromStrokes(const Lettering& lettering, Vec point) {
    constexpr double tiny = 1e-9;  // a dot is a stroke of no length, and of equals the first wins
    // Text without strokes, such as a space, leaves this value, so every point near the picture
    // counts as far outside.
    Vec nearest{1e6};
    for (const auto& [from, to] : lettering.strokes) {
        const Vec along = to - from;
        const Vec offset =
            point - Mix(from, to, Saturate(Dot(point - from, along) / (Dot(along, along) + tiny)));
        if (Dot(offset, offset) < Dot(nearest, nearest) - tiny) nearest = offset;
    }
    return nearest;
}

// Strokes get round ends, since past an end the distance is taken from the end point. For a stroke
// from (0, 0) to (6, 0) and a pen of 2, the point (9, 4) is 5 from the end and 3 outside the ink.
double DistanceFromInk(const Lettering& lettering, Vec point) {
    return Length(OffsetFromStrokes(lettering, point)) - lettering.pen;
}

}  // namespace dulm::art
