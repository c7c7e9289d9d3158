// The names of a save's new files, "<file>.<process>-<n>.tmp": made in one place and read back, so that the
// leftovers of another process's save cut short are told apart from everything else, this process's own
// saves under way among it.

#include "platform/temporary_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using platform::leftoverTemporaryFileOf;

const std::uint64_t other = platform::currentProcessNumber() + 1;

TEST(TemporaryNames, OfAnotherProcessNameTheFileTheirSaveWasFor) {
    const std::string name = platform::temporaryName("Last session.ini", other, 3);
    EXPECT_EQ(name, "Last session.ini." + std::to_string(other) + "-3.tmp");
    EXPECT_EQ(leftoverTemporaryFileOf(name), std::optional<std::string_view>("Last session.ini"));
    EXPECT_EQ(leftoverTemporaryFileOf("a.b.ini.12-0.tmp"), std::optional<std::string_view>("a.b.ini"));
}

TEST(TemporaryNames, OfThisProcessAndEveryOtherNameAreNoLeftovers) {
    const std::string own = platform::temporaryName("Last session.ini", platform::currentProcessNumber(), 1);
    for (const std::string& name :
         {own, std::string("Last session.ini"), std::string("notes.tmp"), std::string(".12-3.tmp"),
          std::string("x.ini.12-.tmp"), std::string("x.ini.-3.tmp"), std::string("x.ini.012-3.tmp"),
          std::string("x.ini.12-03.tmp"), std::string("x.ini.1a-3.tmp"), std::string("x.ini.+12-3.tmp"),
          std::string("x.ini.12-3-4.tmp"), std::string("x.ini.12-3.tmp.bak"), std::string("x.ini.12-3.TMP"),
          std::string("x.ini.99999999999999999999-3.tmp"), std::string("x.ini.12_3.tmp")}) {
        EXPECT_EQ(leftoverTemporaryFileOf(name), std::nullopt) << name;
    }
}

} // namespace
