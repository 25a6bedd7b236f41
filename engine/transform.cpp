/*
 * Turns vertices by a matrix, then moves and lights them in a second pass over the same target,
 * which must be at least as long as the source.
 */
#include "engine/transform.h"

namespace dulm {

void RotateVertices(std::span<const VertexRecord> sourceVertices, std::span<ProjectedVertex> target,
                    const Matrix3& transformMatrix) {
    for (std::size_t index = 0; index < sourceVertices.size(); ++index) {
        target[index].position = RotateVertex(sourceVertices[index].position, transformMatrix);
    }
}

void TransformVertices(std::span<const VertexRecord> sourceVertices,
                       std::span<ProjectedVertex> target, Transform transform,
                       const ShadeTable& shadeTable) {
    RotateVertices(sourceVertices, target, transform.transformMatrix);
    for (std::size_t index = 0; index < sourceVertices.size(); ++index) {
        const int lightTerm = LightTerm(transform.lightVector, sourceVertices[index].normal);
        ProjectedVertex& targetVertex = target[index];
        targetVertex.position = targetVertex.position + transform.transformOffset;
        // The shift divides by eight and rounds down: a term of 4096 reads index 512, the curve's
        // last entry, while -4096 gives -512, one step off it.
        targetVertex.colour =
            WrapByte(LookUpShade(shadeTable, lightTerm >> 3) + transform.currentColourBase);
    }
}

}  // namespace dulm
