// Start-up to the first painted main window, with the shipped volumes and with none (the same
// window and controls, empty), and the resident memory after it:
//   startup_bench                 the timings (Google Benchmark)
//   startup_bench --rss volumes   resident memory after the first paint, in a fresh process
//   startup_bench --rss empty
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "Unit1.h"
#include "embedded_volumes.h"

namespace {

void startUp(bool volumes) {
    TForm1 form(volumes ? embeddedVolumes() : catalogue::VolumeStore());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) std::abort();
    benchmark::DoNotOptimize(form.grab());  // the first full paint
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) startUp(state.range(0) != 0);
}
BENCHMARK(BM_StartUp)->ArgName("volumes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--rss") == 0) {
        const bool volumes = std::strcmp(argv[2], "volumes") == 0;
        TForm1 form(volumes ? embeddedVolumes() : catalogue::VolumeStore());
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 1;
        benchmark::DoNotOptimize(form.grab());
        std::printf("%s: %ld kB resident\n", argv[2], residentKb());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
