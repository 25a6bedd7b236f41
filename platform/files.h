// Files, opened for reading only.
#pragma once

#include <istream>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/numbers.h"

namespace dulm {

// DOS error numbers.
constexpr int fileNotFound = 2;
constexpr int accessDenied = 5;

struct File {
    std::unique_ptr<std::istream> stream;
    int error = 0;  // why there is no stream
};

// Looks in the working directory, and else beside the executable.
File OpenDiskFile(std::string_view name);

Int64 FileSize(File& file);

// The `count` bytes from `offset` on, or as many of them as the file has.
std::vector<Byte> ReadFileBytes(File& file, Int64 offset, Int64 count);

// A stretch of an open file, which is read from front to back.
struct FileRange {
    File file;
    Int64 position = 0;
    Int64 end = 0;
};

// The next `count` bytes, or as many as the range has left.
std::vector<Byte> ReadNextBytes(FileRange& range, Int64 count);

}  // namespace dulm
