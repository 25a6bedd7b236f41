// The whole demo: the eight parts, one after another, under the resident driver.
#pragma once

#include <array>
#include <string_view>

#include "support/sync_timer.h"

namespace dulm {

struct Part {
    std::string_view name;
    void (*mainRoutine)(Machine&) = nullptr;
    MusicCue cue;               // from here, every effect of the part has time to play out
    bool holdsPicture = false;  // its closing picture stays up before the next part begins
};

// In this order each part's last colours meet the next one's first.
extern const std::array<Part, 8> runningOrder;

// Ctrl-Break ends the whole run, at the latest when the part that it was pressed in is over.
void RunDemo(Machine& pc);

// For a window, which closes when the run ends: the last picture is held as the title is.
void RunDemoAndLinger(Machine& pc);

}  // namespace dulm
