// Small services of the VGA card: colours, the retrace, and the planar mode.
#pragma once

#include "platform/machine.h"
#include "support/dac_color.h"

namespace dulm {

inline void WaitVerticalRetrace(Machine& pc) {
    WaitForRefresh(pc);
}

// Mode 13h with chain-4 off: pixel (x, y) lies in plane x mod 4, at offset 80y + x div 4.
inline void SetUnchainedMode(Vga& vga) {
    SetVideoMode(vga, VideoMode::mode13h);
    vga.chain4 = false;
}

}  // namespace dulm
