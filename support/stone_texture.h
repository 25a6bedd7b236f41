// The stone wall of the landscape, morph and porthole parts: a whole picture of the values 0 to 2.
#pragma once

#include <array>
#include <span>

#include "platform/vga.h"

namespace dulm {

extern const std::span<const Byte, screenBytes> stoneTexture;

constexpr std::array<DacColor, 3> stoneColours{{{2, 3, 2}, {8, 2, 8}, {14, 4, 14}}};

// Gives DAC entries 0 to 2 the stone's colours.
void SetStoneColours(Vga& vga);

}  // namespace dulm
