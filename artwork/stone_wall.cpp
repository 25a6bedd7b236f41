// The stone wall, and the toothed hole that the porthole part opens in it.
#include <numeric>

#include "artwork/artwork.h"
#include "artwork/kit/colour.h"
#include "artwork/kit/noise.h"

namespace dulm::art {
namespace {

constexpr int holeSizes = 201;
constexpr int firstOpenSize = 4;
constexpr int firstClearSize = 167;
constexpr int halfWidth = screenWidth / 2;
constexpr int halfHeight = screenHeight / 2;

// Lighter along the left edge and the top, darker across the middle and in two upright bands.
double Weathering(int x, int y) {
    const double edges = 0.02 * Bell(x, 36) + 0.1 * Bell(y, 24);
    const double bands =
        0.18 * Bell(y - 100, 32) + 0.26 * Bell(x - 96, 36) + 0.25 * Bell(x - 224, 36);
    return edges - bands;
}

// Grain on broad blotches.
double StoneBrightness(int x, int y) {
    const Vec slanted = TurnZ({1.0 * x, 1.0 * y}, 0.5);  // hides the noise's lattice
    const double grain = RoughNoise(slanted.x / 6.4, slanted.y / 6.4, 2, 1) + 0.5 * Hash(x, y, 5);
    const double blotches = 0.22 * Noise(slanted.x / 23, slanted.y / 23, 9);
    return grain + blotches + Weathering(x, y);
}

// The rim is a saw blade, which turns as it grows. Its teeth grow with it.
bool IsInHole(int size, int x, int y) {
    constexpr int teeth = 20;
    const Vec fromCentre{(halfWidth - x - 0.5) / pixelAspect, halfHeight - y - 0.5};
    const double tooth =
        Fraction(std::atan2(fromCentre.y, fromCentre.x) / turn * teeth + (size + 22.5) / 40);
    const double toothHeight = std::min(2 + size / 28.0, 7.0);
    return Length(fromCentre) < size + 3 + toothHeight * (2 * tooth - 1);
}

int BorderWidth(int y, int size) {
    if (size < firstOpenSize) return halfWidth;
    if (size >= firstClearSize) return 0;
    int x = 0;
    while (x < halfWidth && !IsInHole(size, x, y)) ++x;
    return x;
}

}  // namespace

Blob StoneTexture() {
    std::vector<double> ranked;
    for (int pixel = 0; pixel < screenBytes; ++pixel) {
        ranked.push_back(StoneBrightness(pixel % screenWidth, pixel / screenWidth));
    }
    std::ranges::sort(ranked);
    const auto percentile = [&](int share) {
        return std::midpoint(ranked[screenBytes / 100 * share - 1],
                             ranked[screenBytes / 100 * share]);
    };
    return Raster(screenWidth, screenHeight, [&](int x, int y) {
        const double brightness = StoneBrightness(x, y);
        return (brightness > percentile(21)) + (brightness > percentile(63));
    });
}

Blob HoleTable() {
    return Raster(halfHeight, holeSizes, BorderWidth);
}

}  // namespace dulm::art
