// What the cavern's camera sees: strips of samples of the height map, projected and drawn.
#pragma once

#include <array>
#include <vector>

#include "parts/cavern/columns.h"

namespace dulm::cavern {

constexpr int headingSteps = 128;  // to a turn
constexpr int mapRows = 128;
constexpr int mapColumns = 256;

// A step on the map: x across its rows, z along its columns.
struct MapVector {
    int x = 0;
    int z = 0;

    bool operator==(const MapVector&) const = default;
};

// In 256ths of a map cell.
struct CameraPosition {
    Word cameraRow = 0;
    Word cameraCol = 0;
};

// One sample of the view, relative to a camera at heading 0.
struct SamplePoint {
    MapVector offset;
    int sampleScreenX = 0;
};

using Strip = std::vector<SamplePoint>;

using CavernSineTable = std::array<Int32, 2 * headingSteps>;  // two periods, 127 * 256 high

CavernSineTable BuildCavernSineTables();

// From near to far.
std::vector<Strip> BuildStrips();

struct Terrain {
    CavernSineTable sineTable32 = BuildCavernSineTables();
    std::vector<Strip> strips = BuildStrips();
    Columns columns;
};

// The heading swings two full turns either way, and back, in 2000 ticks.
int HeadingAt(int pathIndex);

MapVector RotateByHeading(const CavernSineTable& sineTable32, int heading, MapVector vector);

// Draws the lower half of the screen.
void DrawFloor(Terrain& terrain, CameraPosition camera, int heading, Vga& vga);

// Mirrors the floor about the horizon, four pixels at a time through the latches.
void MirrorIntoCeiling(Vga& vga);

}  // namespace dulm::cavern
