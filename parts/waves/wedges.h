// The two corner wedges of the waves part. They grow in their corners and, once released, dash
// toward the centre and fly out through the sides.
#pragma once

#include "support/poly_raster.h"

namespace dulm::waves {

struct Wedges {
    int wedgeSize = 0;  // of their legs
    bool wedgesMoving = false;
    Word wedgeTicks = 0;  // since the release
};

void AdvanceWedges(Wedges& wedges);
void DrawWedges(const Wedges& wedges, PolyRaster& raster);

}  // namespace dulm::waves
