/*
 * Prepares the two halves of the see-through material: pixels that carry only a bank number, and a
 * palette whose banks fade from the stone's colours to red.
 */
#include "parts/morph/bank_texture.h"

#include "support/colour_ramps.h"
#include "support/stone_texture.h"

namespace dulm::morph {

std::vector<Byte> MakeBankTexture(Bytes texture) {
    std::vector<Byte> banks(texture.size());
    std::ranges::transform(texture, banks.begin(),
                           [](Byte value) { return WrapByte(value * rampEntries); });
    return banks;
}

Palette BuildMorphPalette() {
    constexpr DacColor red{60, 20, 20};
    Palette palette{};
    for (int bank = 0; bank < std::ssize(stoneColours); ++bank) {
        const DacColor stone = stoneColours[bank];
        for (int shade = 0; shade < rampEntries; ++shade) {
            const auto mix = [shade](int from, int to) {
                // Multiplying first keeps the precision, and the last shade is exactly the red:
                // from 10 to 60, shade 21 gives 10 + 1050 / 63 = 26.
                return from + (to - from) * shade / (rampEntries - 1);
            };
            palette[bank * rampEntries + shade] = MakeDacColor(
                mix(stone.red, red.red), mix(stone.green, red.green), mix(stone.blue, red.blue));
        }
    }
    return palette;
}

}  // namespace dulm::morph
