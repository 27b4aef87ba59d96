/*
 * Checks what a login puts into the stores and what a second login keeps or clears, which depends
 * on whether the uid is the same as before. The two middle tests fill the same kinds of state,
 * such as bookmarks, chat, fire time and the alliance flag, then log in again, once as the same
 * player and once as another. The remaining tests cover the user's totals and flags and the
 * bindings of the account, which outlives a change of player.
 */
#include "StoreFixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class Login : public StoreTest {};

TEST_F(Login, FillsEveryStoreFromTheAnswer) {
    // Before the first login the uid is absent rather than 0, which lets other code tell that
    // nobody is logged in.
    EXPECT_EQ(stores.user().getUid(), std::nullopt);
    login();

    EXPECT_EQ(stores.user().getUid(), OWN_UID);
    EXPECT_EQ(stores.user().getNick(), "Maren");
    EXPECT_EQ(stores.user().getCastleLevel(), 5);
    EXPECT_EQ(stores.alliance().getAllianceInfoByAid(5)->shortName, "TD");
    EXPECT_TRUE(stores.alliance().isAlly(70002));
    EXPECT_EQ(stores.world().getCoordinate(), (world::Tile{400, 300}));
    EXPECT_THAT(stores.world().getCages(), SizeIs(1));
    EXPECT_THAT(stores.goods().getAll(), ElementsAre(Field(&BagEntry::gid, 2001), Field(&BagEntry::gid, 3001)));
    EXPECT_THAT(stores.cages().getData(), ElementsAre(Field(&StoredCage::lv, 1)));
    // A ship that never sailed lies at home, by the castle.
    EXPECT_TRUE(stores.merchant().isAtHome());
    EXPECT_TRUE(stores.merchant().isInPort(400, 300));
    EXPECT_EQ(stores.merchant().getLoad(), 30);
    EXPECT_EQ(stores.chat().getWorldChatCount(), 0U);
    EXPECT_EQ(stores.mail().getUnreadEmailNum(), 0);
    EXPECT_EQ(stores.building().getLevelByPos(4), 5);
    // The away troops of one kind are summed.
    EXPECT_THAT(stores.arms().getCityArmy(), ElementsAre(Field(&ArmyEntry::num, 70), Field(&ArmyEntry::num, 50)));
    EXPECT_TRUE(stores.buffs().getBuffById(1)->buff);
}

TEST_F(Login, TheSamePlayerKeepsWhatTheStoresKeepBetweenLogins) {
    login();
    stores.heal().isRequest = true;
    stores.collection().addPoint({1, 2, 1, "reef", OWN_UID});
    stores.world().setOnFireTime(1800000500);
    push(
        R"({"_method": "Chat.sendToWorld", "uid": 70002, "time": 5, "content": "{\"nick\": \"Ola\", \"content\": \"hi\"}"})");
    stores.user().setUnionFlag(6);

    // The uid 70001 is the one already logged in, and that makes the stores keep their state; the
    // level and the other fields of the answer may differ.
    login(loginJson(R"({"uid": 70001, "nick": "Maren", "lv": 3, "flag": 12})", ""));

    EXPECT_TRUE(stores.heal().isRequest);
    EXPECT_THAT(stores.collection().getData(), SizeIs(1));
    EXPECT_EQ(stores.world().getOnFireTime(), 1800000500);
    // The unread count and the last line outlive the second login although the lines of the
    // channel do not, so the two must not be worked out from the channel's groups.
    EXPECT_EQ(stores.chat().world().unread, 1);
    EXPECT_EQ(stores.chat().getLastContent().nick, "Ola");
    EXPECT_EQ(stores.user().getUnionFlag(), 6);
    // Without a member list the one of the earlier login stays.
    EXPECT_TRUE(stores.alliance().isAlly(70002));
    // The chat channels start again empty.
    EXPECT_EQ(stores.chat().getWorldChatCount(), 0U);
}

TEST_F(Login, AnotherPlayerFindsNothingOfTheFormerOne) {
    login();
    // From here to the second login each store gets something that the new player must not see. A
    // store that gains state kept between logins needs a line here and a check below.
    stores.heal().isRequest = true;
    stores.heal().setWounded(std::vector<ArmyEntry>{{8001, 4}});
    stores.collection().addPoint({1, 2, 1, "reef", OWN_UID});
    stores.world().setOnFireTime(1800000500);
    stores.mission().updateData(TaskSlots{.task = {1, 0, 0, 0, 0}});
    stores.members().setData(std::vector<AllianceMember>{{OWN_UID, "Maren", 1, 1, 4}}, OWN_UID);
    stores.buffs().updateBuff({81, 0.2, 0, 1900000000});
    push(
        R"({"_method": "Chat.sendToWorld", "uid": 70002, "time": 5, "content": "{\"nick\": \"Ola\", \"content\": \"hi\"}"})");
    // Ten records are a full page, so folder 1 now says that older mail follows; the new login has
    // to take that back.
    stores.mail().setHaveMore(1, std::vector<MailRecord>(10));
    stores.account().setServer({"sea.example", 7000});
    stores.user().setUnionFlag(6);

    // A different uid is what clears the stores; compare the test above, where the uid stays and
    // the state with it.
    login(loginJson(R"({"uid": 80001, "nick": "Ivo", "lv": 1})", ""));

    EXPECT_EQ(stores.user().getUid(), 80001);
    EXPECT_FALSE(stores.heal().isRequest);
    EXPECT_THAT(stores.heal().getWounded(), IsEmpty());
    EXPECT_THAT(stores.collection().getData(), IsEmpty());
    EXPECT_EQ(stores.world().getOnFireTime(), 0);
    EXPECT_EQ(stores.mission().getData(), std::nullopt);
    EXPECT_EQ(stores.members().getData(), std::nullopt);
    EXPECT_FALSE(stores.buffs().getBuffById(7)->buff);
    // Absent and not 0: the count is back to its state before any line came, unlike the mail,
    // whose number is 0.
    EXPECT_EQ(stores.chat().world().unread, std::nullopt);
    EXPECT_EQ(stores.chat().getLastContent().nick, std::nullopt);
    EXPECT_FALSE(stores.mail().haveMore(1));
    EXPECT_FALSE(stores.alliance().isAlly(70002));
    EXPECT_EQ(stores.user().getUnionFlag(), 0);
    // The account and the clock belong to the run, not to a player.
    EXPECT_EQ(stores.account().getHost(), "sea.example");
    EXPECT_EQ(stores.system().getServerTime(), 1800000000);
}

TEST_F(Login, TheNationFlagAndTheAllianceFlagAreKeptApart) {
    login();
    stores.user().setUnionFlag(6);
    EXPECT_EQ(stores.user().getFlag(), 12);
    EXPECT_EQ(stores.user().getUnionFlag(), 6);
    // Set in the other direction too, so that neither setter writes through to the other flag.
    stores.user().setFlag(30);
    EXPECT_EQ(stores.user().getUnionFlag(), 6);
}

TEST_F(Login, UpdatesAnnounceTheChangeOfTotalsOnly) {
    login();
    auto& changes = record<ResourceChanged>();
    auto& levelUps = record<CastleLevelUp>();
    UserProxy& user = stores.user();

    // An equal value and a missing one announce nothing, and the missing one leaves the 1000 in
    // place. The next call gives 850 - 1000 = -150.
    user.updateFood(1000);
    user.updateFood(std::nullopt);
    user.updateFood(850);
    user.updatePower(520);
    // Experience, level and energy change without a ResourceChanged, which is why only food and
    // power are in the list.
    user.updateExp(40);
    user.updateUserLevel(4);
    user.updateEnergy(80, 1800000100);
    EXPECT_THAT(changes, ElementsAre(Field(&ResourceChanged::value, -150), Field(&ResourceChanged::value, 20)));
    EXPECT_EQ(changes[0].key, "food");
    EXPECT_EQ(changes[1].key, "power");
    EXPECT_EQ(user.getEnergyTime(), 1800000100);

    // Six of these seven calls raise the level, starting from 5, and the other repeats 10, yet
    // only two events come: a rise alone is not enough to announce a level-up.
    for (const int level : {9, 10, 10, 11, 12, 14, 15}) user.setCastleLevel(level);
    EXPECT_THAT(levelUps, SizeIs(2));
}

TEST_F(Login, TheAccountTakesTheLastSocialBindingAndUnbindsTheDevice) {
    AccountProxy& account = stores.account();
    // Kind 10 is bound twice and the later entry wins, so the order of the list matters.
    account.setData({"key", {"sea.example", 7000}, {OWN_UID}, {{1, "device"}, {10, "first"}, {10, "second"}}});
    EXPECT_EQ(account.getFacebookId(), "second");
    EXPECT_EQ(account.getHost(), "sea.example");
    EXPECT_EQ(account.getPort(), 7000);
    EXPECT_EQ(account.getUid(), OWN_UID);
    // Replaces the whole list: the binding of kind 10 is gone because the new list does not have
    // it.
    account.setPlatform({{1, "device"}});
    EXPECT_EQ(account.getFacebookId(), std::nullopt);

    account.bind("social", 10);
    plugin.setPid("device");
    plugin.setPf(1);
    // Unbinding the device also resets the stored plugin values, while the social binding beside
    // it stays.
    account.unbind("device", 1);
    EXPECT_EQ(account.getFacebookId(), "social");
    // The fallbacks "unset" and -1 differ from the expected values, so the check proves that the
    // keys were written and not merely missing.
    EXPECT_EQ(keys.text("plugin_pid", "unset"), "");
    EXPECT_EQ(keys.integer("plugin_pf", -1), 0);
    account.unbind("social", 10);
    EXPECT_EQ(account.getFacebookId(), std::nullopt);
}

} // namespace
} // namespace vz::test
