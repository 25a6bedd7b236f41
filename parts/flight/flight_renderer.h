// The flight build's renderer: the engine's objects, placed by the flight's records and seen
// through the camera. Its rotations are chained in the opposite order to the other builds'.
#pragma once

#include <span>

#include "engine/engine.h"
#include "parts/flight/camera.h"
#include "support/poly_raster.h"

namespace dulm::flight {

// Scales, and then turns about y, x and z. Name it with its namespace: the engine has one too.
Matrix3 BuildRotationMatrix(const AngleTables& angles, int angleX, int angleY, int angleZ,
                            Int32 scale);

// Slot i, once projected, places the engine's object i.
void RenderObjects(Engine& engine, std::span<const FlightObjectRecord> slots,
                   const Matrix3& cameraMatrix, PolyRaster& raster);

}  // namespace dulm::flight
