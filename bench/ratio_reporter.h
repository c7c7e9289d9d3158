#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace scanner_bench {

// The console report, which also keeps every benchmark's real time per iteration so that the ratios can be
// printed after the last run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Real time per iteration in nanoseconds; 0 when the benchmark did not run.
    double nanoseconds(const std::string& name) const;

private:
    std::map<std::string, double> nanoseconds_;
};

} // namespace scanner_bench
