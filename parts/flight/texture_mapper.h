// The affine texture mapper of the box slideshow.
//
// It only adds: fractions are accumulated, and their carries run on into the next field, even where
// that field belongs to the other coordinate. The slight shimmer is part of its look.
#pragma once

#include <array>
#include <vector>

#include "engine/angle_tables.h"
#include "parts/flight/texture_pictures.h"
#include "support/poly_raster.h"

namespace dulm::flight {

// The 8.8 texel step per pixel, by a span's length and the 7-bit signed difference across it. Those
// seven bits are why a picture is mapped in halves.
constexpr int maxSpanLength = 250;
constexpr int texelDifferences = 128;
constexpr int halfPictureWidth = texelDifferences / 2;
using SpanStepTable = std::vector<std::array<Word, texelDifferences>>;

struct TextureMapper {
    SpanStepTable spanSteps;
    PolyRaster textureBuffer;  // the box's shaded faces are drawn here first
};

// Also sets mode 13h.
TextureMapper InitTextureMapper(Vga& vga);

// The corners of a half picture that a triangle's a, b and c take.
enum class CornerSet {
    lowerLeft,   // bottom left, top left, bottom right
    upperRight,  // bottom right, top right, top left
};

// ORs the texels onto the texture buffer. A triangle that begins above the screen is dropped whole.
void DrawTexturedTriangle(TextureMapper& mapper, Point2D a, Point2D b, Point2D c, int uOffset,
                          CornerSet cornerSet, const TextureBlock& texture);

// Shows all but the first and last row, and clears the buffer.
void PresentTextureFrame(TextureMapper& mapper, Vga& vga);

}  // namespace dulm::flight
