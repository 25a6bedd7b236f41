/*
 * Flies through a tunnel of spinning triangles, then bursts to white and brings up a picture. The
 * loop moves and draws the particles once a frame, and the tick routine runs the burst purely by
 * changing palette entries, without touching a pixel. The two meet in Scene: the loop sets
 * flashRequested, the tick raises flashLevel, and the loop ends when that is full or on Esc. The
 * picture's fade starts only after flashDone has stopped the tick's palette writes.
 */
#include "parts/landscape/light_effect.h"

#include "engine/angle_tables.h"
#include "platform/console.h"
#include "stored/light_picture_palette.h"
#include "support/archive_loader.h"
#include "support/colour_ramps.h"
#include "support/gouraud.h"
#include "support/palette_fade.h"

namespace dulm::landscape {
namespace {

constexpr int particleCount = 100;
constexpr int tunnelDepth = 1000;
constexpr int depthPerFrame = 10;
constexpr int focalLength = 64;
constexpr int riseFrames = 200;
// The tables are built with this many fraction bits and RotatePoint2D is told the same number, so
// both must change together.
constexpr int lightTableBits = 16;

constexpr int flashPosition = 39;
constexpr int flashPerTick = 4;
constexpr int fullFlash = 100;
constexpr int flashCentreEntry = 65;  // the burst whitens the entries from here on
constexpr int gradientCentreEntry = 66;
constexpr EntryRange triangleEntries{1, rampEntries};
// The burst covers entries 65 to 165. The gradient's outermost ring is 91, entry 157, so the whole
// backdrop has turned white before the burst ends.
constexpr EntryRange gradientEntries{gradientCentreEntry, flashCentreEntry + fullFlash};

struct LightParticle {
    int angle = 0;
    int depth = 0;
};

// Finer than the engine's tables, and backwards like them.
struct LightTables {
    std::vector<Fixed16_16> lightSin;
    std::vector<Fixed16_16> lightCos;
};

LightTables BuildLightTables() {
    auto [sines, cosines] = BuildSinCosTables(degreesPerTurn, lightTableBits);
    return {std::move(sines), std::move(cosines)};
}

Palette BuildFlashPalette() {
    Palette palette{};
    for (int step = 1; step <= rampEntries; ++step) palette[step] = OrangeRamp(step);
    std::fill_n(&palette[flashCentreEntry], 5, white);
    return palette;
}

// The lower half mirrors the upper.
std::vector<Byte> BuildGradient() {
    std::vector<Byte> gradient(screenBytes);
    const std::span gradientHalf = std::span{gradient}.first(screenBytes / 2);
    for (int y = 0; y < screenHeight / 2; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            // The divisors stretch the rings to the shape of the screen, so ring 64 touches the
            // middle of each edge and the corners reach 91.
            const double across = (x - 160) / 159.0;
            const double down = (y - 100) / 100.0;
            const int ring = Round(64 * std::sqrt(across * across + down * down));
            gradientHalf[PixelOffset(x, y)] = WrapByte(gradientCentreEntry + ring);
        }
        // Row 0 is copied to row 199 and row 99 to row 100, so the two halves meet without a gap.
        std::ranges::copy(gradientHalf.subspan(PixelOffset(0, y), screenWidth),
                          &gradient[PixelOffset(0, screenHeight - 1 - y)]);
    }
    return gradient;
}

struct Scene {
    PaletteFade fade;
    Palette flashPalette = BuildFlashPalette();
    std::vector<Byte> lightBackground = BuildGradient();
    PolyRaster raster;

    LightTables tables = BuildLightTables();
    std::array<LightParticle, particleCount> lightParticles;
    int riseCountdown = riseFrames;

    int flashLevel = 0;
    bool flashRequested = false;
    bool flashDone = false;
};

void SetTunnelColours(const Scene& scene, Vga& vga) {
    // The triangles get their full colours and the gradient gets level 0, so its rings are in the
    // picture from the first frame but can't be seen against the black.
    SetDacColor(vga, 0, black);
    ScalePalette(vga, scene.flashPalette, triangleEntries, fullLevel);
    ScalePalette(vga, scene.flashPalette, gradientEntries, 0);
}

void LightFlashTick(Scene& scene, Vga& vga) {
    if (!scene.flashRequested || scene.flashDone) return;
    const int flashPrevLevel = scene.flashLevel;
    // With 4 more a tick, the burst takes 25 ticks. The cap keeps the last entry written at 65 +
    // 100 = 165.
    scene.flashLevel = std::min(scene.flashLevel + flashPerTick, fullFlash);
    // Ring numbers grow outward from the centre, so the white spreads from there. The first tick
    // whitens entries 65 to 69, the next 69 to 73.
    for (int ring = flashPrevLevel; ring <= scene.flashLevel; ++ring) {
        SetDacColor(vga, flashCentreEntry + ring, white);
    }
    // Meanwhile the triangles lose their orange at the same pace: the level falls from full to 0,
    // which is plain white.
    CrossFadePalette(vga, scene.fade, scene.flashPalette, {1, gradientCentreEntry},
                     (fullFlash - scene.flashLevel) * fullLevel / fullFlash);
}

// The tip is turned before the particle's step and the base after it, so the tip trails a degree.
void MoveAndDrawParticle(Scene& scene, LightParticle& particle) {
    const int oldAngle = particle.angle;
    // A particle that passes the viewer starts again at the far end: depth 5 becomes -5, which
    // wraps to 995.
    particle = {WrapDegrees(oldAngle + 1), Modulo(particle.depth - depthPerFrame, tunnelDepth)};

    const auto corner = [&](Point2D point, int angle, int colour) {
        const Point2D turned = RotatePoint2D(point, scene.tables.lightSin[angle],
                                             scene.tables.lightCos[angle], lightTableBits);
        // Depth is never negative after the wrap, so the distance is at least 64 and the divisions
        // below can't be by zero.
        const int distance = particle.depth + focalLength;
        // The whole tunnel starts low and rises into place over 200 frames. In the first frame the
        // offset is 8 * 199 = 1592, which at depth 960 is 1592 * 64 / 1024 = 99 rows.
        const int lowered = turned.y + 8 * scene.riseCountdown;
        return MakeCorner(turned.x * focalLength / distance + screenWidth / 2,
                          lowered * focalLength / distance + screenHeight / 2, colour);
    };
    // Depth stays below 1000, so the colours reach at most 50 and 53 and keep within the
    // triangles' entries.
    DrawGouraudTriangle(scene.raster, corner({0, 140}, oldAngle, 1),
                        corner({30, 160}, particle.angle, particle.depth / 20 + 1),
                        corner({-30, 160}, particle.angle, particle.depth / 23 + 10));
}

void DrawTunnel(Scene& scene) {
    if (scene.riseCountdown > 0) --scene.riseCountdown;
    for (LightParticle& particle : scene.lightParticles) MoveAndDrawParticle(scene, particle);
}

void StartFlashIfDue(Scene& scene, const Keyboard& keyboard, const SyncRecord& sync) {
    // The request is never taken back, so one frame on the cue is enough. This has to run before
    // the loop polls the key, while the key is still waiting.
    if (KeyAvailable(keyboard) || sync.syncPosition == flashPosition) scene.flashRequested = true;
}

// Without a picture, the last frame comes up in the picture's colours.
void ShowLightPicture(Machine& pc, const PaletteFade& fade) {
    const Palette lightPicturePalette = ReadPalette(stored::lightPicturePalette);
    // Every entry turns white before the picture is copied, so the change of pixels can't be seen.
    CrossFadePalette(pc.vga, fade, lightPicturePalette, allEntries, 0);
    if (const auto picture = LoadArchivePicture(pc, secondArchive, "light.pcx")) {
        CopyPictureToScreen(*picture, pc.vga);
    }
    for (int level = 0; level < fullLevel; ++level) {
        CrossFadePalette(pc.vga, fade, lightPicturePalette, allEntries, level);
        WaitVerticalRetrace(pc);
    }
}

}  // namespace

void RunLightEffect(Machine& pc, SyncTimer& timer, Random& random) {
    Scene scene;
    scene.raster.present = wholeScreen;
    scene.raster.background = scene.lightBackground;
    for (LightParticle& particle : scene.lightParticles) {
        particle = {RandomBelow(random, degreesPerTurn), RandomBelow(random, tunnelDepth)};
    }
    SetTunnelColours(scene, pc.vga);
    SetFadeColor(scene.fade, white);

    InstallTimer(timer);
    SetTickRoutine(timer, [&] { LightFlashTick(scene, pc.vga); });
    do {
        DrawTunnel(scene);
        PresentFrame(scene.raster, pc.vga);
        FinishPass(pc);
        StartFlashIfDue(scene, pc.keyboard, *timer.syncPtr);
    } while (PollKeyCode(pc) != Key::escape && scene.flashLevel < fullFlash);
    // The timer still runs during the fade. Without this flag a burst cut short by Esc would go on
    // whitening entries and spoil the picture's colours.
    scene.flashDone = true;
    ShowLightPicture(pc, scene.fade);
    RemoveTimer(timer);
}

}  // namespace dulm::landscape
