// The box and its slides, which tell why it drops away and a flight through the stars follows.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"
#include "artwork/kit/font.h"

namespace dulm::art {
namespace {

// The picture values that select the palette's banks.
enum Ink : Byte { green = 1, red = 2, clear = 3 };

struct Line {
    const char* words;
    Ink ink;
};

constexpr Line story[] = {
    {"THIS BOX", green}, {"HAS JUST", green}, {"ONE WISH", red},  {"TO SEE", green},
    {"THE STARS", red},  {"SO IT", green},    {"SPINS", red},     {"AND SPINS", red},
    {"UNTIL", green},    {"IT IS", green},    {"READY", green},   {"THREE", red},
    {"TWO", red},        {"ONE", red},        {"LET GO!", green},
};

constexpr Vec boxCentre{0, 100, 120};
constexpr Vec boxHalfSize{78, 240, 55};

// The file's faces 32 and 56, with the face after each, carry the pictures.
constexpr int backSideFace = 32;
constexpr int frontSideFace = 56;

// The rounded rim between the two picture sides, as rectangles from back to front.
Mesh BoxRim() {
    constexpr Station profile[] = {{15, -55}, {9, -54}, {3, -47}, {0, -36}, {0, 0},
                                   {0, 36},   {3, 47},  {9, 54},  {15, 55}};  // inset, z
    return Skin(std::size(profile), 4, Ends::open, [&](int ring, double angle) {
        const auto [inset, z] = profile[ring];
        const Vec corner = Around(angle + turn / 8, std::sqrt(2));
        return Vec{corner.x * (boxHalfSize.x - inset), corner.y * (boxHalfSize.y - inset), z};
    });
}

void InsertPictureSide(Mesh& box, int face, int topLeft, int topRight, int bottomRight,
                       int bottomLeft) {
    box.faces.insert(box.faces.begin() + face,
                     {{bottomLeft, topLeft, topRight}, {bottomLeft, topRight, bottomRight}});
}

}  // namespace

Blob Box() {
    Mesh box = Moved(BoxRim(), [](Vec point) { return point + boxCentre; });
    // The corners of each rectangle run (+x, +y), (-x, +y), (-x, -y), (+x, -y).
    const int front = static_cast<int>(box.points.size()) - 4;
    InsertPictureSide(box, backSideFace, 2, 1, 0, 3);
    InsertPictureSide(box, frontSideFace, front + 3, front, front + 1, front + 2);

    // While a side is in view the light comes from its top edge. Leaning its normals that way keeps
    // the words bright.
    std::vector<Vec> normals = SmoothNormals(box);
    for (int corner = 0; corner < 4; ++corner) {
        normals[corner] = Unit(normals[corner] + Vec{-1.6, 0, 0});
        normals[front + corner] = Unit(normals[front + corner] + Vec{1.6, 0, 0});
    }
    return EncodeQob(box, normals);
}

// Only 128 x 39 of its pixels reach the box.
Blob Slide(int number) {
    constexpr int width = 140;
    constexpr int height = 40;
    const Line line = story[number];
    const Lettering words =
        LayOut(line.words,
               {.centre = {64, 19.5}, .height = 24, .maxWidth = 116, .pen = 2.1, .tracking = -0.8});
    const std::vector<Byte> pixels = Raster(width, height, [&](int x, int y) {
        return DistanceFromInk(words, {x + 0.5, y + 0.5}) < 0 ? line.ink : clear;
    });
    return EncodePcx(width, pixels, {{{}, {22, 39, 27}, {42, 5, 4}, {0, 13, 24}}});
}

Blob SlidesPalette() {
    const auto plain = [](double first) {
        return Gradient{{first, {0, 0, 2}},
                        {first + 20, {0, 5, 17}},
                        {first + 48, {0, 13, 24}},
                        {first + 63, {22, 24, 35}}};
    };
    const Gradient background{{0, {0, 0, 10}}, {1, {0, 0, 2}}};
    const Gradient greens{
        {128, {0, 0, 2}}, {160, {4, 19, 17}}, {170, {12, 36, 23}}, {191, {22, 39, 27}}};
    const Gradient reds{{192, {0, 0, 2}}, {216, {12, 0, 12}}, {230, {39, 4, 6}}, {255, {42, 5, 4}}};
    return EncodePalette(PaletteOf({plain(0), plain(64), greens, reds, background}));
}

}  // namespace dulm::art
