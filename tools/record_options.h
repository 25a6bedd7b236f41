// The recorder's command line.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "platform/program.h"
#include "support/sync_timer.h"

namespace dulm {

constexpr std::string_view recordUsage =
    "usage: record PROGRAM [--refreshes N] [--driver POSITION:ROW] [--key R:CODE[,CODE]]... "
    "[--mouse R:DX,DY,BUTTON]... [--stop R] [--no-pictures]";

using Input = std::function<void(Machine&)>;

struct RecordOptions {
    MainRoutine mainRoutine;
    std::optional<Int64> refreshes;      // the run ends right after this picture
    std::optional<MusicCue> driverCue;   // run under the resident driver, from here
    std::multimap<Int64, Input> inputs;  // by the picture that they follow; 0 is before the start
    bool pictures = true;
};

// Empty for an unknown program or a malformed option.
std::optional<RecordOptions> ParseRecordOptions(std::span<const std::string_view> arguments);

}  // namespace dulm
