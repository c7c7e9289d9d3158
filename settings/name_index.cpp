#include "settings/name_index.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace {

constexpr unsigned char asciiLower(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}

// The lower-case form of every byte, looked up: the hash folds every character of every name.
constexpr std::array<unsigned char, 256> lowerBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = asciiLower(static_cast<unsigned char>(i));
    }
    return bytes;
}();

// Chosen once per load, by the first caller, without a guarded function-local static: the C++ runtime's
// guard keeps per-thread data of the loaded module that its unloading never takes back. Zero means not yet.
std::atomic<std::uint64_t> chosenSeed{0};
const char seedPlace = 0;

std::uint64_t hashSeed() {
    std::uint64_t seed = chosenSeed.load(std::memory_order_acquire);
    if (seed != 0) {
        return seed;
    }
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint64_t candidate = now ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&seedPlace));
    if (candidate == 0) {
        candidate = 1;
    }
    // Every caller uses the seed that was stored first.
    return chosenSeed.compare_exchange_strong(seed, candidate, std::memory_order_acq_rel) ? candidate : seed;
}

} // namespace

std::uint64_t NameIndex::hashOf(std::string_view name) noexcept {
    // FNV-1a over the lower-case bytes, then a final mix so that the low bits depend on every byte.
    std::uint64_t hash = 0xcbf29ce484222325ull ^ hashSeed();
    for (const char ch : name) {
        hash ^= lowerBytes[static_cast<unsigned char>(ch)];
        hash *= 0x100000001b3ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

bool NameIndex::namesEqual(std::string_view left, std::string_view right) noexcept {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (lowerBytes[static_cast<unsigned char>(left[i])] !=
            lowerBytes[static_cast<unsigned char>(right[i])]) {
            return false;
        }
    }
    return true;
}

// Doubles from 16 until at most half the slots would be used: 100 names need 200, giving 256. A
// table already that large is left alone.
void NameIndex::reserve(std::size_t names) {
    std::size_t slots = 16;
    while (slots < names * 2) {
        slots *= 2;
    }
    if (slots > slots_.size()) {
        rehash(slots);
    }
}

void NameIndex::grow() {
    rehash(slots_.empty() ? 16 : slots_.size() * 2);
}

// The slot count must be a power of two, because mask() is the size less one. The swap comes first
// so that mask() already describes the new table.
void NameIndex::rehash(std::size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.position == empty) {
            continue;
        }
        std::size_t at = slot.hash & mask();
        // Names in the old table are distinct, so the first free slot will do without comparing
        // any.
        while (slots_[at].position != empty) {
            at = (at + 1) & mask();
        }
        slots_[at] = slot;
    }
}
