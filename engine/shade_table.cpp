/*
 * Tabulates the arctangent light curve in advance, so that shading a vertex needs only a lookup;
 * slot 0 holds index -511.
 */
#include "engine/shade_table.h"

namespace dulm {

ShadeTable BuildShadeTable(const ShadeSettings& settings) {
    ShadeTable table{.unfilled = settings.unfilled};
    for (int index = firstShadeIndex; index <= lastShadeIndex; ++index) {
        const double shade = std::atan(index / 512.0) * settings.spread + settings.middle;
        table.shades[index - firstShadeIndex] = WrapByte(Round(shade));
    }
    return table;
}

}  // namespace dulm
