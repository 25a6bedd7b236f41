/*
 * Runs a program on a machine and hands its screen to a sink at each refresh, feeding in the
 * scripted inputs right after the picture they are filed under.
 */
#include "tools/recorder.h"

#include "driver/resident_driver.h"

namespace dulm {

int Record(Machine& pc, const RecordOptions& options, const PictureSink& takePicture) {
    // Without a limit the optional is empty and equals no count, so the run is not cut short.
    const auto isCutShort = [&] { return pc.clock.refreshes == options.refreshes; };
    const auto afterPicture = [&] {
        if (isCutShort()) TerminateProgram(exitSuccess);
        const auto [first, last] = options.inputs.equal_range(pc.clock.refreshes);
        for (auto input = first; input != last; ++input) input->second(pc);
    };
    pc.host.onRefresh = [&] {
        if (options.pictures) takePicture(pc.vga);
        afterPicture();
    };

    const int exitCode = RunProgram(pc, [&](Machine&) {
        std::optional<ResidentTimerDriver> driver;
        if (options.driverCue) CuePart(driver.emplace(pc), *options.driverCue);
        // This handles count 0 before the program starts: its inputs are applied, or a limit of 0
        // ends the run.
        afterPicture();
        options.mainRoutine(pc);
    });
    // The hook refers to locals of this call, and the machine outlives them.
    pc.host.onRefresh = [] {};
    // A run that was cut short already had its last picture taken by the hook.
    if (options.pictures && !isCutShort()) takePicture(pc.vga);
    return exitCode;
}

void WritePicture(const Vga& vga, std::ostream& out) {
    static_assert(sizeof(ScreenImage) == 3 * screenBytes);
    ScreenImage image;
    ScanScreen(vga, image);
    out << "P6\n" << screenWidth << ' ' << screenHeight << "\n255\n";
    out.write(reinterpret_cast<const char*>(image.data()), sizeof image);
}

}  // namespace dulm
