#include "guarded_image.h"

#include <cstring>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace memory_testing {
namespace {

std::size_t systemPageSize() {
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

void* mapPages(std::size_t bytes) {
#ifdef _WIN32
    void* pages = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    return pages;
#else
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
#endif
}

bool makeUnreadable(void* page, std::size_t bytes) {
#ifdef _WIN32
    DWORD previous = 0;
    return VirtualProtect(page, bytes, PAGE_NOACCESS, &previous) != 0;
#else
    return mprotect(page, bytes, PROT_NONE) == 0;
#endif
}

void unmapPages(void* pages, std::size_t bytes) {
#ifdef _WIN32
    (void)bytes;
    VirtualFree(pages, 0, MEM_RELEASE);
#else
    munmap(pages, bytes);
#endif
}

} // namespace

GuardedImage::GuardedImage(std::size_t size)
    : size_(size), pageSize_(systemPageSize()),
      usableSize_((size + pageSize_ - 1) / pageSize_ * pageSize_ + (size == 0 ? pageSize_ : 0)),
      pages_(static_cast<std::uint8_t*>(mapPages(usableSize_ + 2 * pageSize_))) {
    if (pages_ == nullptr) {
        throw std::bad_alloc();
    }
    if (!makeUnreadable(pages_, pageSize_) || !makeUnreadable(pages_ + pageSize_ + usableSize_, pageSize_)) {
        unmapPages(pages_, usableSize_ + 2 * pageSize_);
        throw std::bad_alloc();
    }
    std::memset(pages_ + pageSize_, 0xCC, usableSize_);
}

GuardedImage::~GuardedImage() {
    unmapPages(pages_, usableSize_ + 2 * pageSize_);
}

} // namespace memory_testing
