// Loads QOB object files from the archives.
//
// A file is 37 free bytes, the last vertex index and the last face index (16 bits each), the
// vertices (x, y, z in 16 bits, then a normal in 3 x 8 bits) and the faces (three 16-bit vertex
// indices and a free byte).
#pragma once

#include <string>

#include "engine/engine.h"

namespace dulm {

// Appends the member to the object table. It stays hidden until it is given a scale.
void LoadObject(Machine& pc, Engine& engine, const std::string& name);

// Only the member's vertices: a further shape for an object that is already loaded.
VertexBlock LoadVertexBlock(Machine& pc, const EngineSettings& settings, const std::string& name);

}  // namespace dulm
