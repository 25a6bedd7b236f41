#include "support/poly_raster.h"

#include <algorithm>

namespace dulm {

void PresentFrame(PolyRaster& raster, Vga& vga) {
    const auto [start, dwords, rows] = raster.present;
    for (int row = 0; row < rows; ++row) {
        const int offset = start + row * screenWidth;
        std::copy_n(&raster.backBuffer[offset], 4 * dwords, &VideoMemory(vga)[offset]);
    }
    StartFrame(raster);
}

void StartFrame(PolyRaster& raster) {
    if (raster.background.empty()) {
        std::fill_n(raster.backBuffer.begin(), screenBytes, Byte{0});
    } else {
        std::ranges::copy(raster.background, raster.backBuffer.begin());
    }
}

}  // namespace dulm
