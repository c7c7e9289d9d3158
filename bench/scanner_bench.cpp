// All seven blocks over 128 MiB of real machine code: the plain search (one pass per pattern), the fast
// search (one pass for all seven) and, as the memory's speed, one memchr pass for a byte that is absent.

#include "code_corpus.h"
#include "memory/pattern_search.h"
#include "ratio_reporter.h"
#include "reference_pattern_search.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

namespace {

using scanner_bench::CodeCorpus;

// Set in main before any benchmark runs, since a benchmark function receives only its State.
const CodeCorpus* corpus = nullptr;

// The searches take a signed 32-bit length; 128 MiB is 134,217,728 bytes, well within it.
std::int32_t corpusLength() {
    return static_cast<std::int32_t>(corpus->bytes.size());
}

// Called after the timed loop, so the comparison costs the figures nothing. Offsets must be in the
// same order as the patterns, and a mismatch turns the run into an error.
void checkOffsets(benchmark::State& state, const std::vector<std::int32_t>& offsets) {
    if (offsets != corpus->plantedOffsets) {
        state.SkipWithError("a search missed a planted pattern");
    }
}

void reference(benchmark::State& state) {
    std::vector<std::int32_t> offsets(corpus->patterns.size());
    for (auto _ : state) {
        // One iteration searches for every pattern, so its time compares directly with one
        // iteration of fastSearch.
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            offsets[k] = memory_testing::referencePatternOffset(corpus->patterns[k], corpus->bytes.data(),
                                                                corpusLength());
        }
        benchmark::DoNotOptimize(offsets.data());
    }
    checkOffsets(state, offsets);
}

void fastSearch(benchmark::State& state, Tavo::SearchPath path) {
    // Built once, outside the timed loop; the pointers stay valid because the corpus is const
    // while the benchmarks run.
    std::vector<const Tavo::BytePattern*> patterns;
    for (const Tavo::BytePattern& pattern : corpus->patterns) {
        patterns.push_back(&pattern);
    }
    std::vector<std::int32_t> offsets(patterns.size());
    for (auto _ : state) {
        Tavo::findPatternOffsets(patterns, corpus->bytes.data(), corpusLength(), offsets, path);
        benchmark::DoNotOptimize(offsets.data());
    }
    checkOffsets(state, offsets);
}

void fast(benchmark::State& state) {
    // Where the fastest path is SSE2, this measures the same search as fastSse2.
    fastSearch(state, Tavo::fastestSearchPath());
}

void fastSse2(benchmark::State& state) {
    fastSearch(state, Tavo::SearchPath::Sse2);
}

void memchrPass(benchmark::State& state) {
    for (auto _ : state) {
        // Because the byte is absent, memchr has to read the whole corpus; a byte that occurred
        // would end the pass early and make memory look faster.
        const void* found = std::memchr(corpus->bytes.data(), corpus->absentByte, corpus->bytes.size());
        benchmark::DoNotOptimize(found);
    }
}

void registerBenchmarks() {
    // main looks the times up under these names, so a rename here must be made there too.
    for (auto [name, function] : {std::pair{"reference", &reference}, std::pair{"fast", &fast},
                                  std::pair{"fast_sse2", &fastSse2}, std::pair{"memchr", &memchrPass}}) {
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Initialize removes the options it recognises from argv, which leaves the program name and
    // the corpus path: hence the test for 2.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [benchmark options] CODE_CORPUS (bench/run.sh makes one)\n", argv[0]);
        return 2;
    }
    try {
        // Static, so the corpus outlives the try block and the pointer to it stays good.
        static const CodeCorpus loaded = scanner_bench::loadCodeCorpus(argv[1]);
        corpus = &loaded;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf(
        "corpus: %zu bytes of machine code; memchr byte 0x%02X (%zu occurrences changed); %zu natural "
        "matches broken; search path %s\n",
        corpus->bytes.size(), corpus->absentByte, corpus->replacedBytes, corpus->brokenMatches,
        Tavo::fastestSearchPath() == Tavo::SearchPath::Avx2 ? "AVX2" : "SSE2");
    registerBenchmarks();

    scanner_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double fastTime = reporter.nanoseconds("fast");
    const double referenceTime = reporter.nanoseconds("reference");
    const double memchrTime = reporter.nanoseconds("memchr");
    // A benchmark that was filtered out reads as 0, so this also prevents a division by zero.
    // fast_sse2 is not needed.
    if (fastTime <= 0 || referenceTime <= 0 || memchrTime <= 0) {
        std::fprintf(stderr, "the ratios need the reference, fast and memchr benchmarks\n");
        return 1;
    }
    std::printf("The ratios are of times for all seven blocks; the goal is at most 0.025 and at most 1.5.\n");
    // For example, 10 ms for fast, 500 ms for reference and 8 ms for memchr print 0.0200 and
    // 1.250, both within the goal. Missing the goal does not change the exit status.
    std::printf("fast/reference: %.4f\n", fastTime / referenceTime);
    std::printf("fast/memchr: %.3f\n", fastTime / memchrTime);
    return 0;
}
