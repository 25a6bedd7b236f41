// The stars behind the flight, on a sky of 1023 x 1023 pixels that wraps both ways. It scrolls one
// pixel for each step of the camera's yaw and pitch, and the screen shows its top left corner.
#pragma once

#include <array>

#include "parts/flight/camera.h"
#include "support/poly_raster.h"

namespace dulm::flight {

struct Star {
    int a = 0;  // row on the sky
    int b = 0;  // column

    bool operator==(const Star&) const = default;
};

using StarTable = std::array<Star, 301>;

// The same sky in every run.
StarTable InitStars();

void DrawStars(const StarTable& starTable, const CameraPose& pose, PolyRaster& raster);

}  // namespace dulm::flight
