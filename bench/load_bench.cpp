// loadfromstream on the Functions volume and on a volume 100 times its size: linear, or not.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Unit1.h"
#include "rich_edit.h"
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

// One topic of 10,000 lines with a one-letter text on every line many times over.
catalogue::VolumeStore bigTopic() {
    std::string text = " \xD4\xF3\xED\xEA\xF6\xE8\xFF Big\n";  // the header in code page 1251
    for (int i = 0; i < 10000; ++i) text += " HWND hWnd: a handle of a window, as a rule the parent one.\n";
    catalogue::VolumeStore store;
    store.put(1, std::move(text));
    return store;
}

void BM_FillTopic(benchmark::State& state) {
    TForm1 form(bigTopic());
    form.findtext = QStringLiteral("a");
    const bool colour = state.range(0) != 0;
    for (auto _ : state) {
        form.richedit_fill();
        if (colour) form._find();
        form.RichEdit1->endUpdate();
    }
}
BENCHMARK(BM_FillTopic)->ArgName("colour")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
