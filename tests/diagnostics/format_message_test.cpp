/*
 * Checks that formatMessage expands printf conversions into a string of whatever length the result
 * needs, including an empty one.
 */
#include "diagnostics/format_message.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatMessage, FormatsLikePrintf) {
    EXPECT_EQ(Tavo::formatMessage("%s:: All interception offsets found.", "SolmaraAddon"),
              "SolmaraAddon:: All interception offsets found.");
    EXPECT_EQ(Tavo::formatMessage("%d|%u|%c|%lx", -7, 7u, 'G', 0x1234ul), "-7|7|G|1234");
    EXPECT_EQ(Tavo::formatMessage("plain"), "plain");
    EXPECT_EQ(Tavo::formatMessage("%s", ""), "");
}

TEST(FormatMessage, NeverCutsALongMessage) {
    // Two parts of 5000 characters and three literal ones make 10003, so a smaller fixed buffer
    // would show up as a shortened text.
    const std::string part(5000, 'k');
    const std::string text = Tavo::formatMessage("<%s|%s>", part.c_str(), part.c_str());
    EXPECT_EQ(text, "<" + part + "|" + part + ">");
}

} // namespace
