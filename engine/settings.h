// The engine's eight builds, one for each 3D effect.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/angle_tables.h"
#include "engine/shade_table.h"
#include "support/archive_loader.h"

namespace dulm {

constexpr ShadeSettings narrowShades{.spread = 31, .middle = 32};  // 8 to 56
constexpr ShadeSettings wideShades{.spread = 63, .middle = 64};    // 15 to 113

struct EngineSettings {
    int maxVertices = 2618;
    int maxFaceIndex = 2713;
    int maxObjects = 9;
    bool dropsExcess = false;  // what does not fit is left out instead of refused

    const char* archive = secondArchive;
    std::array<std::string_view, 2> membersOfFirstArchive;  // the exceptions to `archive`
    Point16 origin;  // the file's point that objects turn about

    int angleSteps = degreesPerTurn;
    ShadeSettings shades = narrowShades;

    std::optional<int> backFaceMarker;  // a front face with this depth key is not drawn either
    bool negativeKeysOnly = false;      // faces behind the camera are not drawn
    bool computesPresentRectangle = false;
};

// The landscape effect.
inline constexpr EngineSettings mainBuild{
    .backFaceMarker = 4096,
    .computesPresentRectangle = true,
};

// The wave effect, which opens the landscape part.
inline constexpr EngineSettings waveBuild{
    .maxVertices = 166,
    .maxFaceIndex = 325,
    .membersOfFirstArchive = {"wave001.qob", "wave004.qob"},
    .shades = wideShades,
    .backFaceMarker = 4096,
    .computesPresentRectangle = true,
};

inline constexpr EngineSettings portholeBuild{
    .backFaceMarker = 8192,
    .computesPresentRectangle = true,
};

inline constexpr EngineSettings morphBuild = mainBuild;

inline constexpr EngineSettings flightBuild{
    .maxVertices = 501,
    .maxFaceIndex = 950,
    .maxObjects = 19,
    .angleSteps = 1023,
    .shades = {narrowShades.spread, narrowShades.middle, 255},
    .negativeKeysOnly = true,
};

// The slideshow, which opens the flight part.
inline constexpr EngineSettings boxBuild{
    .maxVertices = 51,
    .maxFaceIndex = 100,
    .origin = {0, 100, 120},
    .backFaceMarker = 8192,
};

inline constexpr EngineSettings glintBuild{
    .maxVertices = 466,
    .maxFaceIndex = 870,
    .dropsExcess = true,
    .archive = firstArchive,
};

inline constexpr EngineSettings wavesBuild{
    .maxVertices = 331,
    .maxFaceIndex = 660,
    .archive = firstArchive,
    .shades = wideShades,
    .backFaceMarker = 8192,
};

}  // namespace dulm
