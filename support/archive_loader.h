// Finds and reads the members of the data archives.
//
// An archive is its members' bytes, then a directory (a 16-bit count and that many entries of a
// 12-character name, a 32-bit offset and a 32-bit size), then the directory's 32-bit offset.
// A missing archive, a missing member and a damaged archive all end the program.
#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"
#include "support/pcx_reader.h"

namespace dulm {

constexpr const char* firstArchive = "dulm.dta";
constexpr const char* secondArchive = "dulm2.dta";
constexpr const char* thirdArchive = "dulm3.dta";

constexpr int entryNameLength = 12;

struct ArchiveEntry {
    std::string name;  // padded with spaces
    Int32 offset = 0;
    Int32 size = 0;
};

// Names are compared exactly, over their first 12 characters. Of equal names the last counts.
ArchiveEntry LocateArchiveEntry(Machine& pc, const std::string& archive, const std::string& name);

// The caller reads as much of the member as it needs. If the archive, once searched, cannot be
// opened again, the range is empty and its file has the error.
FileRange OpenArchiveEntry(Machine& pc, const std::string& archive, const std::string& name);

std::optional<PictureBitmap> LoadArchivePicture(Machine& pc, const std::string& archive,
                                                const std::string& name);

// Also for the decoders of members, when a member contradicts itself.
[[noreturn]] void HaltCorruptedArchive(Machine& pc, const std::string& archive);

}  // namespace dulm
