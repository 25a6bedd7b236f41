// Turns the pointer's motion into mouse units. A unit is one pixel of the screen as the window
// shows it, so what follows the mouse keeps pace with the pointer at any size.
#pragma once

#include "platform/mouse.h"
#include "window/scaler.h"

namespace dulm {

// The motion that has not made a whole unit yet, in units.
struct Pointer {
    double horizontalRest = 0;
    double verticalRest = 0;
};

// The motion and the window are measured alike: on a high-density display, in points, not pixels.
void TranslateMotion(Pointer& pointer, int right, int down, Size window, Mouse& mouse);

}  // namespace dulm
