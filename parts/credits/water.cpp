/*
 * Draws water as the difference of two wave fields that lie one after the other in a single
 * buffer. Each row adds two windows of the same wave table: one slides with the row's phase, the
 * other is fixed by the row number. DrawWater moves the phases on after use, so the speed of the
 * water follows the number of calls.
 */
#include "parts/credits/water.h"

#include "platform/random.h"
#include "support/dac_color.h"

namespace dulm::credits {
namespace {

// Windows must lie in 0 to lastWindow: from 1000, x 319 reads entry 1319, the last of the table.
void SumWaveRow(Water& water, int windowA, int windowB, int row) {
    const Byte* const a = &water.waveTable[windowA];
    const Byte* const b = &water.waveTable[windowB];
    Byte* const sum = &water.waveBuffer[row * screenWidth];
    for (int x = 0; x < screenWidth; ++x) sum[x] = WrapByte(a[x] + b[x]);
}

// The upper field creeps one way; the lower runs the other way, faster toward the viewer.
int PhaseStep(int row) {
    // Row 100 steps by -3 and row 199 by -5.
    return row < waterRows ? 1 : -(row / 40 + 1);
}

}  // namespace

Water BuildWater() {
    Water water;
    constexpr int half = lastWindow / 2;
    for (int i = 0; i < phaseSteps; ++i) {
        const double angle = pi * i / phaseSteps;
        // Over half a period the sine windows go from 500 up to 1000 and back, and the cosine ones
        // from 1000 down to 0.
        water.waveSineTable[i] = WrapWord(half + Round(half * std::sin(angle)));
        water.waveCosineTable[i] = WrapWord(half + Round(half * std::cos(angle)));
    }
    for (int i = 0; i < std::ssize(water.waveTable); ++i) {
        const auto wave = [i](double halfPeriod) { return std::sin(i / halfPeriod * pi); };
        // Entries stay within 1 to 59, so the sum of two is at most 118 and never wraps.
        water.waveTable[i] = WrapByte(30 + Round(wave(128) * wave(80) * wave(370) * 29));
    }
    Random random;
    for (int row = 0; row < 2 * waterRows; ++row) {
        water.rowPhase[row] = WrapWord(RandomBelow(random, 30) + (199 - row) / 10 * row);
    }
    return water;
}

void DrawWater(Water& water, Vga& vga) {
    for (int row = 0; row < 2 * waterRows; ++row) {
        Word& phase = water.rowPhase[row];
        SumWaveRow(water, water.waveSineTable[phase % phaseSteps],
                   water.waveCosineTable[8 * row % phaseSteps], row);
        // A phase that drops below 0 carries on smoothly, since 65536 is a multiple of 1024: 0 - 5
        // wraps to 65531, which is step 1019.
        phase = WrapWord(phase + PhaseStep(row));
    }
    const Bytes fields = water.waveBuffer;
    SubtractWaves(fields.first(waterBytes), fields.last(waterBytes),
                  VideoMemory(vga).subspan(screenBytes - waterBytes, waterBytes));
}

void SubtractWaves(Bytes upper, Bytes lower, std::span<Byte> difference) {
    constexpr std::size_t groupSize = 4;
    for (std::size_t group = 0; group < difference.size(); group += groupSize) {
        bool borrow = false;
        for (std::size_t i = 0; i < groupSize; ++i) {
            // 5 - 7 stores 254 and takes one more off the next pixel; the borrow of a group's
            // fourth pixel is dropped. The length must be a multiple of four.
            const int value = upper[group + i] - lower[group + i] - borrow;
            difference[group + i] = WrapByte(value);
            borrow = value < 0;
        }
    }
}

void SetWavePalette(Vga& vga, int brightness) {
    // Brightness 63 falls just short of full: a component of 63 comes out as 62.
    const auto set = [&](int entry, int red, int green, int blue) {
        SetDacColor(
            vga, entry,
            MakeDacColor(red * brightness / 64, green * brightness / 64, blue * brightness / 64));
    };
    // Positive differences: deep blue, a blue-grey crest, and yellow sparks on the highest.
    for (int i = 0; i < 64; ++i) set(i, 0, 0, 8 * i / 14);
    for (int i = 0; i < 20; ++i) set(64 + i, i, i, (i + 64) / 2);
    for (int i = 20; i < 64; ++i) set(64 + i, 63, 63, 0);
    // Negative differences count down from the top of the palette: deep blue, then violet.
    for (int i = 0; i < 64; ++i) set(256 - i, 0, 0, 2 * i / 3);
    // These are entries 192 down to 152, ending at red 40, green 20 and blue 52 before the
    // brightness is applied.
    for (int i = 0; i <= 40; ++i) set(192 - i, i, i / 2, (i + 64) / 2);
}

}  // namespace dulm::credits
