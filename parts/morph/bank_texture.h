// The morph part's see-through material, made of palette banks.
//
// The background holds only a bank number in the top two bits of each pixel, and the faces OR their
// shades into the other six. So every face takes its hue from the stone behind it, and faces that
// overlap add up instead of hiding each other.
#pragma once

#include <vector>

#include "platform/vga.h"

namespace dulm::morph {

std::vector<Byte> MakeBankTexture(Bytes texture);

// Each bank runs from one of the stone's colours to a common red.
Palette BuildMorphPalette();

}  // namespace dulm::morph
