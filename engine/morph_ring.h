// Morphing. Every in-between of a ring of keyframe shapes is blended once, at set-up, so that a
// frame changes an object's shape just by pointing it at other vertices.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/engine.h"

namespace dulm {

// The last shape is the first one again.
using MorphRing = std::vector<VertexBlock>;

// The average of two shapes, truncated toward zero. Shapes that do not match end the program.
VertexBlock BlendVertexBlocks(Machine& pc, const VertexBlock& first, const VertexBlock& second);

// Fills a segment between its two ends by halving it again and again.
void BuildMorphSteps(Machine& pc, std::span<VertexBlock> segment);

// Loads the first keyframe as a new object and returns the ring through all of them.
// `stepsPerKeyframe` is a power of two.
MorphRing LoadMorphRing(Machine& pc, Engine& engine, std::initializer_list<const char*> keyframes,
                        int stepsPerKeyframe);

// A phase is a place in the ring, in tenths of a shape; the shapes count from 1.
constexpr int phasePerShape = 10;
constexpr int firstPhase = phasePerShape;

constexpr int AdvancePhase(int phase, int step, int lastShape) {
    return (phase + step) / phasePerShape > lastShape ? firstPhase : phase + step;
}

inline std::span<const VertexRecord> ShapeOf(const MorphRing& ring, int shapeIndex) {
    return ring[shapeIndex - 1].records;
}

}  // namespace dulm
