/*
 * Builds a closed ring of shapes by loading keyframes at even distances and filling the gaps by
 * repeated halving. LoadMorphRing sets both ends of a segment before BuildMorphSteps fills it, and
 * each blend goes through BlendVertexBlocks, which checks the pair first.
 */
#include "engine/morph_ring.h"

#include <algorithm>

#include "engine/object_loader.h"
#include "support/fatal_error.h"

namespace dulm {
namespace {

bool AreBothMarked(const VertexBlock& first, const VertexBlock& second) {
    return first.magic == vertexBlockMagic && second.magic == vertexBlockMagic;
}

// Says why two shapes cannot be blended.
[[noreturn]] void ReportObjectError(Machine& pc, const VertexBlock& first,
                                    const VertexBlock& second) {
    const char* const message =
        AreBothMarked(first, second) ? "Can't calculate different objects!" : "Object not a QOB!";
    HaltWithError(pc, message, exitFailure);
}

// Loaded coordinates are 16-bit pixels times 256, so the sum of two stays well within 32 bits.
// Normals are not brought back to full length: 127 and -127 give 0.
VertexRecord BlendVertices(const VertexRecord& first, const VertexRecord& second) {
    const auto& [p, m] = first;
    const auto& [q, n] = second;
    return {{(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2},
            {Wrap8((m.nx + n.nx) / 2), Wrap8((m.ny + n.ny) / 2), Wrap8((m.nz + n.nz) / 2)}};
}

}  // namespace

VertexBlock BlendVertexBlocks(Machine& pc, const VertexBlock& first, const VertexBlock& second) {
    if (!AreBothMarked(first, second) || first.records.size() != second.records.size()) {
        ReportObjectError(pc, first, second);
    }
    // The copy brings along the magic and the size, so the blend can be blended again.
    VertexBlock blend = first;
    std::ranges::transform(first.records, second.records, blend.records.begin(), BlendVertices);
    return blend;
}

void BuildMorphSteps(Machine& pc, std::span<VertexBlock> segment) {
    if (segment.size() <= 2) return;
    // Of five shapes, number 2 is blended first, then 1 from 0 and 2, and 3 from 2 and 4. Both
    // halves include the middle, so it has to be ready before either call.
    const std::size_t middle = segment.size() / 2;
    segment[middle] = BlendVertexBlocks(pc, segment.front(), segment.back());
    BuildMorphSteps(pc, segment.first(middle + 1));
    BuildMorphSteps(pc, segment.subspan(middle));
}

MorphRing LoadMorphRing(Machine& pc, Engine& engine, std::initializer_list<const char*> keyframes,
                        int stepsPerKeyframe) {
    const std::span names{keyframes};
    // Three keyframes of eight steps make 25 shapes: the keyframes at 0, 8 and 16, and the first
    // one again at 24.
    MorphRing ring(names.size() * stepsPerKeyframe + 1);
    LoadObject(pc, engine, names.front());
    ring.front() = engine.vertexBlocks.back();
    for (std::size_t key = 0; key < names.size(); ++key) {
        // Neighbouring segments share a shape, so the front of this one is already filled.
        const auto segment = std::span{ring}.subspan(key * stepsPerKeyframe, stepsPerKeyframe + 1);
        segment.back() = LoadVertexBlock(pc, engine.settings, names[(key + 1) % names.size()]);
        BuildMorphSteps(pc, segment);
    }
    return ring;
}

}  // namespace dulm
