/*
 * Builds a real sprite sheet on disk and checks how its frames are looked up as parts of the
 * sheet's texture. Each test writes plist files beside a generated 64 by 32 picture, passes them
 * to addSheet and then asks for frames by name. Failures are judged by the log lines they leave,
 * so those lists are compared whole and in order.
 */
#include "Offscreen.h"

#include "engine/render/ImageFile.h"
#include "engine/render/SpriteFrameCache.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

class Sheets : public test::Offscreen {
protected:
    void SetUp() override {
        Offscreen::SetUp();
        std::filesystem::create_directories(root / "war");
        Image image(64, 32);
        ASSERT_TRUE(savePng(image, (root / "war/war.png").string()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("sheets-" + std::to_string(::getpid()));
    // Members are built in the order they are declared: textures takes files, and frames takes
    // both, so this order must stay.
    FileReader files = test::readFrom({root});
    TextureCache textures{log, files};
    SpriteFrameCache frames{log, files, textures};
};

TEST_F(Sheets, ATrimmedFrameKnowsItsPixelsAndWhereTheyStandInItsUntrimmedSize) {
    std::ofstream(root / "war/war.plist") << R"(<plist version="1.0"><dict>
      <key>texture</key><string>war.png</string>
      <key>frames</key><dict>
        <key>war_1.png</key><dict>
          <key>rect</key><string>16 8 32 16</string>
          <key>offset</key><string>4 6</string>
          <key>size</key><string>48 40</string>
        </dict>
        <key>war_2.png</key><dict><key>rect</key><string>0 0 64 32</string></dict>
        <key>war_3.png</key><dict><key>rect</key><string>60 0 8 8</string></dict>
      </dict></dict></plist>)";
    // The sheet loads although one of its frames is damaged. The stream above was a temporary, so
    // the file is already closed and complete here.
    ASSERT_TRUE(frames.addSheet("war/war.plist"));
    const Picture whole = textures.picture("war/war.png").value();
    const Picture trimmed = frames.frame("war_1.png").value();
    EXPECT_EQ(trimmed.texture, whole.texture);
    EXPECT_EQ(trimmed.size, (Size{48, 40}));
    // The y is the untrimmed height less the offset and the trimmed height: 40 - 6 - 16 = 18.
    EXPECT_EQ(trimmed.pixels, (Rect{4, 18, 32, 16})) << "offset counts down from the top";
    // The rect starts at 16 of 64 pixels across and 8 of 32 down, a quarter of the way along both
    // sides.
    EXPECT_FLOAT_EQ(trimmed.left, whole.left + (whole.right - whole.left) * 0.25F);
    EXPECT_FLOAT_EQ(trimmed.top, whole.top + (whole.bottom - whole.top) * 0.25F);
    EXPECT_EQ(frames.frame("war_2.png").value().pixels, (Rect{0, 0, 64, 32})) << "untrimmed by default";

    // It would span 60 to 68 in a texture 64 wide.
    EXPECT_FALSE(frames.frame("war_3.png")) << "reaches outside the texture";
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("1 damaged frames"), HasSubstr("war_3.png")));
}

TEST_F(Sheets, AMissingOrDamagedSheetIsOneLineThatNamesIt) {
    std::ofstream(root / "war/broken.plist") << "<plist><dict><key>texture</key>";
    // A well-formed sheet whose picture does not exist; the log must give the picture's path, with
    // the sheet's folder in front.
    std::ofstream(root / "war/lost.plist") << R"(<plist><dict><key>texture</key><string>lost.png</string>
        <key>frames</key><dict/></dict></plist>)";
    EXPECT_FALSE(frames.addSheet("war/none.plist"));
    EXPECT_FALSE(frames.addSheet("war/broken.plist"));
    EXPECT_FALSE(frames.addSheet("war/lost.plist"));
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("war/none.plist"), HasSubstr("war/broken.plist: damaged"),
                                            HasSubstr("war/lost.png")));
}

} // namespace
} // namespace vz
