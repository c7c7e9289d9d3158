/*
 * Opens the process-wide framework log for one test and turns the written file back into bare
 * messages, which tests compare with lines built by the prefix helpers.
 */
#include "log_capture.h"

#include "diagnostics/globals.h"

#include <gtest/gtest.h>

#include <regex>

namespace memory_testing {

LogCapture::LogCapture() {
    Tavo::LogFile& log = Tavo::Globals::instance().logFile;
    EXPECT_FALSE(log.isOpen()) << "another test left the framework log open";
    EXPECT_TRUE(log.open(Tavo::logFileName));
}

LogCapture::~LogCapture() {
    Tavo::Globals::instance().logFile.close();
}

std::vector<std::string> LogCapture::lines() {
    // The file is read only after closing, so that buffered output has reached it. Messages logged
    // later are not captured, and the destructor then closes an already closed log.
    Tavo::Globals::instance().logFile.close();
    const std::string bytes = testing_support::readBytes(Tavo::logFileName);
    static const std::regex stamped(R"(\[\d\d-\d\d-\d{4} \d\d:\d\d:\d\d\] (.*)\r)");

    std::vector<std::string> result;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        const std::string line = bytes.substr(begin, end - begin);
        std::smatch parts;
        result.push_back(std::regex_match(line, parts, stamped) ? parts[1].str() : line);
        // Steps over the line feed. For "ab\n", `end` is 2 and `begin` becomes 3, the size, so no
        // empty last line is added.
        begin = end + 1;
    }
    return result;
}

std::string debugLine(std::string_view message) {
    return "[ DEBUG ] :: " + std::string(message);
}

std::string infoLine(std::string_view message) {
    return "[ TAVO  ] :: " + std::string(message);
}

std::string errorLine(std::string_view message) {
    return "[>ERROR<] :: " + std::string(message);
}

} // namespace memory_testing
