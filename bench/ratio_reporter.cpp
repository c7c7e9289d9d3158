/*
 * Turns each run's accumulated real time into nanoseconds per iteration, kept by name for later
 * lookup, and still prints the normal console report.
 */
#include "ratio_reporter.h"

namespace scanner_bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // function_name lacks the "/real_time" suffix that UseRealTime adds, so bare names
            // find their entry; a repeated run overwrites the earlier one.
            nanoseconds_[run.run_name.function_name] = seconds * 1e9;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::nanoseconds(const std::string& name) const {
    const auto entry = nanoseconds_.find(name);
    return entry == nanoseconds_.end() ? 0.0 : entry->second;
}

} // namespace scanner_bench
