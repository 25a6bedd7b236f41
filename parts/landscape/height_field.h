// The ground of the landscape effect: 31 x 22 cells in perspective, two Gouraud triangles each.
// Colour and height come from two samples of one height map that scroll against each other, so the
// relief flows instead of just passing by.
#pragma once

#include <array>

#include "engine/angle_tables.h"
#include "support/poly_raster.h"

namespace dulm::landscape {

constexpr int cellsAcross = 31;
constexpr int cellsDeep = 22;
constexpr int mapRows = 64;
constexpr int mapColumns = 128;

struct HeightField {
    std::array<std::array<Point2D, cellsDeep + 1>, cellsAcross + 1> groundGrid;  // while flat
    std::array<Byte, mapRows * mapColumns> landscapeHeightMap{};                 // 0 to 63
};

struct GroundMotion {
    int scrollTicks = 0;
    int landAmplitude = 0;  // in 128ths
    int landSink = 0;       // taken off every height
};

// Halves the stored heights, so that two samples add up to a colour below 128.
HeightField PrepareLandscape(std::span<const Byte, mapRows * mapColumns> storedHeights);

void DrawLandscape(const HeightField& field, const GroundMotion& motion, PolyRaster& raster);

}  // namespace dulm::landscape
