/*
 * Builds each porthole frame on the screen from two pictures: stone at both ends of a row, the
 * back buffer in between. DrawHoleFrame looks up the border widths for the size, and ComposeRow
 * uses each width for a row and for its mirror image. InitFramePicture must run first, since it
 * prepares screen and colours and supplies the stone picture.
 */
#include "parts/porthole/hole_frame.h"

#include "stored/hole_table.h"
#include "support/stone_texture.h"

namespace dulm::porthole {
namespace {

constexpr int holeSizes = 201;
constexpr int storedRows = screenHeight / 2;
// The fixed extent makes a table of any other length fail to compile.
constexpr std::span<const Byte, holeSizes* storedRows> holeTable = stored::holeTable;

void CopyFramePictureSpan(Bytes framePicture, int offset, int count, Vga& vga) {
    std::ranges::copy(framePicture.subspan(offset, count), &VideoMemory(vga)[offset]);
}

// A border of 100 gives 100 pixels of stone, 120 of the back buffer and 100 of stone; at 160
// nothing is left open.
void ComposeRow(Bytes framePicture, const PolyRaster& raster, int row, int border, Vga& vga) {
    CopyFramePictureSpan(framePicture, PixelOffset(0, row), border, vga);
    CopyBackBufferSpan(raster, PixelOffset(border, row), screenWidth - 2 * border, vga);
    CopyFramePictureSpan(framePicture, PixelOffset(screenWidth - border, row), border, vga);
}

}  // namespace

Bytes InitFramePicture(const PolyRaster& raster, Vga& vga) {
    // Comes before the colour change, so that an earlier picture does not show up in the stone's
    // colours.
    CopyBackBufferSpan(raster, 0, screenBytes, vga);
    SetStoneColours(vga);
    return stoneTexture;
}

void DrawHoleFrame(Bytes framePicture, PolyRaster& raster, int size, Vga& vga) {
    // Size 40 starts at byte 4000. Sizes of 0 and below use the rows of size 1.
    const Bytes borders = holeTable.subspan(std::max(size, 1) * storedRows, storedRows);
    for (int row = 0; row < storedRows; ++row) {
        ComposeRow(framePicture, raster, row, borders[row], vga);
        ComposeRow(framePicture, raster, screenHeight - 1 - row, borders[row], vga);
    }
    StartFrame(raster);
}

}  // namespace dulm::porthole
