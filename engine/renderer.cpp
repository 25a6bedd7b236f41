/*
 * Transforms the visible objects one by one, puts their front faces into a single depth tree, and
 * paints only when all are in it, so that faces of different objects overlap correctly. Projected
 * vertices link the stages: TransformObject writes them, InsertFrontFaces takes the depth keys
 * from them, and DrawFaceNode reads their places and colours. A bounding box grows along the way
 * and yields the rectangle to present.
 */
#include "engine/renderer.h"

#include <algorithm>

#include "engine/transform.h"
#include "support/gouraud.h"

namespace dulm {
namespace {

// The box is inside out, so the first point sets its sides, and a union with it leaves a clamped
// box unchanged.
constexpr BoundingBox emptyBox{.minX = screenWidth - 1, .maxX = 0, .minY = screenHeight, .maxY = 0};

BoundingBox Union(BoundingBox a, BoundingBox b) {
    return {std::min(a.minX, b.minX), std::max(a.maxX, b.maxX), std::min(a.minY, b.minY),
            std::max(a.maxY, b.maxY)};
}

void WidenBox(BoundingBox& box, Point16 point) {
    box = Union(box, {point.x, point.x, point.y, point.y});
}

// The box may end on row 200, since no triangle draws its last row.
BoundingBox ClampToScreen(BoundingBox box) {
    return {std::max(box.minX, 0), std::min(box.maxX, screenWidth - 1), std::max(box.minY, 0),
            std::min(box.maxY, screenHeight)};
}

// It starts on a multiple of four and ends up to seven columns past the box.
PresentRectangle RectangleAround(BoundingBox box) {
    if (box.maxX <= box.minX || box.maxY <= box.minY) return {0, 1, 1};
    // Columns 10 to 30 start at 8 and take 20 / 4 + 2 = 7 dwords, which reach column 35. The extra
    // two make up for the rounded width and for the start moved left.
    return {.presentStart = PixelOffset(box.minX & ~3, box.minY),
            .presentDwords = (box.maxX - box.minX) / 4 + 2,
            .presentRows = box.maxY - box.minY};
}

// The products keep 16 bits, so a very large triangle can be misjudged.
bool RunsClockwise(Point16 a, Point16 b, Point16 c) {
    // For a (0, 0), b (10, 0) and c (0, 10) the products are 100 and 0, so the face is drawn.
    // Three equal corners give 0 and 0, which the strict comparison rejects.
    const Point16 first = a - b;
    const Point16 second = a - c;
    return Wrap16(first.x * second.y) > Wrap16(first.y * second.x);
}

bool AcceptsKey(const EngineSettings& settings, int key) {
    // In a build without a marker the optional is empty and differs from every key, so the first
    // test passes.
    return key != settings.backFaceMarker && (key < 0 || !settings.negativeKeysOnly);
}

void TransformObject(Engine& engine, int index, BoundingBox& box) {
    const ObjectRecord& object = engine.objectTable[index];
    // The light is turned once per object, so the normals can be used as they are stored.
    const Point16 turnedLight = RotateVertex(lightPoint, BuildLightMatrix(engine.angles, object));
    const std::span<ProjectedVertex> projected = ProjectedVerticesOf(engine, index);
    TransformVertices(object.vertices, projected,
                      {.transformMatrix = BuildObjectMatrix(engine.angles, object),
                       .transformOffset = object.position + screenCentre,
                       .lightVector = ToLightVector(turnedLight),
                       .currentColourBase = object.colourBase},
                      engine.shadeTable);

    // The light counts like a vertex, which drags the box toward the screen's top left corner.
    WidenBox(box, turnedLight);
    for (const ProjectedVertex& vertex : projected) WidenBox(box, vertex.position);
}

void DrawFaceNode(const Engine& engine, const FaceNode& node, PolyRaster& raster,
                  FaceColouring colouring) {
    const Face& face = engine.faceTable[node.face];
    const auto corner = [&](int number) {
        const auto& [position, colour] = engine.projectedVertices[number];
        // The colour is chosen per face, so a vertex shared by two faces can look different in
        // each.
        return MakeCorner(position.x, position.y, colouring(node.face, face, colour));
    };
    DrawGouraudTriangle(raster, corner(face.corner1), corner(face.corner2), corner(face.corner3));
}

}  // namespace

void RenderObjects(Engine& engine, PolyRaster& raster, FaceColouring colouring) {
    BoundingBox box = emptyBox;
    ResetFaceTree(engine.tree);
    for (int index = 1; index <= ObjectCount(engine); ++index) {
        // A hidden object keeps its old projected vertices, but none of its faces enter the tree.
        if (engine.objectTable[index].scale <= 0) continue;
        TransformObject(engine, index, box);
        InsertFrontFaces(engine, index);
        box = ClampToScreen(box);
        if (engine.settings.computesPresentRectangle) {
            // The box so far covers all objects up to this one, so the last visible object sets
            // the final rectangle. If none is visible, the rectangle stays as it was.
            raster.present = RectangleAround(Union(box, engine.previousBox));
        }
    }
    engine.previousBox = box;
    DrawSortedFaces(engine, raster, colouring);
}

Matrix3 BuildObjectMatrix(const AngleTables& angles, const ObjectRecord& object) {
    return BuildRotationMatrix(angles, object.angleX, object.angleY, object.angleZ, object.scale);
}

Matrix3 BuildLightMatrix(const AngleTables& angles, const ObjectRecord& object) {
    constexpr int lastAngle = degreesPerTurn - 1;
    // Index 300 turns the object by 59 steps and 359 - 300 = 59 turns the light by 300, one short
    // of a full circle together. The unit scale keeps the object's size out of the lighting.
    return BuildRotationMatrix(angles, lastAngle - object.angleX, lastAngle - object.angleZ,
                               object.angleY, unitScale);
}

void InsertFrontFaces(Engine& engine, int object) {
    const int faceEnd = engine.objectTable[object].faceEnd;
    // The first object's range starts at entry 0, the empty face, which is culled because its
    // corners coincide.
    for (int index = engine.objectTable[object - 1].faceEnd; index < faceEnd; ++index) {
        const Face& face = engine.faceTable[index];
        const Point16 a = engine.projectedVertices[face.corner1].position;
        const Point16 b = engine.projectedVertices[face.corner2].position;
        const Point16 c = engine.projectedVertices[face.corner3].position;
        // The sum orders faces as their average depth would, without a division: -100, -120 and
        // -80 give -300. Larger keys are nearer, as z runs toward the viewer.
        const Int16 key = Wrap16(a.z + b.z + c.z);
        if (RunsClockwise(a, b, c) && AcceptsKey(engine.settings, key)) {
            InsertFaceNode(engine.tree, WrapWord(index), key);
        }
    }
}

// The walk leaves the tree filled, so a renderer must call ResetFaceTree before it inserts the
// next frame's faces.
void DrawSortedFaces(Engine& engine, PolyRaster& raster, FaceColouring colouring) {
    for (const FaceNode& node : WalkFaceTree(engine.tree)) {
        DrawFaceNode(engine, node, raster, colouring);
    }
}

}  // namespace dulm
