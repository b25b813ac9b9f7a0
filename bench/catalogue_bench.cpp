// Building a volume's catalogue against the cheapest pass over the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_volumes.h"
#include "lines.h"
#include "topics.h"

namespace {

// The floor: counting the lines with memchr, and nothing else.
void BM_MemchrLineCount(benchmark::State& state) {
    const std::string& bytes = functionsVolume();
    for (auto _ : state) {
        std::size_t lines = 0;
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
            ++lines;
            p = static_cast<const char*>(lf) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemchrLineCount);

void BM_BuildCatalogue(benchmark::State& state) {
    static const std::string hundredfold = repeatedVolume(100);
    const std::string& bytes = state.range(0) == 1 ? functionsVolume() : hundredfold;
    catalogue::LineStore lines;
    catalogue::TopicTable topics;
    for (auto _ : state) {
        // As the window loads: the lines view the volume store's bytes, the table is reused.
        lines.assign_view(bytes);
        catalogue::find_topics(lines, catalogue::functions_volume(), topics);
        benchmark::DoNotOptimize(topics.topicstart.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BuildCatalogue)->ArgName("times")->Arg(1)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
