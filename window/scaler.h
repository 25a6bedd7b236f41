// Enlarges the screen to the biggest 4:3 picture that fits a window, between black bars.
//
// Every screen pixel gets exactly the same area. Where its border falls inside a window pixel, that
// one pixel is mixed, so the picture is both sharp and even at any size.
#pragma once

#include <vector>

#include "platform/vga.h"

namespace dulm {

using Pixel = Dword;  // 0x00RRGGBB

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// The screen column or row that a window pixel shows, and its share of the one after it.
struct Tap {
    int source = 0;
    Dword share = 0;  // in 256ths
};

struct Scaler {
    Size size;
    std::vector<Pixel> pixels;  // the whole window, row by row
    std::vector<Tap> columnTaps;
    std::vector<Tap> rowTaps;
    std::vector<Pixel> widenedRows;
};

// Without the bars. In a tiny window it can be empty.
Size PictureSizeIn(Size window);

void ScaleImage(Scaler& scaler, const ScreenImage& image, Size windowSize);

}  // namespace dulm
