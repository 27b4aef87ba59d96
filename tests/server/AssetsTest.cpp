/*
 * Serves a folder made for the test over HTTP and checks the manifest, the version text and the
 * files themselves. AssetFolder writes the files, the server is pointed at its res folder, and the
 * answers are compared with the tags and parsers of the assets code. A second test serves the
 * packaged files and expects the plain version.
 */
#include "Peer.h"

#include "protocol/AssetManifest.h"

#include <filesystem>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

/// A folder of a few files, apart from the packaged ones.
class AssetFolder {
public:
    // The process id keeps test runs side by side out of each other's folders. The path
    // "../secret.txt" leads out of res into the root, so that file lies next to the served folder
    // and not in it.
    AssetFolder() : root_(fs::temp_directory_path() / fmt::format("vazeroz-assets-{}", ::getpid())) {
        write("config/port.json", *readPackaged("config/port.json"));
        write("layout/a b.json", "{}");
        write(".baked", "");
        write("../secret.txt", "keep out");
    }
    ~AssetFolder() { fs::remove_all(root_); }

    [[nodiscard]] fs::path folder() const { return root_ / "res"; }

private:
    void write(const std::string& path, std::string_view content) {
        const fs::path file = root_ / "res" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    fs::path root_;
};

TEST(Assets, ServeTheFolderWithItsManifestAndNothingOutsideIt) {
    // Declared before the server, so it is destroyed after it: the files outlast the server that
    // reads them.
    const AssetFolder files;
    ServerUnderTest server({.assets = files.folder(), .packagedAssets = false});
    httplib::Client client("127.0.0.1", server.httpPort());
    const auto get = [&](const std::string& path) { return client.Get("/vazeroz-2017/assets/" + path); };

    const auto manifest = get("project.lua");
    ASSERT_TRUE(manifest && manifest->status == 200);
    const std::string port = *readPackaged("config/port.json");
    // The comparison is exact: .baked and the file outside res must be missing from the manifest,
    // and a name with a space is listed as it is.
    EXPECT_EQ(assets::parseManifest(manifest->body), (assets::Manifest{{"res/config/port.json", assets::tagOf(port)},
                                                                       {"res/layout/a b.json", assets::tagOf("{}")}}));

    const auto version = get("version.lua");
    ASSERT_TRUE(version && version->status == 200);
    const auto named = assets::parseVersion(version->body);
    ASSERT_TRUE(named);
    EXPECT_TRUE(named->starts_with("0.2.11-")) << "other files than the packaged ones have a version of their own";

    const auto file = get("res/config/port.json");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, port);

    for (const std::string refused :
         {"res/../secret.txt", "res/config/../../secret.txt", "res/missing.png", ".baked"}) {
        const auto answer = get(refused);
        // A refusal must still be an HTTP answer, not a dropped connection.
        ASSERT_TRUE(answer) << refused;
        EXPECT_NE(answer->status, 200) << refused;
        EXPECT_NE(answer->body, "keep out");
    }
}

TEST(Assets, ThePackagedFilesCarryTheProjectsVersion) {
    ServerUnderTest server;
    httplib::Client client("127.0.0.1", server.httpPort());
    const auto version = client.Get("/vazeroz-2017/assets/version.lua");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->body, "return \"0.2.11\"\n");
}

} // namespace
} // namespace vz::test
