#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// Where names stand in a list, looked up in constant time without regard to the case of ASCII letters.
// Only the first position of each name is kept, so a lookup gives the list's first match.
class NameIndex {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // The position given with the first add of the name, or none.
    [[nodiscard]] std::size_t find(std::string_view name) const;
    // Notes the name at that position unless it is known already.
    void add(std::string_view name, std::size_t position);

private:
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const noexcept;
    };

    std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual> positions_;
};
