// The demo's stroke font. Text becomes pen strokes, and a picture asks how far each of its points
// is from them: from that distance come weight, smooth edges, outlines and bevels.
#pragma once

#include <string_view>
#include <vector>

#include "artwork/kit/maths.h"

namespace dulm::art {

struct Stroke {
    Vec from;
    Vec to;
};

struct TextStyle {
    Vec centre;
    double height = 0;      // of a capital, along the middle of the pen
    double maxWidth = 320;  // longer text is condensed
    double pen = 0;         // half the width of a stroke
    double stretch = 1;     // of the letters' natural width
    double tracking = 0;    // extra room between letters
};

struct Lettering {
    std::vector<Stroke> strokes;
    double pen = 0;
};

// The font has the capitals, "!" and the small letters of the demo's and the group's names.
Lettering LayOut(std::string_view text, const TextStyle& style);

// From the nearest point on the middle of a stroke to `point`.
Vec OffsetFromStrokes(const Lettering& lettering, Vec point);

// How far outside the ink a point lies; negative inside.
double DistanceFromInk(const Lettering& lettering, Vec point);

// The share of a pixel that a shape covers, given the pixel's distance from it.
constexpr double Coverage(double distance) {
    return Saturate(0.5 - distance);
}

}  // namespace dulm::art
