#pragma once

#ifndef _WIN32

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

// The native build's stand-in for the operating system's view of the process: a list of modules, each with
// a name, an image and named exports, the process's clock and its lasting blocks. The sandbox and the tests
// fill it; the platform functions of platform/process.h, performance_counter.h, lasting_block.h and
// background_work.h answer from it. Switches let a test make each system call fail.
class StandInProcess {
public:
    struct Module {
        std::string name;
        const std::uint8_t* image = nullptr;
        std::uint32_t imageSize = 0;
        std::map<std::string, void*> exports;
    };

    static StandInProcess& instance();

    // Appends a module; the reference stays valid until reset(). Its address is the module's handle.
    Module& addModule(std::string name, const std::uint8_t* image = nullptr, std::uint32_t imageSize = 0);
    void addExport(Module& module, const std::string& name, void* address);
    // Forgets every module and every lasting block, puts the clock back to the system's and clears the
    // failure switches. A lasting block handed out before stays valid memory: only a later lookup no longer
    // finds it, as in a new process.
    void reset();

    // The clock the process's performance counter reads: the system's monotonic clock, unless it is set; a
    // set clock reads what it was set to until it is set again (the world moves it with its frames, so that
    // the add-on's timings count the frames of a replay whatever the speed it runs at).
    void setClock(double seconds);
    void useSystemClock();
    [[nodiscard]] std::int64_t clockTicks();
    static constexpr std::int64_t clockTicksPerSecond = 10'000'000; // Windows' 100 ns, for the same ranges

    // The lasting blocks of platform/lasting_block.h.
    [[nodiscard]] void* lastingBlock(const std::string& name, std::size_t size, bool make);

    bool enumerationFails = false;       // listing the modules fails
    bool processOpenFails = false;       // the process cannot be opened for the first module's image
    bool moduleInformationFails = false; // the first module's information cannot be read
    bool threadCreationFails = false;    // no new thread can be started

    // Used by the platform functions.
    [[nodiscard]] bool enumerate(void** handles, std::uint32_t capacityBytes, std::uint32_t& bytesNeeded);
    [[nodiscard]] void* exportOf(void* handle, const char* name);
    [[nodiscard]] bool firstImage(const std::uint8_t*& base, std::uint32_t& size);

private:
    std::mutex mutex_;
    std::deque<Module> modules_;
    std::optional<std::int64_t> setClockTicks_;
    std::map<std::string, std::vector<std::uint8_t>> lastingBlocks_;
    std::vector<std::vector<std::uint8_t>> retiredBlocks_; // handed out before a reset: kept, never found
};

} // namespace sandbox

#endif
