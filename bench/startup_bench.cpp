// Start-up to the first painted main window with no volumes, with the shipped volumes and with
// the Functions volume a hundred times over (linked in the same way), and the resident memory
// after it:
//   startup_bench                       the timings in one process (Google Benchmark)
//   startup_bench --rss empty|volumes|x100
//                                       a fresh process: resident memory after the first
//                                       paint, and the time from main() to it
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "Unit1.h"
#include "embedded_volumes.h"
#include "hundredfold_volumes.h"

namespace {

enum Volumes { Empty = 0, Shipped = 1, Hundredfold = 100 };

catalogue::VolumeStore volumes(int which) {
    if (which == Shipped) return embeddedVolumes();
    if (which == Hundredfold) return hundredfoldVolumes();
    return {};
}

// `painted` runs while the window is still up.
template <typename Then>
bool startUp(int which, Then painted) {
    TForm1 form(volumes(which));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return false;
    benchmark::DoNotOptimize(form.grab());  // the first full paint
    painted();
    return true;
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state)
        if (!startUp(static_cast<int>(state.range(0)), [] {})) std::abort();
}
BENCHMARK(BM_StartUp)->ArgName("volumes")->Arg(Empty)->Arg(Shipped)->Arg(Hundredfold)->Unit(benchmark::kMillisecond);

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--rss") == 0) {
        const int which = std::strcmp(argv[2], "volumes") == 0 ? Shipped
                          : std::strcmp(argv[2], "x100") == 0  ? Hundredfold
                                                                : Empty;
        const auto report = [&] {
            std::printf("%s: %ld kB resident, first paint %.1f ms after main()\n", argv[2], residentKb(),
                        static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
        };
        return startUp(which, report) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
