// Fixed-point sines and cosines. The tables run backwards: the last index is no turn at all, and
// each index below it turns one step further.
#pragma once

#include <vector>

#include "platform/numbers.h"

namespace dulm {

constexpr int degreesPerTurn = 360;

constexpr int WrapDegrees(int angle) {
    return Modulo(angle, degreesPerTurn);
}

struct AngleTables {
    std::vector<Int32> sinTable;
    std::vector<Int32> cosTable;
};

AngleTables BuildSinCosTables(int stepsPerTurn, int fractionBits);

struct Point2D {
    Int16 x = 0;
    Int16 y = 0;

    bool operator==(const Point2D&) const = default;
};

// Turns by the angle that has this sine and cosine. The results are rounded down.
Point2D RotatePoint2D(Point2D point, Int64 sin, Int64 cos, int fractionBits);

}  // namespace dulm
