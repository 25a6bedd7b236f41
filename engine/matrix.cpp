/*
 * Builds rotation and scaling matrices from table entries and chains them with MultiplyMatrix,
 * which sums through AccumulateProduct. Angles serve directly as table indices, so they must
 * already lie within the tables.
 */
#include "engine/matrix.h"

namespace dulm {
namespace {

// The product wraps to 32 bits before the shift. Two terms of 128 * 3 each give 384 >> 8 = 1 and
// add up to 2, where one shift of their sum would give 3.
void AccumulateProduct(Int32& productAccumulator, Int32 a, Int32 b) {
    productAccumulator = Wrap32(Int64{productAccumulator} + (Wrap32(Int64{a} * b) >> unitBits));
}

}  // namespace

Matrix3 RotationX(const AngleTables& tables, int angle) {
    const Int32 sin = tables.sinTable[angle];
    const Int32 cos = tables.cosTable[angle];
    return {{{unitScale, 0, 0}, {0, cos, sin}, {0, -sin, cos}}};
}

Matrix3 RotationY(const AngleTables& tables, int angle) {
    const Int32 sin = tables.sinTable[angle];
    const Int32 cos = tables.cosTable[angle];
    return {{{cos, 0, -sin}, {0, unitScale, 0}, {sin, 0, cos}}};
}

Matrix3 RotationZ(const AngleTables& tables, int angle) {
    const Int32 sin = tables.sinTable[angle];
    const Int32 cos = tables.cosTable[angle];
    return {{{cos, sin, 0}, {-sin, cos, 0}, {0, 0, unitScale}}};
}

Matrix3 Scaling(Int32 scale) {
    return {{{scale, 0, 0}, {0, scale, 0}, {0, 0, scale}}};
}

Matrix3 MultiplyMatrix(const Matrix3& a, const Matrix3& b) {
    Matrix3 product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k) {
                AccumulateProduct(product[row][column], a[row][k], b[k][column]);
            }
        }
    }
    return product;
}

Matrix3 BuildRotationMatrix(const AngleTables& tables, int angleX, int angleY, int angleZ,
                            Int32 scale) {
    Matrix3 matrix = RotationZ(tables, angleZ);
    matrix = MultiplyMatrix(matrix, RotationX(tables, angleX));
    matrix = MultiplyMatrix(matrix, RotationY(tables, angleY));
    // Scaling comes last, so the turns are multiplied and rounded at unit scale. A scale of 128
    // then halves the entries.
    return MultiplyMatrix(matrix, Scaling(scale));
}

}  // namespace dulm
