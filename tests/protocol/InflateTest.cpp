/*
 * Checks that inflate restores what deflate packed, and gives nullopt for a stream that is cut
 * short, followed by extra bytes, malformed or larger than the limit once unpacked.
 */
#include "protocol/Inflate.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(Inflate, TakesOnlyWholeStreamsWithinTheLimit) {
    const std::string text = R"({"_method":"pong","_systemTime":1767000000})";
    const std::string stream = deflate(text);
    EXPECT_EQ(inflate(stream, 1024), text);
    EXPECT_EQ(inflate(stream.substr(0, stream.size() - 3), 1024), std::nullopt);
    EXPECT_EQ(inflate(stream + "x", 1024), std::nullopt);
    EXPECT_EQ(inflate("not a stream", 1024), std::nullopt);
    EXPECT_EQ(inflate(deflate(std::string(100000, ' ')), 65536), std::nullopt);
    // Empty text is a valid result, distinct from nullopt, and fits a limit of 0.
    EXPECT_EQ(inflate(deflate(""), 0), "");
}

} // namespace
} // namespace vz
