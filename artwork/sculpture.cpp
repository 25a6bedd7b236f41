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
constexpr int tilt = 234;  // the program's angle about x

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
        const double thickness = 27 * std::sqrt(4 * along * (1 - along));
        const Vec outward = spine(along) - Axis(spine(along).z) + Vec{0, 0, 30};
        return AroundCurve(spine, along, outward, angle, thickness);
    });
}

Mesh Pearl() {
    constexpr int rings = 8;
    return Skin(rings, 12, Ends::pointed, [](int ring, double angle) {
        const double latitude = pi * ring / (rings - 1);
        return Axis(pearlHeight) + Around(angle, std::sin(latitude), std::cos(latitude)) * 50;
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

// 0 to 2: the ramp of the program's glint, as it sweeps over a place on the screen.
double GlintAt(Vec place, int tick) {
    const double sweep = 2 * std::abs(tick - 640) - 640;
    const auto ramp = [sweep](double at) { return Saturate(1 - std::abs(at + sweep) / 320); };
    return ramp(place.x) + ramp(6 * place.y + place.z / 4 - 610);
}

// Where the light comes from, on average, while a point faces the viewer and the glint is on it.
// The sculpture is posed as the program poses it.
Vec MeanLight(Vec point, Vec normal) {
    Vec sum;
    double weights = 1;  // a point that is hardly ever seen gets hardly any
    for (int tick = 0; tick <= 1300; tick += 5) {
        const double spin = EngineAngle(tick / 5 + 228);
        const auto posed = [spin](Vec vector) {
            return TurnY(TurnX(vector, EngineAngle(tilt)), spin);
        };
        const Vec place = posed(point) * (150.0 / 256) + Vec{200, 170, 100};
        const double weight = Saturate(posed(normal).z) * GlintAt(place, tick);
        sum = sum + TurnX(Around(spin, weight), EngineAngle(359 - tilt));
        weights += weight;
    }
    return sum * (1 / weights);
}

}  // namespace

Blob Sculpture() {
    Mesh sculpture = FlamesInThreeColours();
    Append(sculpture, Pearl());
    // It leans by as much as the program tilts it back.
    sculpture =
        Moved(sculpture, [](Vec point) { return TurnX(point, turn / 4 - EngineAngle(tilt)); });

    // The ramps are dark, so each normal leans toward the light that it will be seen in.
    std::vector<Vec> normals = SmoothNormals(sculpture);
    for (std::size_t vertex = 0; vertex < normals.size(); ++vertex) {
        const Vec light = MeanLight(sculpture.points[vertex], normals[vertex]);
        normals[vertex] = Unit(normals[vertex] + light * 0.95);
    }
    return EncodeQob(sculpture, normals);
}

Blob GlintPalette() {
    // Straight, but for a lift of two levels: most shades lie low in a ramp.
    const auto ramp = [](double first, Vec hue) {
        const auto lifted = [&](double step) {
            return Stop{first + step, hue * ((step - 1 + 2.4) / 46)};
        };
        return Gradient{
            {first + 1, {}}, lifted(8), lifted(38), {first + 47, hue}, {first + 63, {53, 53, 53}}};
    };
    return EncodePalette(PaletteOf({ramp(0, {46, 24, 46}), ramp(64, {35, 35, 46}),
                                    ramp(128, {39, 21, 43}), ramp(192, {41, 16, 32})}));
}

}  // namespace dulm::art
