/*
 * An exception thrown inside a guarded handler must be logged with the function and source file it
 * came from.
 */
#include "core/Log.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

// Kept out of line so that the throw has a stack frame of this name.
[[gnu::noinline]] int readPastTheEnd() {
    return std::vector<int>{}.at(3);
}

TEST(Log, AHandlerThatThrowsIsLoggedWithThePlaceOfTheThrow) {
    std::string lines;
    Log log([&](Log::Level, std::string_view line) { lines += line; });
    log.guard([] { readPastTheEnd(); });
    EXPECT_EQ(log.errors().size(), 1U);
    EXPECT_THAT(lines, HasSubstr("readPastTheEnd"));
    EXPECT_THAT(lines, HasSubstr("LogTest.cpp:"));
}

} // namespace
} // namespace vz
