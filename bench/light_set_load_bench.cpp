// What loading a light set costs against the size of its file, from 1 KiB to the 4 MiB a set may have:
// the file class reading it as the settings file is read, reading it under the set rules, and the whole
// "Load" (the reading, and up to 256 lights made through a light class of the benchmark's own). The file
// is the add-on's own saved form of one light, repeated under new section names. The time must grow in
// proportion to the size: each benchmark reports its fit to O(N) in bytes.

#include "game/light_component.h"
#include "lights/model/light_list.h"
#include "lights/model/light_operations.h"
#include "lightsets/light_sets.h"
#include "lightsets/set_reading_report.h"
#include "sandbox/standins/game/minimal_light_class.h"
#include "settings/data_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One light as the add-on saves it: its section, without the header line.
std::string savedLightBody() {
    REDEngine::entLightComponent* light = SolmaraAddon::createLightComponent();
    SolmaraAddon::applyNewLightDefaults(light);
    static_cast<void>(SolmaraAddon::appendLight(light));
    SolmaraAddon::saveLightSet("one");
    SolmaraAddon::clearLights();
    const std::string saved = fileBytes(SolmaraAddon::lightSetPath("one"));
    const std::string header = "[Light 1]\r\n";
    return saved.substr(saved.find(header) + header.size());
}

// The light repeated under "[Light N]" headers, cut to exactly `bytes` bytes after its last whole line
// (so a small file holds a light with its first keys only) and filled up with empty lines.
std::string setOfSize(std::size_t bytes, const std::string& body) {
    std::string text;
    for (std::size_t n = 1; text.size() < bytes; ++n) {
        text += "\r\n[Light " + std::to_string(n) + "]\r\n" + body;
    }
    text.resize(bytes);
    text.resize(text.rfind("\r\n") + 2);
    while (text.size() + 2 <= bytes) {
        text += "\r\n";
    }
    text.append(bytes - text.size(), '\n');
    return text;
}

// The folder of sets in a directory of the benchmark's own, with one file per size as "<bytes>.ini".
class SetFiles {
public:
    SetFiles() {
        std::error_code ignored;
        directory_ = fs::temp_directory_path() / ("solmara-light-set-bench-" + std::to_string(std::rand()));
        fs::create_directories(directory_, ignored);
        fs::current_path(directory_, ignored);
    }
    ~SetFiles() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(directory_, ignored);
    }
    SetFiles(const SetFiles&) = delete;
    SetFiles& operator=(const SetFiles&) = delete;

    // The set's name for a file of that many bytes, written the first time it is asked for.
    std::string setOf(std::size_t bytes) {
        const std::string name = std::to_string(bytes);
        const std::string path = SolmaraAddon::lightSetPath(name);
        if (!fs::exists(path)) {
            static const std::string body = savedLightBody();
            std::ofstream(path, std::ios::binary) << setOfSize(bytes, body);
        }
        return name;
    }

private:
    fs::path directory_;
};

SetFiles* files = nullptr;

void readAsTheSettingsFile(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string path = SolmaraAddon::lightSetPath(files->setOf(bytes));
    for (auto _ : state) {
        CDataFile file;
        benchmark::DoNotOptimize(file.Load(path));
        file.DiscardChanges();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetComplexityN(static_cast<std::int64_t>(bytes));
}

void readUnderTheSetRules(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string path = SolmaraAddon::lightSetPath(files->setOf(bytes));
    for (auto _ : state) {
        CDataFile file;
        DataFileReading reading;
        benchmark::DoNotOptimize(file.Load(path, SolmaraAddon::lightSetReadRules, reading));
        file.DiscardChanges();
        if (!reading.faults.empty()) {
            state.SkipWithError("the reader met a line it could not take");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetComplexityN(static_cast<std::int64_t>(bytes));
}

void loadLightSet(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string set = files->setOf(bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolmaraAddon::loadLightSet(set));
        state.PauseTiming();
        if (SolmaraAddon::lightList.empty()) {
            state.SkipWithError("no light was loaded");
        }
        SolmaraAddon::clearLights();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetComplexityN(static_cast<std::int64_t>(bytes));
}

constexpr std::int64_t smallest = 1 << 10;
constexpr std::int64_t largest = static_cast<std::int64_t>(SolmaraAddon::maxLightSetBytes);

} // namespace

BENCHMARK(readAsTheSettingsFile)
    ->RangeMultiplier(4)
    ->Range(smallest, largest)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(readUnderTheSetRules)
    ->RangeMultiplier(4)
    ->Range(smallest, largest)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(loadLightSet)
    ->RangeMultiplier(4)
    ->Range(smallest, largest)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) {
    // glibc hands the memory of a freed model back to the system after each load and takes it again, page by
    // page, in the next: a cost of this benchmark's loop, not of a load in a game's long-lived heap.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 512 << 20);
    sandbox::installMinimalLightClass();
    SetFiles setFiles;
    files = &setFiles;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
