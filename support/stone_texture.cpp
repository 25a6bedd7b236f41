/*
 * Exposes the stored stone picture as a view, without copying it, and loads its colours into the
 * DAC.
 */
#include "support/stone_texture.h"

#include "stored/stone_texture.h"
#include "support/dac_color.h"

namespace dulm {

const std::span<const Byte, screenBytes> stoneTexture = stored::stoneTexture;

void SetStoneColours(Vga& vga) {
    for (int value = 0; value < std::ssize(stoneColours); ++value) {
        SetDacColor(vga, value, stoneColours[value]);
    }
}

}  // namespace dulm
