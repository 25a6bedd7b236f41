/*
 * Opens files and reads stretches of them. A file that cannot be opened gives an error number, and
 * a read past the end gives fewer bytes. Each read seeks first, so reads and size queries can come
 * in any order, but they need a File that has a stream.
 */
#include "platform/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace dulm {

File OpenDiskFile(std::string_view name) {
    namespace fs = std::filesystem;
    // The calls that take an error code do not throw; a check that fails counts as false.
    std::error_code ignored;
    fs::path path = name;
    if (!fs::exists(path, ignored)) {
        path = fs::read_symlink("/proc/self/exe", ignored).parent_path() / name;
    }
    if (!fs::exists(path, ignored)) return {.error = fileNotFound};
    if (!fs::is_regular_file(path, ignored)) return {.error = accessDenied};

    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!stream->is_open()) return {.error = accessDenied};
    return {.stream = std::move(stream)};
}

Int64 FileSize(File& file) {
    // An earlier read that ran into the end leaves the stream in a failed state, in which seeking
    // has no effect.
    file.stream->clear();
    return file.stream->seekg(0, std::ios::end).tellg();
}

std::vector<Byte> ReadFileBytes(File& file, Int64 offset, Int64 count) {
    std::vector<Byte> bytes(count);
    file.stream->clear();
    file.stream->seekg(offset).read(reinterpret_cast<char*>(bytes.data()), count);
    // Cuts off the part that a short read did not fill.
    bytes.resize(file.stream->gcount());
    return bytes;
}

std::vector<Byte> ReadNextBytes(FileRange& range, Int64 count) {
    const Int64 start = range.position;
    // From position 90 with the end at 100, a count of 20 gives 10 bytes. The next call returns
    // none and leaves the stream alone.
    range.position = std::min(start + count, range.end);
    if (range.position == start) return {};
    return ReadFileBytes(range.file, start, range.position - start);
}

}  // namespace dulm
