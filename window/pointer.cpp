#include "window/pointer.h"

namespace dulm {
namespace {

// Halves always go up, or a rest of one half would flip back and forth while the pointer is still.
int TakeWholeUnits(double& rest, int motion, int screenLength, int shownLength) {
    rest += 1.0 * motion * screenLength / std::max(shownLength, 1);
    const double whole = std::floor(rest + 0.5);
    rest -= whole;
    return Round(whole);
}

}  // namespace

void TranslateMotion(Pointer& pointer, int right, int down, Size window, Mouse& mouse) {
    const Size picture = PictureSizeIn(window);
    MoveMouse(mouse, TakeWholeUnits(pointer.horizontalRest, right, screenWidth, picture.width),
              TakeWholeUnits(pointer.verticalRest, down, screenHeight, picture.height));
}

}  // namespace dulm
