/*
 * Makes palettes and rasters of palette entries for a 256-colour screen. Gradients go through
 * ColourAt straight into a palette. A painting takes the longer way: Paint averages samples into
 * one true colour a pixel, ChoosePalette splits those colours into boxes and keeps the mean of
 * each, and Dither picks an entry for every pixel. A painting's colours stay fractional until
 * LevelsOf rounds them, so Dither can still shift a shade that lies between two levels.
 */
#include "artwork/kit/colour.h"

namespace dulm::art {
namespace {

using Levels = std::array<int, 3>;
using ColourBox = std::vector<Levels>;

Levels LevelsOf(Vec colour) {
    const auto level = [](double value) { return std::clamp(Nearest(value), 0, maxDacLevel); };
    return {level(colour.x), level(colour.y), level(colour.z)};
}

DacColor ToDacColor(Vec colour) {
    const Levels levels = LevelsOf(colour);
    return {WrapByte(levels[0]), WrapByte(levels[1]), WrapByte(levels[2])};
}

Vec MeanOf(const ColourBox& box) {
    Vec sum;
    for (const auto& [red, green, blue] : box) sum = sum + Vec{1.0 * red, 1.0 * green, 1.0 * blue};
    return sum * (1.0 / static_cast<double>(box.size()));
}

// Where to cut a box in two, and how much it needs it.
struct Cut {
    Int64 error = 0;
    int component = 0;
    Int64 level = 0;
};

// The error is the sum of squared distances from the mean along one component, so both spread and
// pixel count raise it. Reds of 10, 10 and 40 have sum 60 and squares 1800: the error is (1800 * 3
// - 60 * 60) / 3 = 600, and the cut falls at 20. An error above 0 means that the levels differ, so
// neither side of the cut is empty.
Cut BestCut(const ColourBox& box) {
    Cut best;
    for (int component = 0; component < 3; ++component) {
        Int64 sum = 0;
        Int64 squares = 0;
        for (const Levels& colour : box) {
            sum += colour[component];
            squares += colour[component] * colour[component];
        }
        const Int64 error = (squares * std::ssize(box) - sum * sum) / std::ssize(box);
        if (error > best.error) best = {error, component, sum / std::ssize(box)};
    }
    return best;
}

// -0.5 to 0.5, in a pattern of 4 x 4 whose neighbours differ as much as they can.
double DitherOffset(int x, int y) {
    // Ranks a 2 x 2 block as 0 2 over 3 1. Pixel (1, 0) gets 4 * 2 + 0, and so an offset of 8.5 /
    // 16 - 0.5, about 0.03.
    const auto rank = [](int column, int row) { return (column + row) % 2 * 2 + row % 2; };
    return (4 * rank(x, y) + rank(x / 2, y / 2) + 0.5) / 16 - 0.5;
}

int NearestEntry(const Palette& palette, Vec colour) {
    const Levels wanted = LevelsOf(colour);
    const auto distance = [&](DacColor entry) {
        const Vec off{1.0 * entry.red - wanted[0], 1.0 * entry.green - wanted[1],
                      1.0 * entry.blue - wanted[2]};
        return Dot(off, off);
    };
    // The first of equal entries wins, so black finds entry 0 even if later entries are black too.
    return static_cast<int>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

}  // namespace

Vec ColourAt(const Gradient& gradient, double at) {
    // Past these two returns there is a stop on either side of `at`, and the one below is strictly
    // lower, so the division is never by zero.
    if (at <= gradient.front().at) return gradient.front().colour;
    if (at >= gradient.back().at) return gradient.back().colour;
    const auto above = std::ranges::lower_bound(gradient, at, {}, &Stop::at);
    const Stop& below = *std::prev(above);
    return Mix(below.colour, above->colour, (at - below.at) / (above->at - below.at));
}

Palette PaletteOf(const std::vector<Gradient>& ramps) {
    Palette palette{};
    for (const Gradient& ramp : ramps) {
        for (int entry = Nearest(ramp.front().at); entry <= ramp.back().at; ++entry) {
            palette[entry] = ToDacColor(ColourAt(ramp, entry));
        }
    }
    return palette;
}

void AddHueCircle(Palette& palette, int first, int count, const std::array<Byte, 5>& levels) {
    for (int step = 0; step < count; ++step) {
        // A component is full within 4 steps of its own hue, and has faded 4 steps later.
        const auto level = [&](int hue) {
            // The distance is taken round the circle. At step 6 blue (hue 0) is 6 away and gets
            // levels[2], while red (hue 8) is 2 away and full.
            const int away = std::abs(Modulo(step - hue + 12, 24) - 12);
            return levels[std::clamp(8 - away, 0, 4)];
        };
        palette[first + step] = {level(8), level(16), level(0)};
    }
}

std::vector<Byte> Raster(int width, int height, const std::function<double(int, int)>& value) {
    std::vector<Byte> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bytes.push_back(WrapByte(Nearest(value(x, y))));
    }
    return bytes;
}

Painting Paint(const Painter& painter) {
    constexpr int grid = 3;
    Painting painting(screenBytes);
    for (int y = 0; y < screenHeight * grid; ++y) {
        for (int x = 0; x < screenWidth * grid; ++x) {
            const Vec sample = painter({(x + 0.5) / grid, (y + 0.5) / grid * pixelAspect});
            Vec& pixel = painting[y / grid * screenWidth + x / grid];
            pixel = pixel + sample * (1.0 / (grid * grid));
        }
    }
    return painting;
}

Palette ChoosePalette(const Painting& painting) {
    std::vector<ColourBox> boxes(1);
    for (const Vec colour : painting) boxes[0].push_back(LevelsOf(colour));
    std::vector<Cut> cuts{BestCut(boxes[0])};
    // One entry is kept back for black. boxes[i] and cuts[i] must go on describing the same box,
    // and both halves are measured before they are moved away.
    while (boxes.size() < paletteEntries - 1) {
        const auto worst = std::ranges::max_element(cuts, {}, &Cut::error) - cuts.begin();
        const Cut cut = cuts[worst];
        if (cut.error == 0) break;
        ColourBox lower;
        ColourBox upper;
        for (const Levels& colour : boxes[worst]) {
            (colour[cut.component] <= cut.level ? lower : upper).push_back(colour);
        }
        cuts[worst] = BestCut(lower);
        cuts.push_back(BestCut(upper));
        boxes[worst] = std::move(lower);
        boxes.push_back(std::move(upper));
    }
    Palette palette{};
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        palette[box + 1] = ToDacColor(MeanOf(boxes[box]));
    }
    return palette;
}

std::vector<Byte> Dither(const Painting& painting, const Palette& palette) {
    constexpr Vec strength{2, 2, 2};
    return Raster(screenWidth, screenHeight, [&](int x, int y) {
        return NearestEntry(palette, painting[y * screenWidth + x] + strength * DitherOffset(x, y));
    });
}

}  // namespace dulm::art
