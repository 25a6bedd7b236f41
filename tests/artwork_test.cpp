/*
 * Checks the shipped data for properties that the effects count on, so that changed artwork cannot
 * break them unnoticed. Several tests read a stored file with ReadSourceFile and measure its
 * values directly. The object test goes through the engine's loader instead, and the last test
 * plays two runs and looks at their screens. Where a check has a tolerance, the data may change
 * within it.
 */
#include <gtest/gtest.h>

#include "engine/object_loader.h"
#include "support/byte_reader.h"
#include "support/palette_fade.h"
#include "support/stone_texture.h"
#include "tests/harness.h"

namespace dulm {
namespace {

art::Vec PointOf(const VertexRecord& vertex) {
    return art::Vec{1.0 * vertex.position.x, 1.0 * vertex.position.y, 1.0 * vertex.position.z} *
           (1.0 / unitScale);
}

art::Vec NormalOf(const VertexRecord& vertex) {
    return {1.0 * vertex.normal.nx, 1.0 * vertex.normal.ny, 1.0 * vertex.normal.nz};
}

// Three bytes per entry are taken from the start and the rest is ignored. A file shorter than that
// would break the precondition of first.
Palette StoredPalette(const std::string& path) {
    const Blob stored = ReadSourceFile(path);
    return ReadPalette(Bytes{stored}.first<3 * paletteEntries>());
}

TEST(Artwork, ObjectsAreClosedRightSideOutAndLitFromOutside) {
    for (const char* name :
         {"24.qob",      "o1.qob",      "o2.qob",       "o3.qob",      "o4.qob",
          "o5.qob",      "o6.qob",      "timeglas.qob", "wave000.qob", "wave001.qob",
          "wave002.qob", "wave003.qob", "wave004.qob",  "b1.qob",      "b2.qob",
          "b3.qob",      "b4.qob",      "statbend.qob", "box2.qob",    "ship2.qob",
          "sirk5.qob"}) {
        SCOPED_TRACE(name);
        TestPc pc;
        // The archive holds just the object under test. As it is the first one loaded, its corner
        // numbers start at 0 and can index its own vertices directly.
        pc.files[secondArchive] = art::EncodeArchive({{name, ShippedMember(name)}});
        Engine engine{mainBuild};
        LoadObject(pc, engine, name);
        const auto vertices = engine.objectTable[1].vertices;
        for (const VertexRecord& vertex : vertices) EXPECT_NEAR(Length(NormalOf(vertex)), 126, 1);

        double volume = 0;
        double agreement = 0;
        std::map<std::pair<int, int>, int> edges;  // in a closed skin each is run once either way
        // Entry 0 is left out, since faces are numbered from 1.
        for (const auto& [a, b, c] : std::span{engine.faceTable}.subspan(1)) {
            const art::Vec corner = PointOf(vertices[a]);
            // The length of this vector is twice the face's area. Its product with a corner is six
            // times the signed volume of a tetrahedron at the origin, and over a closed skin that
            // is right side out these add up to a positive sum.
            const art::Vec outward =
                Cross(PointOf(vertices[b]) - corner, PointOf(vertices[c]) - corner);
            volume += Dot(outward, corner);
            agreement += Dot(outward, NormalOf(vertices[a]));
            for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
                // A side run from 3 to 8 adds one and a side run from 8 to 3 takes one off, both
                // under the key (3, 8), so a side without its counterpart leaves a count other
                // than 0.
                edges[std::minmax(from, to)] += from < to ? 1 : -1;
            }
        }
        EXPECT_GT(volume, 0);
        EXPECT_GT(agreement, 0);
        EXPECT_TRUE(std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; }));
    }
}

TEST(Artwork, StoredValuesStayInTheRangesThatTheProgramsRelyOn) {
    const std::tuple<const char*, int, int> cases[] = {
        // file, header bytes, largest value
        {"support/data/stone_texture.bin", 0, 2},
        {"parts/credits/data/caption_pictures.bin", 0, 15},
        {"parts/cavern/data/cavern_height_map.bin", 4, 63},
        {"parts/landscape/data/landscape_height_map.bin", 0, 127},
        {"parts/porthole/data/hole_table.bin", 0, 160},
    };
    for (const auto& [path, header, largest] : cases) {
        const Blob block = ReadSourceFile(path);
        EXPECT_EQ(*std::max_element(block.begin() + header, block.end()), largest) << path;
    }
}

TEST(Artwork, TheGlintsRampsAreStraightWithinThreeLevels) {
    const Palette palette = StoredPalette("parts/glint/data/glint_palette.bin");
    const DacColor hues[] = {{46, 24, 46}, {35, 35, 46}, {39, 21, 43}, {41, 16, 32}};
    for (int bank = 0; bank < 4; ++bank) {
        for (int step = 1; step <= 47; ++step) {
            for (const auto component : {&DacColor::red, &DacColor::green, &DacColor::blue}) {
                // The ramp is black at step 1 and reaches the full hue at step 47. In between, red
                // in bank 0 should be near 46 * 23 / 46 = 23 at step 24.
                EXPECT_NEAR(palette[64 * bank + step].*component,
                            hues[bank].*component * (step - 1) / 46.0,
                            step == 1 || step == 47 ? 0 : 3)
                    << bank << ", " << step;
            }
        }
    }
}

TEST(Artwork, TheLandscapePalettesKeepTheirUnseenRamps) {
    const Palette landscape = StoredPalette("parts/landscape/data/landscape_palette.bin");
    const std::pair<int, DacColor> entries[] = {
        {129, {17, 14, 28}}, {133, {28, 14, 24}}, {151, {14, 17, 28}}, {164, {28, 28, 20}},
        {177, {4, 0, 16}},   {184, {16, 0, 0}},   {191, {4, 16, 0}},   {192, black},
    };
    for (const auto& [entry, colour] : entries) EXPECT_EQ(landscape[entry], colour) << entry;

    const Palette wave = StoredPalette("parts/landscape/data/wave_effect_palette.bin");
    EXPECT_EQ(std::ranges::count(wave, black), 8);
}

TEST(Artwork, TheStoneIsLightAtTwoEdgesAndDarkInThreeBands) {
    struct Case {
        Extent area;
        int value;
        double percent;  // give or take 1
    };
    // Value 0 covers 21 percent of the whole, but only 13 along the left and top edges and 28 in
    // the three bands.
    const Case cases[] = {
        {{0, 319, 0, 199}, 0, 21},   {{0, 319, 0, 199}, 1, 42},  {{0, 31, 0, 199}, 0, 13},
        {{0, 319, 0, 19}, 0, 13},    {{0, 319, 80, 119}, 0, 28}, {{64, 127, 0, 199}, 0, 28},
        {{192, 255, 0, 199}, 0, 28},
    };
    for (const auto& [area, value, percent] : cases) {
        double found = 0;
        for (int y = area.top; y <= area.bottom; ++y) {
            for (const int pixel : PixelRow(stoneTexture, y, area.left, area.right)) {
                found += pixel == value;
            }
        }
        const int pixels = (area.right - area.left + 1) * (area.bottom - area.top + 1);
        EXPECT_NEAR(100 * found / pixels, percent, 1) << area;
    }
}

TEST(Artwork, TheHoleOpensOnSchedule) {
    const Blob table = ReadSourceFile("parts/porthole/data/hole_table.bin");
    // Each size has 100 borders, one byte a row, and 160 stands for a row that is still shut.
    const auto borders = [&](int size) { return Bytes{table}.subspan(100 * size, 100); };
    EXPECT_EQ(std::ranges::min(borders(3)), 160);
    EXPECT_NEAR(std::ranges::min(borders(4)), 150, 2);
    EXPECT_LE(std::ranges::max(borders(141)), 40);
    for (int size = 4; size < 94; ++size) {
        // About 9 rows are open at size 4 and about 98 at size 93, one more with each size.
        const Int64 openRows = 100 - std::ranges::count(borders(size), 160);
        EXPECT_LE(std::abs(openRows - (size + 5)), 3) << size;
    }
    for (int size = 94; size <= 200; ++size) {
        // From size 94 on no row is shut. The last border is 0 from size 127 on, and all of them
        // are from 167 on.
        EXPECT_LT(std::ranges::max(borders(size)), size < 167 ? 160 : 1) << size;
        EXPECT_LT(borders(size).back(), size < 127 ? 160 : 1) << size;
    }
}

TEST(Artwork, TheCameraPathTakesSmallSteps) {
    const Blob path = ReadSourceFile("parts/cavern/data/camera_path.bin");
    ByteReader reader{path};
    std::array<int, 2> previous{46'656, 35'113};
    for (int entry = 0; entry < 3503; ++entry) {
        for (int& coordinate : previous) {
            const int next = ReadWord(reader);
            // Wrap16 lets the path cross the end of the 16-bit range: from 65,530 to 5 is a step
            // of 11. The first entry must equal the starting point exactly.
            ASSERT_LE(std::abs(Wrap16(next - coordinate)), entry == 0 ? 0 : 225) << entry;
            coordinate = next;
        }
    }
    EXPECT_EQ(std::ranges::max(reader.rest), 0);
}

TEST(Artwork, NeitherTheCavernNorTheFlightIsEverEmpty) {
    struct Case {
        const char* command;
        int firstPicture;
    };
    for (const Case& run : {Case{"cavern --refreshes 2800", 1}, {"flight --key 0:27", 3}}) {
        TestPc pc;
        Play(pc, run.command, [&](const Vga& vga) {
            if (pc.clock.refreshes < run.firstPicture || pc.clock.refreshes % 5 != 0) return;
            std::array<int, paletteEntries> counts{};
            for (int pixel = 0; pixel < screenBytes; ++pixel) ++counts[vga.memory[pixel]];
            // A screen counts as empty when a single colour fills 97 percent of it or more.
            EXPECT_LT(std::ranges::max(counts), screenBytes * 0.97)
                << run.command << ", picture " << pc.clock.refreshes;
        });
    }
}

}  // namespace
}  // namespace dulm
