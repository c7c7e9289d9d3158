/*
 * Builds a chain of linked structures in memory, from a registry down to an array of entries with
 * one object each, and lets single parts of it be altered. setObjectCount rebuilds the entries and
 * objects and then restores every link and the count. Cut links, removed objects, changed
 * references and an overridden count therefore last only until the next setObjectCount or reset.
 */
#include "sandbox/standins/game/world_chain.h"

#include <algorithm>
#include <cstring>

namespace sandbox {
namespace {

void* asPointer(std::uint64_t value) noexcept {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
}

} // namespace

WorldChain::WorldChain() {
    reset();
}

void WorldChain::reset() {
    setObjectCount(1);
}

void WorldChain::setObjectCount(std::size_t count) {
    entries_.assign(count, REDEngine::WorldEntry{});
    objects_.assign(count, REDEngine::WorldObject{});
    // Both containers have their final size before the loop takes addresses, so the stored
    // pointers stay valid.
    for (std::size_t index = 0; index < count; ++index) {
        REDEngine::WorldObject& object = objects_[index];
        object.reference = asPointer(referenceInWindow(&object));
        entries_[index].object = &object;
    }
    relink();
}

REDEngine::WorldObject* WorldChain::object(std::size_t index) noexcept {
    return index < entries_.size() ? entries_[index].object : nullptr;
}

void WorldChain::setReference(std::size_t index, std::uint64_t reference) noexcept {
    if (REDEngine::WorldObject* target = object(index)) {
        target->reference = asPointer(reference);
    }
}

void WorldChain::removeObject(std::size_t index) noexcept {
    if (index < entries_.size()) {
        entries_[index].object = nullptr;
    }
}

void WorldChain::cut(Link link) noexcept {
    switch (link) {
    case Link::root:
        registry_.root = nullptr;
        break;
    case Link::branch:
        root_.branch = nullptr;
        break;
    case Link::entryList:
        branch_.entries = nullptr;
        break;
    case Link::entryArray:
        list_.entries = nullptr;
        break;
    }
}

std::uint64_t WorldChain::referenceInWindow(const void* object) noexcept {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return std::max(address, REDEngine::worldWindowHalfWidth);
}

void WorldChain::relink() noexcept {
    registry_.root = &root_;
    root_.branch = &branch_;
    branch_.entries = &list_;
    // data() of an empty vector need not be null, so an empty chain gets an explicit null array
    // along with its count of 0.
    list_.entries = entries_.empty() ? nullptr : entries_.data();
    list_.count = static_cast<std::uint32_t>(entries_.size());
}

} // namespace sandbox
