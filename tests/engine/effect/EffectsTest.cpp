/*
 * Effect files are written to a temporary folder, loaded through Effects and its caches, and drawn
 * to an image whose pixels are compared. A counting file reader shows how often a path is read,
 * and the captured log lines show what was reported. Scenes measure 640 points across 64 pixels,
 * so a design position divided by ten gives the pixel to look at.
 */
#include "engine/render/Offscreen.h"

#include "engine/base/Time.h"
#include "engine/effect/Effects.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace vz::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Effect files in a folder of their own, drawn in a window of 64 pixels, ten design points to a pixel.
class EffectFiles : public Offscreen {
protected:
    // The base class is set up first, then the two subfolders are made, because writing a file
    // does not create its folder.
    void SetUp() override {
        Offscreen::SetUp();
        std::filesystem::create_directories(root / "effect");
        std::filesystem::create_directories(root / "monster");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    void write(const std::string& path, std::string_view text) { std::ofstream(root / path) << text; }

    /// A picture of `height` rows of 8 pixels, each row in the colour of its band from the top.
    void picture(const std::string& path, int height, const std::vector<std::array<std::uint8_t, 3>>& bands) {
        Image image(8, height);
        for (int y = 0; y < height; ++y) {
            // Scales the row to a band: with 16 rows and two bands, row 7 gives 14 / 16 = 0 and
            // row 8 gives 1.
            const auto& band = bands[static_cast<std::size_t>(y * static_cast<int>(bands.size()) / height)];
            for (int x = 0; x < 8; ++x) {
                std::uint8_t* pixel = image.at(x, y);
                std::copy(band.begin(), band.end(), pixel);
                // Fully opaque, so that the colours read back are not blended with the background.
                pixel[3] = 255;
            }
        }
        ASSERT_TRUE(savePng(image, (root / path).string()));
    }

    // Runs one frame of time, collects the scene's draw list and returns the rendered picture. The
    // node is checked to be on the stage, since an absent one would leave the picture black
    // without a reason.
    Image show(Node& node) {
        director.tick(FRAME_SECONDS);
        director.draw(list);
        EXPECT_TRUE(node.isOnStage());
        return draw();
    }

    // The process id keeps test programs that run at the same time out of each other's files.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("effects-" + std::to_string(::getpid()));
    std::map<std::string, int> reads;
    // Wraps the real reader and counts the requests for each path, including those for files that
    // do not exist.
    FileReader files = [this, inner = readFrom({root})](const std::string& path) {
        ++reads[path];
        return inner(path);
    };
    // From here on the members take references to ones declared above them, so their order matters
    // both for building and for tearing down.
    TextureCache textures{log, files};
    // A fixed seed makes the particles the same in each run.
    Random random{5};
    SpriteFrameCache sheets{log, files, textures};
    Effects effects{log, files, textures, sheets, random};
    Director director{log, {64, 64}};
    Scene& world = director.replace(std::make_unique<Scene>());
};

TEST_F(EffectFiles, AParticleFileIsReadOnceAndItsParticlesAreDrawnInTheirColour) {
    picture("effect/spark.png", 8, {{255, 255, 255}});
    write("effect/glow.plist", R"(<plist version="1.0"><dict>
        <key>texture</key><string>spark.png</string>
        <key>additive</key><string>1</string>
        <key>burst</key><string>1</string>
        <key>life</key><string>9</string>
        <key>startSize</key><string>200</string>
        <key>endSize</key><string>200</string>
        <key>startColor</key><string>1 0 0 1</string>
        <key>endColor</key><string>1 0 0 1</string>
    </dict></plist>)");
    auto& glow = world.addChild(effects.particles("effect/glow.plist"));
    glow.setPosition({320, 320});
    // The second effect comes from the same file and sits far off the screen. It is there for the
    // read count below, and leaves the picture alone.
    world.addChild(effects.particles("effect/glow.plist")).setPosition({-1000, 0});
    EXPECT_EQ(reads["effect/glow.plist"], 1);

    const Image shown = show(glow);
    // The particle is 200 points wide, 20 pixels around pixel 32, so it ends near 42 and row or
    // column 45 is black. Its life of 9 seconds far outlasts the one frame, and the white picture
    // takes on the red of the file.
    EXPECT_EQ(colourAt(shown, 32, 32), (std::array{255, 0, 0}));
    EXPECT_EQ(colourAt(shown, 32, 45), (std::array{0, 0, 0}));
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(EffectFiles, ASkeletonShowsEachSlotAsItsRegionOfTheAtlas) {
    picture("monster/fish.png", 16, {{0, 255, 0}, {0, 0, 255}});
    write("monster/fish.atlas", "fish.png\nback 0 0 8 8\nbelly 0 8 8 8\n");
    write("monster/fish.json", R"({
        "bones": [{"name": "root"}, {"name": "tail", "parent": "root", "x": 5}],
        "slots": [{"name": "back", "bone": "root", "region": "back", "x": -5},
                  {"name": "belly", "bone": "tail", "region": "belly"}]
    })");
    auto& fish = world.addChild(effects.skeleton("monster/fish.json", "monster/fish.atlas"));
    fish.setPosition({320, 320});
    fish.setScale(30);

    const Image shown = show(fish);
    // Scaled by 30, the back's -5 becomes -150 points: 320 - 150 is pixel 17. The belly has no
    // offset of its own and gets +5 from its bone, which gives pixel 47.
    EXPECT_EQ(colourAt(shown, 17, 32), (std::array{0, 255, 0}));
    EXPECT_EQ(colourAt(shown, 47, 32), (std::array{0, 0, 255}));
    // Each region is 8 * 30 = 240 points wide, so they cover about pixels 5 to 29 and 35 to 59,
    // with a gap at 32.
    EXPECT_EQ(colourAt(shown, 32, 32), (std::array{0, 0, 0}));
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(EffectFiles, AMissingOrDamagedFileIsOneLineThatNamesItAndGivesANodeThatShowsNothing) {
    write("effect/broken.plist", "<plist><dict><key>rate</key><string>many</string></dict></plist>");
    write("monster/fish.atlas", "fish.png\nback 0 0 8 8\n");
    write("monster/fish.json", R"({"bones": [{"name": "root"}], "slots": [
        {"name": "back", "bone": "root", "region": "back"}, {"name": "fin", "bone": "root", "region": "fin"}]})");
    picture("monster/fish.png", 8, {{0, 255, 0}});
    // The JSON breaks off in the middle, so this skeleton cannot be parsed at all.
    write("monster/eel.json", R"({"bones": [})");
    write("monster/eel.atlas", "eel.png\n");

    // The second round asks for the same files again and must add no lines: four in total, one for
    // each problem.
    for (int twice = 0; twice < 2; ++twice) {
        // A failed load still returns a node that can be added to the scene. It reports itself
        // done at once, so code waiting for the effect to end is not held up.
        EXPECT_TRUE(world.addChild(effects.particles("effect/none.plist")).isDone());
        EXPECT_TRUE(world.addChild(effects.particles("effect/broken.plist")).isDone());
        world.addChild(effects.skeleton("monster/eel.json", "monster/eel.atlas"));
        world.addChild(effects.skeleton("monster/fish.json", "monster/fish.atlas")).setPosition({320, 320});
    }
    ASSERT_EQ(lines.size(), 4U) << testing::PrintToString(lines);
    EXPECT_THAT(lines, Contains(HasSubstr("effect/none.plist")));
    EXPECT_THAT(lines, Contains(HasSubstr("effect/broken.plist")));
    EXPECT_THAT(lines, Contains(HasSubstr("monster/eel.json")));
    EXPECT_THAT(lines, Contains(HasSubstr("monster/fish.atlas region fin")));

    // The fish draws the slot that it has, and the game goes on.
    director.tick(FRAME_SECONDS);
    director.draw(list);
    // Two fish were added, one in each round, and each draws its one known slot with four
    // vertices. The missing fin adds none.
    EXPECT_EQ(list.vertices().size(), 8U);
}

TEST_F(EffectFiles, AnAnimationIsBuiltOfSheetFramesOrOfWholePictures) {
    picture("effect/coin.png", 16, {{255, 0, 0}, {0, 255, 0}});
    write("effect/coin.plist", R"(<plist version="1.0"><dict>
        <key>texture</key><string>coin.png</string>
        <key>frames</key><dict>
          <key>coin_0.png</key><dict><key>rect</key><string>0 0 8 8</string></dict>
          <key>coin_1.png</key><dict><key>rect</key><string>0 8 8 8</string></dict>
        </dict>
    </dict></plist>)");
    picture("effect/star_01.png", 8, {{255, 255, 0}});
    // The sheet has to be loaded first: frames are then found by their names in the cache that
    // Effects shares.
    ASSERT_TRUE(sheets.addSheet("effect/coin.plist"));

    const Animation coin = effects.sheetAnimation({"coin_0.png", "coin_1.png", "coin_2.png"}, 0.04);
    // The unknown third name is left out and reported, and the animation keeps the two frames that
    // exist.
    ASSERT_EQ(coin.frames().size(), 2U);
    EXPECT_EQ(coin.frames()[0].texture, coin.frames()[1].texture);
    // Both frames lie on one texture and differ in where their part of it begins, at row 0 or row
    // 8.
    EXPECT_NE(coin.frames()[0].top, coin.frames()[1].top);

    // Here each name is a picture file of its own, so no sheet is needed. The second does not
    // exist and is skipped in the same way.
    const Animation star = effects.pictureAnimation({"effect/star_01.png", "effect/star_02.png"}, 0.02);
    ASSERT_EQ(star.frames().size(), 1U);
    EXPECT_EQ(star.frames()[0].size, (Size{8, 8}));
    ASSERT_EQ(lines.size(), 2U) << testing::PrintToString(lines);
    EXPECT_THAT(lines, Contains(HasSubstr("coin_2.png")));
    EXPECT_THAT(lines, Contains(HasSubstr("effect/star_02.png")));
}

} // namespace
} // namespace vz::test
