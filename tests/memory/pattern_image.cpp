/*
 * Builds the byte buffers that the search tests run on: a uniform filler, a pattern planted
 * through its masks, and a 32-bit value written low byte first.
 */
#include "pattern_image.h"

namespace memory_testing {

std::vector<std::uint8_t> makeImage(std::size_t size) {
    return std::vector<std::uint8_t>(size, 0xCC);
}

void plantPattern(std::vector<std::uint8_t>& image, std::size_t offset, const Tavo::BytePattern& pattern,
                  std::uint8_t freeBits) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(pattern.length); ++i) {
        const auto mask = pattern.masks.at(i);
        // For "4?" the mask 0xF0 keeps 0x40, and free bits of 0xA5 add the 5, giving 0x45.
        image.at(offset + i) = static_cast<std::uint8_t>((pattern.values.at(i) & mask) | (freeBits & ~mask));
    }
}

void writeLittleEndian32(std::vector<std::uint8_t>& image, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        image.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

} // namespace memory_testing
