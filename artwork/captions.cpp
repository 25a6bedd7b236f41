// The six captions of the credits: a large line with a small one above or below it.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"
#include "artwork/kit/font.h"

namespace dulm::art {
namespace {

constexpr int pictureRows = 150;
constexpr int brightest = 15;

struct Caption {
    const char* large;
    const char* small;
    bool smallFirst = false;
    int windowTop = 0;  // the first of the 100 rows that show
};

constexpr Caption captions[] = {
    {"zORVA", "PRESENTS", false, 50},
    {"NO REASON", "A DEMO MADE FOR", true, 50},
    {"CODE", "BY zORVA", false, 50},
    {"MUSIC", "HUM YOUR OWN", false, 50},
    {"GRAPHICS", "PAINTED BY zORVA", false, 0},
    {"OBJECTS", "FOLDED BY zORVA", false, 0},
};

// The window is 120 square units high.
Blob DrawCaption(const Caption& caption) {
    const double largeY = caption.smallFirst ? 78 : 46;
    const double smallY = caption.smallFirst ? 26 : 98;
    const Lettering large =
        LayOut(caption.large,
               {.centre = {160, largeY}, .height = 44, .maxWidth = 288, .pen = 5, .stretch = 1.2});
    const Lettering small =
        LayOut(caption.small,
               {.centre = {160, smallY}, .height = 14, .maxWidth = 288, .pen = 1.7, .tracking = 2});
    return Raster(screenWidth, pictureRows, [&](int x, int row) {
        const Vec point{x + 0.5, (row - caption.windowTop + 0.5) * pixelAspect};
        const double sheen = 1 - 0.35 * Ease(largeY - 4, largeY + 30, point.y);
        return brightest * std::max(sheen * Coverage(DistanceFromInk(large, point)),
                                    Coverage(DistanceFromInk(small, point)));
    });
}

}  // namespace

Blob CaptionPictures() {
    Blob pictures;  // the last caption comes first
    for (const Caption& caption : captions) {
        const Blob picture = DrawCaption(caption);
        pictures.insert(pictures.begin(), picture.begin(), picture.end());
    }
    return pictures;
}

}  // namespace dulm::art
