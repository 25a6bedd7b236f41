/*
 * Gives the tests a complete machine and the means to look inside it. TestPc reads the shipped
 * archives once and serves every file the program opens from memory, so a test can rewrite a
 * member, play a command line and then examine console, clock, screen and palette. The helpers
 * that measure a run or fetch its screen build a fresh machine for each call.
 */
#include "tests/harness.h"

#include <iterator>

#include "support/archive_loader.h"
#include "support/byte_reader.h"

namespace dulm {
namespace {

constexpr std::array archives{firstArchive, secondArchive, thirdArchive};

File OpenBlob(const Blob& bytes) {
    return {std::make_unique<std::istringstream>(std::string{bytes.begin(), bytes.end()})};
}

std::vector<art::NamedBlob> MembersOf(Bytes archive) {
    // The last four bytes hold the directory's offset. There a count comes first, then for each
    // member a name padded with spaces, its start and its length. Each read moves the reader on,
    // so their order matters.
    ByteReader trailer{archive.last(4)};
    ByteReader directory{archive.subspan(ReadInt32(trailer))};
    std::vector<art::NamedBlob> members(ReadWord(directory));
    for (auto& [name, bytes] : members) {
        const Bytes padded = ReadBytes(directory, entryNameLength);
        name.assign(padded.begin(), std::find(padded.begin(), padded.end(), ' '));
        const auto start = archive.begin() + ReadInt32(directory);
        bytes.assign(start, start + ReadInt32(directory));
    }
    return members;
}

}  // namespace

TestPc::TestPc() {
    for (const std::string archive : archives) files[archive] = ReadSourceFile("data/" + archive);
    host.console = &console;
    // The lookup happens when a file is opened, so a member replaced after construction is found.
    // The function keeps this object's address, and a copied TestPc would go on using the old
    // one's files.
    host.openFile = [this](std::string_view name) -> File {
        const auto file = files.find(name);
        if (file == files.end()) return {.error = fileNotFound};
        return OpenBlob(file->second);
    };
}

Blob ReadSourceFile(const std::string& path) {
    File file = OpenDiskFile(DULM_ROOT "/" + path);
    if (file.error != 0) throw std::runtime_error{"cannot read " + path};
    return ReadFileBytes(file, 0, FileSize(file));
}

Blob ShippedMember(const std::string& name) {
    for (const std::string archive : archives) {
        for (const art::NamedBlob& member : MembersOf(ReadSourceFile("data/" + archive))) {
            if (member.name == name) return member.bytes;
        }
    }
    throw std::runtime_error{"no archive has " + name};
}

std::optional<PictureBitmap> DecodePcx(const Blob& file) {
    return ReadPcx({.file = OpenBlob(file), .end = std::ssize(file)});
}

// All archives are unpacked and encoded again. A name that none of them has changes nothing and
// raises no error. Files already open keep their old bytes, as OpenBlob copies them.
void ReplaceMember(TestPc& pc, const std::string& name, const Blob& bytes) {
    for (auto& [archive, content] : pc.files) {
        std::vector<art::NamedBlob> members = MembersOf(content);
        for (art::NamedBlob& member : members) {
            if (member.name == name) member.bytes = bytes;
        }
        content = art::EncodeArchive(members);
    }
}

int Play(Machine& pc, const std::string& commandLine, const PictureSink& watch) {
    std::istringstream line{commandLine};
    // Words are split at white space, so an argument cannot contain any. The views in arguments
    // point into words, which has to outlive the run.
    const std::vector<std::string> words{std::istream_iterator<std::string>{line}, {}};
    const std::vector<std::string_view> arguments{words.begin(), words.end()};
    return Record(pc, ParseRecordOptions(arguments).value(), watch);
}

Int64 LengthOf(const std::string& commandLine) {
    TestPc pc;
    return Play(pc, commandLine) == exitSuccess ? pc.clock.refreshes : -1;
}

std::unique_ptr<Vga> ScreenAt(int picture, const std::string& commandLine) {
    TestPc pc;
    Play(pc, commandLine + " --refreshes " + std::to_string(picture));
    if (pc.clock.refreshes != picture) throw std::runtime_error{commandLine + " ended early"};
    return std::make_unique<Vga>(pc.vga);
}

std::vector<int> PixelRow(Bytes picture, int y, int firstX, int lastX) {
    const Bytes pixels = picture.subspan(y * screenWidth + firstX, lastX - firstX + 1);
    return {pixels.begin(), pixels.end()};
}

Extent ExtentOf(Bytes picture, const std::function<bool(Byte)>& counts) {
    Extent extent;
    for (int pixel = 0; pixel < screenBytes; ++pixel) {
        if (!counts(picture[pixel])) continue;
        const int x = pixel % screenWidth;
        const int y = pixel / screenWidth;
        // Pixels are visited row by row, so the latest y is also the lowest and needs no max. If
        // no pixel counts, the result equals Extent{}.
        extent = {std::min(extent.left, x), std::max(extent.right, x), std::min(extent.top, y), y};
    }
    return extent;
}

Blob MakeObject(const art::Mesh& mesh) {
    return art::EncodeQob(mesh, std::vector<art::Vec>(mesh.points.size(), {0, 0, 1}));
}

Blob MakeObject(int vertexCount, int faceCount) {
    return MakeObject({std::vector<art::Vec>(vertexCount), std::vector<art::Triangle>(faceCount)});
}

std::ostream& operator<<(std::ostream& out, DacColor colour) {
    // The plus turns a Byte into an int, which prints as a number and not as a character.
    return out << '(' << +colour.red << ", " << +colour.green << ", " << +colour.blue << ')';
}

std::ostream& operator<<(std::ostream& out, const Extent& extent) {
    return out << "x " << extent.left << ".." << extent.right << ", y " << extent.top << ".."
               << extent.bottom;
}

}  // namespace dulm
