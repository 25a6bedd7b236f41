/*
 * Shows a morphing object that fades in, holds, shrinks and then swings wider until it is stopped,
 * and turns the screen into the landscape's opening. The tick routine steps through that schedule,
 * and the frame loop turns the counters into palette levels and a pose. After the loop,
 * DropCurtain covers the upper rows and FadeToHorizon whitens the rest, in that order, because the
 * second recolours only what the curtain left uncovered.
 */
#include "parts/landscape/wave_effect.h"

#include "engine/morph_ring.h"
#include "engine/renderer.h"
#include "platform/console.h"
#include "stored/wave_effect_palette.h"
#include "support/palette_fade.h"
#include "support/stone_texture.h"

namespace dulm::landscape {
namespace {

constexpr DacColor fadeInColour{6, 0, 9};
constexpr EntryRange objectEntries{3, 255};
constexpr int stepsPerKeyframe = 8;
constexpr int lastShape = 41;
constexpr int phasePerTick = 5;
constexpr int waveAngleZ = 100;
constexpr int keyStep = 10;

// The schedule: fade in, hold, shrink, and swing ever wider.
constexpr int ticksPerFadeLevel = 4;
constexpr int fadeTicks = ticksPerFadeLevel * fullLevel;
constexpr int holdTicks = 301;
constexpr int shrunkScale = 95;
constexpr int lastSwing = 5800;

constexpr int curtainEntry = 255;
// The landscape's ground begins at row 89, so the curtain's lower edge becomes its horizon.
constexpr int curtainLastRow = 88;
constexpr EntryRange movedBackdropEntries{.first = 0, .last = 3, .dacBase = 4};

struct Scene {
    PaletteFade fade;
    Palette waveEffectPalette = ReadPalette(stored::waveEffectPalette);
    PolyRaster raster;
    Engine engine{waveBuild};
    MorphRing waveShapes;

    Word waveTime = 0;
    int wavePhase = firstPhase;
    int waveFadeTicks = 0;
    int waveHoldTicks = 0;
    Int16 waveSwing = 0;
    Word waveScale = 362;  // steered below 0 it hides the object, but counts as large
    int waveAngleX = 270;
    Int16 waveMouseY = 200;
    bool quitRequested = false;
};

// The first frame is drawn before the back buffer has been filled from it.
void LoadWaveBackdrop(Scene& scene, Vga& vga) {
    scene.raster.background = stoneTexture;
    SetStoneColours(vga);
}

void InitWaveMorph(Machine& pc, Scene& scene) {
    scene.waveShapes =
        LoadMorphRing(pc, scene.engine,
                      {"wave000.qob", "wave001.qob", "wave002.qob", "wave003.qob", "wave004.qob"},
                      stepsPerKeyframe);
}

// Each stage starts when the one before has used up its count. From the starting scale, shrinking
// takes 362 - 95 = 267 ticks.
void WaveEffectTick(Scene& scene) {
    ++scene.waveTime;
    scene.waveMouseY = Wrap16(scene.waveMouseY + 1);
    scene.wavePhase = AdvancePhase(scene.wavePhase, phasePerTick, lastShape);
    if (scene.waveFadeTicks < fadeTicks) {
        ++scene.waveFadeTicks;
    } else if (scene.waveHoldTicks < holdTicks) {
        ++scene.waveHoldTicks;
    } else if (scene.waveScale > shrunkScale) {
        --scene.waveScale;
        // The swing grows while shrinking too, so the effect still comes to its end if the keys
        // keep the scale large or wrap it below 0.
        scene.waveSwing = Wrap16(scene.waveSwing + 1);
    } else {
        // Growth speeds up with size: 2 a tick at a swing of 267, and 26 a tick at 5000.
        scene.waveSwing = Wrap16(scene.waveSwing + scene.waveSwing / 200 + 1);
    }
}

void HandleInput(Machine& pc, Scene& scene) {
    scene.waveMouseY = Wrap16(scene.waveMouseY + ReadMouseMotion(pc.mouse).vertical);
    switch (PollWholeKey(pc)) {
        case Key::up: scene.waveScale = WrapWord(scene.waveScale + keyStep); break;
        case Key::down: scene.waveScale = WrapWord(scene.waveScale - keyStep); break;
        case Key::right: scene.waveAngleX = WrapDegrees(scene.waveAngleX + keyStep); break;
        case Key::left: scene.waveAngleX = WrapDegrees(scene.waveAngleX - keyStep); break;
        case Key::escape: scene.quitRequested = true; break;
        default: break;
    }
}

void PoseObject(Scene& scene) {
    const int waveShapeIndex = scene.wavePhase / phasePerShape;
    const int swing = scene.waveSwing / 64;
    const int bounce = scene.waveSwing / 10;
    ObjectRecord& object = scene.engine.objectTable[1];
    object.vertices = ShapeOf(scene.waveShapes, waveShapeIndex);
    // The sideways swing is a full sine of about 126 ticks. The bounce uses the absolute value, so
    // y never goes above 70, and each hop lasts about 94 ticks. At a swing of 5800 they reach 90
    // and 580 units.
    object.position = MakePoint(Round(std::sin(scene.waveTime / 20.0) * swing),
                                Round(70 - std::abs(std::sin(scene.waveTime / 30.0) * bounce)), 0);
    object.angleX = scene.waveAngleX;
    // The total gains 1 a tick on top of the mouse, and halving it makes the object turn one
    // degree every two ticks.
    object.angleY = WrapDegrees(scene.waveMouseY / 2 + 90);
    object.angleZ = waveAngleZ;
    object.scale = Wrap16(scene.waveScale);
}

bool Finished(const Scene& scene, const SyncRecord& sync) {
    return scene.quitRequested || scene.waveSwing >= lastSwing || sync.stopFlag;
}

void DropCurtain(Machine& pc) {
    SetDacColor(pc.vga, curtainEntry, white);
    for (int row = 0; row < curtainLastRow;) {
        // The curtain speeds up as it falls: 3, 6, 9, 12, 16, 20 and so on. The added 3 gets it
        // off row 0, and the cap makes it land exactly on row 88, which ends the loop.
        row = std::min(row + row / 10 + 3, curtainLastRow);
        // The count runs to the start of the next row, so the row itself is filled to its end.
        std::ranges::fill(VideoMemory(pc.vga).first(PixelOffset(0, row + 1)), curtainEntry);
        WaitVerticalRetrace(pc);
    }
}

void AddFourToBytes(std::span<Byte> bytes) {
    for (Byte& byte : bytes) byte = WrapByte(byte + 4);
}

// The backdrop below the curtain moves to entries of its own, which can fade to white while entry
// 0 stays dark for the landscape's sky.
void FadeToHorizon(Machine& pc, Scene& scene) {
    // A backdrop pixel of 2 becomes 6, and the fade writes colours 0 to 3 to entries 4 to 7 to
    // match.
    AddFourToBytes(
        VideoMemory(pc.vga).first(screenBytes).subspan(PixelOffset(0, curtainLastRow + 1)));
    SetFadeColor(scene.fade, white);
    for (int level = fullLevel - 1; level >= 0; --level) {
        // The curtain goes the other way, from near white down to (0, 0, 16), a dark blue.
        SetDacColor(pc.vga, curtainEntry, MakeDacColor(level, level, 48 * level / fullLevel + 16));
        CrossFadePalette(pc.vga, scene.fade, scene.waveEffectPalette, movedBackdropEntries, level);
        WaitVerticalRetrace(pc);
    }
}

}  // namespace

void RunWaveEffect(Machine& pc, SyncTimer& timer) {
    // With music running the mode is left alone, so the screen must already be in mode 13h.
    if (!MusicRuns(*timer.syncPtr)) SetVideoMode(pc.vga, VideoMode::mode13h);
    Scene scene;
    LoadWaveBackdrop(scene, pc.vga);
    InitWaveMorph(pc, scene);
    SetFadeColor(scene.fade, fadeInColour);

    InstallTimer(timer);
    SetTickRoutine(timer, [&] { WaveEffectTick(scene); });
    do {
        CrossFadePalette(pc.vga, scene.fade, scene.waveEffectPalette, objectEntries,
                         scene.waveFadeTicks / ticksPerFadeLevel);
        HandleInput(pc, scene);
        PoseObject(scene);
        RenderObjects(scene.engine, scene.raster);
        PresentFrame(scene.raster, pc.vga);
        FinishPass(pc);
    } while (!Finished(scene, *timer.syncPtr));
    DropCurtain(pc);
    FadeToHorizon(pc, scene);
    // The tick routine refers to the local scene, so it must be gone before this function returns.
    RemoveTimer(timer);
}

}  // namespace dulm::landscape
