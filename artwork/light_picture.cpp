// The last picture: the same sea by night, with the demo's name in a lighthouse's beam.
#include "artwork/kit/noise.h"
#include "artwork/seascape.h"

namespace dulm::art {
namespace {

constexpr Vec lamp{258, 58};
constexpr double towerFoot = 136;

Vec Moonlit(double level) {
    // The surplus of blue is fixed, so it tints dark levels most: 2 becomes (2, 2, 3.5).
    return Vec{level, level, level + 1.5};
}

// 0 to 1: the long beam to the left, a short one behind, and the glare around the lamp.
double Lamplight(Vec point) {
    const Vec off = point - lamp;
    // The 9 gives the beam some width at the lamp itself, and the 0.04 lets it sink slightly to
    // the left. At 100 to the left its axis lies 4 below the lamp, and it is full within 0.19 *
    // 109, about 21, of that axis and gone beyond 0.27 * 109, about 29.
    const double slope = std::abs(off.y + 0.04 * off.x) / (std::abs(off.x) + 9);
    const double beam = Ease(0.27, 0.19, slope) * (0.42 + 0.5 * std::exp(-std::abs(off.x) / 110));
    const double mist = 0.88 + 0.14 * RoughNoise(point.x / 46, point.y / 15, 4, 70);
    return Saturate(beam * mist + 0.55 * std::exp(-Length(off) / 26));
}

Vec NightSky(Vec point) {
    const double cloud = CloudCover(point, 31);
    // Compares the cloud with the place 2.5 higher up. Where it is thinner above, this is an upper
    // edge and catches the light; even cloud stays at 0.3.
    const double litFromAbove = Saturate(0.3 + 2 * (cloud - CloudCover(point - Vec{0, 2.5}, 31)));
    const double clear =
        2.5 + 21 * Ease(60, horizon + 10, point.y) + 60 * Starlight(point) * Ease(150, 60, point.y);
    return Moonlit(Mix(clear, 4 + 24 * litFromAbove, 0.9 * cloud));
}

Vec DrawHeadland(Vec below, Vec point) {
    // The height is 0 up to x = 176 and reaches its full measure at 246, so the land rises out of
    // the sea instead of starting with a cliff.
    const double height = Crags(point.x, 44, 83) * Ease(176, 246, point.x);
    if (horizon - point.y > height) return below;
    const auto rock = [](Vec at) { return RoughNoise(at.x / 13, at.y / 17, 4, 90); };
    const double facet = Saturate(0.25 + 3 * (rock(point) - rock(point - Vec{0.7, 0.7})));
    // The last factor fades the facets with depth below the crest, until at 36 only level 1 is
    // left.
    return Moonlit(1 + 17 * facet * Ease(36, -6, height - (horizon - point.y)));
}

Vec DrawLighthouse(Vec below, Vec point) {
    const double across = point.x - lamp.x;
    const double down = point.y - lamp.y;
    const auto within = [&](double top, double bottom, double halfWidth) {
        return down > top && down < bottom && std::abs(across) < halfWidth;
    };
    const bool roof = within(-19, -7, (down + 19) * 0.9) || within(-25, -17, 0.7);
    const bool gallery = within(7, 11, 13.5 - (down - 7) * 0.8);
    const bool railing =
        within(2, 3, 13) || (within(2, 8, 13) && Fraction(across / 4.2 + 0.1) < 0.22);
    const bool lantern = within(-7, 7, 7.5);
    const bool window = within(22, 28, 1.6) || within(50, 56, 1.6);
    // The first match wins, so the order matters: the lantern's frame, beyond 6.4 from the middle,
    // must be tested before its white glass, and the windows before the wall behind them.
    if (roof || gallery || railing || (lantern && std::abs(across) > 6.4)) return Moonlit(3);
    if (lantern) return white;
    if (window) return Moonlit(58);

    const double halfWidth = 8 + down * 0.085;
    if (!within(10, towerFoot - lamp.y + 8, halfWidth)) return below;
    const double round = across / halfWidth;
    // Bands are 14 high, the first dark one running from 18 to 32 below the lamp at the middle.
    // The square lifts their edges by 2 at the sides, which makes the tower look round.
    const bool darkBand = Fraction((down - 18 + 2 * round * round) / 28) < 0.5;
    return Moonlit((darkBand ? 15 : 50) * (0.14 + 0.86 * Bell(round + 0.55, 0.85)));
}

Palette LightPicturePalette() {
    const Gradient grey{{1, white}, {32, {31, 31, 34}}, {63, {1, 1, 2}}};
    const Gradient greyCyan{{64, {55, 56, 56}}, {95, {1, 1, 2}}};
    const Gradient slate{{96, {16, 16, 20}}, {127, {0, 0, 1}}};
    return PaletteOf({grey, greyCyan, slate, {{255, white}}});
}

}  // namespace

PictureFiles LightPicture() {
    const Lettering name =
        LayOut("Dulm", {.centre = {84, 61}, .height = 36, .pen = 4.6, .tracking = -1});
    const Lettering farewell = LayOut(
        "THE END", {.centre = {100, 204}, .height = 15, .pen = 1.6, .stretch = 1.2, .tracking = 4});
    const Lettering group = LayOut(
        "zORVA", {.centre = {100, 226}, .height = 8, .pen = 0.8, .stretch = 1.3, .tracking = 5});

    // The name is a shadow in the beam.
    const auto aboveWater = [&](Vec point) {
        // The cheap bounds come first, so that the distance to the lettering is worked out only in
        // the corner where the name stands.
        const bool inShadow = point.x < 170 && point.y < 100 && DistanceFromInk(name, point) < 0;
        const Vec sky =
            inShadow ? Moonlit(2) : Mix(NightSky(point), {60, 62, 62}, Lamplight(point));
        // The headland goes over the tower and hides its foot, which is drawn 8 past towerFoot.
        // The twinkle comes last, so that nothing covers it.
        return Mix(DrawHeadland(DrawLighthouse(sky, point), point), white,
                   Twinkle(point, lamp, 42));
    };
    const Painting painting = Paint([&](Vec point) {
        if (point.y < horizon) return aboveWater(point);
        // Sea receives the scene as a function, so changes to the sky or the tower can show in the
        // water too.
        const Vec sea = Sea(point, aboveWater, {1, 1, 3});
        return DrawText(DrawText(sea, point, farewell, white), point, group, Moonlit(44));
    });
    return DitherAndEncode(painting, LightPicturePalette());
}

}  // namespace dulm::art
