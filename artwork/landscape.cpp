// The landscape effect: its hills, its colours and the swallow that crosses it.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"
#include "artwork/kit/noise.h"

namespace dulm::art {
namespace {

// The swallow is built flying along x, with its wings along y and its back toward z.

Mesh Body() {
    const Mesh body =
        Lathe({{0, -70}, {9, -50}, {19, -10}, {23, 25}, {17, 55}, {16, 72}, {7, 88}, {0, 106}}, 8);
    return Moved(body, [](Vec point) { return TurnY(point, turn / 4); });
}

// A flat, pointed feather. `spine` and `breadth` take the way along it, 0 to 1.
Mesh Blade(const std::function<Vec(double)>& spine, const std::function<double(double)>& breadth) {
    constexpr int rings = 11;
    return Skin(rings, 6, Ends::pointed, [&](int ring, double angle) {
        const double along = 1.0 * ring / (rings - 1);
        const Vec section = Around(angle, ring == 0 ? 0 : breadth(along));
        return spine(along) + Vec{section.x, 0, 0.15 * section.y};
    });
}

// The beat runs out along the wing, so the tip trails the shoulder.
Mesh Wing(double beat) {
    const auto spine = [beat](double along) {
        const double lift = 0.68 * std::sin(beat - 1.2 * along) * (0.5 + 0.5 * along);
        return TurnX({15 + 75 * along - 150 * along * along, 165 * along, 0}, lift);
    };
    return Blade(spine, [](double along) { return 40 * (1 - along * along); });
}

Mesh TailFork(double beat) {
    const auto spine = [beat](double along) {
        return Vec{-45 - 110 * along, 46 * along, -14 * along * std::sin(beat)};
    };
    return Blade(spine, [](double along) { return 36 * (1 - along); });
}

// The effect always turns the object by the same angles. This undoes them.
Vec FromScreenSpace(Vec point) {
    return TurnZ(TurnX(TurnY(point, -EngineAngle(200)), -EngineAngle(260)), -EngineAngle(145));
}

}  // namespace

Blob Glider(int pose) {
    const double beat = turn * pose / 4;
    Mesh swallow = Body();
    for (const Mesh& half : {Wing(beat), TailFork(beat)}) {
        Append(swallow, half);
        Append(swallow, Moved(half, [](Vec point) { return Vec{point.x, -point.y, point.z}; }));
    }
    // It banks into the light, which comes from below the viewer, and climbs a little. The effect
    // switches it on in mid-screen, so it trails its origin far enough to fly in from the edge.
    constexpr Vec fromOrigin{-245, 30};
    return EncodeQob(Moved(swallow, [&](Vec point) {
        const Vec bobbing = point - Vec{0, 0, 10 * std::sin(beat)};
        return FromScreenSpace(TurnZ(TurnX(bobbing, -26 * degree), -8 * degree) + fromOrigin);
    }));
}

Blob LandscapeHeightMap() {
    return Raster(128, 64, [](int x, int y) {
        const double relief = RoughNoise(x / 8.0, y / 8.0, 2, 21, {16, 8});
        return 127 * Ease(-1, 0.9, relief);
    });
}

Blob LandscapePalette() {
    const Gradient ground{{1, {}}, {79, {63, 27, 7}}, {80, {63, 27, 8}}, {127, {63, 53, 52}}};
    const Gradient swallow{{224, {}}, {255, {0, 0, 31}}};
    Palette palette = PaletteOf({ground, swallow});
    // No pixel uses these.
    AddHueCircle(palette, 128, 24, {14, 17, 21, 24, 28});
    AddHueCircle(palette, 152, 24, {20, 22, 24, 26, 28});
    AddHueCircle(palette, 176, 16, {0, 4, 8, 12, 16});
    return EncodePalette(palette);
}

}  // namespace dulm::art
