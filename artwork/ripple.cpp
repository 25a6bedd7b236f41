// The rippling form of the wave effect and the waves part: a sea creature with twelve arms. In its
// five phases one swell passes through it, and the arms stretch and sway as it goes by.
#include "artwork/artwork.h"
#include "artwork/kit/colour.h"

namespace dulm::art {

Blob Ripple(int phase) {
    constexpr int phases = 5;
    // Tilted, so that its outline keeps changing as it spins about z.
    const Mesh arms = Moved(Icosahedron(), [](Vec point) { return TurnY(point, 30 * degree); });
    return EncodeQob(Moved(Subdivided(Subdivided(arms)), [&](Vec point) {
        const Vec direction = Unit(point);
        double arm = 0;
        for (const Vec tip : arms.points) arm += Bell(Length(direction - tip), 0.3);
        const double swell = 2.6 * Dot(direction, Unit({1, 0, 1.5})) - turn * phase / phases;
        const double radius = 70 + 6 * std::sin(swell) + arm * (58 + 20 * std::sin(swell));
        return TurnZ(direction * radius, 0.16 * arm * std::cos(swell));
    }));
}

Blob WaveEffectPalette() {
    const Gradient stone{{0, {2, 3, 2}}, {1, {8, 2, 8}}, {2, {14, 4, 14}}, {3, {2, 3, 2}}};
    const Gradient violetToPink{{4, {33, 1, 62}}, {63, {53, 31, 53}}};
    const Gradient fire{
        {63, {53, 31, 53}}, {87, {59, 11, 8}}, {111, {63, 53, 0}}, {127, {63, 63, 63}}};

    // No pixel uses the entries from 128 to 254. Eight stay black, between the skin and the circle.
    const Gradient lightBlueToMagenta{{128, {48, 57, 63}},
                                      {143, {30, 45, 63}},
                                      {159, {0, 0, 63}},
                                      {175, {33, 1, 62}},
                                      {191, {63, 0, 63}}};
    const Gradient skin{{192, {18, 9, 6}}, {210, {50, 33, 25}}, {222, {63, 52, 44}}};
    const Gradient curtain{{255, {63, 63, 63}}};
    Palette palette = PaletteOf({stone, violetToPink, fire, lightBlueToMagenta, skin, curtain});
    AddHueCircle(palette, 231, 24, {0, 16, 31, 47, 63});
    return EncodePalette(palette);
}

}  // namespace dulm::art
