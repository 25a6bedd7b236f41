// The engine's inner loop: vertices turned, placed on the screen and lit. The projection is
// parallel, so a turned x and y are the pixel and z only sorts.
#pragma once

#include <span>

#include "engine/matrix.h"
#include "engine/shade_table.h"
#include "platform/vga.h"

namespace dulm {

constexpr Point16 screenCentre{screenWidth / 2, screenHeight / 2, 0};

// Where the light comes from, before it is turned into an object's space.
constexpr Point32 lightPoint = WidenPoint({0, 90, 90});

struct Transform {
    Matrix3 transformMatrix{};
    Point16 transformOffset;
    Point16 lightVector;  // in the object's space, at most 32 long
    Byte currentColourBase = 0;
};

// The turned light point, cut down so that the light term stays on the shade curve.
constexpr Point16 ToLightVector(Point16 turnedLight) {
    return MakePoint(turnedLight.x / 4, turnedLight.y / 4, turnedLight.z / 4);
}

// Only turns them: the positions get no offset, and the colours stay as they are.
void RotateVertices(std::span<const VertexRecord> sourceVertices, std::span<ProjectedVertex> target,
                    const Matrix3& transformMatrix);

void TransformVertices(std::span<const VertexRecord> sourceVertices,
                       std::span<ProjectedVertex> target, Transform transform,
                       const ShadeTable& shadeTable);

}  // namespace dulm
