/*
 * Builds each file in memory by appending its fields, so the order of the calls is the file's
 * layout. The encoders share the small Put functions for words, padded text and vectors. They
 * return a finished blob and touch no disk; WriteFile alone does that.
 */
#include "artwork/kit/formats.h"

#include <fstream>
#include <stdexcept>

namespace dulm::art {
namespace {

// Pads with spaces and cuts what is too long, with no terminator, so fields keep their width.
void PutText(Blob& blob, std::string text, std::size_t width) {
    text.resize(width, ' ');
    for (const char character : text) blob.push_back(WrapByte(character));
}

void PutVector(Blob& blob, Vec vector) {
    for (const double part : {vector.x, vector.y, vector.z}) PutWord(blob, Nearest(part));
}

void PutPcxLine(Blob& blob, Bytes line) {
    constexpr int runMark = 0xC0;
    constexpr int longestRun = 63;
    while (!line.empty()) {
        int run = 1;
        while (run < longestRun && run < std::ssize(line) && line[run] == line[0]) ++run;
        // A byte from 0xC0 up would be read as a run count, so even a single one needs a count
        // before it. The pixels 5 5 5 200 7 become C3 05 C1 C8 07. A run stops at 63 because 0xC0
        // + 63 is already 0xFF.
        if (run > 1 || line[0] >= runMark) blob.push_back(WrapByte(runMark + run));
        blob.push_back(line[0]);
        line = line.subspan(run);
    }
}

}  // namespace

void PutWord(Blob& blob, Int64 value) {
    blob.push_back(WrapByte(value));
    blob.push_back(WrapByte(value >> 8));
}

void PutDword(Blob& blob, Int64 value) {
    PutWord(blob, value);
    PutWord(blob, value >> 16);
}

Blob EncodePalette(const Palette& palette) {
    Blob blob;
    for (const DacColor entry : palette) {
        blob.insert(blob.end(), {entry.red, entry.green, entry.blue});
    }
    return blob;
}

void PutDirectory(Blob& archive, const std::vector<DirectoryEntry>& directory) {
    // Taken before the count is written, so it points at the count. With 100 bytes of members and
    // two entries of 20 bytes, the count is at 100, the entries start at 102, and the closing
    // dword at 142 holds 100. A reader can therefore start from the end of the file.
    const Int64 directoryOffset = std::ssize(archive);
    PutWord(archive, std::ssize(directory));
    for (const auto& [name, offset, size] : directory) {
        PutText(archive, name, 12);
        PutDword(archive, offset);
        PutDword(archive, size);
    }
    PutDword(archive, directoryOffset);
}

Blob EncodeArchive(const std::vector<NamedBlob>& members) {
    Blob archive;
    std::vector<DirectoryEntry> directory;
    for (const auto& [name, bytes] : members) {
        // The size before the insertion is the member's offset, so this must come first.
        directory.push_back({name, archive.size(), bytes.size()});
        archive.insert(archive.end(), bytes.begin(), bytes.end());
    }
    PutDirectory(archive, directory);
    return archive;
}

Blob EncodePcx(int width, const std::vector<Byte>& pixels, const Palette& palette) {
    constexpr Byte paletteMark = 12;
    const int height = static_cast<int>(pixels.size()) / width;
    Blob blob{10, 5, 1, 8};  // PCX, version 5, run-length encoded, 8 bits a pixel
    // The corners are inclusive, hence the - 1.
    for (const int field : {0, 0, width - 1, height - 1, screenWidth, screenHeight}) {
        PutWord(blob, field);
    }
    // Zeroes everything up to the plane count, which belongs at offset 65.
    blob.resize(65);
    blob.push_back(1);  // planes
    PutWord(blob, width);
    PutWord(blob, 1);  // in colour
    blob.resize(128);

    for (int row = 0; row < height; ++row) {
        // Each row is packed on its own, so no run crosses into the next.
        PutPcxLine(blob, Bytes{pixels}.subspan(row * width, width));
    }
    blob.push_back(paletteMark);
    for (const DacColor entry : palette) {
        const Rgb colour = DisplayedColour(entry);
        blob.insert(blob.end(), {colour.red, colour.green, colour.blue});
    }
    return blob;
}

// There must be a normal for every point. Both counts are stored less one. A vertex takes 9 bytes,
// three words and three signed bytes, and a face takes 7.
Blob EncodeQob(const Mesh& mesh, const std::vector<Vec>& unitNormals) {
    constexpr double normalLength = 126;  // rounding cannot take it past 127
    Blob blob;
    PutText(blob, "Dulm object, by zORVA", 37);
    PutWord(blob, std::ssize(mesh.points) - 1);
    PutWord(blob, std::ssize(mesh.faces) - 1);
    for (std::size_t vertex = 0; vertex < mesh.points.size(); ++vertex) {
        PutVector(blob, mesh.points[vertex]);
        const Vec normal = unitNormals[vertex] * normalLength;
        for (const double part : {normal.x, normal.y, normal.z}) {
            blob.push_back(WrapByte(Nearest(part)));
        }
    }
    for (const Triangle& face : mesh.faces) {
        for (const int corner : face) PutWord(blob, corner);
        blob.push_back(0);
    }
    return blob;
}

Blob EncodeQob(const Mesh& mesh) {
    return EncodeQob(mesh, SmoothNormals(mesh));
}

Blob EncodeScript(const Script& script) {
    constexpr std::size_t keysPerTrack = 20;
    Blob blob;
    for (ScriptTrack track : script) {
        if (track.size() > keysPerTrack) throw std::length_error{"a track has too many keys"};
        // Short tracks repeat their last key and empty ones are filled with zero keys, so a track
        // is always 20 * 14 = 280 bytes and track 19 starts at 5320. The flight's camera, with
        // five shots of four keys, fills its track exactly.
        track.resize(keysPerTrack, track.empty() ? ScriptKey{} : track.back());
        for (const ScriptKey& key : track) {
            PutWord(blob, key.time);
            PutVector(blob, key.position);
            PutVector(blob, key.angles);
        }
    }
    return blob;
}

bool WriteFile(const std::filesystem::path& path, const Blob& bytes) {
    std::error_code ignored;  // the write fails too
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file{path, std::ios::binary};
    // The flush comes before good() so that an error in writing out the buffer is reported too.
    return file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes))
        .flush()
        .good();
}

}  // namespace dulm::art
