/*
 * Fills a lord's record with what he owns on his first day, in a small and a large form. Both
 * starts write the stores, buildings, army, bag and quests first, then store the figure that
 * powerOf gives for the filled record, and post mail last. The helpers above them build the parts
 * that both share: letters, the opening quest slots and the building list. Most fields are
 * replaced, but mail, cargo and buffs are appended, so a second call on the same lord would double
 * those.
 */
#include "server/StartKit.h"

#include "server/Growth.h"

namespace vz {

namespace {

/// A letter in the lord's system folder, with gifts to claim when it brings any.
void sendSystemMail(GameState& state, Lord& lord, std::string heading, std::string body, std::int64_t age,
                    std::vector<GoodsReward> gifts = {}) {
    // `age` is in seconds and moves the letter's time back from now, so 86400 dates it a day ago
    // and 0 dates it now.
    MailRecord mail{.id = state.newId(),
                    .type = 4,
                    .sub_type = 400,
                    .title = {.text = std::move(heading)},
                    .time = state.now() - age,
                    .mail = MailDetail{.content = {.text = std::move(body)}, .reward = std::move(gifts)}};
    // The letter's own list is tested because `gifts` has been moved from by now. Without gifts,
    // reward_status keeps its default.
    if (!mail.mail->reward.empty()) mail.reward_status = 1;
    lord.mails.push_back(std::move(mail));
}

/// The main quest's first step and the first four side quests, none of them begun.
TaskSlots firstQuests(const Rules& rules) {
    TaskSlots slots;
    // Slot 0 belongs to the main line, and the task code 0 marks a slot with no quest.
    slots.task[0] = rules.mainQuests.empty() ? 0 : rules.mainQuests.rows().begin()->first;
    auto side = rules.sideQuests.rows().begin();
    for (std::size_t slot = 1; slot < TaskSlots::SLOTS; ++slot) {
        // Side quests are dealt out in table order. With only two rows, slots 1 and 2 get them and
        // the later slots get 0; the end test keeps the iterator from stepping past the table.
        slots.task[slot] = side == rules.sideQuests.rows().end() ? 0 : (side++)->first;
    }
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        slots.status[slot] = 0;
        slots.value[slot] = 0;
    }
    return slots;
}

// A pair's place in the list is the building's position, and a bid of 0 leaves that position
// empty. The list {3, 1}, three times {0, 0}, {1, 2} puts building 3 at position 0 and building 1
// at position 4, which makes the castle level 2.
void setBuildings(Lord& lord, std::initializer_list<std::pair<int, int>> bidAndLevelBySlot) {
    lord.buildings.clear();
    int pos = 0;
    for (const auto& [bid, lv] : bidAndLevelBySlot) {
        if (bid > 0) lord.buildings.push_back({.pos = pos, .bid = bid, .lv = lv});
        // Counted for empty pairs too, or the later buildings would slide into the wrong
        // positions.
        ++pos;
    }
    // The castle's level follows the building at position 4, and stays 1 when nothing stands
    // there.
    lord.user.castleLevel = 1;
    for (const BuildingRecord& building : lord.buildings) {
        if (building.pos == 4) lord.user.castleLevel = building.lv;
    }
}

} // namespace

void giveNewcomerStart(GameState& state, Lord& lord) {
    UserRecord& user = lord.user;
    user.gold = 5000;
    user.food = 60000;
    user.stone = 60000;
    user.metal = 30000;
    user.oil = 20000;
    user.water = 500;
    // The citadel at level 2 lets barracks stand, so that troops can be trained on the first day.
    setBuildings(lord, {{3, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 2}});
    lord.army = {{8001, 200}};
    lord.bag = {{2001, 10}, {2002, 5},  {2003, 2}, {2006, 5}, {2011, 5}, {2016, 3}, {2021, 2},
                {2026, 5},  {2035, 5},  {2044, 5}, {2053, 5}, {2062, 1}, {2078, 1}, {2079, 1},
                {2080, 3},  {2095, 20}, {3001, 2}, {3006, 1}, {3011, 1}};
    lord.storedCages = {{1, 3}};
    lord.tasks = firstQuests(state.rules);
    // Comes after the buildings and army are in place, so that the stored figure reflects them.
    user.power = powerOf(state, lord);
    sendSystemMail(state, lord, "Welcome to the sea",
                   fmt::format("Welcome, {}! Your citadel stands, your barracks are ready and your stores are "
                               "full. Build, train, and send your first fleet out to the isles.",
                               user.nick),
                   0, {{.gold = true, .num = 500}, {.gid = 2003, .num = 2}});
}

// The castle's tile and the lord's uid must be set before this call, as the saved points are
// worked out from them.
void giveVeteranStart(GameState& state, Lord& lord) {
    UserRecord& user = lord.user;
    const std::int64_t now = state.now();
    user.lv = 18;
    user.exp = 1200;
    user.gold = 48000;
    user.food = 2400000;
    user.stone = 1800000;
    user.metal = 950000;
    user.oil = 620000;
    user.water = 26000;
    user.energy = 64;
    setBuildings(lord, {{3, 12}, {5, 10}, {2, 11}, {4, 9}, {1, 14}, {6, 12}, {7, 8}, {8, 13}, {9, 7}});
    // The academy is being raised a level as the game begins.
    BuildingRecord& academy = lord.buildings.back();
    // `academy` is the last pair of the list, {9, 7}, at position 8. If the rules have no row for
    // it, it simply stands idle at its level.
    if (const BuildingRow* row = state.rules.buildings.find(academy.bid)) {
        const std::int64_t time = state.duration(row->upgradeTime(academy.lv).value_or(600));
        academy.status = 1;
        // A third of the work is already done: with a time of 900 seconds it began 300 ago and
        // ends 600 from now.
        academy.begin_time = now - time / 3;
        academy.end_time = academy.begin_time + time;
    }
    lord.army = {{8001, 3000}, {8002, 1800}, {8011, 600}, {8021, 1500}, {8022, 900}, {8031, 400}, {8041, 250}};
    lord.wounded = {{8001, 320}, {8021, 140}};
    lord.bag = {{2001, 40}, {2003, 12}, {2005, 3}, {2008, 6},  {2013, 6}, {2018, 4}, {2023, 2}, {2029, 12},
                {2038, 12}, {2047, 9},  {2056, 9}, {2063, 2},  {2064, 1}, {2079, 3}, {2078, 2}, {2080, 10},
                {2081, 4},  {2084, 2},  {2090, 1}, {2095, 80}, {2106, 2}, {2109, 2}, {2115, 2}, {2119, 3},
                {2120, 1},  {2122, 5},  {3003, 3}, {3008, 2},  {3013, 2}, {3016, 1}};
    lord.storedCages = {{1, 2}, {2, 2}, {3, 1}};
    for (const auto& [gid, num] : std::initializer_list<std::pair<int, std::int64_t>>{{3, 120}, {11, 60}, {27, 25}}) {
        const WareRow* ware = state.rules.wares.find(gid);
        // Goods are entered at nine tenths of the table price, so 50 becomes 45; a ware without a
        // row is entered at 100.
        lord.cargo.push_back({.gid = gid, .num = num, .price = ware ? ware->price * 9 / 10 : 100});
    }
    if (const IslandBuffRow* buff = state.rules.islandBuffOfType(81)) {
        // Begun an hour ago with eight to go, so the buff spans nine hours in all.
        lord.buffs.push_back({.bid = buff->type, .value = 0.25, .begin_time = now - 3600, .end_time = now + 8 * 3600});
    }
    lord.tasks = firstQuests(state.rules);
    // Picks the seventh main quest, or the last one of a shorter table: with three rows, min(6, 2)
    // gives the third. This must follow firstQuests, which replaces all the slots.
    if (const auto main = std::next(state.rules.mainQuests.rows().begin(),
                                    std::min<std::ptrdiff_t>(6, std::ssize(state.rules.mainQuests.rows()) - 1));
        main != state.rules.mainQuests.rows().end()) {
        lord.tasks.task[0] = main->first;
    }
    // Status 1 is what the reward handler asks for, so the first side quest can be claimed at
    // once.
    lord.tasks.status[1] = 1;
    lord.tasks.value[1] = 10;
    lord.savedPoints = {{.x = lord.castle.x + 6, .y = lord.castle.y - 4, .type = 1, .name = "Quiet cove"},
                        {.x = lord.castle.x - 9, .y = lord.castle.y + 3, .type = 3, .name = "Raider's nest"}};
    for (SavedPoint& point : lord.savedPoints) point.uid = user.uid;
    user.power = powerOf(state, lord);
    sendSystemMail(state, lord, "Welcome back, admiral",
                   "Your fleets await your orders. The quartermaster has set aside a chest for your return.", 0,
                   {{.gold = true, .num = 300}, {.gid = 2001, .num = 5}, {.gid = 2026, .num = 2}});
    sendSystemMail(state, lord, "Fair winds",
                   "The harbour masters report a fair wind for the coming days.\nMerchants will sail early.", 86400);
}

} // namespace vz
