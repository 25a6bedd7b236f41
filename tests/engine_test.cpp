/*
 * Checks the 3D engine stage by stage: tables and matrices, the transform, the sorting tree, the
 * object loader, the blending of shapes and the finished frame. LoadBlob wraps a made-up object in
 * an archive and loads it, and AddTriangle uses that to place one face in screen coordinates for
 * RenderObjects. An engine takes its limits and rules from the build it is created with, so the
 * choice of build matters in each test. Rounding and 16-bit overflow are part of the expected
 * results.
 */
#include <gtest/gtest.h>

#include "engine/morph_ring.h"
#include "engine/object_loader.h"
#include "engine/renderer.h"
#include "engine/transform.h"
#include "tests/harness.h"

namespace dulm {
namespace {

// Index i of the angle tables stands for i + 1 degrees, so 359 is a full turn, with sine 0 and
// cosine 256.
constexpr int unturned = 359;

void LoadBlob(TestPc& pc, Engine& engine, const Blob& object) {
    // With 99 bytes behind the object, a read past its end would find data instead of the end of
    // the file.
    pc.files[engine.settings.archive] = art::EncodeArchive({{"x.qob", object}, {"next", Blob(99)}});
    LoadObject(pc, engine, "x.qob");
}

// A face of three screen points at one depth, as an object of its own.
ObjectRecord& AddTriangle(Engine& engine, std::vector<art::Vec> corners, Byte colourBase = 0) {
    TestPc pc;
    LoadBlob(pc, engine, MakeObject({std::move(corners), {{0, 1, 2}}}));
    ObjectRecord& object = engine.objectTable.back();
    object.angleX = object.angleY = object.angleZ = unturned;
    object.scale = unitScale;
    object.colourBase = colourBase;
    // This cancels the screen centre at (160, 100), so that the corners given are pixel positions.
    object.position = {-160, -100, 0};
    return object;
}

TEST(Tables, HoldTheirTellingEntries) {
    const AngleTables angles = BuildSinCosTables(360, 8);
    for (const auto& [index, sin, cos] : {std::array{359, 0, 256},
                                          {0, -4, 256},
                                          {1, -9, 256},
                                          {269, 256, 0},
                                          {179, 0, -256},
                                          {89, -256, 0}}) {
        EXPECT_EQ(angles.sinTable[index], sin) << index;
        EXPECT_EQ(angles.cosTable[index], cos) << index;
    }
    EXPECT_EQ(RotatePoint2D({0, 100}, 256, 0, 8), (Point2D{-100, 0}));
    // 100 * -4 / 256 is about -1.56 and is rounded down to -2.
    EXPECT_EQ(RotatePoint2D({100, 0}, -4, 256, 8), (Point2D{100, -2}));

    const auto shades = [](const EngineSettings& build) {
        std::vector<int> found;
        // Indices from -511 to 512 lie inside the table, and the others give the build's value for
        // outside, 0 or 255. At 512 the main build has arctan(1) * 31 + 32, which is 56.
        for (const int index : {-5000, -512, -511, 0, 512, 513}) {
            found.push_back(LookUpShade(BuildShadeTable(build.shades), index));
        }
        return found;
    };
    EXPECT_EQ(shades(mainBuild), (std::vector{0, 0, 8, 32, 56, 0}));
    EXPECT_EQ(shades(waveBuild), (std::vector{0, 0, 15, 64, 113, 0}));
    EXPECT_EQ(shades(flightBuild), (std::vector{255, 255, 8, 32, 56, 255}));
}

TEST(Matrix, TurnsAboutZThenXThenYAndRoundsEveryTerm) {
    const AngleTables angles = BuildSinCosTables(360, 8);
    EXPECT_EQ(BuildRotationMatrix(angles, 359, 359, 359, 512), Scaling(512));
    EXPECT_EQ(BuildRotationMatrix(angles, 0, 0, 0, 256),
              (Matrix3{{{256, -4, 4}, {4, 256, -4}, {-4, 4, 256}}}));
    EXPECT_EQ(BuildRotationMatrix(angles, 269, 269, 269, 256),
              (Matrix3{{{256, 0, 0}, {0, 0, 256}, {0, -256, 0}}}));
    EXPECT_EQ(BuildRotationMatrix(angles, 359, 269, 359, 256),
              (Matrix3{{{0, 0, -256}, {0, 256, 0}, {256, 0, 0}}}));
    // Each 255 / 256 is rounded down to 0 by itself. Adding the two first would give 510 / 256 and
    // so 1.
    EXPECT_EQ(MultiplyMatrix({{{255, 255, 0}, {-1, 0, 0}}}, {{{1}, {1}}}), (Matrix3{{{0}, {-1}}}));
}

TEST(Transform, PlacesRoundsDownAndLights) {
    const VertexRecord source[] = {{{2560, -5120, 1280}, {0, 90, 89}}, {{-1, 0, 0}, {}}};
    ProjectedVertex target[2];
    // 2560 comes out as 10 and lands at 170, while -1 is rounded down by a whole pixel to 159.
    // Colours wrap at 256, so 56 + 240 = 296 becomes 40.
    TransformVertices(source, target, {Scaling(256), screenCentre, {0, 22, 22}, 240},
                      BuildShadeTable(narrowShades));
    EXPECT_EQ(target[0].position, (Point16{170, 80, 5}));
    EXPECT_EQ(target[0].colour, 40);  // 56 + 240
    EXPECT_EQ(target[1].position, (Point16{159, 100, 0}));
    EXPECT_EQ(target[1].colour, 16);
}

TEST(FaceTree, WalksFromFarToNearWithTheFirstOfEqualsLast) {
    FaceTree tree = AllocFaceTree(mainBuild.maxFaceIndex);
    const std::function<int(int)> keyRules[] = {
        [](int face) { return face; },  // a chain, as long as the face table
        [](int face) { return -face; },
        [](int) { return 7; },
        [](int face) { return face * face % 97 - 50; },
        [](int face) { return face % 5 * recentKeys - face % 3; },  // keys that share a hint
    };
    for (const auto& keyOf : keyRules) {
        ResetFaceTree(tree);
        EXPECT_TRUE(WalkFaceTree(tree).empty());
        std::vector<Word> expected;
        for (Word face = 1; face <= mainBuild.maxFaceIndex; ++face) {
            InsertFaceNode(tree, face, Wrap16(keyOf(face)));
            expected.insert(expected.begin(), face);
        }
        // The list is newest first, so the stable sort leaves the earliest of equal keys last, as
        // the tree must. It compares the keys unwrapped, which agrees with the tree only while the
        // rules stay within 16 bits.
        std::ranges::stable_sort(expected, {}, keyOf);
        EXPECT_TRUE(std::ranges::equal(WalkFaceTree(tree), expected, {}, &FaceNode::face));
    }
}

TEST(ObjectLoader, NumbersFacesAndVerticesOnFromThePreviousObject) {
    TestPc pc;
    Engine engine{boxBuild};
    LoadBlob(pc, engine, MakeObject(8, 10));
    Blob longer = MakeObject({{{-3, 105, 120}, {}, {}}, {{2, 0, 1}}});
    longer.resize(longer.size() + 5);
    LoadBlob(pc, engine, longer);
    // The first object took faces 1 to 10 and vertices 0 to 7. The second therefore gets face 11,
    // and its corners (2, 0, 1) move up by 8.
    EXPECT_EQ(engine.objectTable[1].faceEnd, 11);
    EXPECT_EQ(engine.objectTable[2].faceEnd, 12);
    EXPECT_EQ(engine.objectTable[2].vertexEnd, 11);
    EXPECT_EQ(engine.faceTable[11], (Face{10, 8, 9}));
    EXPECT_EQ(engine.objectTable[2].vertices[0], (VertexRecord{{-768, 1280, 0}, {0, 0, 126}}));
}

TEST(ObjectLoader, RefusesWhatIsDamagedOrDoesNotFit) {
    const std::string noRoom = "ERROR:\n  No room for object x.qob!\n";
    const std::string corrupted = "zORVA loader: dulm2.dta corrupted...\n";
    const std::string firstCorrupted = "zORVA loader: dulm.dta corrupted...\n";
    const Blob badCorner = MakeObject({{{}, {}, {}}, {{0, 3, 1}}});
    Blob byteShort = MakeObject(3, 1);
    byteShort.pop_back();
    struct Case {
        const EngineSettings& build;
        Blob object;
        int copies;
        std::string message;
    };
    // The limits are tried from both sides, and the counts add up over all objects loaded. The
    // flight build takes 19 * 50 = 950 faces, but nine objects of 106 make 954 and the ninth is
    // refused, although 19 objects fitted before.
    const Case cases[] = {
        {mainBuild, {}, 1, corrupted},
        {mainBuild, byteShort, 1, corrupted},
        {mainBuild, badCorner, 1, corrupted},
        {glintBuild, byteShort, 1, firstCorrupted},
        {glintBuild, badCorner, 1, firstCorrupted},
        {boxBuild, MakeObject(51, 100), 1, ""},
        {boxBuild, MakeObject(52, 100), 1, noRoom},
        {boxBuild, MakeObject(51, 101), 1, noRoom},
        {portholeBuild, MakeObject(872, 904), 3, ""},
        {portholeBuild, MakeObject(873, 904), 3, noRoom},
        {flightBuild, MakeObject(1, 50), 19, ""},
        {flightBuild, MakeObject(1, 106), 9, noRoom},
        {mainBuild, MakeObject(1, 1), 10, noRoom},
    };
    for (const Case& load : cases) {
        SCOPED_TRACE(&load - cases);
        TestPc pc;
        Engine engine{load.build};
        const int exitCode = RunProgram(pc, [&](Machine&) {
            for (int copy = 0; copy < load.copies; ++copy) LoadBlob(pc, engine, load.object);
        });
        EXPECT_EQ(exitCode, load.message.empty() ? 0 : 1);
        EXPECT_EQ(pc.console.str(), load.message);
    }
}

TEST(ObjectLoader, ReportsAnArchiveThatCannotBeOpenedAgain) {
    TestPc pc;
    // The old opener is captured before it is replaced. The first call still reaches it, and each
    // later one is denied.
    pc.host.openFile = [open = pc.host.openFile, opens = 0](std::string_view name) mutable {
        return ++opens == 1 ? open(name) : File{.error = accessDenied};
    };
    EXPECT_EQ(Play(pc, "glint"), 5);
    EXPECT_EQ(pc.console.str(), "Error opening \"statbend.qob\"\nFile not found?\n");
}

TEST(MorphRing, InBetweensTruncateTowardZeroAtEveryHalving) {
    Machine pc;
    std::vector<VertexBlock> segment(17);
    segment.front() = {vertexBlockMagic, {{}}};
    segment.back() = {vertexBlockMagic, {{{15, -15, 0}, {-15, 0, 0}}}};
    BuildMorphSteps(pc, segment);
    // Step 8 is 15 / 2 = 7, step 4 is 3, step 2 is 1 and step 1 is 0, while step 12 is (7 + 15) /
    // 2 = 11. Each value is one below its step, and the negative side mirrors it only because
    // halves go toward zero.
    for (int step = 1; step < 16; ++step) {
        EXPECT_EQ(segment[step].records.at(0),
                  (VertexRecord{{step - 1, 1 - step, 0}, {Wrap8(1 - step), 0, 0}}));
    }
    EXPECT_EQ(AdvancePhase(964, 3, 96), 967);
    // 967 + 3 = 970 goes back by 960, ten times 96, whereas 967 itself was still kept.
    EXPECT_EQ(AdvancePhase(967, 3, 96), 10);
}

TEST(MorphRing, ShapesThatCannotBeBlendedEndTheProgram) {
    for (const auto& [program, member] : {std::pair{"morph", "o4.qob"},
                                          {"landscape", "wave004.qob"},
                                          {"landscape --key 1:27", "b3.qob"}}) {
        TestPc pc;
        ReplaceMember(pc, member, MakeObject(3, 1));
        EXPECT_EQ(Play(pc, program), 1) << member;
        EXPECT_EQ(pc.console.str(), "ERROR:\n  Can't calculate different objects!\n");
    }
    TestPc pc;
    EXPECT_EQ(
        RunProgram(pc, [&](Machine&) { BlendVertexBlocks(pc, {vertexBlockMagic}, {0x1'1234}); }),
        1);
    EXPECT_EQ(pc.console.str(), "ERROR:\n  Object not a QOB!\n");
}

TEST(Renderer, CullsBy16BitProductsAndByTheBuildsKeyRule) {
    struct Case {
        const EngineSettings& build;
        std::vector<art::Vec> corners;
        bool drawn;
    };
    // The face with sides of 200 turns the right way, but 200 * 200 = 40,000 does not fit a signed
    // 16-bit number and turns negative, which hides it. A corner's depth hides the face from 4096
    // in the main build and at 8192 in the porthole build.
    const Case cases[] = {
        {mainBuild, {{0, 0}, {10, 0}, {0, 10}}, true},
        {mainBuild, {{0, 0}, {0, 10}, {10, 0}}, false},
        {mainBuild, {{0, 0}, {200, 0}, {0, 200}}, false},
        {mainBuild, {{0, 0, 4095}, {10, 0}, {0, 10}}, true},
        {mainBuild, {{0, 0, 4096}, {10, 0}, {0, 10}}, false},
        {portholeBuild, {{0, 0, 4096}, {10, 0}, {0, 10}}, true},
        {portholeBuild, {{0, 0, 8192}, {10, 0}, {0, 10}}, false},
    };
    for (const Case& face : cases) {
        Engine engine{face.build};
        PolyRaster raster;
        AddTriangle(engine, face.corners);
        RenderObjects(engine, raster);
        EXPECT_EQ(raster.backBuffer[PixelOffset(2, 2)] != 0, face.drawn) << &face - cases;
    }
}

TEST(Renderer, SortsAllObjectsTogetherAndForgetsHiddenOnes) {
    constexpr int shade = 50;  // arctan(22 * 126 / 8 / 512) * 31 + 32
    Engine engine{mainBuild};
    PolyRaster raster;
    AddTriangle(engine, {{0, 0, 5}, {10, 0}, {0, 10}}, 64);
    AddTriangle(engine, {{0, 0, 4}, {10, 0}, {0, 10}}, 128);
    RenderObjects(engine, raster);
    // Depth 5 is nearer than 4, so the face that was loaded first is painted last and stays on
    // top.
    EXPECT_EQ(raster.backBuffer[0], 64 + shade);
    // Scale 0 hides an object, and its face from the frame before must not be drawn again.
    engine.objectTable[1].scale = 0;
    RenderObjects(engine, raster);
    EXPECT_EQ(raster.backBuffer[0], 128 + shade);
}

TEST(Renderer, ThePresentRectangleCoversTheLightAndThePreviousFrame) {
    Engine engine{morphBuild};
    PolyRaster raster;
    ObjectRecord& object = AddTriangle(engine, {{5, 10}, {20, 10}, {5, 30}});
    const auto render = [&] {
        RenderObjects(engine, raster);
        return raster.present;
    };
    // The light lands at (-2, 91), and the first frame's previous box is the top left corner.
    EXPECT_EQ(render(), (PresentRectangle{0, 7, 91}));
    // Rows now run from the top of the face at 10 to the light at 91, which makes 81.
    EXPECT_EQ(render(), (PresentRectangle{PixelOffset(0, 10), 7, 81}));
    object.position = {500, 500, 0};
    // The previous face began at row 10 and the new one is cut off at the bottom of the screen, so
    // 200 - 10 = 190 rows are needed.
    EXPECT_EQ(render(), (PresentRectangle{PixelOffset(0, 10), 81, 190}));
    EXPECT_EQ(render(), (PresentRectangle{PixelOffset(0, 91), 81, 109}));
    object.scale = 0;
    // The hidden face adds nothing of its own, but the area of the previous frame still has to be
    // covered.
    EXPECT_EQ(render(), (PresentRectangle{PixelOffset(0, 91), 81, 109}));
}

}  // namespace
}  // namespace dulm
