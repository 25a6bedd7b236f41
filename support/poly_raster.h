// The off-screen picture that the 3D parts draw into, and its way to the screen.
#pragma once

#include <vector>

#include "platform/vga.h"

namespace dulm {

// The picture, and slack for a present rectangle that reaches a little past its last pixel.
using BackBuffer = std::vector<Byte>;
constexpr int backBufferBytes = 65'527;

inline BackBuffer AllocBackBuffer() {
    return BackBuffer(backBufferBytes);
}

// The part of the back buffer that PresentFrame copies.
struct PresentRectangle {
    int presentStart = 0;   // offset of its first byte
    int presentDwords = 0;  // width, in fours of pixels
    int presentRows = 0;

    bool operator==(const PresentRectangle&) const = default;
};

constexpr int rowDwords = screenWidth / 4;
constexpr PresentRectangle wholeScreen{0, rowDwords, screenHeight};

// How a triangle's pixel meets the pixel below it. The value is the mask of the bits that survive.
enum class PixelWrite : Byte { store = 0x00, bitwiseOr = 0xFF };

struct PolyRaster {
    BackBuffer backBuffer = AllocBackBuffer();
    PresentRectangle present;
    Bytes background;  // a whole picture for every frame to start from; none means colour 0
    PixelWrite pixelWrite = PixelWrite::store;
};

constexpr Word PixelOffset(int x, int y) {
    return WrapWord(y * screenWidth + x);
}

// Both copy to the same place on the screen.
void CopyBackBufferSpan(const PolyRaster& raster, int offset, int count, Vga& vga);
void CopyBackBufferRectangle(const PolyRaster& raster, PresentRectangle rectangle, Vga& vga);

// The slack behind the picture stays as it is.
void ClearPicture(PolyRaster& raster, Byte colour);

// Copies the present rectangle to the screen, then starts the next frame.
void PresentFrame(PolyRaster& raster, Vga& vga);

// Refills the picture from the background.
void StartFrame(PolyRaster& raster);

}  // namespace dulm
