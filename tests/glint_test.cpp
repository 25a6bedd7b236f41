/*
 * Checks the sweep's light pattern and shading by numbers, then the drawing of an object with more
 * vertices and faces than fit, then whole runs. The runs are judged by length, palette and screen
 * bytes, with a second run as the model where the last frame has to stay.
 */
#include <gtest/gtest.h>

#include "engine/object_loader.h"
#include "parts/glint/sweep_shading.h"
#include "support/palette_fade.h"
#include "tests/harness.h"

namespace dulm::glint {
namespace {

constexpr int fadeRefreshes = 64;

TEST(GlintPattern, IsSparklesAGapAndARamp) {
    const GlintPattern pattern = BuildGlintPattern();
    // The ramp peaks at 125 and falls to 0 within 320 steps on either side, so at 160 it is about
    // 125 / 2. Far outside the pattern the level is 0.
    for (const auto& [index, level] : {std::pair{-1600, 0},
                                       {-319, 0},
                                       {-160, 62},
                                       {-1, 125},
                                       {0, 125},
                                       {1, 125},
                                       {160, 63},
                                       {320, 0},
                                       {30'000, 0}}) {
        EXPECT_EQ(SamplePattern(pattern, index), level) << index;
    }
    const Bytes sparkles = Bytes{pattern}.first(640);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(sparkles, 200)), 640 / 30.0, 12);
    EXPECT_EQ(std::ranges::count(Bytes{pattern}.subspan(640, 640), 0), 640);
}

TEST(SweepShading, MultipliesTheLightByBothSamples) {
    Sweep sweep;
    sweep.sweepPosition = -200;
    EXPECT_EQ(ShadeVertexSweepPlus(sweep, {200, 135, 0}, 56), 53);  // 55 * (125 + 125) / 256
    // At y = 0 the second sample is 0, which leaves 55 * 125 / 256 = 26. At x = 600 the first is
    // taken at 600 - 200 = 400, beyond the ramp.
    EXPECT_EQ(ShadeVertexSweepPlus(sweep, {200, 0, 0}, 56), 26);
    EXPECT_EQ(ShadeVertexSweepPlus(sweep, {600, 0, 0}, 56), 0);
    EXPECT_EQ(ShadeVertexSweepMinus(sweep, {-200, 135, 0}, 32), 30);  // 31 * 250 / 256
}

// Vertices 0 to 465 and faces 0 to 869 fit. Face 0 needs vertex 466 and face 870 is one too many.
// Both would reach 50 pixels to the left, so the extent proves that only face 869 was drawn.
TEST(GlintBuild, DropsWhatDoesNotFitAndDrawsTheRestInTheThirdCornersRamp) {
    art::Mesh mesh{std::vector<art::Vec>(470), std::vector<art::Triangle>(880)};
    mesh.points[1] = mesh.points[466] = {10, 0};
    mesh.points[2] = {0, 10};
    mesh.points[3] = {-50, 0};
    mesh.points[4] = {0, -50};
    mesh.faces[0] = {3, 4, 466};
    mesh.faces[869] = {2, 0, 1};
    mesh.faces[870] = {0, 3, 4};
    TestPc pc;
    ReplaceMember(pc, "statbend.qob", MakeObject(mesh));
    Engine engine{glintBuild};
    LoadObject(pc, engine, "statbend.qob");
    ObjectRecord& object = engine.objectTable[1];
    object.angleX = object.angleY = object.angleZ = 359;
    object.scale = unitScale;

    PolyRaster raster;
    RenderObjects(engine, {.sweepPosition = 1000}, raster);
    EXPECT_EQ(ExtentOf(raster.backBuffer), (Extent{100, 110, 100, 109}));
    EXPECT_EQ(raster.backBuffer[PixelOffset(100, 100)], 128);
}

TEST(Glint, Ends) {
    // A 27 after a 0 is an extended key and not Escape, so this run goes on to tick 1301.
    EXPECT_EQ(LengthOf("glint --driver 0:0 --stop 1 --key 2:0,27"),
              RefreshOfTick(1301) + fadeRefreshes);
    EXPECT_EQ(LengthOf("glint --driver 10:54"), RefreshOfTick(8) + fadeRefreshes);
    EXPECT_EQ(LengthOf("glint --key 5:27"), 6 + fadeRefreshes);
}

TEST(Glint, TheTitleFadesInToOneLevelShortOfFull) {
    TestPc pc;
    EXPECT_EQ(Play(pc, "glint --key 0:27"), 0);
    const std::vector<Byte> title = DecodePcx(ShippedMember("statdulm.pcc")).value().pixels;
    EXPECT_TRUE(std::equal(title.begin(), title.end(), pc.vga.memory.begin()));
    const Blob stored = ReadSourceFile("parts/glint/data/end_picture_palette.bin");
    for (int entry = 0; entry < paletteEntries; ++entry) {
        // Ending one level short takes 1 off each stored red, and a stored 0 stays 0.
        ASSERT_EQ(pc.vga.dac[entry].red, std::max(stored[3 * entry] - 1, 0));
    }
}

TEST(Glint, WithoutAUsableTitleTheLastFrameStays) {
    TestPc pc;
    ReplaceMember(pc, "statdulm.pcc", Blob(500));
    EXPECT_EQ(Play(pc, "glint --key 99:27"), 0);
    EXPECT_TRUE(pc.vga.memory == ScreenAt(100, "glint")->memory);
}

}  // namespace
}  // namespace dulm::glint
