#include "support/pcx_reader.h"

#include "support/byte_reader.h"

namespace dulm {
namespace {

constexpr int headerBytes = 128;
constexpr int maxWidth = 836;
constexpr int maxPixels = 65'000;
constexpr Byte runMark = 0xC0;  // the other six bits of a run header are its length

struct PcxHeader {
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;
};

PcxHeader ReadPcxHeader(ByteReader& file) {
    ByteReader header{ReadBytes(file, headerBytes)};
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

// The lines form one stream: a run may go on into the next line.
std::vector<Byte> DecodePixels(ByteReader& file, std::size_t count) {
    std::vector<Byte> pixels;
    while (pixels.size() < count && !file.overrun) {
        const Byte code = ReadByte(file);
        if (code >= runMark) {
            pixels.insert(pixels.end(), code - runMark, ReadByte(file));
        } else {
            pixels.push_back(code);
        }
    }
    pixels.resize(count);
    return pixels;
}

}  // namespace

std::optional<PictureBitmap> ReadPcx(Bytes file) {
    ByteReader reader{file};
    const PcxHeader header = ReadPcxHeader(reader);
    if (!CanDecode(header)) return std::nullopt;
    std::vector<Byte> pixels = DecodePixels(reader, header.width * header.height);
    if (reader.overrun) return std::nullopt;
    return PictureBitmap{header.width, header.height, std::move(pixels)};
}

void CopyPictureToScreen(const PictureBitmap& picture, Vga& vga) {
    const std::size_t count = std::min<std::size_t>(picture.pixels.size(), screenBytes);
    std::copy_n(picture.pixels.begin(), count, VideoMemory(vga).begin());
}

}  // namespace dulm
