/*
 * Draws the objects whose records ProjectObject has filled in. For each visible slot it joins the
 * object's own turn and scale to the camera's rotation, transforms and lights the vertices, and
 * puts the front faces into the engine's tree. The tree is drawn once, after the last object.
 */
#include "parts/flight/flight_renderer.h"

#include "engine/renderer.h"
#include "engine/transform.h"

namespace dulm::flight {
namespace {

Matrix3 BuildObjectCameraMatrix(const AngleTables& angles, const FlightObjectRecord& slot,
                                const Matrix3& cameraMatrix) {
    // The projected size goes in as the scale, which is how distance shrinks the object. As the
    // left factor, the object's own matrix acts before the camera's.
    const Matrix3 own = flight::BuildRotationMatrix(angles, slot.wrapped1, slot.wrapped2,
                                                    slot.wrapped3, slot.projectedSize);
    return MultiplyMatrix(own, cameraMatrix);
}

// The light takes no notice of the camera.
Point16 LightVectorOf(const AngleTables& angles, const FlightObjectRecord& slot) {
    // Subtracting from noTurn reverses a wrapped angle and keeps it within 0..1022: 100 becomes
    // 922. The scale is fixed, so distance does not change the light.
    const Matrix3 matrix = flight::BuildRotationMatrix(
        angles, noTurn - slot.wrapped1, noTurn - slot.wrapped3, slot.wrapped2, unitScale);
    return ToLightVector(RotateVertex(lightPoint, matrix));
}

}  // namespace

Matrix3 BuildRotationMatrix(const AngleTables& angles, int angleX, int angleY, int angleZ,
                            Int32 scale) {
    Matrix3 matrix = RotationZ(angles, angleZ);
    matrix = MultiplyMatrix(RotationX(angles, angleX), matrix);
    matrix = MultiplyMatrix(RotationY(angles, angleY), matrix);
    return MultiplyMatrix(Scaling(scale), matrix);
}

void RenderObjects(Engine& engine, std::span<const FlightObjectRecord> slots,
                   const Matrix3& cameraMatrix, PolyRaster& raster) {
    // Without this, faces from the frame before would still be in the tree.
    ResetFaceTree(engine.tree);
    // Slots count from 1, so the span needs one record more than there are objects.
    for (int index = 1; index <= ObjectCount(engine); ++index) {
        const FlightObjectRecord& slot = slots[index];
        if (slot.projectedSize <= 0) continue;
        TransformVertices(
            engine.objectTable[index].vertices, ProjectedVerticesOf(engine, index),
            {.transformMatrix = BuildObjectCameraMatrix(engine.angles, slot, cameraMatrix),
             .transformOffset = slot.view + screenCentre,
             .lightVector = LightVectorOf(engine.angles, slot),
             .currentColourBase = slot.colourBase},
            engine.shadeTable);
        InsertFrontFaces(engine, index);
    }
    // The objects share one tree, so their faces are drawn in one common order and not object by
    // object.
    DrawSortedFaces(engine, raster);
}

}  // namespace dulm::flight
