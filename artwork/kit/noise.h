// Repeatable noise: a pure function of the place and a seed.
#pragma once

namespace dulm::art {

// 0 to 1, unrelated from one lattice point to the next.
double Hash(int x, int y, int seed);

// The lattice repeats after so many cells.
struct Period {
    int x = 1 << 20;
    int y = 1 << 20;
};

// Smooth, about -1 to 1, with features one unit across.
double Noise(double x, double y, int seed, Period period = {});

// Layers of noise, each half as wide and half as strong as the one before.
double RoughNoise(double x, double y, int layers, int seed, Period period = {});

}  // namespace dulm::art
