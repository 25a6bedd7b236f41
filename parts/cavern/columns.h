// The cavern's floor as columns of coloured runs.
//
// Terrain samples arrive in strips, from near to far and from left to right. Neighbours are joined
// by segments, and a segment adds a run to a column only where it rises above everything nearer.
// Heights count up from the bottom: height h is screen row 200 - h.
#pragma once

#include <array>

#include "platform/vga.h"

namespace dulm::cavern {

constexpr int horizonHeight = 100;
constexpr int horizonRow = screenHeight - horizonHeight;
constexpr int columnHeights = horizonHeight + 1;
constexpr int columnCount = 160;  // about two pixels each

// A run reaches from just above the previous run up to its own height.
struct ColumnRun {
    Byte colour = 0;
    Byte height = 0;

    bool operator==(const ColumnRun&) const = default;
};

// Its heights strictly increase.
struct ColumnList {
    int length = 0;
    std::array<ColumnRun, columnHeights> runs;
};

struct TerrainSample {
    int x = 0;  // in columns
    int y = 0;  // screen row
    int colour = 0;
};

struct Columns {
    // A segment at the right edge spills into two more lists, which are never drawn.
    std::array<ColumnList, columnCount + 2> columnLists;
    bool stripStart = true;  // the next sample joins nothing
    TerrainSample prevSample;
};

void AddTerrainSample(Columns& columns, TerrainSample sample);
void AddTerrainSegment(Columns& columns, TerrainSample newer, TerrainSample older);

// Fills what is left of a column, up to the horizon, with colour 0.
void CapColumn(Columns& columns, int column);

// Draws the capped lists through the planes, from the bottom up to the horizon, and empties them.
void DrawColumns(Columns& columns, Vga& vga);

}  // namespace dulm::cavern
