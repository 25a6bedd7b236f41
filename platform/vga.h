// The VGA card: its colour table, mode 13h, and the four planes behind that mode.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "platform/numbers.h"

namespace dulm {

constexpr int screenWidth = 320;
constexpr int screenHeight = 200;
constexpr int screenBytes = screenWidth * screenHeight;

constexpr int planeCount = 4;
constexpr int planeBytes = 65536;
constexpr int planarRowBytes = screenWidth / planeCount;
constexpr Byte allPlanes = 0b1111;

constexpr int paletteEntries = 256;
constexpr int maxDacLevel = 63;

// An entry of the colour table, in levels of 0 to 63.
struct DacColor {
    Byte red = 0;
    Byte green = 0;
    Byte blue = 0;

    bool operator==(const DacColor&) const = default;
};

using Palette = std::array<DacColor, paletteEntries>;

enum class VideoMode { text, mode13h };

enum class WriteMode {
    processor,  // mode 0: a write stores the byte written
    latches,    // mode 1: a write stores what the last read latched
};

struct Vga {
    VideoMode mode = VideoMode::text;
    Palette dac{};

    bool chain4 = true;  // consecutive addresses go to consecutive planes
    Byte mapMask = allPlanes;
    WriteMode writeMode = WriteMode::processor;
    std::array<Byte, planeCount> latches{};

    // The planes are interleaved, as the beam reads them: offset o of plane p is byte 4o + p.
    std::array<Byte, planeCount * planeBytes> memory{};
};

// The BIOS mode set: it clears the memory, resets the registers and loads the standard colours.
void SetVideoMode(Vga& vga, VideoMode mode);

// The video segment as mode 13h maps it: pixel (x, y) is byte 320y + x.
inline std::span<Byte, planeBytes> VideoMemory(Vga& vga) {
    return std::span{vga.memory}.first<planeBytes>();
}

// A read of the video segment with chain-4 off. It latches all four planes at that offset.
inline void LoadLatches(Vga& vga, Word offset) {
    std::copy_n(&vga.memory[planeCount * offset], planeCount, vga.latches.begin());
}

// A write to the video segment. With chain-4 off it reaches every plane in the map mask.
inline void WriteVideoByte(Vga& vga, Word offset, Byte value) {
    if (vga.chain4) {
        vga.memory[offset] = value;
        return;
    }
    for (int plane = 0; plane < planeCount; ++plane) {
        if ((vga.mapMask >> plane & 1) == 0) continue;
        vga.memory[planeCount * offset + plane] =
            vga.writeMode == WriteMode::latches ? vga.latches[plane] : value;
    }
}

// What the monitor shows, at eight bits a component.
struct Rgb {
    Byte red = 0;
    Byte green = 0;
    Byte blue = 0;
};

using ScreenImage = std::array<Rgb, screenBytes>;

Rgb DisplayedColour(DacColor dacLevels);
void ScanScreen(const Vga& vga, ScreenImage& image);

}  // namespace dulm
