// One writer for each of the demo's file formats.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "artwork/kit/mesh.h"
#include "platform/vga.h"

namespace dulm::art {

using Blob = std::vector<Byte>;

struct NamedBlob {
    std::string name;
    Blob bytes;
};

// Little-endian; each keeps the low bits of its value.
void PutWord(Blob& blob, Int64 value);
void PutDword(Blob& blob, Int64 value);

Blob EncodePalette(const Palette& palette);

struct DirectoryEntry {
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// Ends an archive whose members are in place.
void PutDirectory(Blob& archive, const std::vector<DirectoryEntry>& directory);
Blob EncodeArchive(const std::vector<NamedBlob>& members);

// The demo ignores the palette at the end, but other viewers need it.
Blob EncodePcx(int width, const std::vector<Byte>& pixels, const Palette& palette);

Blob EncodeQob(const Mesh& mesh, const std::vector<Vec>& unitNormals);
Blob EncodeQob(const Mesh& mesh);  // with smooth normals

// A key of the flight's script. Its angles are in the flight's steps, 1023 to a turn.
struct ScriptKey {
    int time = 0;
    Vec position;
    Vec angles;
};

using ScriptTrack = std::vector<ScriptKey>;  // up to 20 keys
using Script = std::array<ScriptTrack, 20>;

Blob EncodeScript(const Script& script);

// Makes the folder too. False if it fails.
bool WriteFile(const std::filesystem::path& path, const Blob& bytes);

}  // namespace dulm::art
