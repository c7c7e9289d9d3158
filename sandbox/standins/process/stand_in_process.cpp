/*
 * Answers the platform layer's module, clock and lasting-block calls from one model shared by the
 * whole program. The functions in platform only forward to instance(), which has to be filled
 * first, as lookups in an empty model find nothing. Members that touch the modules, the blocks or
 * the set clock take one non-recursive mutex, so they must not call one another while holding it.
 */
#ifndef _WIN32

#include "sandbox/standins/process/stand_in_process.h"

#include "platform/lasting_block.h"
#include "platform/performance_counter.h"
#include "platform/process.h"

#include <cmath>
#include <ctime>

namespace sandbox {

StandInProcess& StandInProcess::instance() {
    static StandInProcess model;
    return model;
}

StandInProcess::Module& StandInProcess::addModule(std::string name, const std::uint8_t* image,
                                                  std::uint32_t imageSize) {
    std::lock_guard guard(mutex_);
    // A deque keeps its elements in place as more are appended, so the reference returned here and
    // the handles given out by enumerate() stay valid.
    return modules_.emplace_back(Module{std::move(name), image, imageSize, {}});
}

void StandInProcess::addExport(Module& module, const std::string& name, void* address) {
    std::lock_guard guard(mutex_);
    module.exports[name] = address;
}

void StandInProcess::reset() {
    std::lock_guard guard(mutex_);
    modules_.clear();
    // Cleared directly, since useSystemClock() would lock mutex_ a second time, which std::mutex
    // does not allow.
    setClockTicks_.reset();
    for (auto& entry : lastingBlocks_) {
        retiredBlocks_.push_back(std::move(entry.second)); // moving keeps the bytes where they are
    }
    lastingBlocks_.clear();
    enumerationFails = false;
    processOpenFails = false;
    moduleInformationFails = false;
    threadCreationFails = false;
}

void StandInProcess::setClock(double seconds) {
    std::lock_guard guard(mutex_);
    // Rounded, not cut off: 1/60 s is 166,666.67 ticks and becomes 166,667.
    setClockTicks_ =
        static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(clockTicksPerSecond)));
}

void StandInProcess::useSystemClock() {
    std::lock_guard guard(mutex_);
    setClockTicks_.reset();
}

std::int64_t StandInProcess::clockTicks() {
    {
        std::lock_guard guard(mutex_);
        if (setClockTicks_) {
            return *setClockTicks_;
        }
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // A tick is 100 ns, so 2 s and 350 ns give 20,000,000 + 3 = 20,000,003.
    return static_cast<std::int64_t>(now.tv_sec) * clockTicksPerSecond + now.tv_nsec / 100;
}

void* StandInProcess::lastingBlock(const std::string& name, std::size_t size, bool make) {
    std::lock_guard guard(mutex_);
    const auto found = lastingBlocks_.find(name);
    if (found != lastingBlocks_.end()) {
        // A known name with another size gives null even when make is set, so a block is never
        // resized under a pointer already handed out.
        return found->second.size() == size ? found->second.data() : nullptr;
    }
    if (!make) {
        return nullptr;
    }
    return lastingBlocks_.emplace(name, std::vector<std::uint8_t>(size)).first->second.data();
}

bool StandInProcess::enumerate(void** handles, std::uint32_t capacityBytes, std::uint32_t& bytesNeeded) {
    std::lock_guard guard(mutex_);
    if (enumerationFails) {
        return false;
    }
    const std::size_t capacity = capacityBytes / sizeof(void*);
    for (std::size_t i = 0; i < modules_.size() && i < capacity; ++i) {
        handles[i] = &modules_[i];
    }
    // Counts every module even if fewer fitted: with 8-byte pointers, 20 bytes of room take 2 of 3
    // handles and 24 is reported, so the caller can tell the list was cut.
    bytesNeeded = static_cast<std::uint32_t>(modules_.size() * sizeof(void*));
    return true;
}

void* StandInProcess::exportOf(void* handle, const char* name) {
    std::lock_guard guard(mutex_);
    for (Module& module : modules_) {
        // Compares addresses without following the handle, so an unknown one yields null.
        if (&module == handle) {
            const auto found = module.exports.find(name);
            return found != module.exports.end() ? found->second : nullptr;
        }
    }
    return nullptr; // not a handle of this process
}

bool StandInProcess::firstImage(const std::uint8_t*& base, std::uint32_t& size) {
    std::lock_guard guard(mutex_);
    if (processOpenFails || enumerationFails || moduleInformationFails || modules_.empty()) {
        return false;
    }
    // The module added first is the one described, so the order of installation matters; its image
    // is null if it was added without one.
    base = modules_.front().image;
    size = modules_.front().imageSize;
    return true;
}

} // namespace sandbox

namespace platform {

bool enumerateModules(ModuleHandle* handles, std::uint32_t capacityBytes,
                      std::uint32_t& bytesNeeded) noexcept {
    return sandbox::StandInProcess::instance().enumerate(handles, capacityBytes, bytesNeeded);
}

void* findExport(ModuleHandle module, const char* name) noexcept {
    return sandbox::StandInProcess::instance().exportOf(module, name);
}

bool firstModuleImage(ModuleImage& image) noexcept {
    const std::uint8_t* base = nullptr;
    std::uint32_t size = 0;
    if (!sandbox::StandInProcess::instance().firstImage(base, size)) {
        return false;
    }
    image.base = base;
    image.size = size;
    return true;
}

std::int64_t performanceCounter() noexcept {
    return sandbox::StandInProcess::instance().clockTicks();
}

std::int64_t performanceFrequency() noexcept {
    return sandbox::StandInProcess::clockTicksPerSecond;
}

void* makeLastingBlock(const char* name, std::size_t size) noexcept {
    // Allocation can throw, and an exception leaving a noexcept function would end the program.
    try {
        return sandbox::StandInProcess::instance().lastingBlock(name, size, true);
    } catch (...) {
        return nullptr; // no memory
    }
}

void* findLastingBlock(const char* name, std::size_t size) noexcept {
    try {
        return sandbox::StandInProcess::instance().lastingBlock(name, size, false);
    } catch (...) {
        return nullptr;
    }
}

} // namespace platform

#endif
