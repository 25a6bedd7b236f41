/*
 * Follows the landscape part through its effects: the waves, the flight over the land, and the
 * tunnel with its closing picture. The height field is drawn directly, the rest in whole runs.
 * Keys that end the earlier effects after one frame bring a run quickly to a later one, and the
 * constants below add up the refreshes this takes, so a changed fade length shifts every
 * expectation built on them.
 */
#include <gtest/gtest.h>

#include "parts/landscape/height_field.h"
#include "support/pcx_reader.h"
#include "support/vga_base.h"
#include "tests/harness.h"

namespace dulm::landscape {
namespace {

constexpr int curtainRefreshes = 16;
constexpr int waveClosing = curtainRefreshes + 64;
constexpr int skyFade = 17;
constexpr int pictureFade = 64;

// With these keys the first two effects draw one frame each.
const std::string toLandscape = "landscape --key 0:27 ";
const std::string toTunnel = toLandscape + "--key 1:27 ";
// One frame and the closing make 1 + 16 + 64 = 81 refreshes. The landscape's own frame and its
// fade then put the tunnel's start at 81 + 1 + 17 = 99.
constexpr int beforeLandscape = 1 + waveClosing;
constexpr int beforeTunnel = beforeLandscape + 1 + skyFade;

HeightField LevelField(Byte height) {
    std::array<Byte, mapRows * mapColumns> heights;
    heights.fill(height);
    return PrepareLandscape(heights);
}

PolyRaster Drawn(const HeightField& field, const GroundMotion& motion) {
    PolyRaster raster;
    DrawLandscape(field, motion, raster);
    return raster;
}

TEST(HeightField, LiesInPerspectiveThenRisesAndSinks) {
    const HeightField field = LevelField(127);
    EXPECT_EQ(field.groundGrid[0][0], (Point2D{-1730, 302}));
    EXPECT_EQ(field.groundGrid[31][22], (Point2D{474, 89}));
    EXPECT_EQ(ExtentOf(Drawn(field, {}).backBuffer), (Extent{0, 319, 89, 199}));
    EXPECT_EQ(ExtentOf(Drawn(field, {.landAmplitude = 128}).backBuffer).top, 89 - 25);
    EXPECT_EQ(ExtentOf(Drawn(field, {.landAmplitude = 140, .landSink = 3254}).backBuffer),
              Extent{});
}

TEST(HeightField, TwoSamplesScrollAgainstEachOtherAndWrap) {
    // The grid point (15, 22) lies at (160, 89). Scrolled by 20, it reads these two samples.
    HeightField field = LevelField(0);
    // 4 * 20 + 3 ticks scroll by 20, as the rest is dropped. One sample adds this, at row 15 + 20
    // = 35 and column 22 + 20 = 42. The other subtracts it, at column 2 and row -5, which wraps to
    // 59 of 64. The pixel is 40 + 9 + 1 = 50.
    field.landscapeHeightMap[35 * mapColumns + 42] = 40;
    field.landscapeHeightMap[59 * mapColumns + 2] = 9;
    EXPECT_EQ(Drawn(field, {.scrollTicks = 4 * 20 + 3}).backBuffer[PixelOffset(160, 89)], 50);
}

TEST(WaveEffect, RunsItsScheduleThenDropsTheCurtain) {
    const auto curtain = [](int picture, const std::string& command) {
        return ExtentOf(ScreenAt(picture, command)->memory, [](Byte pixel) { return pixel == 255; })
            .bottom;
    };
    EXPECT_EQ(curtain(RefreshOfTick(1384), "landscape"), -1);
    EXPECT_EQ(curtain(RefreshOfTick(1384) + 1, "landscape"), 3);
    EXPECT_EQ(curtain(9 + 5, "landscape --driver 0:0 --stop 9"), 16);

    const auto horizon = ScreenAt(beforeLandscape, toLandscape);
    // The closed curtain ends at row 88, directly above row 89, where the level ground begins.
    EXPECT_EQ(ExtentOf(horizon->memory, [](Byte pixel) { return pixel == 255; }),
              (Extent{0, 319, 0, 88}));
    EXPECT_EQ(ExtentOf(horizon->memory, [](Byte pixel) { return pixel < 4; }), Extent{});
    EXPECT_EQ(horizon->dac[255], (DacColor{0, 0, 16}));
    EXPECT_EQ(horizon->dac[4], white);
    EXPECT_EQ(horizon->dac[0], (DacColor{2, 3, 2}));
}

TEST(WaveEffect, KeysAndMouseSteerTheForm) {
    const auto form = [](const std::string& input) {
        return ExtentOf(ScreenAt(500, "landscape " + input)->memory,
                        [](Byte pixel) { return pixel > 3; });
    };
    // The leading 0 marks an extended key: 72 is the up arrow, 80 down, 75 left and 77 right. One
    // press left and one right must cancel out exactly.
    EXPECT_LT(form("--key 1:0,72").top, form("").top);
    EXPECT_GT(form("--key 1:0,80").top, form("").top);
    EXPECT_NE(form("--key 1:0,75"), form(""));
    EXPECT_EQ(form("--key 1:0,75 --key 1:0,77"), form(""));
    EXPECT_NE(form("--mouse 1:0,50,0"), form(""));
}

TEST(LandscapeEffect, TheGliderEntersAtTick500AndCanBeSteered) {
    // One ball stands in for all four poses, so a changed extent comes from movement and not from
    // the pose shown. The input at refresh 90 falls after 81, when the landscape is already
    // running.
    const Blob ball =
        MakeObject(art::Moved(art::Icosahedron(), [](art::Vec point) { return point * 90; }));
    const auto glider = [&](int tick, const std::string& input) {
        TestPc pc;
        for (const char* pose : {"b1.qob", "b2.qob", "b3.qob", "b4.qob"})
            ReplaceMember(pc, pose, ball);
        const int picture = beforeLandscape + RefreshOfTick(tick) + 1;
        Play(pc, toLandscape + input + " --refreshes " + std::to_string(picture));
        return ExtentOf(pc.vga.memory, [](Byte pixel) { return pixel >= 192; });
    };
    EXPECT_EQ(glider(498, ""), Extent{});
    const Extent plain = glider(500, "");
    EXPECT_NE(plain, Extent{});
    EXPECT_EQ(glider(500, "--key 90:0,73").top, plain.top - 10);
    EXPECT_EQ(glider(500, "--key 90:0,81").top, plain.top + 10);
    EXPECT_GT(glider(500, "--key 90:0,72").right, plain.right);
    EXPECT_LT(glider(500, "--key 90:0,80").right, plain.right);
    EXPECT_NE(glider(500, "--mouse 90:0,40,0"), plain);
}

TEST(LandscapeEffect, ItsFadesStopShortAndPassThroughTheFirstEntries) {
    const auto faded = ScreenAt(beforeLandscape + 100, toLandscape);
    EXPECT_EQ(faded->dac[1], (DacColor{2, 2, 2}));     // black at level 61
    EXPECT_EQ(faded->dac[255], (DacColor{0, 0, 30}));  // (0, 0, 31) at level 63
    const auto closed = ScreenAt(beforeTunnel, toTunnel);
    EXPECT_EQ((std::vector{closed->dac[0], closed->dac[1], closed->dac[2]}),
              (std::vector<DacColor>{black, {1, 1, 8}, {3, 2, 16}}));
}

TEST(Landscape, Ends) {
    const int alone = beforeLandscape + RefreshOfTick(127 + 1990) + skyFade;
    // Escape comes just as the sky fade begins, so the landscape has run its full 2117 ticks and
    // only the tunnel is cut to one frame.
    EXPECT_EQ(LengthOf(toLandscape + "--key " + std::to_string(alone - skyFade) + ":27"),
              alone + 1 + pictureFade);
    EXPECT_EQ(LengthOf(toTunnel + "--refreshes 1000"), 1000);
    // The space from refresh 90 waits for the tunnel, which starts at 99, and the burst then takes
    // 25 ticks.
    EXPECT_EQ(LengthOf(toTunnel + "--key 90:32"),
              beforeTunnel + RefreshOfTick(1 + 25) + pictureFade);
    // Position 39 comes at tick 512, and the refresh that sees it is just before tick 513.
    EXPECT_EQ(LengthOf("landscape --driver 38:0 --stop 0"), RefreshOfTick(512 + 25) + pictureFade);
}

TEST(LightEffect, TheBurstSpreadsFromTheCentre) {
    const auto screen = ScreenAt(beforeTunnel + RefreshOfTick(1 + 10), toTunnel + "--key 90:32");
    EXPECT_EQ(screen->memory[PixelOffset(160, 99)], 67);
    EXPECT_EQ(screen->memory[PixelOffset(0, 0)], 157);
    // In 10 ticks the white has spread over 40 entries. The centre's 67 is among them and the
    // corner's 157 is not, so the burst grows outward.
    EXPECT_EQ(screen->dac[65 + 40], white);
    EXPECT_EQ(screen->dac[65 + 41], black);
}

TEST(LightEffect, EndsOnItsPictureOrElseOnItsLastFrame) {
    TestPc pc;
    EXPECT_EQ(Play(pc, toTunnel + "--key 2:27"), 0);
    const std::vector<Byte> picture = DecodePcx(ShippedMember("light.pcx")).value().pixels;
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), pc.vga.memory.begin()));
    EXPECT_EQ(pc.vga.dac[255], (DacColor{62, 62, 62}));

    TestPc damaged;
    ReplaceMember(damaged, "light.pcx", {});
    // A picture that cannot be read is no failure: the exit code is 0, and the screen must match a
    // run cut off at refresh 200.
    EXPECT_EQ(Play(damaged, toTunnel + "--key 200:27"), 0);
    EXPECT_TRUE(damaged.vga.memory == ScreenAt(200, toTunnel)->memory);
}

}  // namespace
}  // namespace dulm::landscape
