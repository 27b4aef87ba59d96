/*
 * Logs a client in against a test server in three ways: straight in on a phone, through the
 * desktop form with a typed user id and host, and after fetching changed files from an asset
 * server. Each test opens the client for a platform, waits until loggedIn holds and then reads the
 * stores. The last one needs its asset folder on disk before the server starts, which the order of
 * its base classes sees to.
 */
#include "support/ClientStage.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "view/loading/SceneLoading.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

class Login : public ClientStage {
protected:
    explicit Login(const std::string& serverArguments = {}) : ClientStage(serverArguments) {}

    // Asks for the id as well as the world, so that a test may dereference getUid once the wait
    // has succeeded. A second entry into the world would make this false again.
    [[nodiscard]] bool loggedIn() const { return worldsEntered == 1 && client->stores().user().getUid().has_value(); }
};

TEST_F(Login, APhoneUpdatesItsFilesThenLogsInThroughTheGateway) {
    open(Platform::android);
    ASSERT_TRUE(waitFor([this] { return loggedIn(); }));
    const std::int64_t uid = *client->stores().user().getUid();
    EXPECT_EQ(client->engine().store().integer("_uid"), uid);
    EXPECT_EQ(client->engine().store().text("assets_version"), "");
    EXPECT_GT(client->stores().user().getFood(), 0);
    EXPECT_THAT(bridge.calls(), testing::Contains("PluginUtils.getAndroidId"));
}

TEST_F(Login, TheDesktopFormTakesAUserIdAndAHost) {
    open(Platform::windows);
    ASSERT_TRUE(waitFor([this] { return pilot->find("field_uid") != nullptr; }));

    ASSERT_TRUE(pilot->tap("field_uid"));
    ASSERT_TRUE(pilot->type("not a number"));
    ASSERT_TRUE(pilot->tap("btn_login"));
    EXPECT_THAT(toasts, ElementsAre(std::string(client->texts()[Text::userIdNotANumber])));

    // The same form is filled in again, so the refused id must have left it open and usable.
    ASSERT_TRUE(pilot->tap("field_uid"));
    ASSERT_TRUE(pilot->type("4242"));
    ASSERT_TRUE(pilot->tap("field_host"));
    ASSERT_TRUE(pilot->type(server.game()));
    ASSERT_TRUE(pilot->tap("btn_login"));
    ASSERT_TRUE(waitFor([this] { return loggedIn(); }));
    EXPECT_EQ(client->stores().user().getUid(), 4242);
    EXPECT_EQ(client->engine().store().text("host"), server.game());
}

/// Files of an asset server that has moved on from the packaged ones by forty-five new notes, more than two batches.
class NewerAssets {
protected:
    static constexpr int FILES = 45;

    NewerAssets() {
        // The body runs after folder_ has its value. What an earlier run with the same process id
        // may have left is cleared first, as the copy below expects no config folder there.
        std::filesystem::remove_all(folder_);
        // The rules tables as they were packaged, which the server plays by and the client already holds.
        const auto packaged = std::filesystem::path(VAZEROZ_SERVER).parent_path().parent_path() / "res";
        std::filesystem::create_directories(folder_);
        std::filesystem::copy(packaged / "config", folder_ / "config");
        for (int file = 0; file < FILES; ++file) {
            const auto path = folder_ / "notes" / ("note" + std::to_string(file) + ".txt");
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << "note " << file << "\n";
        }
    }
    ~NewerAssets() { std::filesystem::remove_all(folder_); }

    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("vazeroz-newer-assets-" + std::to_string(::getpid()));
};

// NewerAssets stands first because bases are built in the order they are listed: its folder is
// named and filled before Login takes the path. Destruction runs backwards, so the folder goes
// after the stage.
class UpdatedLogin : protected NewerAssets, public Login {
protected:
    UpdatedLogin() : Login("--assets " + folder_.string()) {}
};

TEST_F(UpdatedLogin, APhoneFetchesEveryChangedFileFromTheAssetServerBeforeItLogsIn) {
    open(Platform::linux);
    ASSERT_TRUE(waitFor([this] { return loggedIn(); }, 60));
    const KeyValueStore& store = client->engine().store();
    EXPECT_NE(store.text("assets_version"), "");
    for (int file = 0; file < FILES; ++file) {
        // For file 7 the file is data/res/notes/note7.txt and its key in the store is
        // assets_res_notes_note7_txt.
        const std::string name = "note" + std::to_string(file);
        EXPECT_EQ(folder.take("data/res/notes/" + name + ".txt"), "note " + std::to_string(file) + "\n");
        EXPECT_NE(store.text("assets_res_notes_" + name + "_txt"), "");
    }
}

} // namespace
} // namespace vz::test
