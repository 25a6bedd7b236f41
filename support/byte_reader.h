// The one reader of little-endian data. It never leaves its buffer: a read past the end gives
// zeros and is remembered, so a decoder can check once instead of at every field.
#pragma once

#include <algorithm>

#include "platform/numbers.h"

namespace dulm {

struct ByteReader {
    Bytes rest;
    bool overrun = false;
};

// The next `count` bytes, or as many as are left.
inline Bytes ReadBytes(ByteReader& reader, std::size_t count) {
    if (count > reader.rest.size()) reader.overrun = true;
    const Bytes bytes = reader.rest.first(std::min(count, reader.rest.size()));
    reader.rest = reader.rest.subspan(bytes.size());
    return bytes;
}

inline void SkipBytes(ByteReader& reader, std::size_t count) {
    ReadBytes(reader, count);
}

inline Byte ReadByte(ByteReader& reader) {
    const Bytes bytes = ReadBytes(reader, 1);
    return bytes.empty() ? 0 : bytes.front();
}

inline Word ReadWord(ByteReader& reader) {
    const Byte low = ReadByte(reader);
    return WrapWord(ReadByte(reader) << 8 | low);
}

inline Int8 ReadInt8(ByteReader& reader) {
    return Wrap8(ReadByte(reader));
}

inline Int16 ReadInt16(ByteReader& reader) {
    return Wrap16(ReadWord(reader));
}

inline Int32 ReadInt32(ByteReader& reader) {
    const Word low = ReadWord(reader);
    return Wrap32(Int64{ReadWord(reader)} << 16 | low);
}

}  // namespace dulm
