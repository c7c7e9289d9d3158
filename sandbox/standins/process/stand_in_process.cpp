/*
 * Keeps a locked list of modules and answers the platform functions from it. Those functions all
 * go to the single instance, so modules must be added before a lookup can find them, and a switch
 * set there makes the matching call return false. A module's address serves as its handle, which
 * ties handles to the lifetime of the list's elements.
 */
#ifndef _WIN32

#include "sandbox/standins/process/stand_in_process.h"

#include "platform/process.h"

#include <thread>

namespace sandbox {

StandInProcess& StandInProcess::instance() {
    static StandInProcess model;
    return model;
}

StandInProcess::Module& StandInProcess::addModule(std::string name, const std::uint8_t* image,
                                                  std::uint32_t imageSize) {
    std::lock_guard guard(mutex_);
    // Appending to a deque leaves existing elements where they are, so earlier handles and
    // references survive; a vector could move them.
    return modules_.emplace_back(Module{std::move(name), image, imageSize, {}});
}

void StandInProcess::addExport(Module& module, const std::string& name, void* address) {
    std::lock_guard guard(mutex_);
    module.exports[name] = address;
}

void StandInProcess::reset() {
    std::lock_guard guard(mutex_);
    modules_.clear();
    enumerationFails = false;
    processOpenFails = false;
    moduleInformationFails = false;
    threadCreationFails = false;
}

bool StandInProcess::enumerate(void** handles, std::uint32_t capacityBytes, std::uint32_t& bytesNeeded) {
    std::lock_guard guard(mutex_);
    if (enumerationFails) {
        return false;
    }
    // bytesNeeded reports the full list even when the buffer is too small. With 8-byte pointers,
    // three modules and 16 bytes of capacity, two handles are written and bytesNeeded is 24, which
    // tells the caller to retry with more room.
    const std::size_t capacity = capacityBytes / sizeof(void*);
    for (std::size_t i = 0; i < modules_.size() && i < capacity; ++i) {
        handles[i] = &modules_[i];
    }
    bytesNeeded = static_cast<std::uint32_t>(modules_.size() * sizeof(void*));
    return true;
}

void* StandInProcess::exportOf(void* handle, const char* name) {
    std::lock_guard guard(mutex_);
    for (Module& module : modules_) {
        // The handle is compared, not dereferenced, so an unknown one ends in nullptr.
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
    // The first module is the one added first. Its image is null if it was added without one, and
    // the call still succeeds.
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
    // Read into locals so that the caller's image is left untouched on failure.
    const std::uint8_t* base = nullptr;
    std::uint32_t size = 0;
    if (!sandbox::StandInProcess::instance().firstImage(base, size)) {
        return false;
    }
    image.base = base;
    image.size = size;
    return true;
}

bool startDetachedThread(void (*body)(void*), void* argument) noexcept {
    if (sandbox::StandInProcess::instance().threadCreationFails) {
        return false;
    }
    try {
        // Nothing joins the thread, so whatever argument points to must outlive its use in body.
        // std::thread throws system_error when no thread can be started, which becomes false here.
        std::thread(body, argument).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace platform

#endif
