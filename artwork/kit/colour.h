// Gradients, palettes, and the way from a painting in true colour to a dithered picture.
// A colour is a vector of red, green and blue in DAC levels, 0 to 63.
#pragma once

#include <functional>
#include <vector>

#include "artwork/kit/maths.h"
#include "platform/vga.h"

namespace dulm::art {

struct Stop {
    double at = 0;
    Vec colour;
};

using Gradient = std::vector<Stop>;  // in rising order

Vec ColourAt(const Gradient& gradient, double at);

// Each ramp fills the entries from its first stop to its last. All others are black.
Palette PaletteOf(const std::vector<Gradient>& ramps);

// Steps round the hues from blue, through red and green, one component moving by one level at a
// time. The whole circle takes 24 entries.
void AddHueCircle(Palette& palette, int first, int count, const std::array<Byte, 5>& levels);

// The values of a width x height raster, row by row, each rounded to the nearest byte.
std::vector<Byte> Raster(int width, int height, const std::function<double(int x, int y)>& value);

using Painter = std::function<Vec(Vec point)>;
using Painting = std::vector<Vec>;  // a whole screen

// The painter works on a canvas of square units, 320 x 240, and is sampled nine times a pixel.
Painting Paint(const Painter& painter);

// Black, and the 255 colours that suit the painting best.
Palette ChoosePalette(const Painting& painting);

std::vector<Byte> Dither(const Painting& painting, const Palette& palette);

}  // namespace dulm::art
