// The sea of both full-screen pictures, and the sky above it. Each picture paints what stands above
// the horizon, from back to front, and the water then mirrors that.
#pragma once

#include "artwork/artwork.h"
#include "artwork/kit/colour.h"
#include "artwork/kit/font.h"

namespace dulm::art {

constexpr double horizon = 166;
constexpr Vec white{63, 63, 63};

// 0 to 1. At most one star to a cell, and most of them faint.
double Starlight(Vec point);

// 0 to 1. The banks of cloud crowd together toward the horizon.
double CloudCover(Vec point, int seed);

// A jagged skyline, as a height above the horizon.
double Crags(double x, double height, int seed);

// The ripples grow toward the viewer, and break up the mirror image more and more.
Vec Sea(Vec point, const Painter& aboveWater, Vec deepColour);

// A four-pointed flash of light.
double Twinkle(Vec point, Vec centre, double size);

// With a soft shadow around it.
Vec DrawText(Vec below, Vec point, const Lettering& text, Vec ink);

PictureFiles DitherAndEncode(const Painting& painting, const Palette& palette);

}  // namespace dulm::art
