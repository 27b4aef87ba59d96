/*
 * Tests the alliance screens on a client that has no server, window or sound. The fixture builds
 * the client and a Pilot that drives its engine. Each fixture test fills the stores first, so that
 * the scene finds its data when shown, then shows the scene and, where needed, taps or types
 * through the Pilot. Toasts gather in one list for the whole test, so a check on that list also
 * covers the earlier steps. The exit rule is tested alone, without a client.
 */
#include "Pilot.h"
#include "boot/Boot.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/alliance/PopupChangeUnionFlag.h"
#include "view/alliance/SceneJoinUnion.h"
#include "view/alliance/SceneUnionInvite.h"
#include "view/alliance/SceneUnionManager.h"
#include "view/alliance/SceneUnionMember.h"
#include "view/base/Layer.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vz::test {
namespace {

constexpr std::int64_t OWN_UID = 7;

/// A client that never logs in, its stores filled by hand, showing one alliance screen.
struct AllianceScreens : testing::Test {
    // The SDL variables must be set before makeClient, since SDL reads them when it starts video
    // and audio. The Pilot comes after the client because it is built on the client's engine. If
    // no client can be made, the exception carries makeClient's own error text into the test
    // result.
    AllianceScreens() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        client = makeClient(log, {{Platform::linux, "127.0.0.1:9", "127.0.0.1:9"}, folder / "data", {640, 960}},
                            nullptr, error);
        if (!client) throw std::runtime_error(error);
        client->setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); }});
        pilot.emplace(client->engine(), Pilot::Hooks{});
        client->stores().user().setData(UserRecord{.uid = OWN_UID, .nick = "Ola", .head = 2, .aid = 40});
    }
    // An error logged at any point fails the test, even when its own checks pass.
    void TearDown() override { EXPECT_EQ(log.errors(), std::vector<std::string>{}); }

    // Replaces the running scene and lets one frame pass, so that the new scene has run once
    // before anything in it is looked up or tapped.
    template <class T>
    T& show(std::unique_ptr<T> scene) {
        T& shown = client->director().replace(std::move(scene));
        pilot->wait(Pilot::FRAME);
        return shown;
    }
    // Searches the scene that is running now, so it follows whatever show put there last. The path
    // must lead to an existing node; a node that is not a T throws std::bad_cast.
    template <class T = TextBox>
    [[nodiscard]] T& widget(std::string_view path) const {
        return dynamic_cast<T&>(*client->director().runningScene()->find(path));
    }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }

    /// The member list: for each group's panel its height and whether its tiles show.
    [[nodiscard]] std::vector<std::pair<double, bool>> panels() const {
        auto& list = widget<ListView>("list_member");
        std::vector<std::pair<double, bool>> found;
        for (std::size_t index = 0; index < list.itemCount(); ++index) {
            Node& panel = *list.item(index);
            const Node* tiles = panel.find("tiles");
            found.emplace_back(panel.contentSize().height, tiles != nullptr && tiles->isVisible());
        }
        return found;
    }

    // Members are destroyed in reverse order: the Pilot goes before the client whose engine it
    // uses, and the client before the log and folder it was given.
    ScratchFolder folder;
    Log log;
    std::unique_ptr<Client> client;
    std::optional<Pilot> pilot;
    std::vector<std::string> toasts;
};

TEST(AllianceSettings, OfferTheWayOutThatTheRankAllows) {
    using Exit = SceneUnionManager::Exit;
    struct Case {
        std::optional<int> rank;
        int members;
        Exit exit;
    };
    // Rank 5 gets dismiss both alone and among 9 members. The lower ranks get leave while somebody
    // else remains, as with 2 members, but rank 1 alone gets none, and so does a player without a
    // rank.
    const Case cases[] = {{5, 1, Exit::dismiss}, {5, 9, Exit::dismiss}, {4, 2, Exit::leave},
                          {1, 2, Exit::leave},   {1, 1, Exit::none},    {std::nullopt, 9, Exit::none}};
    for (const Case& c : cases) {
        EXPECT_EQ(SceneUnionManager::exitFor(c.rank, c.members), c.exit) << c.rank.value_or(-1) << " " << c.members;
    }
}

TEST_F(AllianceScreens, GroupsFoldUnderTheirHeadersAndStayFoldedWhenTheScreenComesAgain) {
    std::vector<AllianceMember> members{{OWN_UID, "Ola", 900, 1, 5}};
    for (int uid = 1; uid <= 5; ++uid) members.push_back({uid, "Crew", 100, 2, 1});
    client->stores().members().setData(members, OWN_UID);
    show(std::make_unique<SceneUnionMember>(*client));

    // The leader's group open, alone; five of rank 1 in three rows once open; the sixth group for an officer.
    using Panels = std::vector<std::pair<double, bool>>;
    // A bare header is 70 high and a row of tiles adds 240, so the one leader gives 70 + 240 =
    // 310. Items run from rank 5 at index 0 down to rank 0 at index 5.
    EXPECT_EQ(panels(), (Panels{{310, true}, {70, false}, {70, false}, {70, false}, {70, false}, {70, false}}));
    auto& list = widget<ListView>("list_member");
    EXPECT_EQ(dynamic_cast<TextBox&>(*list.item(5)->find("txt_levelR1")).text(), said(Text::allianceRank) + "0");
    EXPECT_EQ(dynamic_cast<ImageView&>(*list.item(5)->find("img_R1")).picture(), "ui/img_R0.png");
    // Groups count from 1 here, so group 5 is item 4, the members of rank 1. The box is read at
    // each tap because opening or folding a group moves the headers after it.
    const auto tapHeader = [&](std::size_t group) {
        pilot->tap(list.item(group - 1)->find("btn_levelBg")->worldBox().center());
    };
    tapHeader(5);
    tapHeader(1);
    // Five members stand two to a row, so three rows give 70 + 3 * 240 = 790. Opening group 5
    // leaves group 1 open; otherwise the second tap would have opened that group again instead of
    // folding it.
    EXPECT_EQ(panels(), (Panels{{70, false}, {70, false}, {70, false}, {70, false}, {790, true}, {70, false}}));
    EXPECT_EQ(list.item(4)->find("btn_spread")->rotation(), 0);
    EXPECT_EQ(list.item(0)->find("btn_spread")->rotation(), -90);

    // This is a new scene object, so the folding has to be kept somewhere that outlives the
    // replaced one.
    show(std::make_unique<SceneUnionMember>(*client));
    EXPECT_EQ(panels(), (Panels{{70, false}, {70, false}, {70, false}, {70, false}, {790, true}, {70, false}}));
}

TEST_F(AllianceScreens, AFlagIsChosenOnceAndTheOneFlownAlreadyIsNotBoughtAgain) {
    client->stores().user().setUnionFlag(2);
    show(std::make_unique<SceneJoinUnion>(*client));
    auto* popup = Layer::addSelf(client->director(), std::make_unique<PopupChangeUnionFlag>(*client));
    pilot->wait(Pilot::FRAME);
    auto& list = widget<ListView>("list_nation");
    // Flags stand two to a row, odd ones in img_flag1: flag 3 is in row (3 - 1) / 2 = 1, and flag
    // 8 is in row 7 / 2 = 3 as img_flag2.
    const auto tapFlag = [&](int flag) {
        const Node* row = list.item(static_cast<std::size_t>((flag - 1) / 2));
        pilot->tap(row->find(flag % 2 == 1 ? "img_flag1" : "img_flag2")->worldBox().center());
    };

    tapFlag(3);
    EXPECT_EQ(popup->chosen(), 3);
    EXPECT_TRUE(list.item(1)->find("img_shade1")->isVisible());
    // A second tap on the chosen flag takes the choice back. Confirming then has nothing to buy
    // and must leave the popup open for the taps that follow.
    tapFlag(3);
    EXPECT_EQ(popup->chosen(), std::nullopt);
    EXPECT_FALSE(list.item(1)->find("img_shade1")->isVisible());
    ASSERT_TRUE(pilot->tap("changeFlag/panel/btn_confirm"));
    EXPECT_EQ(pilot->find("btn_buyUse"), nullptr);

    tapFlag(2);
    ASSERT_TRUE(pilot->tap("changeFlag/panel/btn_confirm"));
    // The single entry also shows that confirming without a choice, above, raised no toast.
    EXPECT_THAT(toasts, testing::ElementsAre(said(Text::flagAlreadyFlown)));
    EXPECT_EQ(pilot->find("btn_buyUse"), nullptr);

    tapFlag(8);
    ASSERT_TRUE(pilot->tap("changeFlag/panel/btn_confirm"));
    EXPECT_NE(pilot->find("btn_buyUse"), nullptr);
}

TEST_F(AllianceScreens, TheSearchLineNarrowsTheListShown) {
    client->stores().alliance().setAlliacneTable(
        {{.aid = 1, .name = "Salt Wardens", .flag = 0}, {.aid = 2, .name = "Iron Tide", .flag = 4}});
    show(std::make_unique<SceneJoinUnion>(*client));
    auto& list = widget<ListView>("list_invite");
    ASSERT_EQ(list.itemCount(), 2U);
    EXPECT_EQ(list.item(0)->find("img_flag") != nullptr, true);
    EXPECT_EQ(dynamic_cast<ImageView&>(*list.item(0)->find("img_flag")).picture(), "allyIcon/ally_01.png");

    ASSERT_TRUE(pilot->tap("field_search"));
    // The blanks in front, the small t and the match on the second word show that the search trims
    // its input, ignores case and looks inside the name.
    ASSERT_TRUE(pilot->type("  tide"));
    pilot->press(Key::enter);
    ASSERT_EQ(list.itemCount(), 1U);
    EXPECT_EQ(dynamic_cast<TextBox&>(*list.item(0)->find("txt_unionName")).text(), "Iron Tide");
}

TEST_F(AllianceScreens, LordsToInviteStandTwoToARow) {
    client->stores().alliance().setInviteMember({{1, "Ana", 10, 1}, {2, "Bo", 20, 2}, {3, "Cy", 30, 3}});
    show(std::make_unique<SceneUnionInvite>(*client));
    auto& list = widget<ListView>("list_invite");
    ASSERT_EQ(list.itemCount(), 2U);
    EXPECT_EQ(list.item(0)->children().size(), 2U);
    EXPECT_EQ(list.item(1)->children().size(), 1U);
    EXPECT_EQ(widget("txt_price").text(), "3");
}

} // namespace
} // namespace vz::test
