#include "parts/porthole/hole_frame.h"

#include "stored/hole_table.h"
#include "support/stone_texture.h"

namespace dulm::porthole {
namespace {

constexpr int holeSizes = 201;
constexpr int storedRows = screenHeight / 2;
constexpr std::span<const Byte, holeSizes* storedRows> holeTable = stored::holeTable;

void ComposeRow(const PolyRaster& raster, int row, int border, Vga& vga) {
    const auto copySpan = [&](Bytes picture, int from, int to) {
        const int offset = PixelOffset(from, row);
        std::ranges::copy(picture.subspan(offset, to - from), &VideoMemory(vga)[offset]);
    };
    copySpan(stoneTexture, 0, border);
    copySpan(raster.backBuffer, border, screenWidth - border);
    copySpan(stoneTexture, screenWidth - border, screenWidth);
}

}  // namespace

void DrawHoleFrame(PolyRaster& raster, int size, Vga& vga) {
    const Bytes borders = holeTable.subspan(std::max(size, 1) * storedRows, storedRows);
    for (int row = 0; row < storedRows; ++row) {
        ComposeRow(raster, row, borders[row], vga);
        ComposeRow(raster, screenHeight - 1 - row, borders[row], vga);
    }
    StartFrame(raster);
}

}  // namespace dulm::porthole
