#pragma once

#include "support/scratch_directory.h"

#include <string>
#include <string_view>
#include <vector>

namespace memory_testing {

// Opens the framework log in a scratch directory for the lifetime of one test, so that the lines the
// scanner and the feature base write can be read back. Closes it again in every case.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Closes the log and gives its lines without their time stamps and line ends, e.g.
    // "[>ERROR<] :: Can't find pattern for block 'A'!". A line without a valid time stamp is given whole, so
    // that a comparison shows it.
    std::vector<std::string> lines();

private:
    testing_support::ScratchDirectory scratch_;
};

// Expected lines, level prefix and separator in front of the message.
std::string debugLine(std::string_view message);
std::string infoLine(std::string_view message);
std::string errorLine(std::string_view message);

} // namespace memory_testing
