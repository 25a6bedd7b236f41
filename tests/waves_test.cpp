/*
 * Tests the waves part: the wedges that fly across the picture, and the objects that keys or
 * driver rows call up. Wedges are drawn directly into a raster, while the rest is judged from
 * pictures of whole runs. Colour ranges tell the shapes apart, with the objects above 128, and an
 * empty Extent means that nothing of that range is on screen.
 */
#include <gtest/gtest.h>

#include "parts/waves/wedges.h"
#include "tests/harness.h"

namespace dulm::waves {
namespace {

Extent Objects(int picture, const std::string& options) {
    return ExtentOf(ScreenAt(picture, "waves " + options)->memory,
                    [](Byte pixel) { return pixel > 128; });
}

// The magenta wedge at size 40 ends in row 39, as its lowest corner is in row 40. The last case
// has both wedges off the picture.
TEST(Wedges, GrowDashInAndFlyOut) {
    struct Case {
        Wedges wedges;
        Extent orange;
        Extent magenta;
    };
    // No triangle draws its last row, and the orange tip is colour 0 until its ramp reaches 1.
    const Case cases[] = {
        {{40, false, 0}, {280, 319, 161, 198}, {0, 40, 0, 39}},
        {{30, true, 10}, {230, 259, 130, 158}, {60, 90, 60, 89}},
        {{30, true, 22}, {174, 213, 87, 124}, {106, 146, 114, 153}},
        {{40, true, 45}, {}, {}},
    };
    for (const auto& [wedges, orange, magenta] : cases) {
        PolyRaster raster;
        DrawWedges(wedges, raster);
        EXPECT_EQ(ExtentOf(raster.backBuffer, [](Byte pixel) { return pixel > 0 && pixel < 40; }),
                  orange);
        EXPECT_EQ(
            ExtentOf(raster.backBuffer, [](Byte pixel) { return pixel >= 60 && pixel < 128; }),
            magenta);
    }
}

// Key 49 brings up objects that are gone by tick 302; after key 8 they are still there at tick 370
// and gone by 402. Key 50 wipes the whole picture.
TEST(Waves, KeysRestartTheObjectsAndTheyShrinkAway) {
    EXPECT_EQ(Objects(50, ""), Extent{});
    EXPECT_NE(Objects(RefreshOfTick(280), "--key 0:49"), Extent{});
    EXPECT_EQ(Objects(RefreshOfTick(302), "--key 0:49"), Extent{});
    EXPECT_NE(Objects(RefreshOfTick(370), "--key 0:8"), Extent{});
    EXPECT_EQ(Objects(RefreshOfTick(402), "--key 0:8"), Extent{});
    EXPECT_EQ(ExtentOf(ScreenAt(90, "waves --key 50:50")->memory), Extent{});
}

TEST(Waves, NothingComesBackAfter124Days) {
    TestPc pc;
    const int exitCode = Play(pc, "waves --refreshes 3", [&](const Vga& vga) {
        EXPECT_EQ(ExtentOf(vga.memory, [](Byte pixel) { return pixel > 128; }), Extent{});
        if (pc.clock.refreshes != 1) return;
        // At 11,922 cycles a tick there are about 100 ticks a second, so 1 << 30 of them are some
        // 124 days. Calling the vector directly leaves the clock alone, and the two refreshes that
        // follow must still show no object, however far the tick count has run.
        for (int tick = 0; tick < 1 << 30; ++tick) pc.vectors.tickVector();
    });
    EXPECT_EQ(exitCode, 0);
}

// Event rows are 16 apart, starting at 1. Five gaps of 16 rows at 8 ticks each put the sixth event
// at tick 640. Its objects live for the same 302 ticks as after a key, and no later row starts new
// ones.
TEST(Waves, OnlySomeRowsAreEventsAndTheSixthIsTheLast) {
    for (const int row : {1, 17, 33, 49}) {
        EXPECT_NE(Objects(1, "--driver 0:" + std::to_string(row)), Extent{});
    }
    EXPECT_EQ(Objects(50, "--driver 0:2"), Extent{});

    // The events come 16 rows apart, so the sixth is at tick 640.
    const auto corner = [](int tick) {
        return ScreenAt(RefreshOfTick(tick), "waves --driver 0:1")->memory[0];
    };
    EXPECT_EQ(corner(640), 96);
    EXPECT_EQ(corner(645), 0);
    EXPECT_EQ(Objects(RefreshOfTick(640 + 302), "--driver 0:1"), Extent{});
}

TEST(Waves, FacesAlternateBetweenTwoRampsUntilTold) {
    // The gap, 186 to 197, spans the border between the ramps, 160 to 191 and 192 to 223. The
    // first darkens and the second brightens, so these are the darkest shades, unused until key 51
    // or row 33 changes the shading.
    const auto usesGapBetweenRamps = [](const std::string& options) {
        const auto screen = ScreenAt(60, "waves " + options);
        return ExtentOf(screen->memory, [](Byte pixel) { return pixel > 185 && pixel < 198; }) !=
               Extent{};
    };
    EXPECT_FALSE(usesGapBetweenRamps("--key 0:49"));
    EXPECT_TRUE(usesGapBetweenRamps("--key 0:49 --key 1:51"));
    EXPECT_TRUE(usesGapBetweenRamps("--driver 0:33"));

    const auto screen = ScreenAt(1, "waves");
    const std::pair<int, DacColor> entries[] = {{160, {33, 15, 8}},
                                                {191, {2, 1, 8}},
                                                {192, {5, 0, 4}},
                                                {223, {36, 15, 4}},
                                                {255, {5, 0, 4}}};
    for (const auto& [entry, colour] : entries) EXPECT_EQ(screen->dac[entry], colour) << entry;
}

TEST(Waves, Ends) {
    EXPECT_EQ(LengthOf("waves --key 5:27"), 6);
    EXPECT_EQ(LengthOf("waves --key 5:0,27"), 7);  // a scan code passes for a character
    // Four rows of 8 ticks lead from row 60 to the next position, which ends the part.
    EXPECT_EQ(LengthOf("waves --driver 22:60"), RefreshOfTick(32));
    EXPECT_EQ(LengthOf("waves --driver 24:0 --stop 9"), 9);
}

}  // namespace
}  // namespace dulm::waves
