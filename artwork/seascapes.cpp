// The two full-screen pictures: one sea, at sunset for the title and by night for the end.
// Each paints what stands above the horizon, back to front; the water then mirrors it.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"
#include "artwork/kit/font.h"
#include "artwork/kit/noise.h"

namespace dulm::art {
namespace {

using Painter = std::function<Vec(Vec point)>;

// The row where the water begins. Rows count downward, so whatever stands above the water has a
// smaller y.
constexpr double horizon = 166;
constexpr Vec white{63, 63, 63};

// 0 to 1. At most one star to a cell, and most of them faint.
double Starlight(Vec point) {
    constexpr double cell = 11;
    const int column = static_cast<int>(std::floor(point.x / cell));
    const int row = static_cast<int>(std::floor(point.y / cell));
    // The star keeps a tenth of a cell, 1.1 pixels, from the cell's edges as long as Hash stays
    // within 0 to 1. Only the point's own cell is searched, so the glow of a star nearer the edge
    // would be cut off there.
    const Vec star =
        Vec{column + 0.1 + 0.8 * Hash(column, row, 1), row + 0.1 + 0.8 * Hash(column, row, 2)} *
        cell;
    // The fifth power thins out the bright stars: a hash of 0.5 gives a peak of 0.05, one of 0.9
    // gives 0.89.
    return 1.5 * std::pow(Hash(column, row, 3), 5) * Bell(Length(point - star), 0.65);
}

// 0 to 1. The banks of cloud crowd together toward the horizon.
double CloudCover(Vec point, int seed) {
    const double distance = 90 / (horizon + 30 - point.y);
    return Ease(0.05, 0.75,
                RoughNoise((point.x - 160) * distance / 75 + 40, distance * 4.5, 5, seed));
}

// A jagged skyline, as a height above the horizon.
double Crags(double x, double height, int seed) {
    // The peaks are sharp because they stand where the noise crosses zero and abs folds it back.
    // There the full height is reached.
    return height * (1 - 0.55 * std::abs(RoughNoise(x / 47, 0.5, 5, seed)));
}

// The ripples grow toward the viewer, and break up the mirror image more and more.
Vec Sea(Vec point, const Painter& aboveWater, Vec deepColour) {
    const double depth = point.y - horizon;
    // Falls from 8.6 at the horizon to 1 at depth 53, so the ripples are fine far off and broad
    // close by. The 7 keeps the division finite at depth 0.
    const double distance = 60 / (depth + 7);
    const double ripple = RoughNoise((point.x - 160) * distance / 22 + 90, distance * 17, 3, 40);
    // Without a ripple, a point 40 rows below the horizon mirrors the one 50 rows above it, at
    // 116. The cap matters at the horizon itself, where depth is 0 and the lookup would otherwise
    // land on row 166, no longer above the water.
    const Vec mirrored{point.x + ripple * (1 + depth * 0.11),
                       std::min(horizon - depth * 1.25 + ripple * depth * 0.16, horizon - 0.1)};
    const double shine = Saturate(0.86 - depth * 0.0088 + 0.22 * ripple);
    return Mix(deepColour, aboveWater(mirrored), shine);
}

// Round, polished letters with a dark rim. `metal` is what they mirror, from top (-1) to bottom
// (1).
Vec DrawMetalLetters(Vec below, Vec point, const Lettering& letters, const TextStyle& style,
                     const Gradient& metal) {
    // Skips the stroke search for rows well clear of the letters. The margin of two pens leaves
    // room for the rim, which ends at 1.17 pens.
    if (std::abs(point.y - style.centre.y) > style.height / 2 + 2 * style.pen) return below;
    const Vec offset = OffsetFromStrokes(letters, point) * (1 / style.pen);
    const double out = Length(offset);
    if (out > 1) return out < 1.17 ? metal.back().colour * 0.12 : below;

    const Vec normal{offset.x, offset.y, std::sqrt(1 - out * out)};
    const double level = (point.y - style.centre.y) / (style.height / 2 + style.pen);
    // The bulge shifts the reflection. Halfway down the letters, the middle of a stroke reads the
    // gradient at 0, but its lower edge reads it at 0.55.
    const Vec colour = ColourAt(metal, 0.8 * level + 0.55 * normal.y * out + 0.12 * normal.x * out);
    const double facing = Saturate(Dot(normal, Unit({-0.55, -0.6, 0.6})));
    return Mix(colour * (0.78 + 0.3 * facing), white, std::pow(facing, 28));
}

// A four-pointed flash of light.
double Twinkle(Vec point, Vec centre, double size) {
    const Vec off = point - centre;
    const auto ray = [size](double along, double across) {
        // Thin across and long along: at a distance of size the ray is down to about 5%.
        return std::exp(-std::abs(along) / size * 3) * Bell(across, 0.8);
    };
    return Saturate(ray(off.x, off.y) + ray(off.y, off.x) + Bell(Length(off), size / 5));
}

Vec DrawText(Vec below, Vec point, const Lettering& text, Vec ink) {
    const double distance = DistanceFromInk(text, point);
    return distance < 0 ? ink : below * (1 - 0.7 * Bell(distance, 3));
}

PictureFiles Finish(const Painting& painting, const Palette& palette) {
    return {EncodePcx(screenWidth, Dither(painting, palette), palette), EncodePalette(palette)};
}

// The title.

Vec SunsetSky(Vec point) {
    static const Gradient dusk{{0, {2, 2, 13}},
                               {50, {11, 5, 27}},
                               {98, {35, 10, 35}},
                               {136, {58, 22, 24}},
                               {horizon, {63, 44, 18}}};
    const double fromSun = Length(point - Vec{160, horizon - 4});
    Vec colour = ColourAt(dusk, point.y - std::abs(point.x - 160) * 0.1);
    colour = Mix(colour, white, Starlight(point) * Ease(100, 20, point.y));
    colour = Mix(colour, {63, 52, 26}, 0.8 * Bell(fromSun, 52));
    if (fromSun < 25) colour = {63, 59, 38};

    const double cloud = CloudCover(point, 14);
    // Thinner cloud 2.5 rows further down means an underside open to the sun: 0.2 less cover there
    // gives 0.79. Both samples need the same seed.
    const double litFromBelow =
        Saturate(0.35 + 2.2 * (cloud - CloudCover(point + Vec{0, 2.5}, 14)));
    const Vec cloudColour =
        Mix(colour * 0.45, {63, 33, 30}, litFromBelow * Ease(-20, 130, point.y));
    return Mix(colour, cloudColour, 0.85 * cloud);
}

// Three ranges on either side of the sun, the far ones lost in the haze.
Vec SunsetCoast(Vec point) {
    Vec colour = SunsetSky(point);
    for (int range = 0; range < 3; ++range) {
        // Nothing rises within 24 of the centre for the farthest range, or within 76 for the
        // nearest, which leaves the sun in a gap.
        const double rise = Ease(24 + 26 * range, 120 + 34 * range, std::abs(point.x - 160));
        if (horizon - point.y > Crags(point.x, 26 + 9 * range, 50 + 7 * range) * rise) continue;
        const double haze = 0.62 - 0.29 * range + 0.16 * Ease(horizon - 18, horizon, point.y);
        colour = Mix(Vec{4, 2, 10}, {44, 16, 30}, haze);
    }
    return colour;
}

// The end.

constexpr Vec lamp{258, 58};
constexpr double towerFoot = 136;

Vec Moonlit(double level) {
    return Vec{level, level, level + 1.5};
}

// 0 to 1: the long beam to the left, a short one behind, and the glare around the lamp.
double Lamplight(Vec point) {
    const Vec off = point - lamp;
    // The 9 prevents a division by zero at the lamp and gives the beam some width there: its full
    // strength reaches 1.7 rows to either side, and 21 rows at 100 pixels out. The 0.04 tilts the
    // axis down to the left.
    const double slope = std::abs(off.y + 0.04 * off.x) / (std::abs(off.x) + 9);
    const double beam = Ease(0.27, 0.19, slope) * (0.42 + 0.5 * std::exp(-std::abs(off.x) / 110));
    const double mist = 0.88 + 0.14 * RoughNoise(point.x / 46, point.y / 15, 4, 70);
    return Saturate(beam * mist + 0.55 * std::exp(-Length(off) / 26));
}

Vec NightSky(Vec point) {
    const double cloud = CloudCover(point, 31);
    // The opposite of the sunset: the second sample lies higher, so a cloud is bright where the
    // cover thins out above it.
    const double litFromAbove = Saturate(0.3 + 2 * (cloud - CloudCover(point - Vec{0, 2.5}, 31)));
    const double clear =
        2.5 + 21 * Ease(60, horizon + 10, point.y) + 60 * Starlight(point) * Ease(150, 60, point.y);
    return Moonlit(Mix(clear, 4 + 24 * litFromAbove, 0.9 * cloud));
}

Vec DrawHeadland(Vec below, Vec point) {
    // Zero left of column 176, so there the test below hands back the background for points above
    // the horizon.
    const double height = Crags(point.x, 44, 83) * Ease(176, 246, point.x);
    if (horizon - point.y > height) return below;
    const auto rock = [](Vec at) { return RoughNoise(at.x / 13, at.y / 17, 4, 90); };
    const double facet = Saturate(0.25 + 3 * (rock(point) - rock(point - Vec{0.7, 0.7})));
    return Moonlit(1 + 17 * facet * Ease(36, -6, height - (horizon - point.y)));
}

Vec DrawLighthouse(Vec below, Vec point) {
    const double across = point.x - lamp.x;
    const double down = point.y - lamp.y;
    const auto within = [&](double top, double bottom, double halfWidth) {
        return down > top && down < bottom && std::abs(across) < halfWidth;
    };
    // The first shape that holds the point wins, so what stands in front must be tested first: the
    // posts before the lantern, the windows before the tower.
    const Vec iron = Moonlit(3);
    if (within(-19, -7, (down + 19) * 0.9) || within(-25, -17, 0.7)) return iron;  // roof and spike
    if (within(7, 11, 13.5 - (down - 7) * 0.8) || within(2, 3, 13))
        return iron;                                                           // gallery and rail
    if (within(2, 8, 13) && Fraction(across / 4.2 + 0.1) < 0.22) return iron;  // its posts
    if (within(-7, 7, 7.5)) return std::abs(across) > 6.4 ? iron : white;      // lantern
    if (within(22, 28, 1.6) || within(50, 56, 1.6)) return Moonlit(58);        // windows

    const double halfWidth = 8 + down * 0.085;
    // The tower goes on for 8 rows past its foot, so that the headland painted over it afterwards
    // can hide the base.
    if (!within(10, towerFoot - lamp.y + 8, halfWidth)) return below;
    const double round = across / halfWidth;
    // Along the middle of the tower, 18 to 32 rows below the lamp is dark and 32 to 46 is light.
    // At the sides the bands sit 2 rows higher, which makes the tower look round.
    const bool darkBand = Fraction((down - 18 + 2 * round * round) / 28) < 0.5;
    // Brightest left of the middle, where round is -0.55.
    return Moonlit((darkBand ? 15 : 50) * (0.14 + 0.86 * Bell(round + 0.55, 0.85)));
}

}  // namespace

PictureFiles TitlePicture() {
    const TextStyle nameStyle{
        .centre = {160, 82}, .height = 76, .maxWidth = 258, .pen = 11, .tracking = -2};
    const Lettering name = LayOut("Dulm", nameStyle);
    const Lettering group = LayOut("zORVA", {.centre = {160, 220},
                                             .height = 13,
                                             .maxWidth = 200,
                                             .pen = 1.5,
                                             .stretch = 1.4,
                                             .tracking = 7});
    const Gradient chrome{{-1.1, {14, 24, 56}}, {-0.4, {40, 54, 63}}, {0.16, {63, 63, 63}},
                          {0.22, {17, 6, 16}},  {0.6, {58, 26, 12}},  {1.1, {63, 52, 20}}};

    // Called directly for points above the horizon and again by Sea for mirrored ones, so the name
    // and its flashes show in the water too.
    const auto aboveWater = [&](Vec point) {
        const Vec colour = DrawMetalLetters(SunsetCoast(point), point, name, nameStyle, chrome);
        return Mix(colour, white, Twinkle(point, {27, 38}, 20) + Twinkle(point, {281, 70}, 13));
    };
    const Painting painting = Paint([&](Vec point) {
        if (point.y < horizon) return aboveWater(point);
        return DrawText(Sea(point, aboveWater, {2, 2, 12}), point, group, {63, 55, 38});
    });
    return Finish(painting, ChoosePalette(painting));
}

PictureFiles LightPicture() {
    const Lettering name = LayOut(
        "Dulm", {.centre = {84, 61}, .height = 36, .maxWidth = 200, .pen = 4.6, .tracking = -1});
    const Lettering farewell = LayOut("THE END", {.centre = {100, 204},
                                                  .height = 15,
                                                  .maxWidth = 200,
                                                  .pen = 1.6,
                                                  .stretch = 1.2,
                                                  .tracking = 4});
    const Lettering group = LayOut("zORVA", {.centre = {100, 226},
                                             .height = 8,
                                             .maxWidth = 200,
                                             .pen = 0.8,
                                             .stretch = 1.3,
                                             .tracking = 5});

    // The name is a shadow in the beam.
    const auto aboveWater = [&](Vec point) {
        // The cheap bounds come first and save measuring the letters elsewhere. The shadow
        // replaces the whole sky, beam included.
        const bool inShadow = point.x < 170 && point.y < 100 && DistanceFromInk(name, point) < 0;
        const Vec sky =
            inShadow ? Moonlit(2) : Mix(NightSky(point), {60, 62, 62}, Lamplight(point));
        // Painted back to front: the headland goes over the lighthouse, and the lamp's flash over
        // both.
        return Mix(DrawHeadland(DrawLighthouse(sky, point), point), white,
                   Twinkle(point, lamp, 42));
    };
    const Painting painting = Paint([&](Vec point) {
        if (point.y < horizon) return aboveWater(point);
        const Vec sea = Sea(point, aboveWater, {1, 1, 3});
        return DrawText(DrawText(sea, point, farewell, white), point, group, Moonlit(44));
    });
    // Unlike the title's, this palette is fixed: entries 1 to 127 hold three ramps, running from
    // light to dark. Neighbouring stops such as 63 and 64 leave no entry between them, so the
    // ramps do not blend.
    return Finish(painting, PaletteOf({
                                {0, {}},
                                {1, white},
                                {32, {31, 31, 34}},
                                {63, {1, 1, 2}},  // grey
                                {64, {55, 56, 56}},
                                {95, {1, 1, 2}},  // grey-cyan
                                {96, {16, 16, 20}},
                                {127, {0, 0, 1}},  // slate
                                {128, {}},
                                {254, {}},
                                {255, white},
                            }));
}

}  // namespace dulm::art
