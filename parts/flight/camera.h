// The flight's camera. Perspective is applied to each object as a whole, not to its vertices: its
// centre is projected, and its distance becomes a scale.
#pragma once

#include "engine/matrix.h"
#include "engine/settings.h"
#include "parts/flight/keyframes.h"

namespace dulm::flight {

constexpr int angleSteps = flightBuild.angleSteps;
constexpr int noTurn = angleSteps - 1;

// The angles that WrapAngle takes into 0..1022.
constexpr int minTrackAngle = -10 * angleSteps;
constexpr int maxTrackAngle = minTrackAngle + 32'767;

constexpr int WrapAngle(int angle) {
    return Wrap16(angle - minTrackAngle) % angleSteps;
}

// Unturned, the camera looks down the negative z axis.
struct CameraPose {
    Point16 position;
    int angleA = 0;  // pitch
    int angleB = 0;  // yaw
    int angleC = 0;  // roll
};

struct FlightObjectRecord {
    TrackSample pose;  // in the world
    Int16 size = 0;
    Byte colourBase = 0;

    // Set by ProjectObject.
    Point16 view;             // offset from the screen's centre, and depth
    Int16 projectedSize = 0;  // 0 or less hides the object
    int wrapped1 = 0;
    int wrapped2 = 0;
    int wrapped3 = 0;
};

// The camera's track has its yaw in the third angle and its roll in the second.
CameraPose CameraPoseOf(const TrackSample& sample);

// Rolls, then pitches, then yaws.
Matrix3 SetupCameraMatrix(const AngleTables& angles, const CameraPose& pose);

void ProjectObject(FlightObjectRecord& object, const CameraPose& pose, const Matrix3& cameraMatrix);

}  // namespace dulm::flight
