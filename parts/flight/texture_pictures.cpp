/*
 * Loads a slide from the first archive and turns its pixels into palette banks, row by row, in a
 * block with 256 bytes to a row.
 */
#include "parts/flight/texture_pictures.h"

#include "support/archive_loader.h"
#include "support/colour_ramps.h"
#include "support/fatal_error.h"

namespace dulm::flight {

void ConvertPictureRow(Bytes pixels, std::span<Byte> texels) {
    std::ranges::transform(pixels, texels.begin(), [](Byte value) {
        // By the formula alone, value 15 would fall into bank 0, since 16 % 4 is 0.
        const int bank = value == 15 ? 3 : (value + 1) % 4;
        return WrapByte(bank * rampEntries);
    });
}

TextureBlock LoadTexturePicture(Machine& pc, const std::string& name) {
    const std::optional<PictureBitmap> picture = LoadArchivePicture(pc, firstArchive, name);
    if (!picture || picture->width != slideWidth || picture->height != slideHeight) {
        HaltWithError(pc, "Slide " + name + " is not a 140x40 picture!", exitFailure);
    }
    // The vector starts out zeroed. Each picture row fills 140 of its 256 bytes, and the rest,
    // like the extra last row, stays 0 and adds nothing when OR-ed.
    TextureBlock texture(textureBytes);
    for (int row = 0; row < slideHeight; ++row) {
        ConvertPictureRow(Bytes{picture->pixels}.subspan(row * slideWidth, slideWidth),
                          std::span{texture}.subspan(row * textureRowBytes));
    }
    return texture;
}

}  // namespace dulm::flight
