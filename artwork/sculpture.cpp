// The glint part's sculpture: three flames that rise from spread feet, wind round each other and
// open again to hold a pearl.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"

namespace dulm::art {
namespace {

constexpr int flameCount = 3;
constexpr double footHeight = -34;
constexpr double topHeight = 268;
constexpr double pearlHeight = 218;

// The sculpture is built upright along z, and bends like a figure on one leg.
Vec Axis(double height) {
    return {34 * std::sin(height / 52), 0, height};
}

Mesh Flame(int number) {
    constexpr int rings = 26;
    const auto spine = [number](double along) {
        const double spread = 24 + 118 * Bell(along, 0.24) + 100 * Bell(along - 0.84, 0.2);
        const double winding = turn * (1.0 * number / flameCount + 0.85 * along);
        return Axis(Mix(footHeight, topHeight, along)) + Around(winding, spread);
    };
    return Skin(rings, 5, Ends::pointed, [&](int ring, double angle) {
        const double along = 1.0 * ring / (rings - 1);
        const double thickness = 23 * std::sqrt(4 * along * (1 - along));
        const Vec outward = spine(along) - Axis(spine(along).z) + Vec{0, 0, 30};
        return AroundCurve(spine, along, outward, angle, thickness);
    });
}

Mesh Pearl() {
    constexpr int rings = 8;
    return Skin(rings, 12, Ends::pointed, [](int ring, double angle) {
        const double latitude = pi * ring / (rings - 1);
        return Axis(pearlHeight) + Around(angle, std::sin(latitude), std::cos(latitude)) * 46;
    });
}

// A face takes its ramp from the number of its third corner, modulo 3. With their points dealt out
// in turn, the flames get one colour each.
Mesh FlamesInThreeColours() {
    Mesh flames;
    for (int number = 0; number < flameCount; ++number) {
        const Mesh flame = Flame(number);
        const auto dealt = [number](int point) { return flameCount * point + number; };
        flames.points.resize(flameCount * flame.points.size());
        for (int point = 0; point < std::ssize(flame.points); ++point) {
            flames.points[dealt(point)] = flame.points[point];
        }
        for (const auto& [a, b, c] : flame.faces) {
            flames.faces.push_back({dealt(a), dealt(b), dealt(c)});
        }
    }
    return flames;
}

}  // namespace

Blob Sculpture() {
    Mesh sculpture = FlamesInThreeColours();
    Append(sculpture, Pearl());
    // It leans by as much as the program tilts it back.
    return EncodeQob(
        Moved(sculpture, [](Vec point) { return TurnX(point, turn / 4 - EngineAngle(234)); }));
}

Blob GlintPalette() {
    // Most shades lie low in a ramp, so it rises a little faster there.
    const auto ramp = [](double first, Vec hue) {
        return Gradient{{first + 1, {}},
                        {first + 20, hue * 0.62},
                        {first + 47, hue},
                        {first + 63, {53, 53, 53}}};
    };
    return EncodePalette(PaletteOf({ramp(0, {46, 24, 46}), ramp(64, {35, 35, 46}),
                                    ramp(128, {39, 21, 43}), ramp(192, {41, 16, 32})}));
}

}  // namespace dulm::art
