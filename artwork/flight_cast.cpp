// The flight's ship and gate. Three of one and six of the other share 950 faces.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"

namespace dulm::art {
namespace {

// The ship's nose points along z, and its top is -y.

// A thin wedge from a root chord to a tip, `thickness` to either side.
Mesh Fin(Vec rootFront, Vec rootBack, Vec tip, Vec thickness) {
    const Vec middle = Mix(Mix(rootFront, rootBack, 0.6), tip, 0.2);
    const Vec outline[] = {rootFront, tip, rootBack};
    return Skin(3, 3, Ends::pointed, [&](int ring, double angle) {
        return ring == 1 ? outline[Nearest(angle / turn * 3)] : middle + thickness * (ring - 1);
    });
}

// Wider than it is high, with a hump for the cockpit.
Mesh Fuselage() {
    const Mesh hull = Lathe({{0, -52}, {12, -60}, {19, -25}, {17, 12}, {9, 52}, {0, 100}}, 6);
    return Moved(hull, [](Vec point) {
        const double hump = point.y < -1 ? 9 * Bell(point.z - 10, 22) : 0;
        return Vec{point.x, 0.75 * point.y - hump, point.z};
    });
}

Mesh Starboard() {
    Mesh side = Fin({8, 0, 38}, {8, 0, -46}, {84, 7, -58}, {0, 5, 0});
    Append(side, Fin({9, -7, -14}, {9, -7, -52}, {27, -44, -72}, {3, 1, 0}));
    const Mesh pod = Lathe({{0, -66}, {8, -58}, {7, -22}, {0, 14}}, 4);
    Append(side, Moved(pod, [](Vec point) { return point + Vec{58, 5, 0}; }));
    return side;
}

}  // namespace

Blob Ship() {
    Mesh ship = Fuselage();
    Append(ship, Starboard());
    Append(ship, Moved(Starboard(), [](Vec point) { return Vec{-point.x, point.y, point.z}; }));
    return EncodeQob(ship);
}

// An eight-pointed star with a round opening, about the z axis.
Blob Gate() {
    constexpr int rings = 16;
    return EncodeQob(Skin(rings, 3, Ends::joined, [](int ring, double angle) {
        const Vec section = Around(angle, 20);
        const double spike = ring % 2 == 0 && section.x > 0 ? 30 : 0;
        return Around(turn * ring / rings, 150 + section.x + spike, section.y);
    }));
}

Blob FlightPalette() {
    // The darkest shade drawn is 8, and it should stand out from the sky.
    const auto ramp = [](double first, Vec middle, Vec lit) {
        constexpr Vec sky{0, 0, 6};
        return Gradient{{first, sky},
                        {first + 8, Mix(sky, middle, 0.5)},
                        {first + 32, middle},
                        {first + 48, lit},
                        {first + 63, {63, 63, 63}}};
    };
    return EncodePalette(PaletteOf({
        ramp(0, {15, 14, 22}, {42, 42, 52}),    // steel, and the stars
        ramp(64, {25, 5, 14}, {56, 24, 16}),    // rust
        ramp(128, {15, 30, 25}, {32, 53, 34}),  // green
        ramp(192, {5, 5, 24}, {20, 30, 60}),    // blue
    }));
}

}  // namespace dulm::art
