// record: a program's pictures as a stream of PPMs on standard output.
#include <cstdlib>

#include "tools/recorder.h"

int main(int argc, char** argv) {
    using namespace dulm;
    constexpr int exitUsage = 2;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<RecordOptions> options = ParseRecordOptions(arguments);
    if (!options) {
        std::cerr << recordUsage << '\n';
        return exitUsage;
    }

    Machine pc;
    // Standard output carries the PPM stream, so console text is sent to standard error.
    pc.host.console = &std::cerr;
    // The flush after each picture makes a full or closed output show up at once, and the process
    // then exits with exitFailure.
    return Record(pc, *options, [](const Vga& vga) {
        WritePicture(vga, std::cout);
        if (std::cout.flush()) return;
        std::cerr << "record: cannot write the pictures\n";
        std::exit(exitFailure);
    });
}
