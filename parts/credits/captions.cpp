/*
 * Copies caption pictures to the upper half of the screen and fades them through the palette.
 * Greys 1 to 15 become colours 129 to 143, which SetWavePalette leaves alone, so captions and
 * water fade separately.
 */
#include "parts/credits/captions.h"

#include "stored/caption_pictures.h"
#include "support/dac_color.h"

namespace dulm::credits {
namespace {

constexpr int pictureBytes = screenWidth * 150;
constexpr int windowBytes = screenWidth * 100;
constexpr std::array<int, captionCount> windowTopRow{50, 50, 50, 50, 0, 0};

constexpr std::span<const Byte, captionCount* pictureBytes> captionPictures =
    stored::captionPictures;

constexpr int colourBase = 128;
constexpr int greyCount = 16;

}  // namespace

void DrawCaption(Vga& vga, int caption) {
    // Caption 0 is the last picture, so its window starts at 5 * 48000 + 50 * 320 = 256000.
    const int start =
        (captionCount - 1 - caption) * pictureBytes + windowTopRow[caption] * screenWidth;
    std::ranges::transform(captionPictures.subspan(start, windowBytes), VideoMemory(vga).begin(),
                           [](Byte grey) { return WrapByte(grey == 0 ? 0 : grey + colourBase); });
}

void SetCaptionPalette(Vga& vga, int level) {
    for (int i = 0; i < greyCount; ++i) {
        const int grey = level * i / maxDacLevel;
        SetDacColor(vga, colourBase + 1 + i, MakeDacColor(grey, grey, grey));
    }
}

}  // namespace dulm::credits
