// The water in the lower half of the credits: the difference of two fields of sliding waves.
#pragma once

#include <array>
#include <vector>

#include "platform/vga.h"

namespace dulm::credits {

constexpr int waterRows = screenHeight / 2;
constexpr int waterBytes = waterRows * screenWidth;
constexpr int phaseSteps = 1024;
constexpr int lastWindow = 1000;  // a window is 320 entries of `waveTable`, named by its first

struct Water {
    std::array<Word, phaseSteps> waveSineTable{};  // windows, over half a period
    std::array<Word, phaseSteps> waveCosineTable{};
    std::array<Byte, lastWindow + screenWidth> waveTable{};
    std::array<Word, 2 * waterRows> rowPhase{};
    std::vector<Byte> waveBuffer = std::vector<Byte>(2 * waterBytes);  // both fields
};

Water BuildWater();

// Draws the surface and moves it on by one step.
void DrawWater(Water& water, Vga& vga);

// Subtracts in groups of four pixels: a borrow lowers the next pixel of its group.
void SubtractWaves(Bytes upper, Bytes lower, std::span<Byte> difference);

// `brightness` is in 64ths.
void SetWavePalette(Vga& vga, int brightness);

}  // namespace dulm::credits
