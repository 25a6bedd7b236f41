// One instance of the 3D object engine. An effect makes one from its build's settings, loads its
// objects, and then for every frame poses their records and renders them.
#pragma once

#include <span>
#include <vector>

#include "engine/face_tree.h"
#include "engine/settings.h"
#include "platform/vga.h"

namespace dulm {

struct ObjectRecord {
    // Set by the loader. An object's faces and vertices begin where the previous record's end.
    int faceEnd = 0;
    int vertexEnd = 0;
    std::span<const VertexRecord> vertices;  // an effect may swap in a shape of the same size

    // Set by the effect.
    int angleX = 0;  // indices into the angle tables
    int angleY = 0;
    int angleZ = 0;
    Int16 scale = 0;  // 0 or less hides the object
    Byte colourBase = 0;
    Point16 position;  // from the centre of the screen
};

struct BoundingBox {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

struct Engine {
    const EngineSettings& settings;
    AngleTables angles = BuildSinCosTables(settings.angleSteps, unitBits);
    ShadeTable shadeTable = BuildShadeTable(settings.shades);

    // Objects and faces count from 1: entry 0 of both tables stays empty.
    std::vector<ObjectRecord> objectTable{ObjectRecord{}};
    std::vector<Face> faceTable{Face{}};
    std::vector<VertexBlock> vertexBlocks;  // the objects' own shapes

    std::vector<ProjectedVertex> projectedVertices;  // of all objects, as the faces number them
    FaceTree tree = AllocFaceTree(settings.maxFaceIndex);
    BoundingBox previousBox;  // around the previous frame's drawing
};

inline int ObjectCount(const Engine& engine) {
    return static_cast<int>(engine.objectTable.size()) - 1;
}

inline std::span<ProjectedVertex> ProjectedVerticesOf(Engine& engine, int object) {
    const int first = engine.objectTable[object - 1].vertexEnd;
    const int end = engine.objectTable[object].vertexEnd;
    return std::span{engine.projectedVertices}.subspan(first, end - first);
}

}  // namespace dulm
