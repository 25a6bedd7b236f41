#include "platform/vga.h"

namespace dulm {
namespace {

// The sixteen text colours that open the standard palette. No part shows a later entry that it
// has not set itself, so those stay black.
Palette StandardPalette() {
    constexpr int textColours = 16;
    constexpr int brown = 6;
    Palette palette{};
    for (int entry = 0; entry < textColours; ++entry) {
        const auto level = [entry](int bit) {
            return WrapByte(42 * (entry >> bit & 1) + 21 * (entry >> 3));
        };
        palette[entry] = {level(2), level(1), level(0)};
    }
    palette[brown].green = 21;
    return palette;
}

}  // namespace

void SetVideoMode(Vga& vga, VideoMode mode) {
    vga = {.mode = mode, .dac = StandardPalette()};
}

Rgb DisplayedColour(DacColor dacLevels) {
    const auto widen = [](int level) { return WrapByte((level * 255 + 31) / maxDacLevel); };
    return {widen(dacLevels.red), widen(dacLevels.green), widen(dacLevels.blue)};
}

void ScanScreen(const Vga& vga, ScreenImage& image) {
    std::array<Rgb, paletteEntries> colours{};
    if (vga.mode != VideoMode::text) {
        std::ranges::transform(vga.dac, colours.begin(), DisplayedColour);
    }
    for (int pixel = 0; pixel < screenBytes; ++pixel) image[pixel] = colours[vga.memory[pixel]];
}

}  // namespace dulm
