#include "parts/cavern/columns.h"

#include <algorithm>

namespace dulm::cavern {
namespace {

constexpr Byte evenPlanes = 0b0101;
constexpr Byte oddPlanes = 0b1010;
constexpr int listsPerGroup = 4;  // to eight pixels

void AppendIfHigher(ColumnList& list, Byte colour, int height) {
    if (list.length > 0 && list.runs[list.length - 1].height >= height) return;
    list.runs[list.length++] = {colour, WrapByte(height)};
}

void DrawColumn(const ColumnList& list, int byteColumn, Vga& vga) {
    // Each run is laid over a whole column's length, and the next run covers the excess. Fills of
    // one length are much faster than fills of many.
    std::array<Byte, 2 * columnHeights> colours{};
    int bottom = 0;
    for (const ColumnRun run : std::span{list.runs}.first(list.length)) {
        std::fill_n(&colours[bottom], columnHeights, run.colour);
        bottom = run.height + 1;
    }
    // Height 0 falls on the row below the visible page.
    for (int height = 0; height < columnHeights; ++height) {
        const int offset = (screenHeight - height) * planarRowBytes + byteColumn;
        WriteVideoByte(vga, WrapWord(offset), colours[height]);
    }
}

// Two neighbouring lists go to two neighbouring bytes, in the planes of the map mask.
void DrawColumnPair(const Columns& columns, int list, Vga& vga) {
    DrawColumn(columns.columnLists[list], list / 2, vga);
    DrawColumn(columns.columnLists[list + 1], list / 2 + 1, vga);
}

}  // namespace

void AddTerrainSample(Columns& columns, TerrainSample sample) {
    if (!columns.stripStart) AddTerrainSegment(columns, sample, columns.prevSample);
    columns.stripStart = false;
    columns.prevSample = sample;
}

void AddTerrainSegment(Columns& columns, TerrainSample newer, TerrainSample older) {
    if (older.x < 0 || newer.x > columnCount) return;
    const int newerRow = std::clamp(newer.y, horizonRow, screenHeight);
    const int olderRow = std::clamp(older.y, horizonRow, screenHeight);

    Fixed16_16 rowStep = 0;
    int colourStep = 0;
    if (newer.x != older.x) {
        const int steps = newer.x - older.x + 2;
        rowStep = ToFixed(olderRow - newerRow) / steps;
        colourStep = Wrap16((older.colour - newer.colour) * 256) / steps;
    }

    // Right to left, from one column past the newer sample, so that neighbouring segments overlap.
    Fixed16_16 row = ToFixed(newerRow);
    Colour8_8 colour = WrapWord(newer.colour * 256);
    for (int column = newer.x + 1; column >= std::min(older.x, columnCount - 1); --column) {
        row += rowStep;
        colour = WrapWord(colour + colourStep);
        AppendIfHigher(columns.columnLists[column], HighByte(colour),
                       screenHeight - WholePart(row));
    }
}

void CapColumn(Columns& columns, int column) {
    AppendIfHigher(columns.columnLists[column], 0, horizonHeight);
}

void DrawColumns(Columns& columns, Vga& vga) {
    // Three lists of every four are woven into eight pixels as 0 1 0 1 1 2 1 2, which softens the
    // steps between them. The leftmost group is left out.
    const auto drawPairs = [&](Byte planes, int firstList) {
        vga.mapMask = planes;
        for (int group = listsPerGroup; group < columnCount; group += listsPerGroup) {
            DrawColumnPair(columns, group + firstList, vga);
        }
    };
    drawPairs(evenPlanes, 0);
    drawPairs(oddPlanes, 1);
    for (int column = 0; column < columnCount; ++column) columns.columnLists[column].length = 0;
}

}  // namespace dulm::cavern
