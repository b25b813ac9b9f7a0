// loadfromstream on the Functions volume and on a volume 100 times its size: linear, or not.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Unit1.h"
#include "bench_volumes.h"

namespace {

void BM_LoadFromStream(benchmark::State& state) {
    catalogue::VolumeStore store;
    store.put(1, repeatedVolume(static_cast<int>(state.range(0))));
    TForm1 form(std::move(store));
    for (auto _ : state) form.loadfromstream();
    state.counters["topics"] = static_cast<double>(form.topics.size());
}
BENCHMARK(BM_LoadFromStream)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
