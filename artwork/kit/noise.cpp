/*
 * Turns lattice coordinates and a seed into repeatable values, with no stored state. Noise blends
 * the tilts that Hash gives the four corners of a cell, and RoughNoise adds up finer layers of it.
 */
#include "artwork/kit/noise.h"

#include "artwork/kit/maths.h"

namespace dulm::art {

double Hash(int x, int y, int seed) {
    Dword bits = 0;
    // The closing 0 gives y a further round of mixing, as the other parts get from their
    // successors.
    for (const int part : {seed, x, y, 0}) {
        bits = (bits + static_cast<Dword>(part) + 0x3C6E'F35FU) * 0x9E37'79B1U;
        bits ^= bits >> 15;
    }
    return bits / 4'294'967'296.0;
}

double Noise(double x, double y, int seed, Period period) {
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    // Each lattice point tilts the surface in a direction of its own.
    const auto tilt = [&](int column, int row) {
        const double angle = turn * Hash(Modulo(column, period.x), Modulo(row, period.y), seed);
        return Dot(Around(angle, 1.6), {x - column, y - row});
    };
    const double across = Ease(0, 1, x - left);
    return Mix(Mix(tilt(left, top), tilt(left + 1, top), across),
               Mix(tilt(left, top + 1), tilt(left + 1, top + 1), across), Ease(0, 1, y - top));
}

double RoughNoise(double x, double y, int layers, int seed, Period period) {
    double sum = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const int zoom = 1 << layer;
        // The period grows with the zoom, so that all layers repeat over the same distance: 16
        // cells at zoom 1 are 32 at zoom 2.
        sum += Noise(x * zoom, y * zoom, seed + layer, {period.x * zoom, period.y * zoom}) / zoom;
    }
    return sum;
}

}  // namespace dulm::art
