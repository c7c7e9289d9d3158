#pragma once

// The game's world entity registry chain, from the registry P down to the entry array and its world
// objects, laid out as game/world_registry.h declares it. Its shape can be changed link by link and entry
// by entry for tests; the chain itself is ordinary memory that the add-on reads in place.

#include "game/world_registry.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace sandbox {

class WorldChain {
public:
    // The links that can be cut (set to null).
    enum class Link { root, branch, entryList, entryArray };

    // One entry whose object passes the address-window test.
    WorldChain();
    WorldChain(const WorldChain&) = delete;
    WorldChain& operator=(const WorldChain&) = delete;

    // Back to one passing object, every link in place.
    void reset();

    // P, what the game's registry global holds.
    REDEngine::WorldEntityRegistry* registry() noexcept { return &registry_; }

    // `count` entries, each with an object of its own whose reference passes the window test.
    void setObjectCount(std::size_t count);
    std::size_t entryCount() const noexcept { return entries_.size(); }

    // The object of an entry; null for an entry without one or past the end.
    REDEngine::WorldObject* object(std::size_t index) noexcept;
    // Sets the reference pointer V of an entry's object to a raw value.
    void setReference(std::size_t index, std::uint64_t reference) noexcept;
    // The entry keeps its place but holds no object.
    void removeObject(std::size_t index) noexcept;
    // Overrides the entry count the game reports, without changing the array (for counts that lie).
    void setReportedCount(std::uint32_t count) noexcept { list_.count = count; }
    void cut(Link link) noexcept;

    // A reference that puts `object` inside its window: the object's own address, or the window's half
    // width when the object lies below it (Windows hands out such low addresses).
    static std::uint64_t referenceInWindow(const void* object) noexcept;

private:
    void relink() noexcept;

    REDEngine::WorldEntityRegistry registry_{};
    REDEngine::WorldRegistryRoot root_{};
    REDEngine::WorldRegistryBranch branch_{};
    REDEngine::WorldEntryList list_{};
    std::vector<REDEngine::WorldEntry> entries_;
    std::deque<REDEngine::WorldObject> objects_; // a deque keeps the objects in place as it grows
};

} // namespace sandbox
