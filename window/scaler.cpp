/*
 * Enlarges the screen in two passes steered by precomputed taps. WidenRows stretches each screen
 * row to the width of the picture, and StackRows repeats or mixes the widened rows down the
 * window. Taps and buffers depend only on the window's size, so ScaleImage rebuilds them just when
 * that changes. A rebuild clears the pixels to black, and the bars stay so because StackRows
 * writes only inside the picture.
 */
#include "window/scaler.h"

namespace dulm {
namespace {

std::vector<Tap> BuildTaps(int sourceCount, int targetCount) {
    std::vector<Tap> taps;
    for (int target = 0; target < targetCount; ++target) {
        // Measured in units that divide both kinds of pixel.
        const int source = target * sourceCount / targetCount;
        // How far the target pixel reaches into the next source pixel. With 2 sources and 3
        // targets, target 1 spans 2 to 4 and the border is at 3, so the overhang is 1 of 2 and the
        // share is 128. A positive overhang implies that source + 1 is below sourceCount, so a tap
        // with a share always has a next pixel to mix in.
        const int overhang = (target + 1) * sourceCount - (source + 1) * targetCount;
        taps.push_back({source, static_cast<Dword>(std::max(overhang, 0) * 256 / sourceCount)});
    }
    return taps;
}

Scaler BuildScaler(Size window) {
    const auto [width, height] = PictureSizeIn(window);
    return {.size = window,
            .pixels = std::vector<Pixel>(window.width * window.height),
            .columnTaps = BuildTaps(screenWidth, width),
            .rowTaps = BuildTaps(screenHeight, height),
            .widenedRows = std::vector<Pixel>(width * screenHeight)};
}

Pixel ToPixel(Rgb colour) {
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

Pixel Mix(Pixel a, Pixel b, Dword share) {
    const auto mix = [=](Pixel mask) {
        // Red and blue share one multiplication, since the eight empty bits above each take the
        // growth of its product. The weights add up to 256, so no channel can exceed 255: 0 and
        // 200 at share 128 give 100.
        return ((a & mask) * (256 - share) + (b & mask) * share) >> 8 & mask;
    };
    return mix(0xFF00FF) | mix(0x00FF00);
}

void WidenRows(Scaler& scaler, const ScreenImage& image) {
    Pixel* target = scaler.widenedRows.data();
    for (int y = 0; y < screenHeight; ++y) {
        const Rgb* const row = &image[y * screenWidth];
        for (const auto [x, share] : scaler.columnTaps) {
            *target++ =
                share == 0 ? ToPixel(row[x]) : Mix(ToPixel(row[x]), ToPixel(row[x + 1]), share);
        }
    }
}

void StackRows(Scaler& scaler) {
    const Int64 width = std::ssize(scaler.columnTaps);
    const Int64 left = (scaler.size.width - width) / 2;
    Int64 windowRow = (scaler.size.height - std::ssize(scaler.rowTaps)) / 2;
    for (const Tap tap : scaler.rowTaps) {
        const Pixel* const row = scaler.widenedRows.data() + tap.source * width;
        Pixel* const target = scaler.pixels.data() + windowRow++ * scaler.size.width + left;
        if (tap.share == 0) {
            std::copy_n(row, width, target);
        } else {
            // The widened rows lie end to end, so row[x + width] is the pixel right below row[x].
            for (int x = 0; x < width; ++x) target[x] = Mix(row[x], row[x + width], tap.share);
        }
    }
}

}  // namespace

Size PictureSizeIn(Size window) {
    // A window of 1000 by 600 allows a width of 800 and a height of 750, so the picture is 800 by
    // 600.
    return {std::min(window.width, window.height * 4 / 3),
            std::min(window.height, window.width * 3 / 4)};
}

void ScaleImage(Scaler& scaler, const ScreenImage& image, Size windowSize) {
    if (scaler.size != windowSize) scaler = BuildScaler(windowSize);
    WidenRows(scaler, image);
    StackRows(scaler);
}

}  // namespace dulm
