// The six captions in the upper half of the credits.
//
// They are stored as pictures of 320x150 grey values, 0 to 15, last caption first. Each is shown
// through a window of 100 rows.
#pragma once

#include "platform/vga.h"

namespace dulm::credits {

constexpr int captionCount = 6;
constexpr int maxCaptionLevel = 127;

// Replaces the upper half of the screen with caption 0 to 5.
void DrawCaption(Vga& vga, int caption);

void SetCaptionPalette(Vga& vga, int level);

}  // namespace dulm::credits
