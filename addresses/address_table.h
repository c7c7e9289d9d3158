#pragma once

// The game-address table: from a pattern block's name to a game address (or, for the command-queue block,
// a 32-bit structure offset). The start-up thread fills it and then publishes it; readers on other threads
// see nothing before it is published and an unchanging table afterwards.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace SolmaraAddon {

class AddressTable {
public:
    // Start-up thread only. Keeps the first value of a name. Once the table is published it is complete
    // and never changes again: a later insert of a name it holds changes nothing, and a new name is refused,
    // so that readers never race with a writer.
    void insertIfAbsent(const std::string& name, std::uint64_t value);
    void publish() noexcept;

    bool isPublished() const noexcept;
    // The value stored under the name; nothing before publication or for a name it does not hold.
    [[nodiscard]] std::optional<std::uint64_t> find(std::string_view name) const;
    std::size_t size() const noexcept;

    // Back to the empty, unpublished table of a freshly loaded module (for the stand-ins' tests only).
    void resetForTesting();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, std::uint64_t, NameHash, std::equal_to<>> entries_;
    std::atomic<bool> published_{false};
};

extern AddressTable addressTable;

} // namespace SolmaraAddon
