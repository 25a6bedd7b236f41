// Single entries of the VGA card's colour table.
#pragma once

#include "platform/vga.h"

namespace dulm {

constexpr DacColor MakeDacColor(int red, int green, int blue) {
    return {WrapByte(red), WrapByte(green), WrapByte(blue)};
}

constexpr DacColor black{0, 0, 0};
constexpr DacColor white{maxDacLevel, maxDacLevel, maxDacLevel};

// The DAC keeps eight bits of the index and six of each level.
inline void SetDacColor(Vga& vga, int index, DacColor colour) {
    vga.dac[WrapByte(index)] = MakeDacColor(colour.red & maxDacLevel, colour.green & maxDacLevel,
                                            colour.blue & maxDacLevel);
}

}  // namespace dulm
