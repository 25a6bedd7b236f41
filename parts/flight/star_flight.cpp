/*
 * Plays the keyframed flight from loading to the white fade. The timer's routine advances the fade
 * and the path time, while the main loop samples the tracks, projects and draws. Both work on one
 * Scene, where pathTickFlag tells the loop that the path time has moved. A slot number is at once
 * an engine object, a record and a track, so the loading order decides which object follows which
 * track.
 */
#include "parts/flight/star_flight.h"

#include <utility>

#include "engine/object_loader.h"
#include "parts/flight/flight_renderer.h"
#include "parts/flight/star_field.h"
#include "stored/flight_palette.h"
#include "support/colour_ramps.h"
#include "support/palette_fade.h"

namespace dulm::flight {
namespace {

constexpr DacColor fadeInColour{0, 0, 10};
// Two ticks for each fade level.
constexpr int fadeTicks = 2 * fullLevel;
constexpr int lastTick = 2270;
// A key time unit is 10 of path time, so it lasts five ticks.
constexpr int pathTimePerTick = 2;

constexpr const char* ship = "ship2.qob";
constexpr const char* ring = "sirk5.qob";
// Moving an entry gives the object another track and another colour ramp. The ships are slots 1, 2
// and 4.
constexpr std::array cast{ship, ship, ring, ship, ring, ring, ring, ring, ring};  // slots 1 to 9
constexpr int objectSize = 300;
constexpr int nudgedSlot = 2;
// Sampled like the other slots but never drawn, as the cast ends at slot 9.
constexpr int cameraSlot = 19;

struct Scene {
    PaletteFade fade;
    Palette flightPalette = ReadPalette(stored::flightPalette);
    int fadeStep = 0;

    PolyRaster raster{.present = wholeScreen};
    bool presentEnabled = false;
    Engine engine{flightBuild};
    StarTable starTable = InitStars();
    KeyframeTable keyframeTable;
    std::array<FlightObjectRecord, trackCount> objectTable;  // slot k follows track k

    int flightTicks = 0;
    int pathTime = pathTimePerTick;
    bool pathTickFlag = false;
};

void LoadFlightScene(Machine& pc, Scene& scene) {
    for (const char* name : cast) {
        LoadObject(pc, scene.engine, name);
        // The object just loaded is the last one, so the count is its slot.
        const int slot = ObjectCount(scene.engine);
        // The byte wraps after four ramps of 64: slot 3 starts at 192, slot 4 at 0 and slot 5 at
        // 64.
        scene.objectTable[slot] = {.size = objectSize, .colourBase = WrapByte(slot * rampEntries)};
    }
    scene.keyframeTable = LoadKeyframes(pc);
}

void FlightTick(Scene& scene, Vga& vga) {
    // Odd steps change nothing, and step 8 sets level 4. Once fadeTicks is reached the palette is
    // left alone.
    if (scene.fadeStep < fadeTicks && ++scene.fadeStep % 2 == 0) {
        CrossFadePalette(vga, scene.fade, scene.flightPalette, allEntries, scene.fadeStep / 2);
    }
    ++scene.flightTicks;
    scene.pathTime += pathTimePerTick;
    scene.pathTickFlag = true;
}

// The nudge lasts only until the tracks are sampled again.
void NudgeShip(Mouse& mouse, Scene& scene) {
    const auto [horizontal, vertical] = ReadMouseMotion(mouse);
    // With the left button held, vertical motion moves the ship along y and horizontal motion is
    // dropped. Otherwise the two move it along x and z.
    const Point16 nudge =
        mouse.leftButtonDown ? Point16{0, vertical, 0} : Point16{horizontal, 0, vertical};
    Point16& position = scene.objectTable[nudgedSlot].pose.position;
    position = position + nudge;
}

void SampleTracks(Scene& scene) {
    // The flag is cleared before the path time is read, so a tick during the sampling would raise
    // it again and not be lost. Without a new tick the poses stay as they are.
    if (!std::exchange(scene.pathTickFlag, false)) return;
    for (int track = 0; track < trackCount; ++track) {
        scene.objectTable[track].pose =
            InterpolateTrack(scene.keyframeTable[track], scene.pathTime);
    }
}

void DrawScene(Scene& scene) {
    const CameraPose flightCameraPose = CameraPoseOf(scene.objectTable[cameraSlot].pose);
    const Matrix3 cameraMatrix = SetupCameraMatrix(scene.engine.angles, flightCameraPose);
    for (int slot = 1; slot <= ObjectCount(scene.engine); ++slot) {
        ProjectObject(scene.objectTable[slot], flightCameraPose, cameraMatrix);
    }
    // The stars go first so that the objects cover them.
    DrawStars(scene.starTable, flightCameraPose, scene.raster);
    RenderObjects(scene.engine, scene.objectTable, cameraMatrix, scene.raster);
}

// The key that ends the flight is left unread.
bool Finished(const Scene& scene, const Keyboard& keyboard, const SyncRecord& sync) {
    const bool quitRequested = KeyAvailable(keyboard) || scene.flightTicks > lastTick;
    return quitRequested || sync.stopFlag;
}

void FadeToWhite(Machine& pc, Scene& scene) {
    SetFadeColor(scene.fade, white);
    // Level fullLevel is the flight's own palette and level 0 the plain fade colour, so counting
    // down ends in white.
    for (int level = fullLevel - 1; level >= 0; --level) {
        CrossFadePalette(pc.vga, scene.fade, scene.flightPalette, allEntries, level);
        WaitVerticalRetrace(pc);
    }
}

}  // namespace

void RunStarFlight(Machine& pc, SyncTimer& timer) {
    Scene scene;
    SetDacColor(pc.vga, 0, fadeInColour);
    SetFadeColor(scene.fade, fadeInColour);
    LoadFlightScene(pc, scene);

    InstallTimer(timer);
    // The routine holds a reference to the scene, so the timer has to be removed before the scene
    // goes out of scope.
    SetTickRoutine(timer, [&] { FlightTick(scene, pc.vga); });
    do {
        // Comes before the sampling, so a nudge shows only in a pass that finds no new tick. Over
        // several such passes the nudges add up.
        NudgeShip(pc.mouse, scene);
        SampleTracks(scene);
        DrawScene(scene);
        // The first pass is neither shown nor cleared, so the first image holds two.
        if (std::exchange(scene.presentEnabled, true)) PresentFrame(scene.raster, pc.vga);
        FinishPass(pc);
    } while (!Finished(scene, pc.keyboard, *timer.syncPtr));
    FadeToWhite(pc, scene);
    RemoveTimer(timer);
}

}  // namespace dulm::flight
