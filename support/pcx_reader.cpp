#include "support/pcx_reader.h"

#include "support/byte_reader.h"

namespace dulm {
namespace {

constexpr int headerBytes = 128;
constexpr int readBufferBytes = 4001;
constexpr int maxWidth = 836;
constexpr int maxPixels = 65'000;
constexpr Byte runMark = 0xC0;  // the other six bits of a run header are its length

struct PcxHeader {
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;
};

// The pixel data. Its lines form one stream: a run may go on into the next line.
struct PcxStream {
    FileRange file;
    std::vector<Byte> readBuffer;
    ByteReader reader;  // in the read buffer; it overruns only at the end of the file
    int runLeft = 0;
    Byte runValue = 0;
};

PcxHeader ReadPcxHeader(FileRange& file) {
    const std::vector<Byte> bytes = ReadNextBytes(file, headerBytes);
    ByteReader header{bytes};
    SkipBytes(header, 3);  // manufacturer, version, encoding
    const int bitsPerPixel = ReadByte(header);
    const int xMin = ReadWord(header);
    const int yMin = ReadWord(header);
    const int xMax = ReadWord(header);
    const int yMax = ReadWord(header);
    return {bitsPerPixel, xMax - xMin + 1, yMax - yMin + 1};
}

bool CanDecode(const PcxHeader& header) {
    return header.bitsPerPixel == 8 && header.width >= 1 && header.width <= maxWidth &&
           header.height >= 1 && header.width * header.height <= maxPixels;
}

Byte NextPcxByte(PcxStream& stream) {
    if (stream.reader.rest.empty()) {
        stream.readBuffer = ReadNextBytes(stream.file, readBufferBytes);
        stream.reader.rest = stream.readBuffer;
    }
    return ReadByte(stream.reader);
}

// A plain pixel is a run of one.
void StartRun(PcxStream& stream) {
    const Byte code = NextPcxByte(stream);
    stream.runLeft = code >= runMark ? code - runMark : 1;
    stream.runValue = code >= runMark ? NextPcxByte(stream) : code;
}

void DecodePcxLine(PcxStream& stream, std::span<Byte> line) {
    for (std::size_t linePos = 0; linePos < line.size(); ++linePos) {
        while (stream.runLeft == 0) StartRun(stream);
        line[linePos] = stream.runValue;
        --stream.runLeft;
    }
}

}  // namespace

std::optional<PictureBitmap> ReadPcx(FileRange file) {
    const PcxHeader header = ReadPcxHeader(file);
    if (!CanDecode(header)) return std::nullopt;
    PcxStream stream{std::move(file)};
    std::vector<Byte> pixels(header.width * header.height);
    for (int row = 0; row < header.height; ++row) {
        DecodePcxLine(stream, std::span{pixels}.subspan(row * header.width, header.width));
        if (stream.reader.overrun) return std::nullopt;
    }
    return PictureBitmap{header.width, header.height, std::move(pixels)};
}

void CopyPictureToScreen(const PictureBitmap& picture, Vga& vga) {
    const std::size_t count = std::min<std::size_t>(picture.pixels.size(), screenBytes);
    std::copy_n(picture.pixels.begin(), count, VideoMemory(vga).begin());
}

}  // namespace dulm
