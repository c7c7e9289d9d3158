#include "sandbox/standins/game/game_image.h"

#include <array>
#include <cstring>

namespace sandbox::gameImage {
namespace {

alignas(4096) std::uint8_t image[size];

// One filler function of 32 bytes:
//   48 89 5C 24 08     mov [rsp+8], rbx
//   57                 push rdi
//   48 83 EC 20        sub rsp, 20h
//   48 8B F9           mov rdi, rcx
//   E8 rel32           call the image's first function
//   48 8B C7           mov rax, rdi
//   48 8B 5C 24 30     mov rbx, [rsp+30h]
//   48 83 C4 20        add rsp, 20h
//   5F                 pop rdi
//   C3                 ret
constexpr std::size_t functionSize = 32;
constexpr std::size_t callOperand = 14; // first byte of rel32
constexpr std::array<std::uint8_t, functionSize> function{
    0x48, 0x89, 0x5C, 0x24, 0x08, 0x57, 0x48, 0x83, 0xEC, 0x20, 0x48, 0x8B, 0xF9, 0xE8, 0x00, 0x00,
    0x00, 0x00, 0x48, 0x8B, 0xC7, 0x48, 0x8B, 0x5C, 0x24, 0x30, 0x48, 0x83, 0xC4, 0x20, 0x5F, 0xC3};

std::uint8_t fillerByte(std::size_t position) noexcept {
    const std::size_t at = position % functionSize;
    if (at < callOperand || at >= callOperand + 4) {
        return function[at];
    }
    // The call lands on offset 0: rel32 = 0 - (the next instruction's offset).
    const std::size_t next = position - at + callOperand + 4;
    const auto rel = static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(next));
    return static_cast<std::uint8_t>(rel >> (8 * (at - callOperand)));
}

} // namespace

std::uint8_t* bytes() noexcept {
    return image;
}

void fillWithCode(std::size_t begin, std::size_t end) noexcept {
    for (std::size_t position = begin; position < end && position < dataArea; ++position) {
        image[position] = fillerByte(position);
    }
}

void clearData() noexcept {
    std::memset(image + dataArea, 0, size - dataArea);
}

} // namespace sandbox::gameImage
