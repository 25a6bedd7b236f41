/*
 * Fills the sine and cosine tables, and turns 2D points by values of the same fixed-point format.
 */
#include "engine/angle_tables.h"

namespace dulm {

AngleTables BuildSinCosTables(int stepsPerTurn, int fractionBits) {
    AngleTables tables;
    const int unit = 1 << fractionBits;
    // The steps count down while the index counts up: with 360 steps, index 359 gets angle 0 and
    // index 269 gets 90 degrees.
    for (int steps = stepsPerTurn - 1; steps >= 0; --steps) {
        const double angle = steps / (stepsPerTurn / 2.0) * pi;
        tables.sinTable.push_back(Round(std::sin(angle) * unit));
        tables.cosTable.push_back(Round(std::cos(angle) * unit));
    }
    return tables;
}

Point2D RotatePoint2D(Point2D point, Int64 sin, Int64 cos, int fractionBits) {
    return {Wrap16((point.x * cos - point.y * sin) >> fractionBits),
            Wrap16((point.x * sin + point.y * cos) >> fractionBits)};
}

}  // namespace dulm
