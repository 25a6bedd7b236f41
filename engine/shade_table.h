// Lighting: the light term of a vertex, and the arctangent curve that turns it into a shade.
#pragma once

#include <array>

#include "engine/geometry.h"

namespace dulm {

struct ShadeSettings {
    int spread = 0;  // shade = arctan(index / 512) * spread + middle
    int middle = 0;
    Byte unfilled = 0;  // the shade off the curve, where only an overlong normal leads
};

constexpr int firstShadeIndex = -511;
constexpr int lastShadeIndex = 512;

struct ShadeTable {
    std::array<Byte, lastShadeIndex - firstShadeIndex + 1> shades{};
    Byte unfilled = 0;
};

ShadeTable BuildShadeTable(const ShadeSettings& settings);

constexpr Byte LookUpShade(const ShadeTable& table, int index) {
    if (index < firstShadeIndex || index > lastShadeIndex) return table.unfilled;
    return table.shades[index - firstShadeIndex];
}

constexpr Int16 LightTerm(Point16 lightVector, Normal normal) {
    return Wrap16(lightVector.x * normal.nx + lightVector.y * normal.ny +
                  lightVector.z * normal.nz);
}

}  // namespace dulm
