/*
 * Copies the back buffer to video memory and refills it for the next frame. PresentFrame does both
 * in that order, so a frame is drawn between two calls of it.
 */
#include "support/poly_raster.h"

#include <algorithm>

namespace dulm {

void CopyBackBufferSpan(const PolyRaster& raster, int offset, int count, Vga& vga) {
    std::copy_n(&raster.backBuffer[offset], count, &VideoMemory(vga)[offset]);
}

void CopyBackBufferRectangle(const PolyRaster& raster, PresentRectangle rectangle, Vga& vga) {
    const auto [start, dwords, rows] = rectangle;
    for (int row = 0; row < rows; ++row) {
        CopyBackBufferSpan(raster, start + row * screenWidth, 4 * dwords, vga);
    }
}

void ClearPicture(PolyRaster& raster, Byte colour) {
    std::fill_n(raster.backBuffer.begin(), screenBytes, colour);
}

void PresentFrame(PolyRaster& raster, Vga& vga) {
    CopyBackBufferRectangle(raster, raster.present, vga);
    StartFrame(raster);
}

void StartFrame(PolyRaster& raster) {
    if (raster.background.empty()) {
        ClearPicture(raster, 0);
    } else {
        // The background's own length decides how much is copied, so it must fit the back buffer.
        std::ranges::copy(raster.background, raster.backBuffer.begin());
    }
}

}  // namespace dulm
