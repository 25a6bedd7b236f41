// The palette ramps that several parts share. Each rises to its hue halfway and falls back.
#pragma once

#include "support/dac_color.h"

namespace dulm {

constexpr int rampEntries = 64;
constexpr int halfRamp = rampEntries / 2;

// Steps 1 to 64.
constexpr DacColor OrangeRamp(int step) {
    return step <= halfRamp ? MakeDacColor(2 * step - 1, step - 1, 0)
                            : MakeDacColor(128 - 2 * step, 65 - step, 0);
}

// Steps 0 to 63.
constexpr DacColor MagentaRamp(int step) {
    return step < halfRamp ? MakeDacColor(2 * step + 1, 0, step)
                           : MakeDacColor(126 - 2 * step, 0, 64 - step);
}

}  // namespace dulm
