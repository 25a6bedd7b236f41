/*
 * Gives the colour or strength of one point of a picture at a time, worked out from its
 * coordinates and noise. Sea builds on the rest of a scene: it asks the painter it is given for
 * the colour at a mirrored, rippled point above the horizon and mixes that with the deep colour.
 * Once a painting is complete, DitherAndEncode turns it and its palette into the picture's files.
 */
#include "artwork/seascape.h"

#include "artwork/kit/noise.h"

namespace dulm::art {

double Starlight(Vec point) {
    constexpr double cell = 11;
    const int column = static_cast<int>(std::floor(point.x / cell));
    const int row = static_cast<int>(std::floor(point.y / cell));
    const Vec star =
        Vec{column + 0.1 + 0.8 * Hash(column, row, 1), row + 0.1 + 0.8 * Hash(column, row, 2)} *
        cell;
    return 1.5 * std::pow(Hash(column, row, 3), 5) * Bell(Length(point - star), 0.65);
}

double CloudCover(Vec point, int seed) {
    // Grows from 0.46 at row 0 to 3 at the horizon, so the noise is sampled in ever larger steps.
    // The division needs y to stay below 196.
    const double distance = 90 / (horizon + 30 - point.y);
    return Ease(0.05, 0.75,
                RoughNoise((point.x - 160) * distance / 75 + 40, distance * 4.5, 5, seed));
}

double Crags(double x, double height, int seed) {
    return height * (1 - 0.55 * std::abs(RoughNoise(x / 47, 0.5, 5, seed)));
}

Vec Sea(Vec point, const Painter& aboveWater, Vec deepColour) {
    const double depth = point.y - horizon;
    const double distance = 60 / (depth + 7);
    const double ripple = RoughNoise((point.x - 160) * distance / 22 + 90, distance * 17, 3, 40);
    const Vec mirrored{point.x + ripple * (1 + depth * 0.11),
                       std::min(horizon - depth * 1.25 + ripple * depth * 0.16, horizon - 0.1)};
    const double shine = Saturate(0.86 - depth * 0.0088 + 0.22 * ripple);
    return Mix(deepColour, aboveWater(mirrored), shine);
}

double Twinkle(Vec point, Vec centre, double size) {
    const Vec off = point - centre;
    const auto ray = [size](double along, double across) {
        return std::exp(-std::abs(along) / size * 3) * Bell(across, 0.8);
    };
    return Saturate(ray(off.x, off.y) + ray(off.y, off.x) + Bell(Length(off), size / 5));
}

Vec DrawText(Vec below, Vec point, const Lettering& text, Vec ink) {
    const double distance = DistanceFromInk(text, point);
    // A negative distance is inside the letters. Outside, the shadow takes away up to 70% close to
    // the edge.
    return distance < 0 ? ink : below * (1 - 0.7 * Bell(distance, 3));
}

PictureFiles DitherAndEncode(const Painting& painting, const Palette& palette) {
    return {EncodePcx(screenWidth, Dither(painting, palette), palette), EncodePalette(palette)};
}

}  // namespace dulm::art
