// The stone wall with its hole. It takes the place of PresentFrame in the porthole part.
//
// The hole's shape is stored: for each size from 0 to 200, the width of the stone at either side
// of the upper 100 rows. The lower rows mirror them.
#pragma once

#include "support/poly_raster.h"

namespace dulm::porthole {

// Clears the screen from the back buffer, which must still be empty, and sets the stone's colours.
// Returns the picture of the wall.
Bytes InitFramePicture(const PolyRaster& raster, Vga& vga);

// Shows the back buffer inside the hole and the wall around it, then starts the next frame.
// `size` is about the hole's radius in rows, at most 200; below 4 the hole is closed.
void DrawHoleFrame(Bytes framePicture, PolyRaster& raster, int size, Vga& vga);

}  // namespace dulm::porthole
