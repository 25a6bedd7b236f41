#include "engine/transform.h"

#include <algorithm>

namespace dulm {

void TransformVertices(std::span<const VertexRecord> source, std::span<ProjectedVertex> target,
                       Transform transform, const ShadeTable& shadeTable) {
    std::ranges::transform(source, target.begin(), [&](const VertexRecord& vertex) {
        const Point16 turned = RotateVertex(vertex.position, transform.transformMatrix);
        const Byte shade =
            LookUpShade(shadeTable, LightTerm(transform.lightVector, vertex.normal) >> 3);
        return ProjectedVertex{turned + transform.transformOffset,
                               WrapByte(shade + transform.currentColourBase)};
    });
}

}  // namespace dulm
