// The flight's script: twenty tracks of twenty keys, each key seven 16-bit values in the order of
// the fields below. Keys are found by their times, so their order within a track is free.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "platform/machine.h"

namespace dulm::flight {

constexpr int trackCount = 20;
constexpr int keysPerTrack = 20;
constexpr int pathTimePerKeyTime = 10;

// The angles have 1023 steps to a turn. They are blended as plain numbers and wrapped only on use.
struct TrackSample {
    Point16 position;
    Int16 angle1 = 0;
    Int16 angle2 = 0;
    Int16 angle3 = 0;

    bool operator==(const TrackSample&) const = default;
};

struct Keyframe {
    Int16 time = -1;  // a key that the file does not have lies just before the start
    TrackSample sample;
};

using Track = std::array<Keyframe, keysPerTrack>;
using KeyframeTable = std::array<Track, trackCount>;

// A time outside -3200..3200 or an angle that WrapAngle cannot wrap ends the program.
KeyframeTable LoadKeyframes(Machine& pc);

// Linear between the keys on either side of `pathTime`. Keys one time unit apart make a cut.
TrackSample InterpolateTrack(const Track& track, int pathTime);

}  // namespace dulm::flight
