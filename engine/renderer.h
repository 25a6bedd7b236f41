// Draws a frame of objects: transform and light, cull, sort by depth, paint from far to near.
// The glint and flight builds compose their own renderers from the pieces below.
#pragma once

#include "engine/engine.h"
#include "engine/matrix.h"
#include "support/poly_raster.h"

namespace dulm {

// Chooses the colour in which a face draws one of its vertices.
using FaceColouring = int (*)(int faceIndex, const Face& face, int vertexColour);

inline int PlainColouring(int /*faceIndex*/, const Face& /*face*/, int vertexColour) {
    return vertexColour;
}

// In the builds that compute it, also sets the present rectangle to cover this frame's drawing
// and the previous frame's.
void RenderObjects(Engine& engine, PolyRaster& raster, FaceColouring colouring = PlainColouring);

Matrix3 BuildObjectMatrix(const AngleTables& angles, const ObjectRecord& object);

// Turns the light into the object's space. It is not the inverse of the object's rotation, so the
// light wanders as the object turns.
Matrix3 BuildLightMatrix(const AngleTables& angles, const ObjectRecord& object);

// Adds the faces of a transformed object that look at the viewer to the depth-sort tree.
void InsertFrontFaces(Engine& engine, int object);

void DrawSortedFaces(Engine& engine, PolyRaster& raster, FaceColouring colouring = PlainColouring);

}  // namespace dulm
