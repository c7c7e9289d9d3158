#include "platform/lasting_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#ifndef _WIN32
#include "sandbox/standins/process/stand_in_process.h"
#endif

namespace {

// Each test its own names: a block, once made, lasts as long as the test program.
std::string nameOf(const char* test) {
    return std::string("SolmaraLastingBlockTest.") + test;
}

TEST(LastingBlock, IsMadeZeroFilledOnceAndFoundAgainAtTheSameAddress) {
    const std::string name = nameOf("MadeOnce");
    EXPECT_EQ(platform::findLastingBlock(name.c_str(), 8192), nullptr);
    auto* block = static_cast<std::uint8_t*>(platform::makeLastingBlock(name.c_str(), 8192));
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::all_of(block, block + 8192, [](std::uint8_t b) { return b == 0; }));
    // Marks in the first and last byte show below that a second make neither clears the block nor
    // hands out another.
    block[0] = 1;
    block[8191] = 2;
    EXPECT_EQ(platform::findLastingBlock(name.c_str(), 8192), block);
    EXPECT_EQ(platform::makeLastingBlock(name.c_str(), 8192), block); // made once: found, kept as it is
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[8191], 2);
}

TEST(LastingBlock, NamesStandForBlocksOfTheirOwn) {
    const std::string first = nameOf("First");
    const std::string second = nameOf("Second");
    void* a = platform::makeLastingBlock(first.c_str(), 4096);
    void* b = platform::makeLastingBlock(second.c_str(), 4096);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
}

#ifndef _WIN32
TEST(LastingBlock, NativelyANewProcessFindsNoneButABlockHandedOutBeforeStaysWritable) {
    const std::string name = nameOf("AcrossAReset");
    auto* block = static_cast<std::uint8_t*>(platform::makeLastingBlock(name.c_str(), 64));
    ASSERT_NE(block, nullptr);
    // The reset drops the name but not the memory, so block may still be written through below.
    sandbox::StandInProcess::instance().reset();
    EXPECT_EQ(platform::findLastingBlock(name.c_str(), 64), nullptr);
    block[63] = 7; // still the program's memory (AddressSanitizer would say otherwise)
    EXPECT_EQ(block[63], 7);
}
#endif

} // namespace
