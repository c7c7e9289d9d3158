#ifdef _WIN32

#include "platform/lasting_block.h"

#include "platform/thread_pause.h"

#include <cstdint>
#include <string>
#include <windows.h>

// A lasting block is a named section of the paging file, "Local\<name>.<process id>", mapped once for the
// life of the process: its first maker keeps the section's handle and that view for good, so that neither
// goes when the module is unloaded. Behind the block, in the same section, a trailer says where that lasting
// view lies, so that a later load of the module hands out the very same address. A later load checks that
// the address is a view of the same section before it trusts it: another process of the session could have
// taken the name.

namespace platform {
namespace {

constexpr std::uint64_t trailerMark = 0x4B434F4C42474E4CULL;

struct Trailer {
    std::uint64_t mark;  // written last by the maker
    void* lastingView;   // where the block lies for the process's life
    std::uint64_t probe; // written through one view and read through the other
};

std::string sectionName(const char* name) {
    return std::string("Local\\") + name + "." + std::to_string(GetCurrentProcessId());
}

std::size_t sectionSize(std::size_t size) {
    return size + sizeof(Trailer);
}

Trailer* trailerOf(void* view, std::size_t size) {
    return reinterpret_cast<Trailer*>(static_cast<std::uint8_t*>(view) + size);
}

// Whether `candidate` is another view, of this process, of the section that `view` shows.
bool isLastingViewOfTheSameSection(void* view, void* candidate, std::size_t size) {
    if (candidate == nullptr || candidate == view) {
        return false;
    }
    MEMORY_BASIC_INFORMATION information{};
    if (VirtualQuery(candidate, &information, sizeof information) != sizeof information ||
        information.AllocationBase != candidate || information.Type != MEM_MAPPED ||
        information.State != MEM_COMMIT || (information.Protect & PAGE_READWRITE) == 0 ||
        information.RegionSize < sectionSize(size)) {
        return false;
    }
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    const auto probe = static_cast<std::uint64_t>(counter.QuadPart) ^ reinterpret_cast<std::uintptr_t>(view);
    volatile std::uint64_t& written = trailerOf(view, size)->probe;
    const volatile std::uint64_t& read = trailerOf(candidate, size)->probe;
    written = probe;
    return read == probe;
}

} // namespace

void* findLastingBlock(const char* name, std::size_t size) noexcept {
    try {
        const std::string section = sectionName(name);
        HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, section.c_str());
        if (mapping == nullptr) {
            return nullptr;
        }
        void* view = MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sectionSize(size));
        CloseHandle(mapping); // the maker's handle keeps the section
        if (view == nullptr) {
            return nullptr; // too small for this size: not ours
        }
        const Trailer* trailer = trailerOf(view, size);
        void* lasting = nullptr;
        if (trailer->mark == trailerMark && isLastingViewOfTheSameSection(view, trailer->lastingView, size)) {
            lasting = trailer->lastingView;
        }
        UnmapViewOfFile(view);
        return lasting;
    } catch (...) {
        return nullptr; // no memory for the name
    }
}

namespace {

// The section of the name, made and mapped for good; null when the name cannot be had.
void* makeLastingSection(const char* name, std::size_t size) noexcept {
    try {
        const std::string section = sectionName(name);
        const std::size_t bytes = sectionSize(size);
        HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            static_cast<DWORD>(bytes), section.c_str());
        if (mapping == nullptr) {
            return nullptr;
        }
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            CloseHandle(mapping); // a section of that name that findLastingBlock did not take: not ours
            return nullptr;
        }
        void* view = MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, bytes);
        if (view == nullptr) {
            CloseHandle(mapping);
            return nullptr;
        }
        // The section's pages come zero-filled. The handle and the view are kept for the process's life.
        Trailer* trailer = trailerOf(view, size);
        trailer->lastingView = view;
        MemoryBarrier();
        trailer->mark = trailerMark;
        return view;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void* makeLastingBlock(const char* name, std::size_t size) noexcept {
    if (void* found = findLastingBlock(name, size)) {
        return found;
    }
    if (void* made = makeLastingSection(name, size)) {
        return made;
    }
    // Another thread may be making it at this moment: its trailer follows at once.
    for (int attempt = 0; attempt < 20; ++attempt) {
        pauseBriefly();
        if (void* found = findLastingBlock(name, size)) {
            return found;
        }
    }
    // Without the name the block still lasts, zero-filled and never released; only a later load cannot
    // find it.
    return VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

} // namespace platform

#endif
