/*
 * Pushes JSON messages, written as a server would send them, into the stores and checks what the
 * stores, the recorded view calls and the recorded effects hold afterwards. The table of cases
 * goes through one parameterised test, which prepares the stores if a case asks for it, pushes the
 * text, runs the check of the case and then wants an empty error log. Pushes that need recorded
 * events or a second push have tests of their own. Most tests run after a login, so an expected
 * total is the login's value plus what the push brought; the last one leaves the login out.
 */
#include "StoreFixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// Logs in before the test body runs. The login answer is therefore the base of the numbers below,
// such as 1000 food, 50 oil and 2 cages, and a change to it shifts the expected totals here.
class PushHandler : public StoreTest {
protected:
    void SetUp() override { login(); }

    WorldObject castleAt(int x, int y, std::int64_t uid) const {
        return {.oid = world::OBJECT_CASTLE, .x = x, .y = y, .size = 3, .uid = uid, .lv = 4};
    }
};

/// One push, what was set up before it, and what it must have changed.
struct PushCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // May be left empty when the state after login is enough; the test asks before calling, since
    // calling an empty std::function throws.
    std::function<void(Stores&)> before;
    std::string json;
    // Gets the view and the effects as they were recorded, so a case can check the order of the
    // calls as well as the state of the stores.
    std::function<void(Stores&, const RecordedView&, const RecordedEffects&)> check;
};

class EachPush : public PushHandler, public testing::WithParamInterface<PushCase> {};

TEST_P(EachPush, ChangesTheStoresItConcerns) {
    const PushCase& push = GetParam();
    if (push.before) push.before(stores);
    // The local variable push hides the fixture's method of the same name, hence the explicit
    // this.
    this->push(push.json);
    push.check(stores, view, effects);
    // Holds for each case: a push that reaches the right state but logs an error on the way still
    // fails.
    EXPECT_THAT(log.errors(), IsEmpty());
}

const PushCase pushes[] = {
    {"LevelUpWithCages",
     {},
     R"({"_method": "User.levelup", "user": {"lv": 4, "exp": 12}, "cage": 2})",
     [](Stores& s, auto&, auto&) {
         EXPECT_EQ(s.user().getUserLevel(), 4);
         EXPECT_EQ(s.user().getExp(), 12);
         // The 2 pushed cages are added to the entry of 2 from the login, 2 + 2 = 4, and make no
         // second entry. The next case shows that a push without the key leaves the 2 alone.
         EXPECT_THAT(s.cages().getData(), ElementsAre(Field(&StoredCage::num, 4)));
     }},
    {"LevelUpWithoutCages",
     {},
     R"({"_method": "User.levelup", "user": {"lv": 4, "exp": 12}})",
     [](Stores& s, auto&, auto&) { EXPECT_THAT(s.cages().getData(), ElementsAre(Field(&StoredCage::num, 2))); }},
    {"WorldChatLine",
     {},
     R"({"_method": "Chat.sendToWorld", "uid": 9, "time": 7, "content": "{\"nick\": \"Ola\", \"head\": 2, \"content\": \"ahoy\"}"})",
     [](Stores& s, auto&, auto&) {
         EXPECT_EQ(s.chat().getWorldChatCount(), 1U);
         // The content is a JSON text inside a JSON string, so it is decoded a second time to
         // reach "ahoy", while the uid comes from the outer message.
         EXPECT_EQ(s.chat().getLastContent().content, "ahoy");
         EXPECT_EQ(s.chat().getLastContent().uid, 9);
     }},
    {"AllianceHistory",
     {},
     R"({"_method": "Chat.getAllianceChats", "chats": [{"uid": 9, "time": 7, "content": "{\"content\": \"a\"}"},
         {"uid": 10, "time": 8, "content": "{\"content\": \"b\"}"}]})",
     [](Stores& s, auto&, auto&) {
         EXPECT_EQ(s.chat().getAllianceChatCount(), 2U);
         EXPECT_EQ(s.chat().getLastContent().content, "b");
     }},
    {"VoyageEvenWithAnObjectKind",
     {},
     R"({"_method": "March.updated", "march": {"type": 20, "oid": 1301, "uid": 70001, "from_x": 400, "from_y": 300,
         "to_x": 200, "to_y": 200, "begin_time": 1800000000, "end_time": 1800000600}})",
     [](Stores& s, const RecordedView& v, auto&) {
         // The march has both a type and an oid, and the type decides: it is drawn as a voyage and
         // not placed as a camp like the next case, which has the same oid but no type. Without an
         // id the march is named after its uid.
         EXPECT_THAT(v.calls, ElementsAre("addMarch uid_70001", "updateMerchantTip"));
         EXPECT_TRUE(s.merchant().isMarching());
     }},
    {"Camp",
     {},
     R"({"_method": "March.updated", "march": {"oid": 1301, "x": 50, "y": 60, "size": 1, "uid": 70001, "mid": 77}})",
     [](Stores& s, const RecordedView& v, auto&) {
         // The order matters to the picture: the sailing fleet 77 goes first, then its tip is set,
         // then the tile is redrawn.
         EXPECT_THAT(v.calls, ElementsAre("removeMarch 77", "addMarchTip 77", "updatePoint 50 60"));
         EXPECT_EQ(s.world().getObject(50, 60)->mid, 77);
     }},
    {"OwnAttackEndsPeace",
     {},
     R"({"_method": "March.updated", "march": {"id": 5, "uid": 70001, "type": 7, "action": 1, "from_x": 400,
         "from_y": 300, "to_x": 90, "to_y": 90, "begin_time": 1, "end_time": 2}})",
     [](Stores& s, const RecordedView& v, auto&) {
         EXPECT_THAT(v.calls, ElementsAre("addMarch 5", "addMarchTip 5"));
         // Buff 1 is the peace that the login switches on; an own attack setting out ends it
         // without a push of its own for the buff.
         EXPECT_FALSE(s.buffs().getBuffById(1)->buff);
     }},
    {"AllMarches",
     {},
     R"({"_method": "March.getAll", "marches": [{"id": 5, "uid": 3, "type": 3, "action": 1, "from_x": 1, "from_y": 1,
         "to_x": 9, "to_y": 9, "begin_time": 1, "end_time": 2}],
         "camps": [{"oid": 1301, "x": 50, "y": 60, "size": 1, "uid": 70001, "mid": 77}],
         "merchant_marches": [{"uid": 3, "to_x": 200, "to_y": 200, "end_time": 5}]})",
     [](Stores& s, const RecordedView& v, auto&) {
         // Marches are drawn first, then the camps, then the merchant voyages. A camp only gets a
         // tip here, with no updatePoint as a single camp push would cause.
         EXPECT_THAT(v.calls, ElementsAre("addMarch 5", "addMarchTip 77", "addMarch uid_3"));
         // Camps of the answer are listed, not cached; another's voyage is not the own ship's.
         EXPECT_EQ(s.world().getObject(50, 60), nullptr);
         EXPECT_TRUE(s.merchant().isAtHome());
     }},
    {"TroopsHome",
     {},
     R"({"_method": "March.armyBack", "army": [{"aid": 8001, "num": 30}]})",
     [](Stores& s, auto&, auto&) { EXPECT_THAT(s.arms().getMarchArmy(), IsEmpty()); }},
    {"PromotionBeforeTheMemberList",
     {},
     R"({"_method": "Alliance.bePromotion", "alv": 5})",
     [](Stores& s, auto&, auto&) { EXPECT_EQ(s.members().getData(), std::nullopt); }},
    {"Demotion",
     [](Stores& s) {
         // The push names no uid, so the own entry must be in the list for the new rank to land on
         // it.
         const std::vector<AllianceMember> members{{70009, "Lead", 1, 1, 5}, {OWN_UID, "Maren", 1, 1, 4}};
         s.members().setData(members, OWN_UID);
     },
     R"({"_method": "Alliance.beDemotion", "alv": 2})",
     [](Stores& s, auto&, auto&) {
         EXPECT_EQ(s.members().getLevelByUid(OWN_UID), 2);
         // Groups run from rank 5 downwards, so index 1 is rank 4, the one he has just left.
         EXPECT_THAT((*s.members().getData())[1], IsEmpty());
     }},
    {"Kick",
     [](Stores& s) {
         // Without a line in the channel the count of 0 below would prove nothing.
         s.chat().addAllianceChat(ChatMessage{{.content = "rally"}, 70002, 1});
     },
     R"({"_method": "Alliance.beKick"})",
     [](Stores& s, auto&, const RecordedEffects& e) {
         EXPECT_EQ(s.user().getAllianceId(), 0);
         EXPECT_FALSE(s.alliance().isAlly(70002));
         // The lines of the alliance he left are not his to read any more.
         EXPECT_EQ(s.chat().getAllianceChatCount(), 0U);
         EXPECT_THAT(e.calls, ElementsAre("popToWorld"));
     }},
    {"Teleport", [](Stores& s) { s.world().addObject({.oid = 2001, .x = 10, .y = 20, .size = 3, .uid = 3}); },
     R"({"_method": "User.teleport", "from_x": 11, "from_y": 21,
         "castle": {"oid": 2001, "x": 30, "y": 40, "size": 3, "uid": 3}})",
     [](Stores& s, const RecordedView& v, auto&) {
         // The push names tile 11 21, which is not the corner of the castle but lies in its square
         // from 10 20 to 12 22. The old place must be cleared by whichever tile is named.
         EXPECT_EQ(s.world().getObject(10, 20), nullptr);
         EXPECT_EQ(s.world().getObject(32, 42)->uid, 3);
         // The view is told the old tile as it was sent, 11 21, and then the corner of the new
         // place.
         EXPECT_THAT(v.calls, ElementsAre("updatePoint 11 21", "updatePoint 30 40"));
         // Another's move leaves the own castle where it was.
         EXPECT_EQ(s.world().getCoordinate(), (world::Tile{400, 300}));
     }},
    {"TileEmptied", [](Stores& s) { s.world().addObject({.oid = 2001, .x = 10, .y = 20, .size = 3}); },
     R"({"_method": "World.updated", "x": 12, "y": 22})",
     [](Stores& s, auto&, auto&) {
         // A push with a tile and no object means that the tile is empty now. Tile 12 22 is the
         // far corner of the square, yet the whole object goes, so no tile stays cached.
         EXPECT_EQ(s.world().getObject(10, 20), nullptr);
         EXPECT_EQ(s.world().cachedTiles(), 0U);
     }},
    {"PointAnswered",
     {},
     R"({"_method": "World.getPoint", "x": 7, "y": 8,
         "point": {"oid": 1401, "x": 7, "y": 8, "size": 1, "value": 900}})",
     [](Stores& s, const RecordedView& v, auto&) {
         EXPECT_EQ(s.world().getObject(7, 8)->value, 900);
         EXPECT_THAT(v.calls, ElementsAre("updatePoint 7 8"));
     }},
    {"Bookmarks",
     {},
     R"({"_method": "World.getSavePoints", "points": [{"x": 1, "y": 2, "type": 3, "name": "foe"}]})",
     [](Stores& s, auto&, auto&) { EXPECT_THAT(s.collection().getData(), SizeIs(1)); }},
    {"QuestSlotsMerged",
     [](Stores& s) {
         s.mission().setData({.task = {1001, 5, 0, 0, 0}, .status = {0, 0, 0, 0, 0}});
     },
     R"({"_method": "Task.updated", "task": {"status1": 1, "value1": 3}})",
     [](Stores& s, auto&, auto&) {
         // Only the keys that came are written into their slot: value1 fills slot 1, while the
         // task 5 already there stays.
         EXPECT_EQ(s.mission().getData()->task[1], 5);
         EXPECT_EQ(s.mission().getData()->value[1], 3);
         EXPECT_EQ(s.mission().getRewardMission(), 1);
     }},
    {"Reconnect",
     {},
     R"({"_method": "reconnect"})",
     [](Stores&, auto&, const RecordedEffects& e) { EXPECT_THAT(e.calls, ElementsAre("reconnect")); }},
};

// With an empty prefix and the name of the case as suffix, a case is listed as
// EachPush.ChangesTheStoresItConcerns/Kick and can be run alone by that name.
INSTANTIATE_TEST_SUITE_P(, EachPush, testing::ValuesIn(pushes), [](const auto& info) { return info.param.name; });

TEST_F(PushHandler, ALevelUpRaisesThePowerByTheLevelTable) {
    // The list fills from here on through the reference, so it must be set up before the push; the
    // login in SetUp is already over and leaves nothing in it.
    auto& changes = record<ResourceChanged>();
    push(R"({"_method": "User.levelup", "user": {"lv": 2, "exp": 0}})");
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_EQ(changes[0].key, "power");
    EXPECT_EQ(changes[0].value, 20);
}

TEST_F(PushHandler, AddedResourcesAnnounceOnlyWhatChanged) {
    auto& changes = record<ResourceChanged>();
    push(R"({"_method": "User.addResource", "resource": {"food": 100, "stone": 0, "metal": 0, "oil": 5}})");
    // Four resources come and two are zero, so two events follow, food before oil. The totals move
    // by the same amounts: 1000 + 100 and 50 + 5.
    ASSERT_THAT(changes, SizeIs(2));
    EXPECT_EQ(changes[0].key, "food");
    EXPECT_EQ(changes[1].key, "oil");
    EXPECT_EQ(stores.user().getFood(), 1100);
    EXPECT_EQ(stores.user().getOil(), 55);
}

TEST_F(PushHandler, AWonMonsterFightFillsTheBagWithTheFirstKillToo) {
    auto& unread = record<UnreadMailAdded>();
    auto& wounded = record<WoundedAdded>();
    push(R"({"_method": "Mail.getMail", "mail": {"id": 1, "type": 6, "sub_type": 601, "time": 10,
        "title": "{\"lv\": 1, \"first_kill\": true, \"reward\": [{\"gid\": 2001, \"num\": 3}, {\"gid\": \"gold\", \"num\": 9}]}",
        "army_attacker": [{"aid": 8001, "lost": 10, "wound": 4}]}})");
    // The bag held 2 from the login and the reward adds 3.
    EXPECT_EQ(stores.goods().getGoodsNum(2001), 5);
    // The first kill of a level-1 monster adds its own list.
    EXPECT_EQ(stores.goods().getGoodsNum(2035), 6);
    EXPECT_EQ(stores.goods().getGoodsNum(2002), 1);
    EXPECT_THAT(effects.calls, ElementsAre("sound/effect_battleWin.mp3"));
    EXPECT_THAT(stores.heal().getWounded(), ElementsAre(Field(&ArmyEntry::num, 4)));
    // The loss already includes the wounded: 100 - 10 = 90, not 86. The 4 wounded are listed with
    // the healer instead.
    EXPECT_THAT(stores.arms().getArmy(), ElementsAre(Field(&ArmyEntry::num, 90), Field(&ArmyEntry::num, 50)));
    EXPECT_THAT(wounded, SizeIs(1));
    EXPECT_THAT(unread, SizeIs(1));
    EXPECT_EQ(stores.mail().unread(6)->num, 1);
    EXPECT_THAT(stores.mail().getData(6), SizeIs(1));

    push(R"({"_method": "Mail.getMail", "mail": {"id": 2, "type": 6, "sub_type": 601, "time": 11,
        "title": "{\"lv\": 1, \"first_kill\": false, \"reward\": [{\"gid\": 2001, \"num\": 3}]}"}})");
    // The same win without the first-kill flag adds the plain reward again, 5 + 3 = 8, and leaves
    // 2035 at 6, so the extra list hangs on the flag and not on the level alone.
    EXPECT_EQ(stores.goods().getGoodsNum(2001), 8);
    EXPECT_EQ(stores.goods().getGoodsNum(2035), 6);
}

TEST_F(PushHandler, AWarReportTakesThePlayersOwnSide) {
    const auto report = [](int subType, std::int64_t attacker) {
        // Doubled braces stand for single ones in fmt. The sub type also serves as the mail's id,
        // so two reports of one sub type share an id.
        return fmt::format(R"({{"_method": "Mail.getMail", "mail": {{"id": {0}, "type": 3, "sub_type": {0},
            "time": 10, "title": "{{}}", "content": "{{\"attacker\": {{\"uid\": {1}}}}}",
            "army_attacker": [{{"aid": 8001, "lost": 10}}], "army_defencer": [{{"aid": 8002, "lost": 5}}]}}}})",
                           subType, attacker);
    };
    // The own uid is the attacker's, so the attacker's list counts: kind 8001 loses 10 and kind
    // 8002 keeps its 50.
    push(report(308, OWN_UID));
    EXPECT_THAT(stores.arms().getArmy(), ElementsAre(Field(&ArmyEntry::num, 90), Field(&ArmyEntry::num, 50)));
    // With a stranger attacking, the player is the defender: now 8002 drops from 50 to 45 and 8001
    // is left at 90.
    push(report(306, 123));
    EXPECT_THAT(stores.arms().getArmy(), ElementsAre(Field(&ArmyEntry::num, 90), Field(&ArmyEntry::num, 45)));
    EXPECT_THAT(effects.calls, IsEmpty());
    // Same sub type as before, but seen from the attacking side, and only now does the sound of
    // victory play.
    push(report(306, OWN_UID));
    EXPECT_THAT(effects.calls, ElementsAre("sound/effect_battleWin.mp3"));
    // Counts the pushes, not the ids: the second and the third report both have id 306 and still
    // make 3 with the first.
    EXPECT_EQ(stores.mail().unread(3)->num, 3);
}

TEST_F(PushHandler, AMailWithBrokenInnerTextStillCounts) {
    // The title is no JSON and the content breaks off in the middle, while the outer message is
    // sound. The mail must be filed all the same, only without a sound.
    push(R"({"_method": "Mail.getMail", "mail": {"id": 4, "type": 3, "sub_type": 310, "time": 10,
        "title": "{not json", "content": "[1, 2"}})");
    EXPECT_THAT(effects.calls, IsEmpty());
    EXPECT_THAT(stores.mail().getData(3), SizeIs(1));
}

class BeforeLogin : public StoreTest {};

// Sends pushes that change totals and mail after a login, to show that without one neither an
// event nor an unread count results.
TEST_F(BeforeLogin, APushChangesNothing) {
    auto& changes = record<ResourceChanged>();
    push(R"({"_method": "User.addResource", "resource": {"food": 100}})");
    push(R"({"_method": "Mail.getMail", "mail": {"id": 1, "type": 3, "sub_type": 308, "time": 1, "title": "{}"}})");
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_EQ(stores.mail().getUnreadEmailNum(), 0);
}

} // namespace
} // namespace vz::test
