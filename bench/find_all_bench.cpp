// "Найти все" over the whole Functions volume and over one a hundred times its size, against a
// search step for the same text that scans the same bytes and finds nothing, and the list's
// showing of every row it found (the dialog's fill, to be done within a frame) at both sizes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench_volumes.h"
#include "find_all.h"
#include "find_results.h"

namespace {

struct Loaded {
    catalogue::LineStore lines;
    catalogue::TopicTable topics;
    catalogue::SearchText text;
    explicit Loaded(std::string bytes) {
        lines.assign(bytes);
        topics = catalogue::find_topics(lines, catalogue::functions_volume());
        text.folded(lines);
    }
};

std::string volume(int times) { return times == 1 ? functionsVolume() : repeatedVolume(times); }

Loaded& loaded(int times) {
    static std::map<int, std::unique_ptr<Loaded>> volumes;
    std::unique_ptr<Loaded>& v = volumes[times];
    if (!v) v = std::make_unique<Loaded>(volume(times));
    return *v;
}

// The same volume with the first letter of every occurrence of `text` (in any case) struck out:
// a step for `text` then reads the same bytes as "Найти все" does and finds nothing.
Loaded& struckOut(int times, const std::string& text) {
    static std::map<std::pair<int, std::string>, std::unique_ptr<Loaded>> volumes;
    std::unique_ptr<Loaded>& v = volumes[{times, text}];
    if (!v) {
        std::string bytes = volume(times);
        const std::string folded = catalogue::myuppercase(bytes);
        const std::string needle = catalogue::myuppercase(text);
        for (std::size_t at = folded.find(needle); at != std::string::npos; at = folded.find(needle, at + 1)) bytes[at] = '#';
        v = std::make_unique<Loaded>(std::move(bytes));
    }
    return *v;
}

// Texts that match in a fifth of the topics ("hwnd"), in half of them, and in every one (each
// topic names its library).
constexpr const char* kTexts[] = {"hwnd", "GetLastError", "dll"};

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Interleaved, so that a busy machine slows both alike; the fastest of each is compared.
// ratio: "Найти все" over a step for the same text that scans the same bytes and finds nothing;
// over_absent: the same against the absent text of the search's own benchmark.
void BM_FindAllAgainstStep(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    const std::string text = kTexts[state.range(1)];
    Loaded& v = loaded(times);
    Loaded& none = struckOut(times, text);
    double all = 1e9, step = 1e9, absent = 1e9;
    std::size_t topics = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const catalogue::FoundTopics found = catalogue::find_all(v.lines, v.topics, v.text, text, {});
        all = std::min(all, since(start));
        topics = found.topics.size();
        start = Clock::now();
        if (catalogue::search_step(none.lines, none.topics, none.text, text, {}, 0)) state.SkipWithError("found");
        step = std::min(step, since(start));
        start = Clock::now();
        if (catalogue::search_step(v.lines, v.topics, v.text, "QZXJQZXJ", {}, 0)) state.SkipWithError("found");
        absent = std::min(absent, since(start));
    }
    state.SetLabel(text);
    state.counters["topics"] = static_cast<double>(topics);
    state.counters["of"] = static_cast<double>(v.topics.size());
    state.counters["find_all_us"] = all * 1e6;
    state.counters["step_us"] = step * 1e6;
    state.counters["ratio"] = all / step;
    state.counters["over_absent"] = all / absent;
}
BENCHMARK(BM_FindAllAgainstStep)->ArgNames({"times", "text"})->ArgsProduct({{1, 100}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// ratio: "Найти все" over the hundredfold volume against the same over the volume itself.
void BM_FindAllHundredfold(benchmark::State& state) {
    const char* text = kTexts[state.range(0)];
    Loaded& one = loaded(1);
    Loaded& hundred = loaded(100);
    double small = 1e9, large = 1e9;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(catalogue::find_all(one.lines, one.topics, one.text, text, {}).matches);
        small = std::min(small, since(start));
        start = Clock::now();
        benchmark::DoNotOptimize(catalogue::find_all(hundred.lines, hundred.topics, hundred.text, text, {}).matches);
        large = std::min(large, since(start));
    }
    state.SetLabel(text);
    state.counters["ratio"] = large / small;
}
BENCHMARK(BM_FindAllHundredfold)->ArgName("text")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The rows found in every topic of the volume ("dll"), set into the list and painted once.
void BM_FillList(benchmark::State& state) {
    Loaded& v = loaded(static_cast<int>(state.range(0)));
    FindResults list;
    list.resize(520, 300);
    list.show();
    const catalogue::FoundTopics found = catalogue::find_all(v.lines, v.topics, v.text, "dll", {});
    for (auto _ : state) {
        list.setResults(found, v.lines, v.topics);
        benchmark::DoNotOptimize(list.grab());
    }
    state.counters["rows"] = static_cast<double>(list.rowCount());
}
BENCHMARK(BM_FillList)->ArgName("times")->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
