/*
 * Grows two shaded triangles and works out their places from wedgeTicks alone. AdvanceWedges
 * expects one call per tick and counts wedgeTicks only once wedgesMoving is set, so until then
 * DrawWedges leaves both in their corners.
 */
#include "parts/waves/wedges.h"

#include "support/colour_ramps.h"
#include "support/gouraud.h"

namespace dulm::waves {
namespace {

constexpr int fullSize = 40;
constexpr int inwardTicks = 20;
constexpr int orange = 0;
constexpr int magenta = rampEntries;

// Bright in its right angle at (x, y), dark at both tips. Negative legs point up and left.
void DrawWedge(PolyRaster& raster, int x, int y, int leg, int ramp) {
    DrawGouraudTriangle(raster, MakeCorner(x, y, ramp + halfRamp), MakeCorner(x, y + leg, ramp),
                        MakeCorner(x + leg, y, ramp + 2));
}

}  // namespace

void AdvanceWedges(Wedges& wedges) {
    if (wedges.wedgeSize < fullSize) ++wedges.wedgeSize;
    if (wedges.wedgesMoving) ++wedges.wedgeTicks;
}

void DrawWedges(const Wedges& wedges, PolyRaster& raster) {
    if (wedges.wedgeTicks < inwardTicks) {
        const int in = wedges.wedgeTicks;
        // Within 20 ticks the orange right angle goes from (319, 199) to (199, 119) and the
        // magenta one from (0, 0) to (120, 120), which is where the other branch takes over.
        DrawWedge(raster, 319 - 6 * in, 199 - 4 * in, -wedges.wedgeSize, orange);
        DrawWedge(raster, 6 * in, 6 * in, wedges.wedgeSize, magenta);
    } else {
        const int out = wedges.wedgeTicks - inwardTicks;
        // After 23 ticks both are past the sides: the orange wedge's left tip is at 199 + 161 - 40
        // = 320, the magenta one's right tip at -1.
        DrawWedge(raster, 199 + 7 * out, 119 + 3 * out, -fullSize, orange);
        DrawWedge(raster, 120 - 7 * out, 120 - 3 * out, fullSize, magenta);
    }
}

}  // namespace dulm::waves
