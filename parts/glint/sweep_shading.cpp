/*
 * Renders the objects under a light that sweeps over them. RenderObjects takes each one through
 * TransformObject, which places its vertices and then shades them by where they landed, and it
 * collects the front faces in one tree before drawing. A final shade is the plain lit shade scaled
 * by the sum of two pattern samples, so the caller moves the light just by changing the Sweep it
 * passes.
 */
#include "parts/glint/sweep_shading.h"

#include "engine/renderer.h"
#include "engine/transform.h"
#include "platform/random.h"
#include "support/colour_ramps.h"

namespace dulm::glint {
namespace {

constexpr int lastSparkle = -960;
constexpr int sparkleLevel = 200;
constexpr int rampReach = 320;
constexpr int rampLevel = 126;

constexpr Point16 glintCentre{100, 100, 0};
constexpr Point32 lightPoint = WidenPoint({127, 0, 0});  // in place of the engine's

// The sample by row and depth is the same in both modes.
Byte ApplyGlint(const Sweep& sweep, Point16 place, int litShade, int sampleByColumn) {
    // The two samples are added, so either one alone can light a vertex. Where two ramp peaks meet
    // the sum is 125 + 125 = 250, and a lit shade of 63 at brightness 63 becomes 63 * 63 / 64 =
    // 62, then 62 * 250 / 256 = 60.
    const Int16 byRow = Wrap16(6 * place.y + place.z / 4 - 610 + sweep.sweepPosition);
    const int glint = sampleByColumn + SamplePattern(sweep.glintPattern, byRow);
    return WrapByte(litShade * sweep.glintBrightness / 64 * glint / 256);
}

// Colours vertices that are already placed. Of their records only the normals are read.
void ShadeVertexRange(std::span<const VertexRecord> normalTable, std::span<ProjectedVertex> placed,
                      Point16 lightVector, const ShadeTable& shadeTable, const Sweep& sweep) {
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const int lightTerm = LightTerm(lightVector, normalTable[index].normal);
        const Byte litShade = LookUpShade(shadeTable, lightTerm / 32);
        auto& [place, shade] = placed[index];
        shade = sweep.sweepMode == SweepMode::plus ? ShadeVertexSweepPlus(sweep, place, litShade)
                                                   : ShadeVertexSweepMinus(sweep, place, litShade);
    }
}

void TransformObject(Engine& engine, int index, const Sweep& sweep) {
    const ObjectRecord& object = engine.objectTable[index];
    const std::span<ProjectedVertex> projected = ProjectedVerticesOf(engine, index);
    RotateVertices(object.vertices, projected, BuildObjectMatrix(engine.angles, object));
    for (ProjectedVertex& vertex : projected) {
        vertex.position = vertex.position + object.position + glintCentre;
    }
    // The light is rotated to suit the object, so the stored normals can be used unrotated.
    const Point16 lightVector = RotateVertex(lightPoint, BuildLightMatrix(engine.angles, object));
    ShadeVertexRange(object.vertices, projected, lightVector, engine.shadeTable, sweep);
}

// Ramps 1 to 3. A sparkle can push a shade over the end of its ramp, into the next one.
int RampByThirdCorner(int /*faceIndex*/, const Face& face, int vertexColour) {
    return vertexColour + (face.corner3 % 3 + 1) * rampEntries;
}

}  // namespace

GlintPattern BuildGlintPattern() {
    GlintPattern pattern{};
    Random random;
    // Each of these 640 places has a 1 in 30 chance, which makes about 21 sparkles.
    for (int index = -patternReach; index <= lastSparkle; ++index) {
        if (RandomBelow(random, 30) == 15) pattern[patternReach + index] = sparkleLevel;
    }
    for (int step = 0; step < rampReach; ++step) {
        const Byte level = WrapByte(step * rampLevel / rampReach);
        // The two slopes meet without overlapping: step 319 writes 319 * 126 / 320 = 125 to index
        // 0 here and to index 1 below.
        pattern[patternReach - rampReach + 1 + step] = level;
        pattern[patternReach + rampReach - step] = level;
    }
    return pattern;
}

int SamplePattern(const GlintPattern& pattern, int index) {
    return std::abs(index) > patternReach ? 0 : pattern[patternReach + index];
}

Byte ShadeVertexSweepPlus(const Sweep& sweep, Point16 place, int litShade) {
    const Int16 byColumn = Wrap16(place.x + sweep.sweepPosition);
    return ApplyGlint(sweep, place, litShade, SamplePattern(sweep.glintPattern, byColumn));
}

Byte ShadeVertexSweepMinus(const Sweep& sweep, Point16 place, int litShade) {
    const Int16 byColumn = Wrap16(place.x - sweep.sweepPosition);
    return ApplyGlint(sweep, place, litShade, SamplePattern(sweep.glintPattern, byColumn));
}

void RenderObjects(Engine& engine, const Sweep& sweep, PolyRaster& raster) {
    // The tree must be empty before the first insertion. Drawing waits until every visible object
    // is in it, so that faces of different objects are sorted against each other.
    ResetFaceTree(engine.tree);
    for (int index = 1; index <= ObjectCount(engine); ++index) {
        if (engine.objectTable[index].scale <= 0) continue;
        TransformObject(engine, index, sweep);
        InsertFrontFaces(engine, index);
    }
    DrawSortedFaces(engine, raster, RampByThirdCorner);
}

}  // namespace dulm::glint
