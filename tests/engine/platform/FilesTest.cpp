/*
 * Checks lookup, name checking and writing against real folders on disk. The fixture holds a
 * scratch folder with two roots, "packaged" and "data", and a Files built over them whose log
 * lines are collected. Tests set up and inspect the disk through the folder itself, so Files is
 * measured against what is really there.
 */
#include "engine/platform/Files.h"

#include "engine/platform/ScratchFolder.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

struct FilesTest : testing::Test {
    ScratchFolder folder;
    std::vector<std::string> lines;
    // Stands after `lines`, which its callback fills, and before `files`, which is built on it:
    // members are built in the order of their declaration.
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
    Files files{log, folder / "packaged", folder / "data"};
};

TEST_F(FilesTest, TheWritableFolderShadowsThePackagedFilesInSearchOrder) {
    // From the first to win to the last: each, once removed, uncovers the next.
    const std::vector<std::string> places = {"data/", "data/res/", "data/src/", "packaged/res/", "packaged/src/"};
    // Each copy holds the name of its own place, so the text that is read tells which copy won.
    for (const auto& place : places) folder.put(place + "ui/name.txt", place);
    for (const auto& place : places) {
        EXPECT_EQ(files.read("ui/name.txt"), place);
        std::filesystem::remove(folder / (place + "ui/name.txt"));
    }
    EXPECT_FALSE(files.exists("ui/name.txt"));
}

TEST_F(FilesTest, ANameThatWouldLeaveItsFolderIsRefused) {
    // "res\\a.txt" and "res/./a.txt" would not climb out of the folder, yet they are refused as
    // well.
    for (const std::string_view name :
         {"../outside.txt", "res/../../outside.txt", "/outside.txt", "res\\a.txt", "", "res/./a.txt", "res/", ".."}) {
        EXPECT_FALSE(Files::confine(name)) << name;
        EXPECT_FALSE(files.write(name, "x")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "outside.txt"));
    EXPECT_EQ(Files::confine("res/allyIcon/ally_01.png"), std::filesystem::path("res/allyIcon/ally_01.png"));
}

TEST_F(FilesTest, AWriteMakesItsFoldersAndReplacesTheWholeFile) {
    ASSERT_TRUE(files.write("res/layout/a.json", "a long first version"));
    // The second text is shorter, 6 bytes after 20, so writing over the old bytes without cutting
    // the file would leave a tail.
    ASSERT_TRUE(files.write("res/layout/a.json", "second"));
    EXPECT_EQ(folder.take("data/res/layout/a.json"), "second");
    EXPECT_EQ(files.read("layout/a.json"), "second");
    // Nothing is left beside it but the file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "data/res/layout"), {}), 1);
}

TEST_F(FilesTest, AMissingFileIsOneLineThatNamesIt) {
    // Two calls miss the same name and log it once between them; exists() is a question and logs
    // nothing.
    EXPECT_FALSE(files.read("sound/none.mp3"));
    EXPECT_FALSE(files.fullPath("sound/none.mp3"));
    EXPECT_FALSE(files.exists("sound/other.mp3"));
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], HasSubstr("sound/none.mp3"));
    EXPECT_EQ(log.missing(), std::set<std::string>{"sound/none.mp3"});
}

} // namespace
} // namespace vz
