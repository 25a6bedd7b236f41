// Runs a program without a window, as fast as it will go, with scripted input.
#pragma once

#include "tools/record_options.h"

namespace dulm {

using PictureSink = std::function<void(const Vga&)>;

// Takes a picture at every refresh, and one more of the screen as the program left it.
// Returns the exit code.
int Record(Machine& pc, const RecordOptions& options, const PictureSink& takePicture);

// One binary PPM.
void WritePicture(const Vga& vga, std::ostream& out);

}  // namespace dulm
