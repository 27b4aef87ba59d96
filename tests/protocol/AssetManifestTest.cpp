/*
 * Checks the manifest text that maps asset paths to short content tags, along with the version
 * text, the file keys and the tags themselves. Formatting followed by parsing must give the same
 * manifest, and text outside the accepted form must give nullopt.
 */
#include "protocol/AssetManifest.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(AssetManifest, ReadsWhatTheBuildWritesAndKeysFilesByTheirPath) {
    const assets::Manifest manifest{{"res/allyIcon/ally_01.png", "33da"}, {"src/a.json", "dbdd"}};
    EXPECT_EQ(assets::parseManifest(assets::formatManifest(manifest)), manifest);
    EXPECT_EQ(assets::parseManifest("return {\n [\"res/a.png\"] = \"00ff\" ,\n}"),
              (assets::Manifest{{"res/a.png", "00ff"}}));
    EXPECT_EQ(assets::parseManifest("return {}"), assets::Manifest{});
    // Capital hex digits are refused, and the result is nullopt, distinct from the empty manifest
    // that an empty table gives.
    EXPECT_EQ(assets::parseManifest("return {[\"res/a.png\"]=\"00FF\"}"), std::nullopt);
    EXPECT_EQ(assets::parseManifest("os.execute('x')"), std::nullopt);
    EXPECT_EQ(assets::parseVersion("return \"0.2.11\"\n"), "0.2.11");
    EXPECT_EQ(assets::parseVersion("return 0.2.11"), std::nullopt);
    EXPECT_EQ(assets::fileKey("res/allyIcon/ally_01.png"), "res_allyIcon_ally_01_png");
    // Keys are not unique: a hyphen and an underscore give the same key, so two such paths would
    // collide.
    EXPECT_EQ(assets::fileKey("res/a-b.png"), assets::fileKey("res/a_b.png"));
}

TEST(AssetManifest, TagsAreFourHexDigitsThatFollowTheContent) {
    const std::string tag = assets::tagOf("\x89PNG picture");
    EXPECT_EQ(assets::parseManifest("return {[\"res/a.png\"]=\"" + tag + "\"}"),
              (assets::Manifest{{"res/a.png", tag}}));
    EXPECT_EQ(assets::tagOf("\x89PNG picture"), tag);
    EXPECT_NE(assets::tagOf("\x89PNG picturf"), tag);
    // The count constructor makes a string of one zero byte, which a plain literal would lose at
    // its terminator.
    EXPECT_NE(assets::tagOf(""), assets::tagOf(std::string(1, '\0')));
}

} // namespace
} // namespace vz
