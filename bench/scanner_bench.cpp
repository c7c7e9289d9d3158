// All seven blocks over 128 MiB of real machine code: the plain search (one pass per pattern), the fast
// search on each of its paths (one pass for all seven) and, as the memory's speed, one memchr pass for a
// byte that is absent. Then the same over the stand-in game's image: the whole start-up scan of the feature
// base, each path alone, and memchr.

#include "addresses/startup_blocks.h"
#include "code_corpus.h"
#include "memory/feature_base.h"
#include "memory/pattern_search.h"
#include "ratio_reporter.h"
#include "reference_pattern_search.h"
#include "sandbox/standins/game/stand_in_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using scanner_bench::CodeCorpus;

// Set by main before any benchmark runs, and null until then. It does not own the corpus, which is
// a static inside main.
const CodeCorpus* corpus = nullptr;

// The searches take a 32-bit length, so the corpus must stay below 2 GiB for this conversion to
// hold.
std::int32_t corpusLength() {
    return static_cast<std::int32_t>(corpus->bytes.size());
}

// Called after the timing loop, so the check costs no measured time. It compares the offsets of
// the last iteration, one per pattern in the corpus's pattern order, and turns any difference into
// a benchmark error.
void checkOffsets(benchmark::State& state, const std::vector<std::int32_t>& offsets) {
    if (offsets != corpus->plantedOffsets) {
        state.SkipWithError("a search missed a planted pattern");
    }
}

// The pointers refer to the elements of `patterns`, so that vector must outlive the result and
// must not grow meanwhile.
std::vector<const Tavo::BytePattern*> patternPointers(const std::vector<Tavo::BytePattern>& patterns) {
    std::vector<const Tavo::BytePattern*> pointers;
    for (const Tavo::BytePattern& pattern : patterns) {
        pointers.push_back(&pattern);
    }
    return pointers;
}

// The slow baseline: every pattern starts again from the first byte, so the time grows with the
// number of patterns.
void reference(benchmark::State& state) {
    std::vector<std::int32_t> offsets(corpus->patterns.size());
    for (auto _ : state) {
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            offsets[k] = memory_testing::referencePatternOffset(corpus->patterns[k], corpus->bytes.data(),
                                                                corpusLength());
        }
        benchmark::DoNotOptimize(offsets.data());
    }
    checkOffsets(state, offsets);
}

// The pointer list and the result vector are made before the loop, which leaves only the search
// itself in the measured time.
void fastSearch(benchmark::State& state, Tavo::SearchPath path) {
    const std::vector<const Tavo::BytePattern*> patterns = patternPointers(corpus->patterns);
    std::vector<std::int32_t> offsets(patterns.size());
    for (auto _ : state) {
        Tavo::findPatternOffsets(patterns, corpus->bytes.data(), corpusLength(), offsets, path);
        benchmark::DoNotOptimize(offsets.data());
    }
    checkOffsets(state, offsets);
}

// The path is chosen at run time. Where that choice is SSE2, this measures the same search as
// fastSse2.
void fast(benchmark::State& state) {
    fastSearch(state, Tavo::fastestSearchPath());
}

void fastSse2(benchmark::State& state) {
    fastSearch(state, Tavo::SearchPath::Sse2);
}

void memchrPass(benchmark::State& state) {
    for (auto _ : state) {
        // One occurrence of the byte would end the pass early and make every ratio against memchr
        // look worse than it is.
        const void* found = std::memchr(corpus->bytes.data(), corpus->absentByte, corpus->bytes.size());
        benchmark::DoNotOptimize(found);
    }
}

// The stand-in game's image with its seven sites planted, as the start-up scan sees it.
struct StandInImage {
    const std::uint8_t* base = nullptr;
    std::int32_t size = 0;
    std::vector<Tavo::BytePattern> patterns;
    // Entry k belongs to patterns[k], both in the order of startupBlocks; -1 stands for a block
    // without a planted site.
    std::vector<std::int32_t> siteOffsets;
    // The memchr pass looks for the image's rarest byte value and goes on after each occurrence, so that
    // it too reads the whole image.
    std::uint8_t rarestByte = 0;
    std::size_t rarestCount = 0;
};

const StandInImage* standIn = nullptr;

// Gathers what the start-up benchmarks search and the answers they are checked against, once,
// before any timing.
StandInImage loadStandInImage() {
    sandbox::StandInGame& game = sandbox::StandInGame::instance();
    game.reset();
    StandInImage image;
    image.base = game.imageBase();
    image.size = static_cast<std::int32_t>(game.imageSize());
    // Pattern and offset are appended in the same turn of the loop. The checks compare whole
    // vectors, so this shared order is what makes them valid.
    for (const SolmaraAddon::StartupBlock& block : SolmaraAddon::startupBlocks) {
        image.patterns.push_back(Tavo::parseBytePattern(std::string(block.pattern)));
        const std::optional<sandbox::PlantedSite> site = game.site(block.name);
        image.siteOffsets.push_back(site ? static_cast<std::int32_t>(site->imageOffset) : -1);
    }
    // Counts how often each byte value occurs. On a tie min_element takes the lowest value: if
    // 0x01 and 0x02 both occur twice and nothing is rarer, 0x01 is chosen. A value with count 0 is
    // allowed, and one memchr call then covers the image.
    std::array<std::size_t, 256> counts{};
    for (std::int32_t k = 0; k < image.size; ++k) {
        ++counts[image.base[k]];
    }
    const auto rarest = std::min_element(counts.begin(), counts.end());
    image.rarestByte = static_cast<std::uint8_t>(rarest - counts.begin());
    image.rarestCount = *rarest;
    return image;
}

void checkSites(benchmark::State& state, const std::vector<std::int32_t>& offsets) {
    if (offsets != standIn->siteOffsets) {
        state.SkipWithError("a search missed a planted site");
    }
}

// The feature base's one pass over all its blocks, their outcomes recorded and logged, on the fastest path.
void startupScan(benchmark::State& state) {
    // The feature base and its blocks are set up once, outside the loop; each iteration repeats
    // initialize on the same object.
    Tavo::FeatureBase feature("Solmara");
    for (const SolmaraAddon::StartupBlock& block : SolmaraAddon::startupBlocks) {
        feature.addBlock(std::string(block.name), block.pattern);
    }
    for (auto _ : state) {
        feature.initialize(standIn->base, standIn->size);
        benchmark::DoNotOptimize(feature.available);
    }
    // Turns the addresses found by the last initialize into offsets from the image's base, with -1
    // for a block not found, so they compare directly with siteOffsets.
    std::vector<std::int32_t> offsets;
    for (const SolmaraAddon::StartupBlock& block : SolmaraAddon::startupBlocks) {
        const Tavo::PatternBlock& found = *feature.blocks.at(std::string(block.name));
        offsets.push_back(found.found ? static_cast<std::int32_t>(found.foundAddress - standIn->base) : -1);
    }
    checkSites(state, offsets);
}

void startupSearch(benchmark::State& state, Tavo::SearchPath path) {
    const std::vector<const Tavo::BytePattern*> patterns = patternPointers(standIn->patterns);
    std::vector<std::int32_t> offsets(patterns.size());
    for (auto _ : state) {
        Tavo::findPatternOffsets(patterns, standIn->base, standIn->size, offsets, path);
        benchmark::DoNotOptimize(offsets.data());
    }
    checkSites(state, offsets);
}

void startupSearchSse2(benchmark::State& state) {
    startupSearch(state, Tavo::SearchPath::Sse2);
}

void startupSearchAvx2(benchmark::State& state) {
    startupSearch(state, Tavo::SearchPath::Avx2);
}

void startupMemchr(benchmark::State& state) {
    const std::uint8_t* const end = standIn->base + standIn->size;
    for (auto _ : state) {
        std::size_t found = 0;
        // Each hit is counted and the next call starts one byte after it. In a 10-byte image with
        // hits at 3 and 7, memchr starts at 0, 4 and 8; the third call finds nothing and `found`
        // ends at 2. A hit on the last byte brings `at` to `end` and stops the loop without
        // another call.
        for (const std::uint8_t* at = standIn->base; at < end; ++at, ++found) {
            at = static_cast<const std::uint8_t*>(
                std::memchr(at, standIn->rarestByte, static_cast<std::size_t>(end - at)));
            // Leaves before the loop's increments, which would otherwise advance a null pointer
            // and count a hit that was not there.
            if (at == nullptr) {
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

void registerBenchmarks() {
    using Function = void (*)(benchmark::State&);
    // main asks for these names again when it prints the ratios, so a name changed here has to be
    // changed there too.
    const std::pair<const char*, Function> benchmarks[] = {
        {"reference", &reference},
        {"fast", &fast},
        {"fast_sse2", &fastSse2},
        {"memchr", &memchrPass},
        {"startup_scan", &startupScan},
        {"startup_sse2", &startupSearchSse2},
        {"startup_avx2", &startupSearchAvx2},
        {"startup_memchr", &startupMemchr},
    };
    for (const auto& [name, function] : benchmarks) {
        // The first seven characters decide the unit: "startup_scan" is shown in microseconds,
        // "fast" in milliseconds. The ratios are not affected, since the reporter hands out
        // nanoseconds for both.
        const auto unit =
            std::strncmp(name, "startup", 7) == 0 ? benchmark::kMicrosecond : benchmark::kMillisecond;
        benchmark::RegisterBenchmark(name, function)->Unit(unit)->UseRealTime();
    }
}

// A ratio of two benchmarks' times, or a note that one of them did not run.
void printRatio(const scanner_bench::RatioReporter& reporter, const char* label, const char* numerator,
                const char* denominator) {
    // A benchmark left out, for example by a filter on the command line, gives 0 here; the test
    // below then also keeps the division from having a zero denominator. Times of 50 ms and 40 ms
    // print as 1.250.
    const double top = reporter.nanoseconds(numerator);
    const double bottom = reporter.nanoseconds(denominator);
    if (top > 0 && bottom > 0) {
        std::printf("%s: %.3f\n", label, top / bottom);
    } else {
        std::printf("%s: not measured (%s or %s did not run)\n", label, numerator, denominator);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Takes the benchmark library's own options out of argv, so what remains should be the
    // program's name and the corpus path. It has to come before the count is tested.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [benchmark options] CODE_CORPUS (bench/run.sh makes one)\n", argv[0]);
        return 2;
    }
    try {
        // Static, so that the corpus and the image outlive this block: the global pointers are
        // still used when the benchmarks run. A failed load throws and ends the program with 1
        // before anything is measured.
        static const CodeCorpus loaded = scanner_bench::loadCodeCorpus(argv[1]);
        corpus = &loaded;
        static const StandInImage image = loadStandInImage();
        standIn = &image;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const bool avx2 = Tavo::fastestSearchPath() == Tavo::SearchPath::Avx2;
    std::printf(
        "corpus: %zu bytes of machine code; memchr byte 0x%02X (%zu occurrences changed); %zu natural "
        "matches broken; fastest search path %s\n",
        corpus->bytes.size(), corpus->absentByte, corpus->replacedBytes, corpus->brokenMatches,
        avx2 ? "AVX2" : "SSE2");
    // The site offsets follow the order of the blocks, not of the addresses, so the last site is
    // found as the largest offset.
    std::printf(
        "stand-in game image: %d bytes, last site at offset %d; memchr byte 0x%02X (%zu occurrences)\n",
        standIn->size, *std::max_element(standIn->siteOffsets.begin(), standIn->siteOffsets.end()),
        standIn->rarestByte, standIn->rarestCount);
    registerBenchmarks();

    scanner_bench::RatioReporter reporter;
    // Passing the reporter in is what lets it keep the times; the ratios can be printed only after
    // this call has returned.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf(
        "Ratios of times for all seven blocks; the goals are at most 0.025, at most 1.25 with AVX2 and "
        "at most 3 for SSE2.\n");
    printRatio(reporter, "fast/reference", "fast", "reference");
    // The label names the path that "fast" took on this machine, because the goal differs between
    // AVX2 and SSE2.
    printRatio(reporter, avx2 ? "fast/memchr (AVX2)" : "fast/memchr (SSE2, no AVX2 here)", "fast", "memchr");
    printRatio(reporter, "fast_sse2/memchr", "fast_sse2", "memchr");
    std::printf("Over the stand-in game's image:\n");
    printRatio(reporter, "startup_scan/startup_memchr", "startup_scan", "startup_memchr");
    printRatio(reporter, "startup_avx2/startup_memchr", "startup_avx2", "startup_memchr");
    printRatio(reporter, "startup_sse2/startup_memchr", "startup_sse2", "startup_memchr");
    return 0;
}
