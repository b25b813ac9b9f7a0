// A search step that scans the whole Functions volume and finds nothing, against a single
// memmem over the folded copy (the floor) and against folding every line afresh (the baseline).
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>

#include "bench_volumes.h"
#include "lines.h"
#include "search.h"
#include "topics.h"

namespace {

const std::string kAbsent = "QZXJQZXJ";

struct Loaded {
    catalogue::LineStore lines;
    catalogue::TopicTable topics;
    catalogue::SearchText text;
    Loaded() {
        lines.assign(functionsVolume());
        topics = catalogue::find_topics(lines, catalogue::functions_volume());
        text.folded(lines);
    }
};

Loaded& loaded() {
    static Loaded volume;
    return volume;
}

void BM_MemmemOverFoldedCopy(benchmark::State& state) {
    Loaded& v = loaded();
    const std::string_view folded = v.text.folded(v.lines);
    for (auto _ : state) benchmark::DoNotOptimize(memmem(folded.data(), folded.size(), kAbsent.data(), kAbsent.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folded.size()));
}
BENCHMARK(BM_MemmemOverFoldedCopy);

void BM_SearchStepFindsNothing(benchmark::State& state) {
    Loaded& v = loaded();
    const catalogue::SearchOptions options{state.range(0) != 0, false, false};
    const catalogue::SearchPosition from = options.down ? 0 : static_cast<std::int32_t>(v.topics.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue::search_step(v.lines, v.topics, v.text, kAbsent, options, from));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * v.lines.text().size()));
}
BENCHMARK(BM_SearchStepFindsNothing)->ArgName("down")->Arg(1)->Arg(0);

// The worst step the window can be asked for: through the whole volume, up or down, for "e" as
// a whole word. The volume holds it some 34,000 times inside words and never alone, so every
// occurrence is found and then rejected. On the shipped volume and on one a hundred times its
// size (and ten, where the volume no longer fits in the cache), to show that a step stays
// linear in the volume.
struct Repeated {
    catalogue::LineStore lines;
    catalogue::TopicTable topics;
    catalogue::SearchText text;
    explicit Repeated(int times) {
        lines.assign(repeatedVolume(times));
        topics = catalogue::find_topics(lines, catalogue::functions_volume());
        text.folded(lines);
    }
};

void BM_WorstCaseStep(benchmark::State& state) {
    static std::map<int, std::unique_ptr<Repeated>> volumes;
    const int times = static_cast<int>(state.range(0));
    std::unique_ptr<Repeated>& v = volumes[times];
    if (!v) v = std::make_unique<Repeated>(times);
    const catalogue::SearchOptions options{state.range(1) != 0, false, true};
    const catalogue::SearchPosition from = options.down ? 0 : static_cast<std::int32_t>(v->topics.size());
    if (catalogue::search_step(v->lines, v->topics, v->text, "e", options, from)) {
        state.SkipWithError("\"e\" occurs as a whole word: not the worst case any more");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue::search_step(v->lines, v->topics, v->text, "e", options, from));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * v->lines.text().size()));
}
BENCHMARK(BM_WorstCaseStep)->ArgNames({"times", "down"})->ArgsProduct({{1, 10, 100}, {1, 0}})->Unit(benchmark::kMillisecond);

// The step as first written: for every examined line, fold the search text and the line
// afresh (a copy each, byte by byte) and look for one in the other with a plain position scan.
std::string foldCopy(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 0x61 && b <= 0x7A) || b >= 0xE0) c = static_cast<char>(b - 0x20);
    }
    return out;
}

std::size_t position(const std::string& needle, const std::string& hay) {
    if (needle.empty() || needle.size() > hay.size()) return 0;
    for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && hay[i + k] == needle[k]) ++k;
        if (k == needle.size()) return i + 1;
    }
    return 0;
}

void BM_FoldEachLineThenSearch(benchmark::State& state) {
    Loaded& v = loaded();
    for (auto _ : state) {
        std::size_t hit = v.lines.size();
        for (std::size_t i = static_cast<std::size_t>(v.topics.topicstart[0]); i < v.lines.size(); ++i) {
            if (position(foldCopy(kAbsent), foldCopy(v.lines[i])) > 0) {
                hit = i;
                break;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * v.lines.text().size()));
}
BENCHMARK(BM_FoldEachLineThenSearch);

}  // namespace

BENCHMARK_MAIN();
