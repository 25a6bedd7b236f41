/*
 * Looks a member up by name in an archive and gives back its place, an open range over its bytes
 * or a decoded picture. Each of these goes through LocateArchiveEntry, which reads the directory
 * afresh from the end of the file and checks the chosen entry against the file size. Failed
 * lookups end the program through HaltLoader, so a returned entry has passed those checks.
 */
#include "support/archive_loader.h"

#include "support/byte_reader.h"
#include "support/fatal_error.h"

namespace dulm {
namespace {

constexpr int maxEntries = 20;
constexpr int entryBytes = 20;
constexpr int countBytes = 2;
constexpr int trailerBytes = 4;
constexpr Int32 absentOffset = -1;

using Directory = std::vector<ArchiveEntry>;

[[noreturn]] void HaltLoader(Machine& pc, const std::string& complaint) {
    HaltWithLines(pc, {"zORVA loader: " + complaint}, exitFailure);
}

// The padding is part of the name.
std::string EntryNameToString(Bytes name) {
    return {name.begin(), name.end()};
}

ArchiveEntry ReadEntry(ByteReader& reader) {
    // Braced initialisers are evaluated left to right, so name, offset and size are read in the
    // order in which they are stored.
    return {EntryNameToString(ReadBytes(reader, entryNameLength)), ReadInt32(reader),
            ReadInt32(reader)};
}

// Empty unless a whole directory lies where the trailer says.
std::optional<Directory> ReadDirectory(File& file) {
    const Int64 trailerOffset = FileSize(file) - trailerBytes;
    if (trailerOffset < 0) return std::nullopt;
    const std::vector<Byte> trailer = ReadFileBytes(file, trailerOffset, trailerBytes);
    ByteReader trailerReader{trailer};
    const Int64 directoryOffset = ReadInt32(trailerReader);
    if (directoryOffset < 0 || directoryOffset > trailerOffset) return std::nullopt;

    // However far the trailer lies behind the directory, at most 2 + 20 * 20 = 402 bytes are read.
    const Int64 room =
        std::min<Int64>(trailerOffset - directoryOffset, countBytes + maxEntries * entryBytes);
    const std::vector<Byte> bytes = ReadFileBytes(file, directoryOffset, room);
    ByteReader reader{bytes};
    const int entryCount = ReadWord(reader);
    // The count comes from the file and could be as high as 65535, so it is limited before it
    // sizes the directory.
    if (entryCount > maxEntries) return std::nullopt;
    Directory directory(entryCount);
    for (ArchiveEntry& entry : directory) entry = ReadEntry(reader);
    // One check covers the count and all entries. With the directory offset equal to the
    // trailer's, no bytes are read, the count comes out as 0 and this check still rejects it.
    if (reader.overrun) return std::nullopt;
    return directory;
}

}  // namespace

ArchiveEntry LocateArchiveEntry(Machine& pc, const std::string& archive, const std::string& name) {
    File file = pc.host.openFile(archive);
    if (file.error != 0) {
        HaltLoader(pc, "file " + archive + " not found (Have you renamed it???" +
                           std::to_string(file.error));
    }
    const std::optional<Directory> directory = ReadDirectory(file);
    if (!directory) HaltCorruptedArchive(pc, archive);

    std::string key = name;
    // Pads or cuts the name to the stored length: "A.PCX" is compared as five characters and seven
    // spaces.
    key.resize(entryNameLength, ' ');
    ArchiveEntry found{.offset = absentOffset};
    for (const ArchiveEntry& entry : *directory) {
        if (entry.name == key) found = entry;
    }
    if (found.offset == absentOffset) {
        HaltLoader(pc, "file " + name + " not found in " + archive + "...");
    }
    // The sum is formed in 64 bits, because two large 32-bit values would overflow.
    if (found.offset < 0 || found.size < 0 || Int64{found.offset} + found.size > FileSize(file)) {
        HaltCorruptedArchive(pc, archive);
    }
    return found;
}

FileRange OpenArchiveEntry(Machine& pc, const std::string& archive, const std::string& name) {
    const ArchiveEntry entry = LocateArchiveEntry(pc, archive, name);
    File file = pc.host.openFile(archive);
    const Int64 size = file.error == 0 ? entry.size : 0;
    return {.file = std::move(file), .position = entry.offset, .end = entry.offset + size};
}

std::optional<PictureBitmap> LoadArchivePicture(Machine& pc, const std::string& archive,
                                                const std::string& name) {
    return ReadPcx(OpenArchiveEntry(pc, archive, name));
}

void HaltCorruptedArchive(Machine& pc, const std::string& archive) {
    HaltLoader(pc, archive + " corrupted...");
}

}  // namespace dulm
