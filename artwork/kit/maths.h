// Real vectors, and the few curves that all the artwork is shaped with.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace dulm::art {

constexpr double turn = 2 * pi;
constexpr double degree = turn / 360;
constexpr double pixelAspect = 1.2;  // a screen pixel's height over its width

// A point, a direction or a colour. In space the axes are the engine's: y points down.
struct Vec {
    double x = 0;
    double y = 0;
    double z = 0;
};

constexpr Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec operator*(Vec a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr Vec operator-(Vec a, Vec b) {
    return a + b * -1;
}
constexpr double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec a) {
    return std::sqrt(Dot(a, a));
}
inline Vec Unit(Vec a) {
    return a * (1 / Length(a));
}

// The point at that angle and distance from the z axis.
inline Vec Around(double angle, double radius, double z = 0) {
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

inline Vec TurnZ(Vec a, double angle) {
    return Around(angle, a.x, a.z) + Around(angle + turn / 4, a.y);
}
inline Vec TurnX(Vec a, double angle) {
    const Vec turned = TurnZ({a.y, a.z}, angle);
    return {a.x, turned.x, turned.y};
}
inline Vec TurnY(Vec a, double angle) {
    const Vec turned = TurnZ({a.z, a.x}, angle);
    return {turned.y, a.y, turned.x};
}

// The turn that an index into the engine's table of degrees stands for.
constexpr double EngineAngle(int index) {
    return (359 - index) * degree;
}

template <typename Value>
constexpr Value Mix(Value from, Value to, double share) {
    return from * (1 - share) + to * share;
}

constexpr double Saturate(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// Eases from 0 at `from` to 1 at `to`, which may lie either way round.
constexpr double Ease(double from, double to, double value) {
    const double t = Saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// 1 at the centre, about a third at `width` from it.
inline double Bell(double distance, double width) {
    return std::exp(-distance * distance / (width * width));
}

inline double Fraction(double value) {
    return value - std::floor(value);
}

// Symmetric designs land on exact halves, where the last bit of a sine would decide the rounding.
// The nudge decides it instead, so that every maths library generates the same files.
inline int Nearest(double value) {
    return Round(value + 1e-7);
}

}  // namespace dulm::art
