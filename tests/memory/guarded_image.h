#pragma once

#include <cstddef>
#include <cstdint>

namespace memory_testing {

// Bytes with an unreadable page right before them and another right after them, so that a search that reads
// one byte outside the range it was given faults, sanitizers or not. Filled with int3 (0xCC).
class GuardedImage {
public:
    explicit GuardedImage(std::size_t size);
    ~GuardedImage();
    GuardedImage(const GuardedImage&) = delete;
    GuardedImage& operator=(const GuardedImage&) = delete;

    // The bytes start right after the first unreadable page.
    std::uint8_t* startAtGuard() noexcept { return pages_ + pageSize_; }
    // The same number of bytes ending right before the second unreadable page.
    std::uint8_t* endAtGuard() noexcept { return pages_ + pageSize_ + usableSize_ - size_; }

    std::size_t size() const noexcept { return size_; }

private:
    std::size_t size_;
    std::size_t pageSize_;
    std::size_t usableSize_; // whole pages between the two guards
    std::uint8_t* pages_;
};

} // namespace memory_testing
