#pragma once

#ifndef _WIN32

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace sandbox {

// The native build's stand-in for the operating system's view of the process: a list of modules, each with
// a name, an image and named exports. The sandbox and the tests fill it; the platform functions of
// platform/process.h answer from it. Switches let a test make each system call fail.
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
    // Forgets every module and clears the failure switches.
    void reset();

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
};

} // namespace sandbox

#endif
