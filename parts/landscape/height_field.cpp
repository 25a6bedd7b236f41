/*
 * Draws a flowing ground as a grid of shaded cells. PrepareLandscape works out once where each
 * grid corner falls on the screen when flat, and DrawLandscape then only shifts those corners up
 * or down by the sampled heights, which also give the colours.
 */
#include "parts/landscape/height_field.h"

#include "support/gouraud.h"

namespace dulm::landscape {
namespace {

constexpr int ticksPerScrollStep = 4;

// Both map sizes are powers of two, so the masks wrap any index, even a negative one: row -1
// becomes row 63.
int Sample(const HeightField& field, int across, int deep) {
    return field
        .landscapeHeightMap[(across & (mapRows - 1)) * mapColumns + (deep & (mapColumns - 1))];
}

// Its colour is its height.
ShadedCorner GroundCorner(const HeightField& field, const GroundMotion& motion, int across,
                          int deep) {
    const int scroll = motion.scrollTicks / ticksPerScrollStep;
    // The 1 keeps the colour off entry 0, which is the sky.
    const int height = Sample(field, across + scroll, deep + scroll) +
                       Sample(field, across - scroll, deep - scroll) + 1;
    // At amplitude 128 and no sink, a height of 65 lifts the corner 65 / 5 = 13 rows. A sink of
    // 3200 makes the lift negative and pushes the corner far below the screen.
    const int lift = (height - motion.landSink) * motion.landAmplitude / 128;
    const Point2D flat = field.groundGrid[across][deep];
    return MakeCorner(flat.x, flat.y - lift / 5, height);
}

void DrawCell(const HeightField& field, const GroundMotion& motion, int across, int deep,
              PolyRaster& raster) {
    ShadedCorner nearLeft = GroundCorner(field, motion, across, deep);
    const ShadedCorner nearRight = GroundCorner(field, motion, across + 1, deep);
    const ShadedCorner farLeft = GroundCorner(field, motion, across, deep + 1);
    const ShadedCorner farRight = GroundCorner(field, motion, across + 1, deep + 1);

    // One sample alone colours this corner, which darkens it and gives the ground its scales.
    const int scroll = motion.scrollTicks / ticksPerScrollStep;
    nearLeft.colour = Sample(field, across + scroll, deep + scroll) + 1;

    DrawGouraudTriangle(raster, nearLeft, nearRight, farRight);
    DrawGouraudTriangle(raster, nearLeft, farLeft, farRight);
}

}  // namespace

HeightField PrepareLandscape(std::span<const Byte, mapRows * mapColumns> storedHeights) {
    HeightField field;
    for (int across = 0; across <= cellsAcross; ++across) {
        for (int deep = 0; deep <= cellsDeep; ++deep) {
            // The nearest row has distance 65 and lies at y = 252 + 50 = 302, below the screen.
            // The farthest has 417 and lies at 39 + 50 = 89, the horizon.
            const int distance = 16 * deep + 65;
            field.groundGrid[across][deep] = {Wrap16((2 * across - 30) * 4096 / distance + 160),
                                              Wrap16(16'384 / distance + 50)};
        }
    }
    std::ranges::transform(storedHeights, field.landscapeHeightMap.begin(),
                           [](Byte height) { return WrapByte(height / 2); });
    return field;
}

void DrawLandscape(const HeightField& field, const GroundMotion& motion, PolyRaster& raster) {
    // Far rows come first, so nearer hills cover them.
    for (int deep = cellsDeep - 1; deep >= 0; --deep) {
        for (int across = 0; across < cellsAcross; ++across) {
            DrawCell(field, motion, across, deep, raster);
        }
    }
}

}  // namespace dulm::landscape
