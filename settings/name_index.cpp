#include "settings/name_index.h"

#include <chrono>
#include <cstdint>

namespace {

char asciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// A start for the hash that differs from run to run, so that a file cannot be written to put all its names
// into one bucket and make each lookup a long walk again.
std::uint64_t hashSeed() {
    static const std::uint64_t seed = [] {
        static const char here = 0;
        const auto now =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return now ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&here));
    }();
    return seed;
}

} // namespace

std::size_t NameIndex::FoldedHash::operator()(std::string_view name) const noexcept {
    // FNV-1a over the lower-case letters, then a final mix so that the low bits depend on every byte.
    std::uint64_t hash = 0xcbf29ce484222325ull ^ hashSeed();
    for (const char ch : name) {
        hash ^= static_cast<unsigned char>(asciiLower(ch));
        hash *= 0x100000001b3ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

bool NameIndex::FoldedEqual::operator()(std::string_view left, std::string_view right) const noexcept {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (asciiLower(left[i]) != asciiLower(right[i])) {
            return false;
        }
    }
    return true;
}

std::size_t NameIndex::find(std::string_view name) const {
    const auto found = positions_.find(name);
    return found != positions_.end() ? found->second : none;
}

void NameIndex::add(std::string_view name, std::size_t position) {
    positions_.try_emplace(std::string(name), position); // a known name keeps its first position
}
