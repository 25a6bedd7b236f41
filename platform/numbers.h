// The PC's integers. Their widths and their wrapping decide the pixels, so every narrowing in the
// demo is spelled out with these helpers and none is left to signed overflow.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace dulm {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Dword = std::uint32_t;
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;

using Bytes = std::span<const Byte>;

using Fixed16_16 = Int32;  // whole part in the high word
using Colour8_8 = Word;    // palette index in the high byte; sums wrap

using std::numbers::pi;

// The low bits of a value, read as unsigned.
constexpr Byte WrapByte(Int64 value) {
    return static_cast<Byte>(value);
}
constexpr Word WrapWord(Int64 value) {
    return static_cast<Word>(value);
}

// The low bits of a value, read as signed.
constexpr Int8 Wrap8(Int64 value) {
    return static_cast<Int8>(value);
}
constexpr Int16 Wrap16(Int64 value) {
    return static_cast<Int16>(value);
}
constexpr Int32 Wrap32(Int64 value) {
    return static_cast<Int32>(value);
}

constexpr Byte HighByte(Word value) {
    return WrapByte(value >> 8);
}

constexpr Fixed16_16 ToFixed(int whole) {
    return Wrap32(Int64{whole} << 16);
}

// Rounds toward minus infinity.
constexpr Int16 WholePart(Fixed16_16 value) {
    return Wrap16(value >> 16);
}

// The remainder in 0..modulus-1, for negative values too.
constexpr int Modulo(int value, int modulus) {
    return (value % modulus + modulus) % modulus;
}

// The nearest integer, halves away from zero.
inline int Round(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace dulm
