#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "support/DeskLord.h"
#include "view/alliance/SceneUnionMember.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vz::test {
namespace {

/// One player on the shared local server, who goes on to the sea map once he is in.
struct Lord : DeskLord {
    Lord(Log& log, const ServerProcess& server, const ScratchFolder& folder, std::int64_t id)
        : DeskLord(log, server, folder, id, Once::onTheSea) {
        waitFor([this] { return pilot->find("node_footer/btn_juntuan") != nullptr; });
        uid = client->stores().user().getUid().value_or(0);
    }

    [[nodiscard]] std::string scene() const {
        const Scene* running = client->director().runningScene();
        return running ? running->name() : "";
    }
    bool reach(std::string_view name) {
        return waitFor([this, name] { return scene() == name; });
    }
    /// Taps a widget of the running scene once it is there.
    bool tap(std::string_view path) {
        return waitFor([this, path] { return pilot->find(path) != nullptr; }) && pilot->tap(path);
    }
    /// Taps the tile in the list that bears the name.
    bool tapNamed(std::string_view list, std::string_view name) {
        if (!waitFor([this, list] { return pilot->find(list) != nullptr; })) return false;
        const Node* found = nullptr;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const auto* label = dynamic_cast<const TextBox*>(&node);
            if (label != nullptr && node.name() == "txt_name" && label->text() == name) found = node.parent();
            for (const auto& child : node.children()) walk(*child);
        };
        auto* view = dynamic_cast<ListView*>(client->director().runningScene()->find(list));
        for (std::size_t row = 0; view != nullptr && row < view->itemCount(); ++row) walk(*view->item(row));
        if (found == nullptr) return false;
        pilot->tap(found->worldBox().center());
        return true;
    }
    /// The names on the member tiles of a group, whether shown or folded away.
    [[nodiscard]] std::vector<std::string> group(std::size_t number) const {
        const auto& groups = client->stores().members().getData();
        std::vector<std::string> nicks;
        if (groups && number <= groups->size()) {
            for (const AllianceMember& member : (*groups)[number - 1]) nicks.push_back(member.nick);
        }
        return nicks;
    }
    /// Opens a shut group of the members screen and taps its first tile.
    bool tapFirstOf(std::size_t number) {
        auto* list = dynamic_cast<ListView*>(client->director().runningScene()->find("list_member"));
        if (list == nullptr || list->item(number - 1) == nullptr) return false;
        Node& panel = *list->item(number - 1);
        if (!client->stores().members().isOpen(number)) pilot->tap(panel.find("btn_levelBg")->worldBox().center());
        pilot->wait(Pilot::FRAME);
        Node* tile = panel.find("tiles/img_korvan");
        if (tile == nullptr) return false;
        pilot->tap(tile->worldBox().center());
        return waitFor([this] { return pilot->find("btn_rUp") != nullptr; });
    }

    std::int64_t uid = 0;
};

struct AllianceRoad : testing::Test {
    AllianceRoad() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { EXPECT_EQ(log.errors(), std::vector<std::string>{}); }

    bool waitFor(const std::function<bool()>& condition, double seconds = 10) {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.1) {
            ola.pilot->wait(0.1);
            bo.pilot->wait(0.1);
        }
        return condition();
    }

    ScratchFolder folder;
    ServerProcess server;
    Log log;
    Lord ola{log, server, folder, 7001};
    Lord bo{log, server, folder, 7002};
};

TEST_F(AllianceRoad, OneFoundsAnotherAcceptsByMailTheyTalkAndTheLeaderPromotesAndKicks) {
    // Ola founds an alliance, for gold, from the alliance button of the map.
    const std::int64_t gold = ola.client->stores().user().getGold();
    ASSERT_TRUE(ola.tap("node_footer/btn_juntuan"));
    ASSERT_TRUE(ola.reach("joinAlliance"));
    ASSERT_TRUE(ola.tap("btn_confirm"));
    ASSERT_TRUE(ola.tap("field_name"));
    ASSERT_TRUE(ola.pilot->type("Tidebreakers"));
    ola.pilot->press(Key::enter);
    ASSERT_TRUE(ola.tap("btn_creat"));
    ASSERT_TRUE(ola.reach("alliance"));
    EXPECT_NE(ola.client->stores().user().getAllianceId(), 0);
    EXPECT_EQ(ola.client->stores().user().getGold(), gold - 500);
    ASSERT_TRUE(ola.waitFor([this] { return ola.group(1) == std::vector{ola.client->stores().user().getNick()}; }));

    // She invites Bo, who leaves her list once the invitation is out and finds it in his alliance folder.
    ASSERT_TRUE(ola.tap("btn_invite"));
    ASSERT_TRUE(ola.reach("inviteLords"));
    ASSERT_TRUE(ola.tapNamed("list_invite", bo.client->stores().user().getNick()));
    ASSERT_TRUE(waitFor([this] {
        const auto& left = ola.client->stores().alliance().getInviteMember();
        return std::ranges::none_of(left, [this](const auto& lord) { return lord.uid == bo.uid; }) &&
               !bo.client->stores().mail().getData(2).empty();
    }));
    EXPECT_EQ(bo.client->stores().mail().getData(2).front().sub_type, 201);

    // Bo accepts it from his mailbox, and lands on the alliance's home screen.
    ASSERT_TRUE(bo.tap("node_footer/btn_youjian"));
    ASSERT_TRUE(bo.tap("folder2"));
    ASSERT_TRUE(bo.tap("mail0"));
    ASSERT_TRUE(bo.tap("node_accept/btn_delete"));
    ASSERT_TRUE(bo.reach("alliance"));
    EXPECT_EQ(bo.client->director().depth(), 2U) << "the home screen stands on the map alone";
    EXPECT_TRUE(bo.client->stores().mail().getData(2).empty());
    ASSERT_TRUE(bo.waitFor([this] { return bo.group(5).size() == 1; }));
    EXPECT_EQ(bo.client->stores().user().getAllianceId(), ola.client->stores().user().getAllianceId());
    EXPECT_TRUE(bo.client->stores().alliance().isAlly(ola.uid));

    // They talk on the alliance channel.
    for (Lord* lord : {&ola, &bo}) {
        lord->client->director().popToRoot();
        ASSERT_TRUE(lord->tap("node_footer/btn_worldChatBg"));
        ASSERT_TRUE(lord->reach("chatWorld"));
        ASSERT_TRUE(lord->tap("btn_chatTuan"));
        ASSERT_TRUE(lord->reach("chatAlliance"));
    }
    ASSERT_TRUE(bo.tap("field_input"));
    ASSERT_TRUE(bo.pilot->type("Reporting for duty"));
    ASSERT_TRUE(bo.tap("btn_send"));
    ASSERT_TRUE(waitFor([this] {
        const auto& heard = ola.client->stores().chat().alliance();
        const auto* lines = heard.group(heard.currentGroup());
        return lines != nullptr && !lines->empty() && lines->back().content == "Reporting for duty";
    }));

    // Ola promotes him from the members screen; he hears of his new rank.
    ola.client->director().popToRoot();
    ASSERT_TRUE(ola.tap("node_footer/btn_juntuan"));
    ASSERT_TRUE(ola.reach("alliance"));
    ASSERT_TRUE(ola.waitFor([this] { return ola.group(5).size() == 1; }));
    ASSERT_TRUE(ola.tap("btn_members"));
    ASSERT_TRUE(ola.reach("allianceMembers"));
    ASSERT_TRUE(ola.tapFirstOf(5));
    ASSERT_TRUE(ola.tap("btn_rUp"));
    ASSERT_TRUE(waitFor([this] { return ola.group(4).size() == 1 && bo.group(4).size() == 1; }));
    EXPECT_THAT(ola.group(5), testing::IsEmpty());

    // And kicks him out: he is nobody's ally, and nobody is his.
    ASSERT_TRUE(ola.tapFirstOf(4));
    ASSERT_TRUE(ola.tap("btn_kick"));
    ASSERT_TRUE(waitFor([this] { return bo.client->stores().user().getAllianceId() == 0 && ola.group(4).empty(); }));
    EXPECT_FALSE(ola.client->stores().alliance().isAlly(bo.uid));
    EXPECT_FALSE(bo.client->stores().alliance().isAlly(ola.uid));
    EXPECT_EQ(bo.client->director().depth(), 1U);
    EXPECT_THAT(ola.toasts, testing::IsEmpty());
    EXPECT_THAT(bo.toasts, testing::IsEmpty());
}

} // namespace
} // namespace vz::test
