/*
 * Scatters the stars over the sky once, then plots them each frame, shifted by the camera's yaw
 * and pitch.
 */
#include "parts/flight/star_field.h"

#include "platform/random.h"
#include "support/colour_ramps.h"

namespace dulm::flight {
namespace {

void PlotPixel(PolyRaster& raster, int x, int y, int colour) {
    // Sky positions reach 1022 both ways, far beyond the screen, so they are tested before the
    // buffer is indexed.
    if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) {
        raster.backBuffer[PixelOffset(x, y)] = WrapByte(colour);
    }
}

}  // namespace

StarTable InitStars() {
    Random random;
    StarTable starTable;
    for (Star& star : starTable) {
        star = {RandomBelow(random, angleSteps), RandomBelow(random, angleSteps)};
    }
    return starTable;
}

void DrawStars(const StarTable& starTable, const CameraPose& pose, PolyRaster& raster) {
    for (int index = 0; index < std::ssize(starTable); ++index) {
        const Star star = starTable[index];
        const int colour = halfRamp + index % halfRamp;  // the bright half of the first ramp
        // Column 1000 at yaw 100 wraps to 77, and row 10 at pitch 100 to 933.
        PlotPixel(raster, Modulo(star.b + pose.angleB, angleSteps),
                  Modulo(star.a - pose.angleA, angleSteps), colour);
    }
}

}  // namespace dulm::flight
