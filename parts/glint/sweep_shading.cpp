#include "parts/glint/sweep_shading.h"

#include "engine/renderer.h"
#include "platform/random.h"
#include "support/colour_ramps.h"

namespace dulm::glint {
namespace {

constexpr int lastSparkle = -960;
constexpr int sparkleLevel = 200;
constexpr int rampReach = 320;
constexpr int rampLevel = 126;

constexpr Point16 glintCentre{100, 100, 0};
constexpr Point32 glintLightPoint = WidenPoint({127, 0, 0});

void TransformObject(Engine& engine, int index, const Sweep& sweep) {
    const ObjectRecord& object = engine.objectTable[index];
    const Matrix3 matrix = BuildObjectMatrix(engine.angles, object);
    const Point16 lightVector =
        RotateVertex(glintLightPoint, BuildLightMatrix(engine.angles, object));
    const auto project = [&](const VertexRecord& vertex) {
        const Point16 place = RotateVertex(vertex.position, matrix) + object.position + glintCentre;
        const Byte litShade =
            LookUpShade(engine.shadeTable, LightTerm(lightVector, vertex.normal) / 32);
        return ProjectedVertex{place, ShadeVertexSweep(sweep, place, litShade)};
    };
    std::ranges::transform(object.vertices, ProjectedVerticesOf(engine, index).begin(), project);
}

// Ramps 1 to 3. A sparkle can push a shade over the end of its ramp, into the next one.
int RampByThirdCorner(int /*faceIndex*/, const Face& face, int vertexColour) {
    return vertexColour + (face.corner3 % 3 + 1) * rampEntries;
}

}  // namespace

GlintPattern BuildGlintPattern() {
    GlintPattern pattern{};
    Random random;
    for (int index = -patternReach; index <= lastSparkle; ++index) {
        if (RandomBelow(random, 30) == 15) pattern[patternReach + index] = sparkleLevel;
    }
    for (int step = 0; step < rampReach; ++step) {
        const Byte level = WrapByte(step * rampLevel / rampReach);
        pattern[patternReach - rampReach + 1 + step] = level;
        pattern[patternReach + rampReach - step] = level;
    }
    return pattern;
}

int SamplePattern(const GlintPattern& pattern, int index) {
    return std::abs(index) > patternReach ? 0 : pattern[patternReach + index];
}

Byte ShadeVertexSweep(const Sweep& sweep, Point16 place, int litShade) {
    const int slide = sweep.sweepPosition;
    const Int16 byColumn = Wrap16(place.x + (sweep.sweepMode == SweepMode::plus ? slide : -slide));
    const Int16 byRow = Wrap16(6 * place.y + place.z / 4 - 610 + slide);
    const int glint =
        SamplePattern(sweep.glintPattern, byColumn) + SamplePattern(sweep.glintPattern, byRow);
    return WrapByte(litShade * sweep.glintBrightness / 64 * glint / 256);
}

void RenderObjects(Engine& engine, const Sweep& sweep, PolyRaster& raster) {
    ResetFaceTree(engine.tree);
    for (int index = 1; index <= ObjectCount(engine); ++index) {
        if (engine.objectTable[index].scale <= 0) continue;
        TransformObject(engine, index, sweep);
        InsertFrontFaces(engine, index);
    }
    DrawSortedFaces(engine, raster, RampByThirdCorner);
}

}  // namespace dulm::glint
