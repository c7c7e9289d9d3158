/*
 * Checks the two stages of an address table: names inserted before publishing stay hidden, and
 * publishing makes them readable and closes the table to new ones. Each test builds its own table,
 * so their order does not matter.
 */
#include "addresses/address_table.h"

#include <gtest/gtest.h>

namespace {

using SolmaraAddon::AddressTable;

TEST(AddressTable, ShowsNothingUntilPublished) {
    AddressTable table;
    table.insertIfAbsent("AOB_SOLMARA_OFFSET_CAMERASYSTEM", 0x1000);
    EXPECT_FALSE(table.isPublished());
    EXPECT_EQ(table.find("AOB_SOLMARA_OFFSET_CAMERASYSTEM"), std::nullopt);
    EXPECT_EQ(table.size(), 0u);

    table.publish();
    EXPECT_EQ(table.find("AOB_SOLMARA_OFFSET_CAMERASYSTEM"), 0x1000u);
    EXPECT_EQ(table.find("AOB_SOLMARA_OFFSET_COORDFACTOR"), std::nullopt);
    EXPECT_EQ(table.size(), 1u);
}

TEST(AddressTable, KeepsTheFirstValueOfAName) {
    AddressTable table;
    table.insertIfAbsent("AOB_SOLMARA_OFFSET_GAMEENGINE", 1);
    // The first value has to win here too, while the table still takes names.
    table.insertIfAbsent("AOB_SOLMARA_OFFSET_GAMEENGINE", 2);
    table.publish();
    table.insertIfAbsent("AOB_SOLMARA_OFFSET_GAMEENGINE", 3); // a second start-up run changes nothing
    EXPECT_EQ(table.find("AOB_SOLMARA_OFFSET_GAMEENGINE"), 1u);
}

TEST(AddressTable, NeverGrowsOncePublished) {
    AddressTable table;
    table.insertIfAbsent("AOB_SOLMARA_OFFSET_GAMEENGINE", 1);
    table.publish();
    // A name not yet in the table, so being a duplicate cannot be what keeps it out.
    table.insertIfAbsent("AOB_SOLMARA_OFFSET_CAMERASYSTEM", 5);
    EXPECT_EQ(table.find("AOB_SOLMARA_OFFSET_CAMERASYSTEM"), std::nullopt);
    EXPECT_EQ(table.size(), 1u);
}

} // namespace
