#include "support/ClientStage.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "view/loading/SceneLoading.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

class Login : public ClientStage {
protected:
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

    ASSERT_TRUE(pilot->tap("field_uid"));
    ASSERT_TRUE(pilot->type("4242"));
    ASSERT_TRUE(pilot->tap("field_host"));
    ASSERT_TRUE(pilot->type(server.game()));
    ASSERT_TRUE(pilot->tap("btn_login"));
    ASSERT_TRUE(waitFor([this] { return loggedIn(); }));
    EXPECT_EQ(client->stores().user().getUid(), 4242);
    EXPECT_EQ(client->engine().store().text("host"), server.game());
}

} // namespace
} // namespace vz::test
