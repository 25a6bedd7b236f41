// The porthole's object: a trefoil knot of twisted cord, in two colours.
#include "artwork/artwork.h"

namespace dulm::art {
namespace {

constexpr int rings = 75;
constexpr int sides = 6;
constexpr int twists = 2;

Vec Trefoil(double t) {
    return Around(2 * t, 35 + 17 * std::cos(3 * t), 21 * std::sin(3 * t));
}

// Odd and even faces are drawn in different ramps. Dealing out the faces of one half of the cord
// between those of the other half makes two stripes that wind along it.
std::vector<Triangle> InStripes(const std::vector<Triangle>& faces) {
    std::vector<Triangle> striped;
    for (std::size_t ring = 0; ring < faces.size(); ring += 2 * sides) {
        for (int face = 0; face < sides; ++face) {
            striped.push_back(faces[ring + face]);
            striped.push_back(faces[ring + face + sides]);
        }
    }
    return striped;
}

}  // namespace

Blob Knot() {
    Mesh knot = Skin(rings, sides, Ends::joined, [](int ring, double angle) {
        const double t = turn * ring / rings;
        return AroundCurve(Trefoil, t, {0, 0, 1}, angle + 3 * twists * t, 10);
    });
    knot.faces = InStripes(knot.faces);
    return EncodeQob(knot);
}

}  // namespace dulm::art
