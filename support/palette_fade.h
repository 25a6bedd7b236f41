// Writes a palette to the DAC at a brightness level: scaled toward black, or mixed with a colour.
#pragma once

#include "support/vga_base.h"

namespace dulm {

constexpr int fullLevel = 64;  // the palette itself; level 0 is black or the fade colour

// Palette entries `first` to `last` go to the DAC entries `dacBase` further on.
struct EntryRange {
    int first = 0;
    int last = 0;
    int dacBase = 0;
};

constexpr EntryRange allEntries{0, paletteEntries - 1};

struct PaletteFade {
    DacColor fadeColour;
};

// Decodes a stored palette: red, green and blue of each entry in turn.
Palette ReadPalette(std::span<const Byte, 3 * paletteEntries> stored);

void ScalePalette(Vga& vga, const Palette& palette, EntryRange range, int level);

inline void SetFadeColor(PaletteFade& fade, DacColor colour) {
    fade.fadeColour = colour;
}

void CrossFadePalette(Vga& vga, const PaletteFade& fade, const Palette& palette, EntryRange range,
                      int level);

}  // namespace dulm
