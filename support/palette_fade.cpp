/*
 * Decodes stored palettes and writes ranges of them to the DAC, mixed with a single colour.
 * ScalePalette is the same mix with black, so both fades share one formula.
 */
#include "support/palette_fade.h"

#include "support/byte_reader.h"

namespace dulm {

Palette ReadPalette(std::span<const Byte, 3 * paletteEntries> stored) {
    ByteReader reader{stored};
    Palette palette;
    // The braces fix the order of the three reads; as function arguments they could run in any
    // order.
    for (DacColor& entry : palette) entry = {ReadByte(reader), ReadByte(reader), ReadByte(reader)};
    return palette;
}

void ScalePalette(Vga& vga, const Palette& palette, EntryRange range, int level) {
    CrossFadePalette(vga, {black}, palette, range, level);
}

void CrossFadePalette(Vga& vga, const PaletteFade& fade, const Palette& palette, EntryRange range,
                      int level) {
    // Each term is truncated on its own, so half of white and half of white make 62, not 63.
    const auto mix = [level](int from, int to) {
        return from * (fullLevel - level) / fullLevel + to * level / fullLevel;
    };
    const DacColor from = fade.fadeColour;
    for (int entry = range.first; entry <= range.last; ++entry) {
        const DacColor to = palette[entry];
        // Only the DAC index is shifted, and SetDacColor wraps it: entry 250 with base 10 lands on
        // 4.
        SetDacColor(vga, entry + range.dacBase,
                    MakeDacColor(mix(from.red, to.red), mix(from.green, to.green),
                                 mix(from.blue, to.blue)));
    }
}

}  // namespace dulm
