// The slides as textures. A texel is not a colour but a palette bank, 0, 64, 128 or 192. OR-ed onto
// a shaded face it changes the face's hue and keeps its shade.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace dulm::flight {

constexpr int slideWidth = 140;
constexpr int slideHeight = 40;

// Texel (u, v) is byte 256v + u. Around the picture every texel is 0.
constexpr int textureRowBytes = 256;
constexpr int textureBytes = (slideHeight + 1) * textureRowBytes;
using TextureBlock = std::vector<Byte>;

// Picture values 3, 0, 1 and 2 (modulo 4) select banks 0 to 3. Value 15 selects bank 3 too.
void ConvertPictureRow(Bytes pixels, std::span<Byte> texels);

// A member that is not a picture of the right size ends the program.
TextureBlock LoadTexturePicture(Machine& pc, const std::string& name);

}  // namespace dulm::flight
