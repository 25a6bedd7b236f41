// The flight's choreography. Three ships fly a winding course with a gate at each of its keys, and
// five shots follow them. There are only six gates, so at every cut they move on to where the next
// shot will see them.
#include "artwork/artwork.h"

namespace dulm::art {
namespace {

constexpr std::array shipTracks{1, 2, 4};
constexpr std::array gateTracks{3, 5, 6, 7, 8, 9};
constexpr int cameraTrack = 19;

constexpr int gateInterval = 26;  // in key times, 20 to the second
constexpr int firstGate = -1;
constexpr int lastGate = 18;

// The camera is `lead` key times further along the course than the leader, and `offset` off it.
struct CameraKey {
    int time = 0;
    double lead = 0;
    Vec offset;
};

struct Shot {
    int firstGate = 0;
    bool looksBack = false;
    std::vector<CameraKey> keys;
};

const std::vector<Shot> shots{
    // The ships come out of the distance and catch up with the camera.
    {.firstGate = -1,
     .looksBack = true,
     .keys = {{0, 38, {40, -50}}, {32, 24, {30, -50}}, {62, 13, {-20, -50}}, {88, 7, {-50, -50}}}},
    // The chase, and a roll.
    {.firstGate = 4,
     .keys = {{89, -17, {0, -60}},
              {120, -16, {30, -60}},
              {152, -16, {-20, -60}},
              {184, -17, {0, -55}}}},
    // Alongside, overtaking them.
    {.firstGate = 6,
     .keys = {{185, -17, {400, 0}}, {216, -8, {520, 0}}, {246, 1, {520, 0}}, {276, 11, {400, 0}}}},
    // A wide view from above.
    {.firstGate = 10,
     .keys = {{277, -24, {-300, -330}},
              {306, -22, {-200, -400}},
              {336, -22, {120, -400}},
              {362, -22, {200, -330}}}},
    // They roll again, and leave the camera behind.
    {.firstGate = 14,
     .keys =
         {{363, -14, {0, -55}}, {394, -16, {0, -55}}, {424, -26, {0, -40}}, {456, -52, {0, -30}}}},
};

// Where the leader is at that time. The course runs down the z axis.
Vec Course(double time) {
    return {400 * std::sin(turn * time / 230), 130 * std::sin(turn * time / 180 + 1),
            7000 - 28 * time};
}

Vec Heading(double time) {
    return Unit(Course(time + gateInterval / 2.0) - Course(time - gateInterval / 2.0));
}

// The flight's tables run backwards, and their last entry is no turn.
Vec ToSteps(Vec radians) {
    return radians * (-1023 / turn) - Vec{1, 1, 1};
}

// An object is turned about y, then x, then z. These angles point its z axis along `direction`.
Vec AnglesToFace(Vec direction, double roll) {
    const Vec unrolled = TurnZ(direction, -roll);
    const double yaw = std::asin(unrolled.x);
    return ToSteps({std::atan(-unrolled.y / unrolled.z), unrolled.z > 0 ? yaw : pi - yaw, roll});
}

// The wingmen trail the leader. All three roll as one from gate 4 to 7, and back from 14 to 17.
ScriptTrack ShipTrack(int rank) {
    const int side = rank == 1 ? 1 : -1;
    ScriptTrack track;
    for (int gate = firstGate; gate <= lastGate; ++gate) {
        const int time = gate * gateInterval;
        const double bank = 1.8 * (Heading(time + gateInterval).x - Heading(time - gateInterval).x);
        const double rolled = turn * (Saturate((gate - 4) / 3.0) - Saturate((gate - 14) / 3.0));
        const Vec place = rank == 0 ? Vec{0, -30} : Around(bank + rolled, 72 * side) + Vec{0, 20};
        track.push_back(
            {time + 4 * rank, Course(time) + place, AnglesToFace(Heading(time), bank + rolled)});
    }
    return track;
}

// A gate is lit on the side of its z axis, so that side is turned to the camera.
void PlaceGates(Script& script, const Shot& shot) {
    for (int gate = shot.firstGate; gate < shot.firstGate + std::ssize(gateTracks); ++gate) {
        const Vec facing = Heading(gate * gateInterval) * (shot.looksBack ? 1 : -1);
        const double spin = gate % 2 == 0 ? 0.7 : -0.7;
        ScriptTrack& track = script[gateTracks[Modulo(gate, gateTracks.size())]];
        track.push_back(
            {shot.keys.front().time, Course(gate * gateInterval), AnglesToFace(facing, -spin)});
        track.push_back(
            {shot.keys.back().time, Course(gate * gateInterval), AnglesToFace(facing, spin)});
    }
}

// The camera pitches first and then yaws, to keep the middle of the formation in view.
void PlaceCamera(ScriptTrack& track, const Shot& shot) {
    double yaw = 0;
    for (const auto& [time, lead, offset] : shot.keys) {
        const Vec eye = Course(time + lead) + offset;
        const Vec gaze = Course(time - 3) - eye;
        // Across the course a pitch would tilt the view instead, so that shot stays level.
        const double pitch = offset.y == 0 ? 0 : std::atan(gaze.y / gaze.z);
        const Vec level = TurnX(gaze, pitch);
        yaw += std::remainder(std::atan2(level.x, -level.z) - yaw, turn);  // the short way round
        track.push_back({time, eye, ToSteps({pitch, 0, yaw})});
    }
}

}  // namespace

Blob FlightScript() {
    Script script;
    for (int rank = 0; rank < std::ssize(shipTracks); ++rank) {
        script[shipTracks[rank]] = ShipTrack(rank);
    }
    for (const Shot& shot : shots) {
        PlaceGates(script, shot);
        PlaceCamera(script[cameraTrack], shot);
    }
    return EncodeScript(script);
}

}  // namespace dulm::art
