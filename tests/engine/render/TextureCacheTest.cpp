/*
 * Runs TextureCache against real PNG files in two folders, drawing the pictures offscreen to
 * compare actual pixels. The folder of updates is searched before the packaged one, so a file in
 * both is taken from the updates. Pictures are fetched either at once with picture or through
 * load, whose callbacks arrive from poll.
 */
#include "Offscreen.h"

#include "engine/render/ImageFile.h"
#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace vz {
namespace {

using testing::HasSubstr;

class Pictures : public test::Offscreen {
protected:
    void SetUp() override {
        Offscreen::SetUp();
        // Clears whatever an earlier run with the same process id may have left.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(packaged / "ui");
        std::filesystem::create_directories(updates / "ui");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends
    // this helper but not the test that called it.
    static void write(const std::filesystem::path& path, int width, int height, std::array<std::uint8_t, 4> rgba) {
        Image image(width, height);
        // Four bytes to a pixel, so i % 4 picks the channel.
        for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = rgba[i % 4];
        ASSERT_TRUE(savePng(image, path.string()));
    }

    /// Draws the picture's pixels at the lower left corner of the window.
    Image drawPicture(const Picture& picture) {
        list.begin({0, 0, 64, 64});
        const auto x = static_cast<float>(picture.pixels.width);
        const auto y = static_cast<float>(picture.pixels.height);
        // The window's y runs up while the picture's bottom edge is its last row, so the lower
        // corners take picture.bottom. Swapping the two would draw it upside down.
        list.quad({.texture = picture.texture}, {{0, 0, picture.left, picture.bottom},
                                                 {x, 0, picture.right, picture.bottom},
                                                 {x, y, picture.right, picture.top},
                                                 {0, y, picture.left, picture.top}});
        return draw();
    }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("pictures-" + std::to_string(::getpid()));
    std::filesystem::path packaged = root / "packaged";
    std::filesystem::path updates = root / "updates";
    // Must follow the three paths it is built from. It is constructed before SetUp has made the
    // folders.
    TextureCache cache{log, test::readFrom({updates, packaged})};
};

TEST_F(Pictures, SmallPicturesShareAnAtlasPageAndEachFileCanBeShadowed) {
    // Widths run from 30 to 69, so ui/6.png is 36 wide and ui/7.png is 37, the size its shadowing
    // copy is given below.
    for (int i = 0; i < 40; ++i) write(packaged / fmt::format("ui/{}.png", i), 30 + i, 20, {255, 0, 0, 255});
    write(packaged / "ui/big.png", 300, 20, {255, 0, 0, 255});
    write(updates / "ui/7.png", 37, 20, {0, 0, 255, 255});

    std::set<TextureId> textures;
    for (int i = 0; i < 40; ++i) textures.insert(cache.picture(fmt::format("ui/{}.png", i)).value().texture);
    // One texture id for all forty means they can be drawn without changing texture.
    EXPECT_EQ(textures.size(), 1U);
    EXPECT_EQ(cache.atlas().pageCount(), 1U);
    const Picture big = cache.picture("ui/big.png").value();
    EXPECT_FALSE(textures.contains(big.texture)) << "too big for the atlas";
    EXPECT_EQ(big.size, (Size{300, 20}));

    EXPECT_EQ(test::colourAt(drawPicture(cache.picture("ui/6.png").value()), 18, 10), (std::array{255, 0, 0}));
    const Image shadowed = drawPicture(cache.picture("ui/7.png").value());
    EXPECT_EQ(test::colourAt(shadowed, 18, 10), (std::array{0, 0, 255})) << "the downloaded copy wins";
    // The other small pictures on the page are red, so sampling past the edge of this one would
    // tint its border. The corners (0, 0) and (36, 19) are the first and last pixels of 37 by 20.
    EXPECT_EQ(test::colourAt(shadowed, 0, 0), (std::array{0, 0, 255})) << "no neighbour bleeds in at the edge";
    EXPECT_EQ(test::colourAt(shadowed, 36, 19), (std::array{0, 0, 255}));
}

TEST_F(Pictures, ColoursArePremultipliedSoHalfCoverBlendsOverWhatIsBelow) {
    write(packaged / "ui/glass.png", 8, 8, {255, 255, 255, 128});
    renderer->setClearColor({0, 0, 0});
    const auto pixel = test::colourAt(drawPicture(cache.picture("ui/glass.png").value()), 4, 4);
    // White at alpha 128 is stored as 128, and over black it stays 128. Without premultiplying it
    // would come out as 255, and multiplied twice as about 64.
    EXPECT_NEAR(pixel[0], 128, 1);
}

TEST_F(Pictures, AMissingDamagedOrOversizedPictureIsOneLineThatNamesItAndNothingToDraw) {
    std::ofstream(packaged / "ui/broken.png") << "not a picture";
    // One pixel more than a texture may have on a side; the file itself is a valid PNG.
    write(packaged / "ui/wide.png", Texture::largestSide() + 1, 1, {255, 0, 0, 255});
    EXPECT_FALSE(cache.picture("ui/none.png"));
    // Asked for again on purpose: the failure is remembered, so four failed calls leave three
    // lines.
    EXPECT_FALSE(cache.picture("ui/none.png"));
    EXPECT_FALSE(cache.picture("ui/broken.png"));
    EXPECT_FALSE(cache.picture("ui/wide.png"));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines[0], HasSubstr("ui/none.png"));
    EXPECT_THAT(lines[1], HasSubstr("ui/broken.png"));
    EXPECT_THAT(lines[1], HasSubstr("damaged"));
    EXPECT_THAT(lines[2], HasSubstr("ui/wide.png"));
}

TEST_F(Pictures, AsynchronousLoadsCallBackFromPollAndNotAfterTheirOwnerHasGone) {
    write(packaged / "ui/a.png", 16, 16, {0, 255, 0, 255});
    // Declared before the subscriptions so that it outlives them, as the callback writes into it.
    std::vector<std::optional<Picture>> heard;
    const auto listen = [&heard](const std::optional<Picture>& picture) { heard.push_back(picture); };
    Subscription kept = cache.load("ui/a.png", listen);
    // Held in an optional so that it can be ended in the middle of the test, while the same file
    // is still wanted by kept.
    std::optional<Subscription> gone = cache.load("ui/a.png", listen);
    Subscription missing = cache.load("ui/none.png", listen);
    gone.reset();
    EXPECT_TRUE(heard.empty()) << "never from inside load";

    // Loading takes an unknown time, so the loop polls until both answers are in. The deadline
    // turns a lost callback into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (heard.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        cache.poll();
        std::this_thread::yield();
    }
    ASSERT_EQ(heard.size(), 2U);
    // The two answers may come in either order, so they are counted and not compared by position.
    EXPECT_EQ(std::ranges::count(heard, false, &std::optional<Picture>::has_value), 1)
        << "the missing file is heard of as nothing";
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("ui/none.png")));

    Subscription again = cache.load("ui/a.png", listen);
    // Even a picture already loaded is not delivered inside load, so callers can rely on one order
    // of events.
    EXPECT_EQ(heard.size(), 2U);
    cache.poll();
    ASSERT_EQ(heard.size(), 3U) << "a known picture comes at the next poll";
    EXPECT_EQ(heard.back()->texture, cache.picture("ui/a.png")->texture);
}

} // namespace
} // namespace vz
