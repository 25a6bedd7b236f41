// Points and vertices. x runs to the right, y down the screen and z toward the viewer.
#pragma once

#include <vector>

#include "platform/numbers.h"

namespace dulm {

constexpr int unitBits = 8;
constexpr int unitScale = 1 << unitBits;  // 1.0 in positions, matrices and object scales

// In pixels.
struct Point16 {
    Int16 x = 0;
    Int16 y = 0;
    Int16 z = 0;

    bool operator==(const Point16&) const = default;
};

// In 256ths of a pixel.
struct Point32 {
    Int32 x = 0;
    Int32 y = 0;
    Int32 z = 0;

    bool operator==(const Point32&) const = default;
};

constexpr Point16 MakePoint(int x, int y, int z) {
    return {Wrap16(x), Wrap16(y), Wrap16(z)};
}
constexpr Point16 operator+(Point16 a, Point16 b) {
    return MakePoint(a.x + b.x, a.y + b.y, a.z + b.z);
}
constexpr Point16 operator-(Point16 a, Point16 b) {
    return MakePoint(a.x - b.x, a.y - b.y, a.z - b.z);
}
constexpr Point32 WidenPoint(Point16 point) {
    return {point.x * unitScale, point.y * unitScale, point.z * unitScale};
}

// 127 stands for unit length.
struct Normal {
    Int8 nx = 0;
    Int8 ny = 0;
    Int8 nz = 0;

    bool operator==(const Normal&) const = default;
};

struct VertexRecord {
    Point32 position;
    Normal normal;

    bool operator==(const VertexRecord&) const = default;
};

constexpr Int32 vertexBlockMagic = 0x1234;

// The vertices of one shape.
struct VertexBlock {
    Int32 magic = 0;  // vertexBlockMagic once the block has been loaded or blended
    std::vector<VertexRecord> records;
};

struct ProjectedVertex {
    Point16 position;  // screen column, screen row and depth
    Byte colour = 0;
};

// A triangle of vertex numbers. It faces the viewer while its corners run clockwise on the screen.
struct Face {
    Word corner1 = 0;
    Word corner2 = 0;
    Word corner3 = 0;

    bool operator==(const Face&) const = default;
};

}  // namespace dulm
