#pragma once

#include "memory/byte_pattern.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace memory_testing {

// A stand-in module image: `size` bytes of int3 (0xCC), a byte that starts none of the test patterns.
std::vector<std::uint8_t> makeImage(std::size_t size);

// Writes the pattern's bytes at `offset`. The bits that its masks leave free take those of `freeBits`, so
// that wildcards are shown to match something other than the zeros stored for them.
void plantPattern(std::vector<std::uint8_t>& image, std::size_t offset, const Tavo::BytePattern& pattern,
                  std::uint8_t freeBits = 0xA5);

void writeLittleEndian32(std::vector<std::uint8_t>& image, std::size_t offset, std::uint32_t value);

} // namespace memory_testing
