#pragma once

// "Light 3": what a light without a name is called, kept as text for the number it was made for, so that
// the rows and markers that show it in every frame format it only when the number changed.

#include <cstdint>
#include <string>

namespace SolmaraAddon {

class NumberLabel {
public:
    // "Light " and the number, made again only for another number than the last one.
    const std::string& of(std::int32_t number);

private:
    std::string text_;
    std::int32_t number_ = 0;
};

} // namespace SolmaraAddon
