/*
 * Holds block values in two phases: one thread inserts, then publish() opens the table to lookups.
 * Reads need no lock because entries_ stays unchanged from then on.
 */
#include "addresses/address_table.h"

namespace SolmaraAddon {

AddressTable addressTable;

void AddressTable::insertIfAbsent(const std::string& name, std::uint64_t value) {
    if (entries_.find(name) != entries_.end()) {
        return; // the first value stays
    }
    if (published_.load(std::memory_order_acquire)) {
        return; // a published table is read by other threads and must not grow
    }
    entries_.emplace(name, value);
}

void AddressTable::publish() noexcept {
    // Release pairs with the acquire in isPublished(): a reader that sees true also sees every
    // entry inserted before.
    published_.store(true, std::memory_order_release);
}

bool AddressTable::isPublished() const noexcept {
    return published_.load(std::memory_order_acquire);
}

std::optional<std::uint64_t> AddressTable::find(std::string_view name) const {
    if (!isPublished()) {
        return std::nullopt;
    }
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) {
        return std::nullopt;
    }
    // May be 0, since start-up stores 0 for an offset without a value; callers must test for it.
    return entry->second;
}

std::size_t AddressTable::size() const noexcept {
    return isPublished() ? entries_.size() : 0;
}

void AddressTable::resetForTesting() {
    published_.store(false);
    entries_.clear();
}

} // namespace SolmaraAddon
