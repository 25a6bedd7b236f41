/*
 * Loads the flight's key table from the third archive and samples its tracks at a given path time.
 * Times and angles are checked once, on loading, so that the later arithmetic and WrapAngle can
 * rely on their ranges. Sampling finds the neighbouring keys by a full search and blends them.
 */
#include "parts/flight/keyframes.h"

#include "parts/flight/camera.h"
#include "support/archive_loader.h"
#include "support/byte_reader.h"

namespace dulm::flight {
namespace {

constexpr int keyBytes = 14;
// Times ten this is 32,000, which still fits 16 bits.
constexpr int maxKeyTime = 3200;

Keyframe ReadKeyframe(ByteReader& reader) {
    const auto next = [&reader] { return ReadInt16(reader); };
    // Braces evaluate their items from left to right, so the reads follow the order of the file.
    // Function arguments would not promise that.
    return {next(), {{next(), next(), next()}, next(), next(), next()}};
}

bool IsInRange(const Keyframe& key) {
    const auto [lowest, highest] =
        std::minmax({key.sample.angle1, key.sample.angle2, key.sample.angle3});
    return std::abs(key.time) <= maxKeyTime && lowest >= minTrackAngle && highest <= maxTrackAngle;
}

int PathTimeOf(const Keyframe& key) {
    return key.time * pathTimePerKeyTime;
}

// Needs a span above 0 and an elapsed time within it. From 100 to 200, 5 into a span of 20, it
// gives (100 * 15 + 200 * 5) / 20 = 125.
TrackSample Blend(const TrackSample& from, const TrackSample& to, int elapsed, int span) {
    const auto mix = [=](int a, int b) {
        return Wrap16((a * (span - elapsed) + b * elapsed) / span);
    };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y),
             mix(from.position.z, to.position.z)},
            mix(from.angle1, to.angle1),
            mix(from.angle2, to.angle2),
            mix(from.angle3, to.angle3)};
}

}  // namespace

KeyframeTable LoadKeyframes(Machine& pc) {
    FileRange member = OpenArchiveEntry(pc, thirdArchive, "last2.bin");
    const std::vector<Byte> bytes = ReadNextBytes(member, trackCount * keysPerTrack * keyBytes);
    ByteReader reader{bytes};
    KeyframeTable table;
    for (Track& track : table) {
        for (Keyframe& key : track) {
            // The key is read into a local first, so a half-read or rejected key never reaches the
            // table.
            const Keyframe read = ReadKeyframe(reader);
            // A short file is accepted: the remaining keys keep their default time of -1.
            if (reader.overrun) return table;
            if (!IsInRange(read)) HaltCorruptedArchive(pc, thirdArchive);
            key = read;
        }
    }
    return table;
}

TrackSample InterpolateTrack(const Track& track, int pathTime) {
    // Of keys with equal times, the later in the track counts.
    const Keyframe* prev = nullptr;
    const Keyframe* next = nullptr;
    for (const Keyframe& key : track) {
        // A key exactly at the path time becomes both neighbours. The span is then 0 and its
        // sample is returned unblended.
        if (PathTimeOf(key) <= pathTime && (!prev || key.time >= prev->time)) prev = &key;
        if (PathTimeOf(key) >= pathTime && (!next || key.time <= next->time)) next = &key;
    }
    // Before the earliest key or after the latest, the nearest key holds. The two pointers cannot
    // both be null, as every key passes at least one of the tests.
    if (!prev) return next->sample;
    if (!next) return prev->sample;

    const int span = Wrap16(PathTimeOf(*next) - PathTimeOf(*prev));
    // Keys at 50 and 51 lie at path times 500 and 510: the earlier holds until 509, and 510 finds
    // the later. A gap above 32,767 has wrapped to a negative span and holds the earlier key too.
    if (span <= pathTimePerKeyTime) return prev->sample;
    return Blend(prev->sample, next->sample, pathTime - PathTimeOf(*prev), span);
}

}  // namespace dulm::flight
