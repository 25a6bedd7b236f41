// The glint build of the engine. A vertex is lit as usual, but then multiplied by two samples of a
// pattern that slides across the screen: one by its column, one by its row and depth. Where the
// pattern is 0 the object is black.
#pragma once

#include <array>

#include "engine/engine.h"
#include "support/poly_raster.h"

namespace dulm::glint {

// A band of sparkles, a gap, and a ramp that peaks at index 0.
constexpr int patternReach = 1599;
using GlintPattern = std::array<Byte, 2 * patternReach + 1>;

GlintPattern BuildGlintPattern();

// 0 outside the pattern.
int SamplePattern(const GlintPattern& pattern, int index);

// Whether the sample by column slides with the other one or against it.
enum class SweepMode { plus, minus };

struct Sweep {
    GlintPattern glintPattern = BuildGlintPattern();
    int sweepPosition = 0;
    SweepMode sweepMode = SweepMode::plus;
    int glintBrightness = 63;  // in 64ths
};

// The shade of a vertex at that place on the screen, given its shade in plain light, in each mode.
Byte ShadeVertexSweepPlus(const Sweep& sweep, Point16 place, int litShade);
Byte ShadeVertexSweepMinus(const Sweep& sweep, Point16 place, int litShade);

// Object positions count from (100, 100) in this build.
void RenderObjects(Engine& engine, const Sweep& sweep, PolyRaster& raster);

}  // namespace dulm::glint
