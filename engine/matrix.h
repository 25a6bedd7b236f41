// 3x3 fixed-point matrices, 256 meaning 1.0. Points are rows, so a product a * b applies a first.
// Every term of a product is rounded down on its own: the grouping of a chain changes the result.
#pragma once

#include <array>

#include "engine/angle_tables.h"
#include "engine/geometry.h"

namespace dulm {

using Matrix3 = std::array<std::array<Int32, 3>, 3>;

Matrix3 RotationX(const AngleTables& tables, int angle);
Matrix3 RotationY(const AngleTables& tables, int angle);
Matrix3 RotationZ(const AngleTables& tables, int angle);
Matrix3 Scaling(Int32 scale);

Matrix3 MultiplyMatrix(const Matrix3& a, const Matrix3& b);

// Turns about z, then x, then y, and then scales.
Matrix3 BuildRotationMatrix(const AngleTables& tables, int angleX, int angleY, int angleZ,
                            Int32 scale);

// The point times the matrix, rounded down to whole pixels.
constexpr Point16 RotateVertex(Point32 point, const Matrix3& matrix) {
    const auto column = [&](int i) {
        return WholePart(Wrap32(Int64{point.x} * matrix[0][i] + Int64{point.y} * matrix[1][i] +
                                Int64{point.z} * matrix[2][i]));
    };
    return {column(0), column(1), column(2)};
}

}  // namespace dulm
