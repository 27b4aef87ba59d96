/*
 * Checks how name patterns expand and how a list file is read into entries with a family, a file
 * and frames. The reader is given a small file written to the temporary folder.
 */
#include "kit/NameList.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vz::art {
namespace {

TEST(NameList, bracesExpandToRangesAndChoices) {
    // A leading zero sets the width, so 09 is followed by 10. With two braces the last one varies
    // fastest.
    const struct {
        std::string pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"plain.png", {"plain.png"}},
        {"fish{1..3}.png", {"fish1.png", "fish2.png", "fish3.png"}},
        {"wave{09..11}.mp3", {"wave09.mp3", "wave10.mp3", "wave11.mp3"}},
        {"b_{1..2}_{a,b}", {"b_1_a", "b_1_b", "b_2_a", "b_2_b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(expand(c.pattern), c.names) << c.pattern;
}

TEST(NameList, readsFamiliesSheetsAndFrames) {
    const auto path = std::filesystem::temp_directory_path() / "vazeroz-names-test.txt";
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(path) << "# comment\n[ships]\nship/war.plist: {1..2}.png  # frames\n\n[ui]\nui/a{1..2}.png\n";
    const auto names = readNameList(path);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].family, "ships");
    EXPECT_EQ(names[0].file, "ship/war.plist");
    EXPECT_EQ(names[0].frames, (std::vector<std::string>{"1.png", "2.png"}));
    EXPECT_EQ(names[2].file, "ui/a2.png");
    EXPECT_TRUE(names[2].frames.empty());

    // An entry before the first family heading is an error.
    std::ofstream(path) << "loose.png\n";
    EXPECT_THROW((void)readNameList(path), std::runtime_error);
    std::filesystem::remove(path);
}

} // namespace
} // namespace vz::art
