// The cavern. The path is flown first, nose forward, and the valleys are then cut along it.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"
#include "artwork/kit/noise.h"

namespace dulm::art {
namespace {

constexpr int mapRows = 128;
constexpr int mapColumns = 256;
constexpr int unitsPerCell = 256;

constexpr int pathEntries = 4000;
constexpr int flownEntries = 3503;  // the rest are (0, 0)
constexpr int places = 1940;        // most are held for two entries
constexpr double speed = 195;       // from one place to the next

// A place has the map's row in x and its column in y. The flight ends where the map repeats (0, 0).
constexpr Vec start{46'656, 35'113};
constexpr Vec finish{32'768, 65'536};

std::vector<Vec> FlyPath() {
    std::vector<Vec> path{start};
    for (int place = 1; place < places; ++place) {
        const double tick = 1.0 * place * flownEntries / places;
        const double heading = 2 * turn * std::sin(tick / 1000 * pi);  // as the program steers
        path.push_back(path.back() + Vec{std::sin(heading), std::cos(heading)} * speed);
    }
    const Vec drift = (finish - path.back()) * (1.0 / places);
    for (int place = 0; place < places; ++place) path[place] = path[place] + drift * place;
    return path;
}

// In cells, across the map's edges too.
double DistanceFromPath(const std::vector<Vec>& path, int row, int column) {
    double nearest = mapRows;
    for (std::size_t place = 0; place < path.size(); place += 4) {
        const Vec cell = path[place] * (1.0 / unitsPerCell);
        nearest = std::min(nearest, Length({std::remainder(cell.x - row, mapRows),
                                            std::remainder(cell.y - column, mapColumns)}));
    }
    return nearest;
}

double Height(const std::vector<Vec>& path, int row, int column) {
    const auto noise = [=](int cells, int layers, int seed) {
        return RoughNoise(1.0 * column / cells, 1.0 * row / cells, layers, seed,
                          {mapColumns / cells, mapRows / cells});
    };
    const double ridges = 66 - 62 * std::abs(noise(32, 2, 3));
    const double ground = Mix(15.0, ridges, Ease(2, 11, DistanceFromPath(path, row, column)));
    return std::clamp(ground + 13 * noise(8, 2, 7), 0.0, 63.0);
}

}  // namespace

Blob CameraPath() {
    const std::vector<Vec> path = FlyPath();
    Blob blob;
    for (int entry = 0; entry < pathEntries; ++entry) {
        const Vec place = entry < flownEntries ? path[entry * places / flownEntries] : Vec{};
        PutWord(blob, Nearest(place.x));
        PutWord(blob, Nearest(place.y));
    }
    return blob;
}

Blob CavernHeightMap() {
    constexpr int lastOwnRow = mapRows - 2;  // the row after it is a copy
    const std::vector<Vec> path = FlyPath();
    Blob header;
    PutWord(header, mapColumns - 1);
    PutWord(header, lastOwnRow);
    Blob map = Raster(mapColumns, mapRows, [&](int column, int row) {
        return Height(path, std::min(row, lastOwnRow), column);
    });
    map.insert(map.begin(), header.begin(), header.end());
    return map;
}

Blob CavernPalette() {
    const Gradient violet{{3, {}}, {40, {6, 3, 14}}, {100, {22, 12, 33}}, {160, {39, 23, 45}}};
    const Gradient glow{{160, {39, 23, 45}}, {176, {48, 26, 48}}, {255, {63, 46, 41}}};
    return EncodePalette(PaletteOf({violet, glow}));
}

}  // namespace dulm::art
