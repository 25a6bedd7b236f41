/*
 * Carries the flight's objects from the world into the camera's view. A track sample becomes a
 * camera pose, the pose becomes one matrix for the frame, and ProjectObject then uses that pose
 * and that matrix on an object record. Its results stay in the record for the renderer, so pose
 * and matrix must belong together.
 */
#include "parts/flight/camera.h"

namespace dulm::flight {
namespace {

// A projected depth is at least 101 and its half at least 50, so neither division in ProjectObject
// meets a zero.
constexpr int nearLimit = -100;
constexpr int focalLength = 256;

// The left factor of a product acts first, so the order of these lines is the reverse of the order
// of turning.
Matrix3 BuildCameraRotation(const AngleTables& angles, int pitch, int yaw, int roll, Int32 scale) {
    Matrix3 matrix = RotationY(angles, yaw);
    matrix = MultiplyMatrix(RotationX(angles, pitch), matrix);
    matrix = MultiplyMatrix(RotationZ(angles, roll), matrix);
    return MultiplyMatrix(Scaling(scale), matrix);
}

}  // namespace

CameraPose CameraPoseOf(const TrackSample& sample) {
    return {sample.position, WrapAngle(sample.angle1), WrapAngle(sample.angle3),
            WrapAngle(sample.angle2)};
}

Matrix3 SetupCameraMatrix(const AngleTables& angles, const CameraPose& pose) {
    return BuildCameraRotation(angles, pose.angleA, pose.angleB, pose.angleC, unitScale);
}

void ProjectObject(FlightObjectRecord& object, const CameraPose& pose,
                   const Matrix3& cameraMatrix) {
    Point16& view = object.view;
    view = RotateVertex(WidenPoint(object.pose.position - pose.position), cameraMatrix);
    // An object at z = -100 or nearer, or behind the camera, keeps this 0 and stays hidden.
    object.projectedSize = 0;
    if (view.z < nearLimit) {
        // The offsets are divided by half the depth, which drops its last bit.
        const int depth = Wrap16(-view.z);
        // With x = 100 and a depth of 401 this gives 100 * 128 / 200 = 64.
        view.x = Wrap16(view.x * (focalLength / 2) / (depth / 2));
        view.y = Wrap16(view.y * (focalLength / 2) / (depth / 2));
        // A size of 300 gives unitScale at depth 300 and half of it at depth 600.
        object.projectedSize = Wrap16(object.size * unitScale / depth);
    }
    object.wrapped1 = WrapAngle(object.pose.angle1);
    object.wrapped2 = WrapAngle(object.pose.angle2);
    object.wrapped3 = WrapAngle(object.pose.angle3);
}

}  // namespace dulm::flight
