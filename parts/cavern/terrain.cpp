/*
 * Turns a height map into the floor's column runs. Strips of sample points and their screen
 * positions are worked out in advance for heading 0, so a frame only rotates each offset to its
 * map cell and projects the height found there. The ceiling is copied from the finished floor, so
 * DrawFloor has to come first.
 */
#include "parts/cavern/terrain.h"

#include "stored/cavern_height_map.h"

namespace dulm::cavern {
namespace {

constexpr int nearestZ = -18;
constexpr int farthestZ = 50;
constexpr int widestX = 40;
constexpr int eyeHeight = 64;  // one above the highest ground
constexpr int eyeRow = 97;

constexpr int mapHeaderBytes = 4;
constexpr std::span<const Byte, mapRows* mapColumns> cavernHeightMap =
    std::span{stored::cavernHeightMap}.subspan<mapHeaderBytes>();

// Negative for the nearest strips, which lie behind the eye and come to one sample each.
int Distance(int z) {
    // The result is odd for any z, so dividing by it never meets zero: z -9 gives -7 and z -8
    // gives 1.
    return 8 * z + 65;
}

int ScreenX(int x, int z) {
    return x * 512 / Distance(z) + columnCount / 2;
}

// Where a strip begins: the last x that falls off the left edge, or else the widest.
int FindStripStart(int z) {
    int start = -widestX;
    for (int x = -widestX; x <= widestX && ScreenX(x, z) < screenWidth; ++x) {
        if (ScreenX(x, z) < 0) start = x;
    }
    // At z 0, x -11 lands on column -6 and x -10 on column 2, so the strip starts at -11.
    return start;
}

Strip BuildStrip(int z) {
    Strip strip;
    const int stripHalfWidth = FindStripStart(z);  // negative
    for (int x = stripHalfWidth; x <= -stripHalfWidth; ++x) {
        if (x % 2 == 0) continue;
        strip.push_back({{x, z}, ScreenX(x, z)});
        if (ScreenX(x, z) >= screenWidth) break;
    }
    return strip;
}

// The map repeats in both directions.
int HeightAt(int row, int column) {
    // Both sizes are powers of two, so the masks wrap negative indices too: row -1 becomes 127.
    return cavernHeightMap[(row & (mapRows - 1)) * mapColumns + (column & (mapColumns - 1))];
}

// High and near ground is bright; the brightest wraps round to black.
TerrainSample Project(const SamplePoint& point, int height) {
    // At z 0 a height of 32 lies 32 * 128 / 65 = 63 rows below eyeRow, on row 160, with colour 60
    // * 32 / 16 + 1 = 121.
    const int z = point.offset.z;
    return {.x = point.sampleScreenX,
            .y = (eyeHeight - height) * 128 / Distance(z) + eyeRow,
            .colour = (60 - z) * height / 16 + 1};
}

}  // namespace

CavernSineTable BuildCavernSineTables() {
    constexpr int halfTurn = headingSteps / 2;
    std::array<Int8, halfTurn> halfSineTable;
    for (int i = 0; i < halfTurn; ++i) {
        halfSineTable[i] = Wrap8(Round(127 * std::sin(i * pi / halfTurn)));
    }

    std::array<Int8, headingSteps> sineTable8;
    for (int i = 0; i < halfTurn; ++i) {
        sineTable8[i] = halfSineTable[i];
        sineTable8[halfTurn + i] = Wrap8(-halfSineTable[i]);
    }

    CavernSineTable sineTable32;
    for (int i = 0; i < std::ssize(sineTable32); ++i) {
        // The second period spares RotateByHeading a wrap: heading 127 reads up to index 191.
        sineTable32[i] = sineTable8[i % headingSteps] * 256;
    }
    return sineTable32;
}

std::vector<Strip> BuildStrips() {
    std::vector<Strip> strips;
    for (int z = nearestZ; z <= farthestZ; ++z) strips.push_back(BuildStrip(z));
    return strips;
}

int HeadingAt(int pathIndex) {
    // Index 100 gives 256 * sin(18 degrees), or 79; index 500 gives 256, two whole turns, and so
    // 0.
    return Modulo(Round(2 * headingSteps * std::sin(pathIndex / 1000.0 * pi)), headingSteps);
}

// The heading must lie in 0 to 191 to keep both lookups inside the table. The shift rounds down:
// at heading 0, z 50 becomes 49 but -50 stays -50.
MapVector RotateByHeading(const CavernSineTable& sineTable32, int heading, MapVector vector) {
    const Int32 cos = sineTable32[heading + headingSteps / 4];
    const Int32 minusSin = sineTable32[heading + headingSteps / 2];
    return {(vector.x * cos - vector.z * minusSin) >> 15,
            (vector.x * minusSin + vector.z * cos) >> 15};
}

void DrawFloor(Terrain& terrain, CameraPosition camera, int heading, Vga& vga) {
    const int rowBase = Wrap16(camera.cameraRow) / 256;
    const int colBase = Wrap16(camera.cameraCol) / 256;
    for (const Strip& strip : terrain.strips) {
        // Otherwise the first sample would be joined to the far end of the strip before.
        terrain.columns.stripStart = true;
        for (const SamplePoint& point : strip) {
            const MapVector cell = RotateByHeading(terrain.sineTable32, heading, point.offset);
            AddTerrainSample(terrain.columns,
                             Project(point, HeightAt(rowBase + cell.x, colBase + cell.z)));
        }
    }
    // This waits for the last strip, because a run at horizonHeight keeps out whatever is added
    // after it.
    for (int column = 0; column < columnCount; ++column) CapColumn(terrain.columns, column);
    DrawColumns(terrain.columns, vga);
}

void MirrorIntoCeiling(Vga& vga) {
    vga.mapMask = allPlanes;
    vga.writeMode = WriteMode::latches;
    // Row 199 lands on row 1, and row 0 is left as it was.
    for (int distance = 0; distance < horizonHeight; ++distance) {
        for (int x = 0; x < planarRowBytes; ++x) {
            // The read latches one byte from each plane and the write stores those, so its own
            // value 0 goes unused.
            LoadLatches(vga, WrapWord((horizonRow + distance) * planarRowBytes + x));
            WriteVideoByte(vga, WrapWord((horizonRow - distance) * planarRowBytes + x), 0);
        }
    }
    vga.writeMode = WriteMode::processor;
}

}  // namespace dulm::cavern
