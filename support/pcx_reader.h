// Decodes 8-bit, run-length encoded PCX pictures. The file's own palette is not read: every part
// shows its pictures in a palette of its own.
#pragma once

#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/vga.h"

namespace dulm {

struct PictureBitmap {
    int width = 0;
    int height = 0;
    std::vector<Byte> pixels;  // row by row
};

// Empty if the picture is not 8 bits deep, is too large, has reversed bounds or ends early.
std::optional<PictureBitmap> ReadPcx(FileRange file);

// Copies the pixels to the screen as one run from its first byte on, whatever their width.
void CopyPictureToScreen(const PictureBitmap& picture, Vga& vga);

}  // namespace dulm
