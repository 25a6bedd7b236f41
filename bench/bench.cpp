// What a refresh of each program costs, and each inner loop. The "copies" column gives the cost of
// one unit (a refresh, or one call) in copies of a 64,000-byte screen, timed in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "driver/demo.h"
#include "engine/object_loader.h"
#include "engine/transform.h"
#include "parts/cavern/terrain.h"
#include "parts/credits/water.h"
#include "parts/flight/texture_mapper.h"
#include "support/gouraud.h"
#include "tools/recorder.h"

namespace dulm {
namespace {

template <typename Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CopyScreen() {
    alignas(64) static std::array<Byte, screenBytes> from;
    alignas(64) static std::array<Byte, screenBytes> to;
    Byte* volatile source = from.data();  // so that the compiler cannot know what is copied
    Byte* volatile target = to.data();
    std::memcpy(target, source, screenBytes);
    benchmark::ClobberMemory();
}

double SecondsPerCopy() {
    constexpr int copies = 200'000;
    static const double seconds = SecondsOf([] {
        for (int copy = 0; copy < copies; ++copy) CopyScreen();
    });
    return seconds / copies;
}

template <typename Work>
void Measure(benchmark::State& state, Work work, Int64 unitsPerCall = 1) {
    const double seconds = SecondsOf([&] {
        for ([[maybe_unused]] auto iteration : state) work();
    });
    const double secondsPerUnit = seconds / static_cast<double>(state.iterations() * unitsPerCall);
    state.counters["copies"] = secondsPerUnit / SecondsPerCopy();
    state.counters["us"] = secondsPerUnit * 1e6;
}

void Copy(benchmark::State& state) {
    Measure(state, CopyScreen);
}
BENCHMARK(Copy);

// 4,500 pixels.
void GouraudTriangle(benchmark::State& state) {
    PolyRaster raster;
    Measure(state, [&] {
        DrawGouraudTriangle(raster, {150, 40, 8}, {210, 100, 56}, {110, 150, 30});
    });
}
BENCHMARK(GouraudTriangle);

// The same triangle.
void TexturedTriangle(benchmark::State& state) {
    Vga vga;
    flight::TextureMapper mapper = flight::InitTextureMapper(vga);
    const flight::TextureBlock texture(flight::textureBytes, 64);
    Measure(state, [&] {
        DrawTexturedTriangle(mapper, {150, 40}, {210, 100}, {110, 150}, 0,
                             flight::CornerSet::lowerLeft, texture);
    });
}
BENCHMARK(TexturedTriangle);

// All of the porthole's knot.
void VertexTransform(benchmark::State& state) {
    Machine pc;
    Engine engine{portholeBuild};
    LoadObject(pc, engine, "24.qob");
    const Transform transform{
        BuildRotationMatrix(engine.angles, 10, 20, 30, 400), screenCentre, {0, 22, 22}};
    Measure(state, [&] {
        TransformVertices(engine.objectTable[1].vertices, engine.projectedVertices, transform,
                          engine.shadeTable);
    });
}
BENCHMARK(VertexTransform);

// The cavern's floor, from the samples to the planes.
void Columns(benchmark::State& state) {
    Vga vga{.chain4 = false};
    cavern::Terrain terrain;
    int heading = 0;
    Measure(state, [&] {
        heading = (heading + 1) % cavern::headingSteps;
        DrawFloor(terrain, {}, heading, vga);
    });
}
BENCHMARK(Columns);

void Water(benchmark::State& state) {
    Vga vga;
    credits::Water water = credits::BuildWater();
    Measure(state, [&] { DrawWater(water, vga); });
}
BENCHMARK(Water);

// A whole run without pictures, set-up included, divided by its refreshes.
void Refresh(benchmark::State& state, const RecordOptions& options) {
    const auto run = [&] {
        Machine pc;
        if (Record(pc, options, [](const Vga&) {}) != exitSuccess) {
            state.SkipWithError("the run failed");
        }
        return pc.clock.refreshes;
    };
    Measure(state, run, run());
}

void RegisterRefresh(std::string_view name, const RecordOptions& options) {
    benchmark::RegisterBenchmark(("Refresh/" + std::string{name}).c_str(), Refresh, options)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace dulm

int main(int argc, char** argv) {
    using namespace dulm;
    benchmark::Initialize(&argc, argv);
    std::filesystem::current_path(DULM_DATA);
    for (const Part& part : runningOrder) {
        RegisterRefresh(part.name, {.mainRoutine = part.mainRoutine, .driverCue = part.cue});
    }
    RegisterRefresh("demo", {.mainRoutine = RunDemo});
    SecondsPerCopy();  // outside any benchmark's own time
    benchmark::RunSpecifiedBenchmarks();
}
