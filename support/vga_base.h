// Small services of the VGA card: colours, the retrace, and the planar mode.
#pragma once

#include "platform/machine.h"

namespace dulm {

constexpr DacColor MakeDacColor(int red, int green, int blue) {
    return {WrapByte(red), WrapByte(green), WrapByte(blue)};
}

constexpr DacColor black{0, 0, 0};
constexpr DacColor white{maxDacLevel, maxDacLevel, maxDacLevel};

// The DAC keeps eight bits of the index and six of each level.
inline void SetDacColor(Vga& vga, int index, DacColor colour) {
    vga.dac[WrapByte(index)] = MakeDacColor(colour.red & maxDacLevel, colour.green & maxDacLevel,
                                            colour.blue & maxDacLevel);
}

inline void WaitVerticalRetrace(Machine& pc) {
    WaitForRefresh(pc);
}

// Mode 13h with chain-4 off: pixel (x, y) lies in plane x mod 4, at offset 80y + x div 4.
inline void SetUnchainedMode(Vga& vga) {
    SetVideoMode(vga, VideoMode::mode13h);
    vga.chain4 = false;
}

}  // namespace dulm
