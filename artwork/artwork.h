// Everything that the audience sees and the programs do not compute: each routine makes one file.
#pragma once

#include "artwork/kit/formats.h"

namespace dulm::art {

// A full-screen picture and the palette that it is drawn for.
struct PictureFiles {
    Blob pcx;
    Blob palette;
};

// captions.cpp
Blob CaptionPictures();

// cavern.cpp
Blob CameraPath();
Blob CavernHeightMap();
Blob CavernPalette();

// stone_wall.cpp
Blob StoneTexture();
Blob HoleTable();

// knot.cpp
Blob Knot();

// morph_shapes.cpp
Blob MorphShape(int number);  // 1 to 6
Blob Hourglass();

// ripple.cpp
Blob Ripple(int phase);  // 0 to 4
Blob WaveEffectPalette();

// landscape.cpp
Blob Glider(int pose);  // 0 to 3
Blob LandscapeHeightMap();
Blob LandscapePalette();

// sculpture.cpp
Blob Sculpture();
Blob GlintPalette();

// title_picture.cpp
PictureFiles TitlePicture();

// light_picture.cpp
PictureFiles LightPicture();

// slideshow.cpp
Blob Box();
Blob Slide(int number);  // 0 to 14
Blob SlidesPalette();

// flight_cast.cpp
Blob Ship();
Blob Gate();
Blob FlightPalette();

// flight_script.cpp
Blob FlightScript();

}  // namespace dulm::art
