// The fuzzer's input is one archive, which stands in for all three. Its first byte, which no
// directory has to point at, chooses one of these short runs.
#pragma once

#include <array>

namespace dulm {

constexpr std::array fuzzRuns{
    "porthole --mouse 1:0,77,0 --refreshes 2",
    "morph --mouse 1:150,77,0 --refreshes 3",
    "waves --key 0:49 --key 1:8 --key 2:51 --refreshes 3",
    "glint --key 1:27 --refreshes 3",
    "landscape --key 1:27 --key 2:27 --key 3:27 --refreshes 102",
    "flight --refreshes 40",  // as far as the first slide
    "flight --key 0:27 --refreshes 8",
};

}  // namespace dulm
