// The title: the demo's name in chrome, over a sunset at sea.
#include "artwork/seascape.h"

namespace dulm::art {
namespace {

Vec SunsetSky(Vec point) {
    // Static, because this runs for one point after another and the gradient does not change.
    static const Gradient dusk{{0, {2, 2, 13}},
                               {50, {11, 5, 27}},
                               {98, {35, 10, 35}},
                               {136, {58, 22, 24}},
                               {horizon, {63, 44, 18}}};
    const double fromSun = Length(point - Vec{160, horizon - 4});
    // The bands bend: 160 pixels from the centre, the sky takes its colour from 16 rows higher up.
    Vec colour = ColourAt(dusk, point.y - std::abs(point.x - 160) * 0.1);
    colour = Mix(colour, white, Starlight(point) * Ease(100, 20, point.y));
    colour = Mix(colour, {63, 52, 26}, 0.8 * Bell(fromSun, 52));
    // The disc replaces the stars and the glow, but the clouds mixed in below still pass over it.
    if (fromSun < 25) colour = {63, 59, 38};

    const double cloud = CloudCover(point, 14);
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
        const double rise = Ease(24 + 26 * range, 120 + 34 * range, std::abs(point.x - 160));
        if (horizon - point.y > Crags(point.x, 26 + 9 * range, 50 + 7 * range) * rise) continue;
        // 0.62 for the farthest range and 0.04 for the nearest, with up to 0.16 more in the last
        // 18 rows above the water.
        const double haze = 0.62 - 0.29 * range + 0.16 * Ease(horizon - 18, horizon, point.y);
        colour = Mix(Vec{4, 2, 10}, {44, 16, 30}, haze);
    }
    return colour;
}

// Round, polished letters with a dark rim. They mirror `metal`, from -1 at the top to 1.
Vec DrawMetalLetters(Vec below, Vec point, const Lettering& letters, const TextStyle& style,
                     const Gradient& metal) {
    if (std::abs(point.y - style.centre.y) > style.height / 2 + 2 * style.pen) return below;
    const Vec offset = OffsetFromStrokes(letters, point) * (1 / style.pen);
    const double out = Length(offset);
    // Past this test out is at most 1, which the square root below relies on.
    if (out > 1) return out < 1.17 ? metal.back().colour * 0.12 : below;

    // The stroke is treated as a half-round bar: the normal faces the viewer at its middle and
    // lies flat at its edge, with length 1 throughout.
    const Vec normal{offset.x, offset.y, std::sqrt(1 - out * out)};
    const double level = (point.y - style.centre.y) / (style.height / 2 + style.pen);
    const Vec colour = ColourAt(metal, 0.8 * level + 0.55 * normal.y * out + 0.12 * normal.x * out);
    const double facing = Saturate(Dot(normal, Unit({-0.55, -0.6, 0.6})));
    // The high power keeps the gleam small: a facing of 0.95 gives 24% white, 0.9 only 5%.
    return Mix(colour * (0.78 + 0.3 * facing), white, std::pow(facing, 28));
}

}  // namespace

PictureFiles TitlePicture() {
    const TextStyle nameStyle{
        .centre = {160, 82}, .height = 76, .maxWidth = 258, .pen = 11, .tracking = -2};
    const Lettering name = LayOut("Dulm", nameStyle);
    const Lettering group = LayOut(
        "zORVA", {.centre = {160, 220}, .height = 13, .pen = 1.5, .stretch = 1.4, .tracking = 7});
    const Gradient chrome{{-1.1, {14, 24, 56}}, {-0.4, {40, 54, 63}}, {0.16, {63, 63, 63}},
                          {0.22, {17, 6, 16}},  {0.6, {58, 26, 12}},  {1.1, {63, 52, 20}}};

    const auto aboveWater = [&](Vec point) {
        const Vec colour = DrawMetalLetters(SunsetCoast(point), point, name, nameStyle, chrome);
        return Mix(colour, white, Twinkle(point, {27, 38}, 20) + Twinkle(point, {281, 70}, 13));
    };
    const Painting painting = Paint([&](Vec point) {
        if (point.y < horizon) return aboveWater(point);
        // Sea calls aboveWater again for the mirrored point. The lettering is laid on after that,
        // so the ripples do not disturb it.
        return DrawText(Sea(point, aboveWater, {2, 2, 12}), point, group, {63, 55, 38});
    });
    // The palette is chosen from the finished painting, and the dithering must then use that same
    // palette.
    return DitherAndEncode(painting, ChoosePalette(painting));
}

}  // namespace dulm::art
