// A machine for tests, with a captured console and with archives in memory that a test can change.
#pragma once

#include <map>
#include <sstream>

#include "artwork/kit/formats.h"
#include "support/pcx_reader.h"
#include "tools/recorder.h"

namespace dulm {

using art::Blob;

struct TestPc : Machine {
    TestPc();
    TestPc(const TestPc&) = delete;

    std::map<std::string, Blob, std::less<>> files;  // the shipped archives, at first
    std::ostringstream console;
};

// A file of the source tree.
Blob ReadSourceFile(const std::string& path);

// A member of whichever shipped archive has it.
Blob ShippedMember(const std::string& name);

// Decodes a PCX file that is in memory.
std::optional<PictureBitmap> DecodePcx(const Blob& file);

// Changes a member in whichever archive has it.
void ReplaceMember(TestPc& pc, const std::string& name, const Blob& bytes);

// Runs a recorder command line, such as "morph --key 5:27", and returns the exit code.
int Play(
    Machine& pc, const std::string& commandLine, const PictureSink& watch = [](const Vga&) {});

// How many refreshes a run takes that must end with exit code 0; -1 if it does not.
Int64 LengthOf(const std::string& commandLine);

// The screen at that picture of a run.
std::unique_ptr<Vga> ScreenAt(int picture, const std::string& commandLine);

// The first refresh that sees a tick of the 100 Hz timer, counted from when the timer was set.
constexpr int RefreshOfTick(int tick) {
    return static_cast<int>((tick * tickDivisor + cyclesPerRefresh - 1) / cyclesPerRefresh);
}

std::vector<int> PixelRow(Bytes picture, int y, int firstX, int lastX);

// The smallest rectangle around the pixels that meet a condition.
struct Extent {
    int left = screenWidth;
    int right = -1;
    int top = screenHeight;
    int bottom = -1;

    bool operator==(const Extent&) const = default;
};

Extent ExtentOf(
    Bytes picture, const std::function<bool(Byte)>& counts = [](Byte pixel) { return pixel != 0; });

// A QOB file whose normals all point at the viewer.
Blob MakeObject(const art::Mesh& mesh);

// That many vertices and faces, all at the origin.
Blob MakeObject(int vertexCount, int faceCount);

std::ostream& operator<<(std::ostream& out, DacColor colour);
std::ostream& operator<<(std::ostream& out, const Extent& extent);

}  // namespace dulm
