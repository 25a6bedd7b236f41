/*
 * Tests the flight from its single steps up to whole runs. Keyframe sampling, the camera, the star
 * field and the texture mapper are called directly with small values whose results can be worked
 * out by hand. Other tests change archive members in a machine first and then play a command line,
 * judging it by exit code, console text, pixels or refresh count. Each played run has a machine of
 * its own, so a replaced member does not reach the next case.
 */
#include <gtest/gtest.h>

#include "engine/object_loader.h"
#include "parts/flight/flight_renderer.h"
#include "parts/flight/star_field.h"
#include "parts/flight/texture_mapper.h"
#include "support/vga_base.h"
#include "tests/harness.h"

namespace dulm::flight {
namespace {

constexpr int fadeRefreshes = 64;

Keyframe KeyAt(int time, int x) {
    return {Wrap16(time), {MakePoint(x, 0, 0)}};
}

// Path time counts tenths of a key's time: between x = 0 at 0 and x = 100 at 10, path time 50 is
// halfway and gives 50. The first cases store the later key first, so a track need not be sorted.
// Keys one unit apart do not glide: path time 8 still holds 5, and 10 jumps to 90.
TEST(Keyframes, SamplesGlideCutAndHold) {
    Track late;
    late.fill(KeyAt(5, 77));
    struct Case {
        Track track;
        int pathTime;
        int x;
    };
    const Case cases[] = {
        {{KeyAt(10, 100), KeyAt(0, 0)}, 2, 2},
        {{KeyAt(10, 100), KeyAt(0, 0)}, 50, 50},
        {{KeyAt(10, 100), KeyAt(0, 0)}, 500, 100},
        {{KeyAt(0, 0), KeyAt(3, -10)}, 10, -3},  // toward zero
        {{KeyAt(0, 5), KeyAt(1, 90)}, 8, 5},     // a cut
        {{KeyAt(0, 5), KeyAt(1, 90)}, 10, 90},
        {{KeyAt(0, 1), KeyAt(0, 2)}, 2, 2},  // the later of equals
        {{KeyAt(9, 100)}, 40, 50},           // from an absent key, at -1
        {late, 2, 77},                       // no previous key
        {{}, 2, 0},                          // no next key
    };
    for (const Case& sample : cases) {
        EXPECT_EQ(InterpolateTrack(sample.track, sample.pathTime).position.x, sample.x)
            << &sample - cases;
    }
}

TEST(Keyframes, AShortFileGivesOnlyItsWholeKeys) {
    TestPc pc;
    Blob file = art::EncodeScript({{{{3, {1, 2, 3}, {4, 5, 6}}}}});
    // A key takes 14 bytes, so 27 bytes hold one whole key and 13 bytes of the next, which must
    // not fill a slot in part.
    file.resize(2 * 14 - 1);
    ReplaceMember(pc, "last2.bin", file);
    const Track track = LoadKeyframes(pc)[0];
    EXPECT_EQ(track[0].time, 3);
    EXPECT_EQ(track[0].sample, (TrackSample{{1, 2, 3}, 4, 5, 6}));
    EXPECT_EQ(track[1].time, -1);
    EXPECT_EQ(track[1].sample, TrackSample{});
}

TEST(Keyframes, TimesAndAnglesOutOfRangeAreRefused) {
    const std::pair<art::ScriptKey, bool> cases[] = {
        {{3200, {}, {-10'230, 22'537, 0}}, true},
        {{-3200}, true},
        {{3201}, false},
        {{-3201}, false},
        {{0, {}, {-10'231, 0, 0}}, false},
        {{0, {}, {0, 22'538, 0}}, false},
        {{0, {}, {0, 0, 22'538}}, false},
    };
    for (const auto& [key, accepted] : cases) {
        TestPc pc;
        art::Script script;
        script[19] = {key};
        ReplaceMember(pc, "last2.bin", art::EncodeScript(script));
        EXPECT_EQ(Play(pc, "flight --key 0:27 --refreshes 5"), accepted ? 0 : 1);
        EXPECT_EQ(pc.console.str(), accepted ? "" : "zORVA loader: dulm3.dta corrupted...\n");
    }
}

TEST(Camera, AnglesAndMatrices) {
    // A full turn is 1023 steps. The results fit adding 10 * 1023 in 16 bits and taking the
    // remainder by 1023: 22'537 becomes 32'767 and leaves 31, but 22'538 overflows to -32'768 and
    // leaves -32. The script's upper angle limit lies between these two.
    for (const auto& [angle, wrapped] :
         {std::pair{-1, 1022}, {1023, 0}, {-10'230, 0}, {22'537, 31}, {22'538, -32}}) {
        EXPECT_EQ(WrapAngle(angle), wrapped);
    }
    const CameraPose pose = CameraPoseOf({{}, 1, 2, 3});
    EXPECT_EQ((std::array{pose.angleA, pose.angleB, pose.angleC}), (std::array{1, 3, 2}));

    const Engine engine{flightBuild};
    constexpr int quarterTurn = 766;
    // 256 stands for 1. Angle 0 still leaves entries of 2 beside the diagonal, whereas noTurn, in
    // the next check, skips its rotation and gives 0 there.
    EXPECT_EQ(SetupCameraMatrix(engine.angles, {}),
              (Matrix3{{{256, -2, 2}, {2, 256, -2}, {-2, 2, 256}}}));
    EXPECT_EQ(flight::BuildRotationMatrix(engine.angles, 0, 0, noTurn, 256),
              (Matrix3{{{256, 0, 2}, {0, 256, -2}, {-2, 2, 256}}}));
    // About y, x goes to -z; about x, -z then goes to y.
    EXPECT_EQ(
        RotateVertex(WidenPoint({9, 0, 0}), flight::BuildRotationMatrix(engine.angles, quarterTurn,
                                                                        quarterTurn, noTurn, 256)),
        (Point16{0, 9, 0}));
}

TEST(Camera, ProjectsCentresAndSizes) {
    struct Case {
        Point16 position;
        Point16 view;
        int projectedSize;
    };
    // The camera's 10 comes off each coordinate first. In the first case x is then 100 at depth
    // 512, so it lands at 100 * 256 / 512 = 50, with size 300 * 256 / 512 = 150. At depth 100
    // nothing is projected: x stays 50 and the size is 0.
    const Case cases[] = {
        {{110, -30, -502}, {50, -20, -512}, 150},
        {{60, 10, -91}, {128, 0, -101}, 760},
        {{60, 10, -90}, {50, 0, -100}, 0},
        {{10, 10, -32'758}, {0, 0, -32'768}, -2},
    };
    for (const auto& [position, view, projectedSize] : cases) {
        FlightObjectRecord object{.pose = {position}, .size = 300, .projectedSize = 1};
        ProjectObject(object, {{10, 10, 10}}, Scaling(256));
        EXPECT_EQ(object.view, view);
        EXPECT_EQ(object.projectedSize, projectedSize);
    }
}

TEST(FlightBuild, DrawsOnlyFacesInFrontOfTheCamera) {
    // These depths fit a test on the mean of the three corners: 599 / 3 = 199 leaves a face at
    // -200 still in front, at -1, and 600 / 3 = 200 brings it to 0, where it is dropped.
    for (const auto& [cornerDepth, extent] :
         {std::pair{599.0, Extent{165, 175, 93, 102}}, {600, {}}}) {
        TestPc pc;
        ReplaceMember(pc, "ship2.qob",
                      MakeObject({{{0, 0, cornerDepth}, {10, 0}, {0, 10}}, {{0, 1, 2}}}));
        Engine engine{flightBuild};
        LoadObject(pc, engine, "ship2.qob");
        // The first loaded object has number 1, so slot 0 stays empty. The view's 5 and -7 count
        // from the screen centre (160, 100), so the extent starts at (165, 93).
        const FlightObjectRecord slots[] = {
            {}, {{}, 300, 0, {5, -7, -200}, 256, noTurn, noTurn, noTurn}};
        PolyRaster raster;
        RenderObjects(engine, slots, Scaling(256), raster);
        EXPECT_EQ(ExtentOf(raster.backBuffer), extent);
    }
}

TEST(StarField, IsAlwaysTheSameSkyAndScrollsWithTheCamera) {
    const StarTable stars = InitStars();
    EXPECT_EQ((std::vector{stars[0], stars[1], stars[300]}),
              (std::vector<Star>{{0, 32}, {880, 207}, {342, 436}}));
    PolyRaster raster;
    DrawStars(stars, {}, raster);
    EXPECT_EQ(backBufferBytes - std::ranges::count(raster.backBuffer, 0), 22);
    DrawStars(stars, {.angleA = 870, .angleB = 1022}, raster);
    // Star 1 is (880, 207), row before column. Its row becomes 880 - 870 = 10, and 1022 is one
    // step short of a full turn, so its column becomes 206.
    EXPECT_EQ(raster.backBuffer[PixelOffset(206, 10)], 33);
}

// Every texel holds its own u, or its own v, plus 1.
TextureBlock CoordinateTexture(bool holdsV) {
    TextureBlock texture(textureBytes);
    for (int texel = 0; texel < textureBytes; ++texel) {
        // Adding 1 keeps texel 0 apart from untouched pixels, which are 0. For u, the byte wrap
        // alone removes the row, as a row has 256 texels.
        texture[texel] = WrapByte(1 + (holdsV ? texel / 256 : texel));
    }
    return texture;
}

BackBuffer Mapped(Point2D a, Point2D b, Point2D c, int uOffset, CornerSet corners,
                  bool holdsV = false) {
    Vga vga;
    TextureMapper mapper = InitTextureMapper(vga);
    DrawTexturedTriangle(mapper, a, b, c, uOffset, corners, CoordinateTexture(holdsV));
    return mapper.textureBuffer.backBuffer;
}

TEST(TextureMapper, StepsAndTexels) {
    Vga vga;
    // A step is the difference times 256 over length - 1, cut to a whole number: 38 * 256 / 39 =
    // 249. A difference of 64 counts as -64. Length 1 would divide by zero, so its step is simply
    // 1.
    const SpanStepTable steps = InitTextureMapper(vga).spanSteps;
    for (const auto& [length, difference, step] : {std::array{1, 9, 1},
                                                   {0, 1, -256},
                                                   {2, 64, -16'384},
                                                   {40, 38, 249},
                                                   {128, 63, 126},
                                                   {250, 64, -65}}) {
        EXPECT_EQ(Wrap16(steps[length][difference]), step) << length;
    }
    Blob texels(7);
    // A colour c becomes (c + 1) * 64 in one byte, so 3 wraps to 0. The exception is 15, which
    // gives 192 instead of wrapping.
    ConvertPictureRow(Blob{0, 1, 2, 3, 15, 19, 255}, texels);
    EXPECT_EQ(texels, (Blob{64, 128, 192, 0, 192, 0, 0}));
}

TEST(TextureMapper, SpansStartWithTheirOddFractions) {
    // Three rows, so two steps. The last row is five pixels from texel (64, 38) to (127, 38): 15.75
    // texels a pixel, starting from the fraction 64/256.
    const auto lowerLeft = [](bool holdsV) {
        return Mapped({10, 13}, {10, 10}, {16, 13}, 64, CornerSet::lowerLeft, holdsV);
    };
    EXPECT_EQ(PixelRow(lowerLeft(false), 10, 10, 11), (std::vector{65, 0}));
    EXPECT_EQ(PixelRow(lowerLeft(false), 12, 10, 15), (std::vector{65, 81, 96, 112, 128, 0}));
    EXPECT_EQ(PixelRow(lowerLeft(true), 11, 10, 13), (std::vector{20, 20, 20, 0}));

    // Two rows down, the left edge is at v = 38 and the right edge at 9 1/2. Five pixels fall by
    // 29 / 4 each, and start from the right edge's half: 38.5, 31.25, 24, 16.75, 9.5.
    const BackBuffer falling = Mapped({10, 13}, {10, 10}, {28, 19}, 0, CornerSet::lowerLeft, true);
    EXPECT_EQ(PixelRow(falling, 12, 10, 15), (std::vector{39, 32, 25, 17, 10, 0}));

    // A flat top begins with one pixel, a row early.
    const BackBuffer flatTop = Mapped({16, 13}, {16, 10}, {10, 10}, 0, CornerSet::upperRight);
    EXPECT_EQ(PixelRow(flatTop, 9, 15, 17), (std::vector{0, 64, 0}));
}

TEST(TextureMapper, StaysOnTheScreen) {
    const auto extent = [](Point2D a, Point2D b, Point2D c) {
        return ExtentOf(Mapped(a, b, c, 0, CornerSet::lowerLeft));
    };
    EXPECT_EQ(extent({10, 20}, {10, -1}, {30, 20}), Extent{});
    EXPECT_EQ(extent({10, 210}, {10, 190}, {30, 210}), (Extent{10, 19, 190, 199}));
    EXPECT_EQ(extent({-5, 30}, {-5, 10}, {15, 30}), (Extent{0, 14, 15, 29}));
    EXPECT_EQ(extent({310, 30}, {310, 10}, {330, 30}), (Extent{310, 319, 10, 29}));
    EXPECT_EQ(extent({10, 0}, {20, 0}, {10, 10}).top, 0);
    // Each row is 10 pixels longer than the one above: row 34 has 241, and row 35 would need 251.
    EXPECT_EQ(extent({0, 40}, {0, 10}, {300, 40}),
              (Extent{0, 240, 10, 34}));  // longer spans are left out

    Vga vga;
    TextureMapper mapper = InitTextureMapper(vga);
    DrawTexturedTriangle(mapper, {0, 40}, {0, 0}, {40, 40}, 0, CornerSet::lowerLeft,
                         TextureBlock(256, 1));
    EXPECT_EQ(ExtentOf(mapper.textureBuffer.backBuffer).bottom, 1);  // a texture of one row
}

Blob PlainSlide(Byte value, int width = slideWidth, int height = slideHeight) {
    return art::EncodePcx(width, Blob(width * height, value), {});
}

TEST(BoxSlides, EachHalfTurnBringsTheNextSlideUntilTheyRunOut) {
    TestPc pc;
    for (int slide = 0; slide < 15; ++slide) {
        // Slide colours 0, 1 and 2 reach the screen as 64, 128 and 192, so dividing by 64 gives 1,
        // 2 and 3, and 0 means no picture.
        ReplaceMember(pc, 'g' + std::to_string(slide) + ".pcc", PlainSlide(WrapByte(slide % 3)));
    }
    std::string banks;  // at the centre, each time a side faces the viewer squarely
    Play(pc, "flight --refreshes 1030", [&](const Vga& vga) {
        // The number of digits found so far sets the next tick to look at. After tick 1400 the
        // probe moves down one row a tick, so the last look, at tick 1440, is at row 140.
        const int tick = 90 * static_cast<int>(banks.size());
        if (pc.clock.refreshes == RefreshOfTick(tick) + 1) {
            banks +=
                std::to_string(vga.memory[PixelOffset(150, 100 + std::max(tick - 1400, 0))] / 64);
        }
    });
    EXPECT_EQ(banks, "01231231231231230");
}

TEST(BoxSlides, AnUnusableSlideIsNamed) {
    for (const Blob& slide :
         {Blob(200), PlainSlide(1, 139), PlainSlide(1, 140, 41), PlainSlide(1, 40, 140)}) {
        TestPc pc;
        ReplaceMember(pc, "g7.pcc", slide);
        EXPECT_EQ(Play(pc, "flight"), 1);
        EXPECT_EQ(pc.console.str(), "ERROR:\n  Slide g7.pcc is not a 140x40 picture!\n");
    }
}

TEST(BoxSlides, ABoxMayEndInTheMiddleOfAPictureSide) {
    TestPc pc;
    Blob box = ShippedMember("box2.qob");
    box[39] = 56;  // its last face
    ReplaceMember(pc, "box2.qob", box);
    EXPECT_EQ(Play(pc, "flight --refreshes 200"), 0);
}

TEST(Flight, TheMouseNudgesAShipUntilTheTracksAreSampled) {
    // The box reads no mouse, so the motion waits for the first pass, which the first image holds.
    const auto shipsAt = [](int picture, const std::string& mouse) {
        TestPc pc;
        ReplaceMember(pc, "last2.bin", {});
        Play(pc, "flight --key 0:27 --mouse " + mouse + " --refreshes " + std::to_string(picture));
        return ExtentOf(pc.vga.memory, [](Byte pixel) { return pixel >= 128; });
    };
    // With no keys the sampled position is zero, so only the mouse can bring a ship into view. By
    // picture 4 the samples have overwritten its nudge.
    EXPECT_GT(shipsAt(3, "0:200,-600,0").left, 190);
    EXPECT_EQ(shipsAt(4, "0:200,-600,0"), Extent{});
    EXPECT_EQ(shipsAt(3, "0:200,-600,1"),
              Extent{});  // it moves up instead, and stays behind the camera
}

TEST(Flight, Ends) {
    const int flight = RefreshOfTick(2271) + fadeRefreshes;
    // RefreshOfTick rounds up, so the parts are rounded separately where the flight counts its
    // ticks anew, and 1 + 2271 is rounded once where one count runs through. The space at refresh
    // 5 shortens neither part.
    EXPECT_EQ(LengthOf("flight --key 5:32"), RefreshOfTick(1600) + flight);
    EXPECT_EQ(LengthOf("flight --driver 9:0"), RefreshOfTick(1 + 2271) + fadeRefreshes);
    EXPECT_EQ(LengthOf("flight --driver 0:0 --stop 4"), 4 + 1 + fadeRefreshes);

    TestPc pc;
    EXPECT_EQ(Play(pc, "flight --key 0:27 --key 100:32"), 0);
    EXPECT_EQ(pc.clock.refreshes, 100 + fadeRefreshes);
    EXPECT_TRUE(KeyAvailable(pc.keyboard));
    EXPECT_EQ(std::ranges::count(pc.vga.dac, white), paletteEntries);
}

TEST(Flight, AloneTheStarFlightTakesCtrlBreakForAnyKey) {
    TestPc pc;
    const int exitCode = Play(pc, "flight --key 0:27", [&](const Vga&) {
        // The sink runs during playback, so it can set the flag at an exact refresh.
        if (pc.clock.refreshes == 10) pc.keyboard.breakPressed = true;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(pc.clock.refreshes, 10 + fadeRefreshes);
}

}  // namespace
}  // namespace dulm::flight
