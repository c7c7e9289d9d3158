#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Where names stand in a list, looked up in constant time without regard to the case of ASCII letters.
// The index holds positions only, no copies of the names: each call is given the list's names by position
// (`nameAt(position)`, any callable giving a string_view). Only the first position of each name is kept, so
// a lookup gives the list's first match. An open-addressing table with a hash whose start differs from run
// to run, so that no file can be written to send every name into one long chain.
class NameIndex {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    template <typename NameAt>
    [[nodiscard]] std::size_t find(std::string_view name, const NameAt& nameAt) const {
        if (slots_.empty()) {
            return none;
        }
        const std::uint64_t hash = hashOf(name);
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            const Slot& slot = slots_[at];
            if (slot.position == empty) {
                return none;
            }
            if (slot.hash == hash && namesEqual(nameAt(slot.position), name)) {
                return slot.position;
            }
        }
    }

    // The position of a known name, or else notes the name at `position` (where the list now holds it, or
    // is about to) and gives that.
    template <typename NameAt>
    [[nodiscard]] std::size_t findOrAdd(std::string_view name, std::size_t position, const NameAt& nameAt) {
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
        }
        const std::uint64_t hash = hashOf(name);
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            Slot& slot = slots_[at];
            if (slot.position == empty) {
                slot = Slot{position, hash};
                ++used_;
                return position;
            }
            if (slot.hash == hash && namesEqual(nameAt(slot.position), name)) {
                return slot.position;
            }
        }
    }

    // Makes room for this many names before the table has to grow.
    void reserve(std::size_t names);

private:
    static constexpr std::size_t empty = none;
    struct Slot {
        std::size_t position = empty;
        std::uint64_t hash = 0;
    };

    static std::uint64_t hashOf(std::string_view name) noexcept;
    static bool namesEqual(std::string_view left, std::string_view right) noexcept;
    std::size_t mask() const noexcept { return slots_.size() - 1; }
    void grow(); // doubles the table (at least 16 slots), keeping it at most half full
    void rehash(std::size_t slots);

    std::vector<Slot> slots_; // a power of two in size, or empty
    std::size_t used_ = 0;
};
