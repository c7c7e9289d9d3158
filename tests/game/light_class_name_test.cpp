/*
 * Ties the light class's name, taken from the C++ type itself, to the 64-bit key used to look it
 * up. The name is checked first, then the hash against known values and a separate byte-by-byte
 * version, so a change in either shows where it arose.
 */
#include "game/fnv1a_hash.h"
#include "game/game_objects.h"
#include "game/type_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

// Declared outside every namespace, so its name has no qualifier to strip.
struct TypeAtGlobalScope {};

namespace outer::inner {
struct NestedType {};
} // namespace outer::inner

namespace {

using SolmaraAddon::fnv1a64;
using SolmaraAddon::unqualifiedTypeName;

TEST(LightClassName, IsTheLastPartOfTheComponentTypesQualifiedName) {
    EXPECT_EQ(SolmaraAddon::lightClassName, "entLightComponent");
    EXPECT_EQ(unqualifiedTypeName<outer::inner::NestedType>(), "NestedType");
}

TEST(LightClassName, IsTheWholeNameOfATypeWithoutNamespace) {
    EXPECT_EQ(unqualifiedTypeName<TypeAtGlobalScope>(), "TypeAtGlobalScope");
}

// FNV-1a worked out byte by byte, the way the algorithm is usually written down.
std::uint64_t fnv1aByHand(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < text.size(); ++i) {
        hash = hash ^ static_cast<std::uint8_t>(text[i]);
        hash = hash * 1099511628211ull;
    }
    return hash;
}

TEST(Fnv1aHash, MatchesTheAlgorithmsPublishedValues) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ull);
}

TEST(Fnv1aHash, OfTheLightClassNameIsTheKeyTheGameFilesItUnder) {
    EXPECT_EQ(SolmaraAddon::lightClassHash, 0x20576db03b67aa0dull);
    EXPECT_EQ(SolmaraAddon::lightClassHash, fnv1aByHand("entLightComponent"));
}

// 0xE9 is 233 unsigned but -23 as a signed char; sign extension would flip the upper 56 bits in
// the XOR and change the hash.
TEST(Fnv1aHash, TakesBytesAboveSevenBitsAsUnsigned) {
    const std::string_view text = "\xE9t\xE9";
    EXPECT_EQ(fnv1a64(text), fnv1aByHand(text));
}

} // namespace
