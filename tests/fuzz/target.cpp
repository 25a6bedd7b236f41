// Whatever an archive holds, a program either plays or ends with a message and exit code 1.
#include <cstdlib>

#include "tests/fuzz/runs.h"
#include "tests/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dulm;
    TestPc pc;
    for (auto& [name, archive] : pc.files) archive.assign(data, data + size);
    const int exitCode = Play(pc, fuzzRuns[size == 0 ? 0 : data[0] % fuzzRuns.size()]);
    if (exitCode != (pc.console.str().empty() ? exitSuccess : exitFailure)) std::abort();
    return 0;
}
