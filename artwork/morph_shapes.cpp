// The morph part's objects. Its six shapes are one globe of points, pulled six ways, so that every
// point has a natural partner in the next shape.
#include "artwork/artwork.h"

namespace dulm::art {
namespace {

constexpr int rings = 21;
constexpr int sides = 32;

// A point of the globe.
struct Place {
    double longitude = 0;
    double width = 0;   // of the unit globe, at this latitude
    double height = 0;  // 1 to -1
};

// Power 2 is a ball. Higher powers fill out a cube, and lower ones shrink to six spikes.
Vec PowerBall(Place place, double power, double radius) {
    const Vec direction = Around(place.longitude, place.width, place.height);
    const auto raised = [power](double part) { return std::pow(std::abs(part), power); };
    const double norm =
        std::pow(raised(direction.x) + raised(direction.y) + raised(direction.z), 1 / power);
    return direction * (radius / norm);
}

Vec StarFruit(Place place) {
    const double radius = place.width * (155 + 115 * std::cos(4 * place.longitude));
    return Around(place.longitude + 1.2 * place.height, radius, 300 * place.height);
}

Vec RingedPlanet(Place place) {
    const double ring = Bell(place.height, 0.22);
    return Around(place.longitude, 145 * place.width + 155 * ring,
                  150 * place.height * (1 - Bell(place.height, 0.5)) + 20 * place.height);
}

Vec Corkscrew(Place place) {
    const double z = 290 * std::asin(place.height) / (pi / 2);
    return Around(z / 52, 115 * place.width, z) +
           Around(place.longitude, 100 * std::sqrt(std::abs(place.width)));
}

Vec Blossom(Place place) {
    const double reach = place.width * (215 + 80 * std::cos(8 * place.longitude) * place.width);
    return Around(place.longitude, reach, 60 * place.height + reach * reach / 500 - 70);
}

Vec Cube(Place place) {
    return PowerBall(place, 14, 180);
}

Vec Star(Place place) {
    return PowerBall(place, 0.58, 330);
}

// Built along z, like the glass.
Mesh HourglassFrame() {
    const Mesh plate = Lathe({{0, 0}, {80, 0}, {86, 9}, {76, 18}, {0, 18}}, 12);
    const Mesh pillar =
        Lathe({{0, 18}, {6, 22}, {4, 95}, {10, 125}, {4, 155}, {6, 228}, {0, 232}}, 4);
    Mesh frame = plate;
    Append(frame, Moved(plate, [](Vec point) { return Vec{point.x, point.y, 250 - point.z}; }));
    for (int third = 0; third < 3; ++third) {
        Append(frame,
               Moved(pillar, [=](Vec point) { return point + Around(turn * third / 3, 72); }));
    }
    return frame;
}

}  // namespace

Blob MorphShape(int number) {
    constexpr std::array shapes{StarFruit, RingedPlanet, Corkscrew, Blossom, Cube, Star};
    return EncodeQob(Skin(rings, sides, Ends::pointed, [&](int ring, double longitude) {
        const double latitude = pi * ring / (rings - 1);
        const Vec point = shapes[number - 1]({longitude, std::sin(latitude), std::cos(latitude)});
        return TurnY(point, 36 * degree);  // upright, the program would only show it from the side
    }));
}

Blob Hourglass() {
    Mesh hourglass = Lathe({{0, 18},
                            {46, 20},
                            {57, 48},
                            {48, 80},
                            {22, 108},
                            {7, 125},
                            {22, 142},
                            {48, 170},
                            {57, 202},
                            {46, 230},
                            {0, 232}},
                           12);
    Append(hourglass, HourglassFrame());
    return EncodeQob(Moved(hourglass, [](Vec point) { return TurnX(point, turn / 4); }));
}

}  // namespace dulm::art
