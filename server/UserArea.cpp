/*
 * Answers requests to view a lord's profile, to change one's own name, portrait or flag for gold,
 * and to see the rankings. The paid changes share one order: check the value, refuse it if it
 * can't be taken, charge, and only then write it. The rankings are sorted afresh from the live
 * state on each request, with nothing cached. The three lord rankings share rankLords and differ
 * in their ordering and in the level they show, while alliances are ranked from summaries in a
 * loop of their own.
 */
#include "config/LordName.h"
#include "protocol/ProfileMessages.h"
#include "server/Areas.h"

#include <algorithm>
#include <functional>

namespace vz {

namespace {

constexpr std::int64_t RENAME_PRICE = 200;
constexpr std::int64_t PORTRAIT_PRICE = 400;
constexpr std::int64_t FLAG_PRICE = 200;
// Portraits are numbered from 1 to this, and flags likewise from 1 to FLAGS.
constexpr int PORTRAITS = 4;
constexpr int FLAGS = 42;
/// A ranking lists this many rows; the player's own place is counted among all.
constexpr std::size_t RANKED = 100;

/// The level of the main building, which is the castle's.
int castleLevelOf(const Lord& lord) {
    // Building 1 is looked up by its bid wherever it stands; a lord without one counts as level 0
    // and sorts below the rest.
    const auto main = std::ranges::find(lord.buildings, 1, &BuildingRecord::bid);
    return main == lord.buildings.end() ? 0 : main->lv;
}

// Has the same shape as castleLevelOf, so that either can be given to rankLords as the level to
// show.
int lordLevelOf(const Lord& lord) {
    return lord.user.lv;
}

// Throws before it subtracts, so a refused charge leaves the gold untouched. A balance equal to
// the price is enough: 200 gold pays a price of 200 and leaves 0.
void charge(UserRecord& user, std::int64_t price) {
    if (user.gold < price) throw Refusal(Code::notEnoughGold);
    user.gold -= price;
}

/// The player's place among the lords as `before` orders them, and the first rows of that order, each with the
/// level that the ranking shows.
Ranking rankLords(const GameState& state, const Lord& player,
                  const std::function<bool(const Lord&, const Lord&)>& before,
                  const std::function<int(const Lord&)>& levelShown) {
    // Pointers spare copying whole lords for the sort. They hold only while state.lords is
    // unchanged, which is so within this call.
    std::vector<const Lord*> lords;
    for (const auto& [uid, lord] : state.lords) lords.push_back(&lord);
    // `before` must be a strict order, false for equals. Being stable, the sort leaves tied lords
    // in the order of state.lords, so they don't trade places from one request to the next.
    std::ranges::stable_sort(lords, [&](const Lord* a, const Lord* b) { return before(*a, *b); });
    Ranking ranking;
    // Runs through all the lords and not just the listed ones, so a player in place 250 gets
    // my_rank 250 along with the first 100 rows.
    for (std::size_t place = 0; place < lords.size(); ++place) {
        const UserRecord& user = lords[place]->user;
        if (user.uid == player.user.uid) ranking.my_rank = static_cast<std::int64_t>(place) + 1;
        if (place < RANKED) {
            ranking.rank_list.push_back({.nick = user.nick,
                                         .lv = levelShown(*lords[place]),
                                         .power = user.power,
                                         .aid = user.aid,
                                         .head = user.head});
        }
    }
    return ranking;
}

} // namespace

void addUserArea(Router& router, GameState& state) {
    router.on<GetUserInfo>([&state](Lord&, const GetUserInfo& get) {
        // The uid comes from the request and may belong to no lord, so the pointer is tested
        // before use.
        const Lord* lord = state.findLord(get.uid);
        if (!lord) throw Refusal(Code::noTarget);
        const UserRecord& user = lord->user;
        return GetUserInfo::Answer{user.nick, user.lv, user.power, user.head, user.flag};
    });
    router.on<ChangeNickByGold>([&state](Lord& lord, const ChangeNickByGold& change) {
        if (!lordName::isValid(change.nick)) throw Refusal(Code::badRequest);
        // The player himself is left out, so his present name doesn't count as taken. Names are
        // compared exactly, so a difference in capitals makes another name.
        const bool taken = std::ranges::any_of(state.lords, [&](const auto& other) {
            return other.first != lord.user.uid && other.second.user.nick == change.nick;
        });
        if (taken) throw Refusal(Code::requirementsUnmet);
        // Charged after every other refusal and before the name is written: no gold goes for a
        // refused name, and no name is changed without payment.
        charge(lord.user, RENAME_PRICE);
        lord.user.nick = change.nick;
        return ChangeNickByGold::Answer{lord.user.nick, lord.user.gold};
    });
    // Touches only the player's own record, so it captures no state.
    router.on<ChangeHeadByGold>([](Lord& lord, const ChangeHeadByGold& change) {
        if (change.head < 1 || change.head > PORTRAITS) throw Refusal(Code::badRequest);
        // Picking the portrait already worn is refused, which keeps the player from paying for no
        // change.
        if (change.head == lord.user.head) throw Refusal(Code::requirementsUnmet);
        charge(lord.user, PORTRAIT_PRICE);
        lord.user.head = change.head;
        return ChangeHeadByGold::Answer{lord.user.head, lord.user.gold};
    });
    router.on<ChangeFlag>([](Lord& lord, const ChangeFlag& change) {
        if (change.flag < 1 || change.flag > FLAGS) throw Refusal(Code::badRequest);
        // The same rule as for portraits: the present flag can't be bought again.
        if (change.flag == lord.user.flag) throw Refusal(Code::requirementsUnmet);
        charge(lord.user, FLAG_PRICE);
        lord.user.flag = change.flag;
        return ChangeFlag::Answer{lord.user.flag, lord.user.gold};
    });

    router.on<GetRankByCastleLevel>([&state](Lord& lord, const GetRankByCastleLevel&) {
        return GetRankByCastleLevel::Answer{rankLords(
            state, lord,
            [](const Lord& a, const Lord& b) {
                const int left = castleLevelOf(a);
                const int right = castleLevelOf(b);
                // Power decides only between equal castles: level 10 with 500 power stands above
                // level 9 with 9000.
                return left != right ? left > right : a.user.power > b.user.power;
            },
            castleLevelOf)};
    });
    router.on<GetRankByPower>([&state](Lord& lord, const GetRankByPower&) {
        // Ordered by power alone, though the level shown in the rows is the lord's.
        return GetRankByPower::Answer{rankLords(
            state, lord, [](const Lord& a, const Lord& b) { return a.user.power > b.user.power; }, lordLevelOf)};
    });
    router.on<GetRankByUserLevel>([&state](Lord& lord, const GetRankByUserLevel&) {
        return GetRankByUserLevel::Answer{rankLords(
            state, lord,
            [](const Lord& a, const Lord& b) {
                // Within a level, the lord with more experience stands higher.
                return a.user.lv != b.user.lv ? a.user.lv > b.user.lv : a.user.exp > b.user.exp;
            },
            lordLevelOf)};
    });
    router.on<GetAllianceRankByPower>([&state](Lord& lord, const GetAllianceRankByPower&) {
        std::vector<AllianceSummary> alliances;
        // Each summary is made once, before the sort, because the sort compares the power held in
        // it.
        for (const auto& [aid, alliance] : state.alliances) alliances.push_back(summaryOf(state, alliance));
        // `greater` puts the strongest first, and ties keep the order of state.alliances.
        std::ranges::stable_sort(alliances, std::greater{}, &AllianceSummary::power);
        GetAllianceRankByPower::Answer answer;
        for (std::size_t place = 0; place < alliances.size(); ++place) {
            const AllianceSummary& alliance = alliances[place];
            // When the lord's aid matches no alliance, my_rank keeps its default. As with lords,
            // places beyond the listed rows are still counted.
            if (alliance.aid == lord.user.aid) answer.my_rank = static_cast<std::int64_t>(place) + 1;
            if (place < RANKED) {
                answer.rank_list.push_back({.name = alliance.name,
                                            .leader_nick = alliance.leader_nick,
                                            .power = alliance.power,
                                            .flag = alliance.flag});
            }
        }
        return answer;
    });
}

} // namespace vz
