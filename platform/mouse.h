// The mouse driver: two motion counters and the left button.
#pragma once

#include <utility>

#include "platform/numbers.h"

namespace dulm {

struct MouseMotion {
    Int16 horizontal = 0;
    Int16 vertical = 0;
};

struct Mouse {
    MouseMotion motion;
    bool leftButtonDown = false;
};

inline void MoveMouse(Mouse& mouse, int horizontal, int vertical) {
    mouse.motion = {Wrap16(mouse.motion.horizontal + horizontal),
                    Wrap16(mouse.motion.vertical + vertical)};
}

// The motion since the previous call.
inline MouseMotion ReadMouseMotion(Mouse& mouse) {
    return std::exchange(mouse.motion, {});
}

}  // namespace dulm
