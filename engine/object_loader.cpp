/*
 * Turns an archive member into vertices and faces and, for LoadObject, adds them to the engine's
 * tables. ReadObjectFile does the reading for both entry points, and halts if the member cannot be
 * opened or is too short for its counts. LoadObject then checks the corners, cuts or refuses what
 * does not fit, and appends the rest. The order matters, because AppendObject checks nothing
 * itself.
 */
#include "engine/object_loader.h"

#include <algorithm>

#include "support/byte_reader.h"
#include "support/fatal_error.h"

namespace dulm {
namespace {

// The free bytes and two 16-bit indices: 37 + 2 * 2.
constexpr int headerBytes = 41;
constexpr int freeHeaderBytes = 37;
constexpr int vertexBytes = 9;
constexpr int faceBytes = 7;

struct QobHeader {
    int lastVertexIndex = 0;
    int lastFaceIndex = 0;
};

struct ObjectFile {
    VertexBlock block{.magic = vertexBlockMagic};
    std::vector<Face> faces;
};

const char* ArchiveOf(const EngineSettings& settings, const std::string& name) {
    // In the wave build, wave001.qob and wave004.qob come from the first archive and other names
    // from the build's own.
    return std::ranges::count(settings.membersOfFirstArchive, name) > 0 ? firstArchive
                                                                        : settings.archive;
}

// A header that is cut short leaves nothing for the one vertex that every object has.
QobHeader ReadQobHeader(FileRange& member) {
    const std::vector<Byte> bytes = ReadNextBytes(member, headerBytes);
    ByteReader reader{bytes};
    SkipBytes(reader, freeHeaderBytes);
    // Items in braces are evaluated from left to right, which keeps the reads in file order.
    // ReadVertex and ReadFace depend on this too.
    return {ReadWord(reader), ReadWord(reader)};
}

VertexRecord ReadVertex(ByteReader& reader, Point16 origin) {
    const Point16 position{ReadInt16(reader), ReadInt16(reader), ReadInt16(reader)};
    // Subtracting the origin puts it at zero, where the rotations leave it in place. In the box
    // build the file's point (0, 100, 120) becomes (0, 0, 0).
    return {WidenPoint(position - origin), {ReadInt8(reader), ReadInt8(reader), ReadInt8(reader)}};
}

Face ReadFace(ByteReader& reader) {
    const Face face{ReadWord(reader), ReadWord(reader), ReadWord(reader)};
    SkipBytes(reader, 1);
    return face;
}

// Reads as far as the header's counts go, however long the member is.
ObjectFile ReadObjectFile(Machine& pc, const EngineSettings& settings, const std::string& name) {
    FileRange member = OpenArchiveEntry(pc, ArchiveOf(settings, name), name);
    if (member.file.error != 0) {
        HaltWithLines(pc, {"Error opening \"" + name + "\"", "File not found?"}, member.file.error);
    }
    const QobHeader header = ReadQobHeader(member);
    // The header holds last indices, not counts: 7 and 11 mean 8 vertices and 12 faces, which take
    // 8 * 9 + 12 * 7 = 156 bytes.
    const int vertexCount = header.lastVertexIndex + 1;
    const int faceCount = header.lastFaceIndex + 1;
    const std::vector<Byte> records =
        ReadNextBytes(member, vertexCount * vertexBytes + faceCount * faceBytes);

    ByteReader reader{records};
    ObjectFile file;
    file.block.records.resize(vertexCount);
    file.faces.resize(faceCount);
    for (VertexRecord& vertex : file.block.records) vertex = ReadVertex(reader, settings.origin);
    for (Face& face : file.faces) face = ReadFace(reader);
    // One check after both loops is enough: the counts fix their length, and no value has been
    // used yet.
    if (reader.overrun) HaltCorruptedArchive(pc, ArchiveOf(settings, name));
    return file;
}

bool HasAllCorners(const ObjectFile& file, Face face) {
    return std::max({face.corner1, face.corner2, face.corner3}) < file.block.records.size();
}

// A face that loses a corner keeps its place in the table, as a point, which is never drawn.
void DropExcess(ObjectFile& file, std::size_t vertexRoom, std::size_t faceRoom) {
    file.block.records.resize(std::min(file.block.records.size(), vertexRoom));
    file.faces.resize(std::min(file.faces.size(), faceRoom));
    // The vertices must be cut before this test. If 8 of 10 are kept, the face (1, 7, 8) becomes
    // (0, 0, 0).
    for (Face& face : file.faces) {
        if (!HasAllCorners(file, face)) face = {};
    }
}

void AppendObject(Engine& engine, ObjectFile file) {
    // Files number their vertices from 0, but all objects share projectedVertices. With 100
    // vertices loaded before, corner 3 becomes 103.
    const int base = engine.objectTable.back().vertexEnd;
    for (const Face face : file.faces) {
        engine.faceTable.push_back({WrapWord(face.corner1 + base), WrapWord(face.corner2 + base),
                                    WrapWord(face.corner3 + base)});
    }
    // When vertexBlocks grows, its blocks move but their records keep their storage, so the spans
    // in earlier object records stay valid.
    const VertexBlock& block = engine.vertexBlocks.emplace_back(std::move(file.block));
    engine.projectedVertices.resize(base + block.records.size());
    engine.objectTable.push_back({.faceEnd = static_cast<int>(engine.faceTable.size()),
                                  .vertexEnd = static_cast<int>(engine.projectedVertices.size()),
                                  .vertices = block.records});
}

}  // namespace

void LoadObject(Machine& pc, Engine& engine, const std::string& name) {
    const EngineSettings& settings = engine.settings;
    ObjectFile file = ReadObjectFile(pc, settings, name);
    // This comes before DropExcess, which would otherwise turn a corrupt face into a point and
    // hide the damage.
    for (const Face face : file.faces) {
        if (!HasAllCorners(file, face)) HaltCorruptedArchive(pc, ArchiveOf(settings, name));
    }

    const std::size_t vertexTotal = engine.projectedVertices.size();
    const std::size_t faceTotal = engine.faceTable.size() - 1;
    // Neither room can fall below zero, since each object already loaded had to fit.
    const std::size_t vertexRoom = settings.maxVertices - vertexTotal;
    const std::size_t faceRoom = settings.maxFaceIndex - faceTotal;
    if (settings.dropsExcess) DropExcess(file, vertexRoom, faceRoom);
    // After DropExcess only the number of objects can still lead to a refusal.
    if (file.block.records.size() > vertexRoom || file.faces.size() > faceRoom ||
        ObjectCount(engine) == settings.maxObjects) {
        HaltWithError(pc, "No room for object " + name + "!", exitFailure);
    }
    AppendObject(engine, std::move(file));
}

VertexBlock LoadVertexBlock(Machine& pc, const EngineSettings& settings, const std::string& name) {
    return ReadObjectFile(pc, settings, name).block;
}

}  // namespace dulm
