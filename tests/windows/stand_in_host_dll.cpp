#include "stand_in_host_dll.h"

#include <algorithm>

#include "program_directory.h"
#include "typed_export.h"

namespace windows_testing {

// The temporary path string lives until LoadLibraryA returns, so its c_str() stays valid for the
// call. If loading fails, every function pointer keeps its null default.
StandInHostDll::StandInHostDll() : module_(LoadLibraryA(besideThisProgram("stand_in_host.dll").c_str())) {
    if (module_ == nullptr) {
        return;
    }
    reset_ = typedExport<void()>(module_, "standInHostReset");
    setRefusesRegistration_ = typedExport<void(bool)>(module_, "standInHostSetRefusesRegistration");
    setImGuiTable_ = typedExport<void(const void*)>(module_, "standInHostSetImGuiTable");
    calls_ = typedExport<std::size_t(char*, std::size_t)>(module_, "standInHostCalls");
    registeredAddon_ = typedExport<void*()>(module_, "standInHostRegisteredAddon");
    registeredEventCount_ = typedExport<std::size_t()>(module_, "standInHostRegisteredEventCount");
    hasSettingsPage_ = typedExport<bool()>(module_, "standInHostHasSettingsPage");
    presentFrame_ = typedExport<void()>(module_, "standInHostPresentFrame");
    drawOverlay_ = typedExport<void()>(module_, "standInHostDrawOverlay");
    setKeyPressed_ = typedExport<void(std::uint32_t)>(module_, "standInHostSetKeyPressed");
    pressedQueries_ =
        typedExport<std::size_t(std::uint32_t*, std::size_t)>(module_, "standInHostPressedQueries");
    recordCallsInto_ = typedExport<void(const char*)>(module_, "standInHostRecordCallsInto");
    unloadAddon_ = typedExport<bool(HMODULE)>(module_, "standInHostUnloadAddon");
}

StandInHostDll::~StandInHostDll() {
    if (module_ != nullptr) {
        FreeLibrary(module_);
    }
}

bool StandInHostDll::loaded() const {
    // A module that loaded but lacks one of these exports also counts as not loaded, because
    // typedExport gives null for a missing name. A new export needs its check here too.
    return module_ != nullptr && reset_ != nullptr && setRefusesRegistration_ != nullptr &&
           setImGuiTable_ != nullptr && calls_ != nullptr && registeredAddon_ != nullptr &&
           registeredEventCount_ != nullptr && hasSettingsPage_ != nullptr && presentFrame_ != nullptr &&
           drawOverlay_ != nullptr && setKeyPressed_ != nullptr && pressedQueries_ != nullptr &&
           recordCallsInto_ != nullptr && unloadAddon_ != nullptr;
}

void StandInHostDll::reset() const {
    reset_();
}

void StandInHostDll::setRefusesRegistration(bool refuses) const {
    setRefusesRegistration_(refuses);
}

void StandInHostDll::setImGuiTable(const void* table) const {
    setImGuiTable_(table);
}

std::vector<std::string> StandInHostDll::calls() const {
    // Asked with no buffer, the export gives the length that sizes the string; the second call
    // fills it.
    std::string text(calls_(nullptr, 0), '\0');
    calls_(text.data(), text.size() + 1); // std::string keeps room for the terminating NUL
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each line ends at its newline: "a\nb\n" gives "a" and "b", and text after the last newline
    // would be dropped. Empty text gives no lines.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void* StandInHostDll::registeredAddon() const {
    return registeredAddon_();
}

std::size_t StandInHostDll::registeredEventCount() const {
    return registeredEventCount_();
}

bool StandInHostDll::hasSettingsPage() const {
    return hasSettingsPage_();
}

void StandInHostDll::presentFrame() const {
    presentFrame_();
}

void StandInHostDll::drawOverlay() const {
    drawOverlay_();
}

void StandInHostDll::setKeyPressed(unsigned keyCode) const {
    setKeyPressed_(keyCode);
}

std::vector<unsigned> StandInHostDll::pressedQueries() const {
    std::vector<std::uint32_t> codes(pressedQueries_(nullptr, 0));
    // The count may differ between the two calls, so the smaller one wins: room for 2 and a second
    // answer of 3 keeps 2, while an answer of 1 cuts the list to 1.
    codes.resize(std::min(codes.size(), pressedQueries_(codes.data(), codes.size())));
    return std::vector<unsigned>(codes.begin(), codes.end());
}

void StandInHostDll::recordCallsInto(const std::string& path) const {
    recordCallsInto_(path.c_str());
}

bool StandInHostDll::unloadAddon(HMODULE addon) const {
    return unloadAddon_(addon);
}

} // namespace windows_testing
