/*
 * Checks that the packaged tables fit together: ids of texts, goods, buildings and troops named in
 * one table must exist in the table they point to, and format texts must hold as many placeholders
 * as their callers fill. Each test walks the loaded rules and hands what it finds to its own
 * collector, which keeps a line for every mismatch. The expectation at the end prints the
 * collected lines together, so one run shows them all instead of stopping at the first.
 */
#include "PackagedFiles.h"
#include "config/Rules.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

/// Collects each id that one table names and another lacks, with the place that names it.
class References {
public:
    explicit References(const Rules& rules) : rules_(rules) {}

    void text(int id, const std::string& from) {
        if (!rules_.texts.find(id)) lacking_.push_back(fmt::format("text {} of {}", id, from));
    }
    void goods(int gid, const std::string& from) {
        if (rules_.goods.find(gid) == nullptr) lacking_.push_back(fmt::format("goods {} of {}", gid, from));
    }
    /// A format text must take as many arguments as its callers pass.
    void format(int id, int arguments, const std::string& from) {
        text(id, from);
        const auto pattern = rules_.texts.find(id);
        // A missing text was already noted by the call to `text`, so it is not reported a second
        // time for its arguments.
        if (pattern && TextTable::placeholders(*pattern) != arguments) {
            lacking_.push_back(fmt::format("text {} of {} takes {} arguments", id, from, arguments));
        }
    }
    void fail(const std::string& what) { lacking_.push_back(what); }

    [[nodiscard]] const std::vector<std::string>& lacking() const { return lacking_; }

private:
    // Only a reference is kept, so the rules must outlive the collector.
    const Rules& rules_;
    std::vector<std::string> lacking_;
};

// googletest builds a new fixture for every test, so each test loads the rules afresh and cannot
// disturb another.
class RulesAgree : public testing::Test {
protected:
    void SetUp() override {
        const ReadFile sources[] = {test::readPackaged};
        rules_ = Rules::load(sources, log_);
    }

    Log log_;
    Rules rules_;
};

TEST_F(RulesAgree, EveryIdThatATableNamesExists) {
    References refs(rules_);
    for (const auto& [aid, troop] : rules_.troops.rows()) refs.text(troop.name, fmt::format("troop {}", aid));
    for (const auto& [bid, building] : rules_.buildings.rows()) {
        const auto from = fmt::format("building {}", bid);
        refs.text(building.name, from);
        refs.text(building.desc, from);
        for (int heading : building.informationHeader) refs.text(heading, from);
        // Only for kind 9 is the fourth column checked as a text id. The rows hold 64-bit figures,
        // hence the cast.
        if (bid == 9) {
            for (const auto& row : building.information) refs.text(static_cast<int>(row[3]), from);
        }
    }
    for (const auto& [gid, goods] : rules_.goods.rows()) {
        refs.text(goods.name, fmt::format("goods {}", gid));
        refs.text(goods.desc, fmt::format("goods {}", gid));
    }
    // The store is keyed by goods id, so the key itself is the reference to check.
    for (const auto& [gid, row] : rules_.shop.rows()) refs.goods(gid, "the store");
    for (const auto& [number, buff] : rules_.islandBuffs.rows()) {
        const auto from = fmt::format("island buff {}", number);
        for (int id : {buff.title, buff.desc, buff.tips}) refs.text(id, from);
        refs.goods(buff.icon, from);
        for (int gid : buff.contains) {
            refs.goods(gid, from);
            // Goods in a buff must exist and also be sold in the store, so an id found in neither
            // table gives two lines. The icon only has to exist.
            if (rules_.shop.find(gid) == nullptr) refs.fail(fmt::format("goods {} of {} is not for sale", gid, from));
        }
    }
    for (const auto& [lv, monster] : rules_.monsters.rows()) {
        const auto from = fmt::format("monster {}", lv);
        refs.text(monster.name, from);
        for (int remark : monster.desc) refs.text(remark, from);
        for (int gid : monster.rewardShow) refs.goods(gid, from);
        for (const auto& reward : monster.firstReward) refs.goods(reward.gid, from);
    }
    for (const auto& [fid, fish] : rules_.fishes.rows()) {
        refs.text(fish.name, fmt::format("fish {}", fid));
        const GoodsRow* goods = rules_.goods.find(fid);
        // A fish and its goods row share one id. The goods row must be of the fish type and point
        // to the same name text, or the two tables would name one fish differently.
        if (goods == nullptr || goods->type != GoodsRow::fish || goods->name != fish.name) {
            refs.fail(fmt::format("fish {} is no fish of the goods table", fid));
        }
    }
    for (const auto& [id, ware] : rules_.wares.rows()) refs.text(ware.name, fmt::format("ware {}", id));
    for (const auto& [id, port] : rules_.ports.rows()) refs.text(port.name, fmt::format("port {}", id));
    for (const auto& [flag, nation] : rules_.nations.rows()) refs.text(nation.name, fmt::format("nation {}", flag));
    EXPECT_THAT(refs.lacking(), testing::IsEmpty());
}

TEST_F(RulesAgree, EveryQuestNamesWhatExistsAndCanBeDone) {
    References refs(rules_);
    // The tables are walked by pointer, because the address tells below whether a quest is a main
    // or a side quest.
    for (const auto* table : {&rules_.mainQuests, &rules_.sideQuests}) {
        for (const auto& [code, quest] : table->rows()) {
            const auto from = fmt::format("{} quest {}", table == &rules_.mainQuests ? "main" : "side", code);
            // How many arguments a title takes depends on the quest, so the quest is asked for the
            // number.
            refs.format(quest.title, quest.titleArguments(), from);
            refs.text(quest.desc, from);
            for (const auto& item : quest.item) refs.goods(item.gid, from);
            // What `para1` means depends on the type: a building kind for building and upgrading,
            // a troop id for training.
            const bool namesBuilding = quest.type == QuestRow::build || quest.type == QuestRow::upgrade;
            if (namesBuilding && rules_.buildings.find(quest.para1) == nullptr) refs.fail(from + " names no building");
            if (quest.type == QuestRow::train) {
                const TroopRow* troop = rules_.troops.find(quest.para1);
                // Troops of building kind 6 count as out of reach, so a quest for one is reported
                // even though its row exists.
                if (troop == nullptr || troop->building == 6) refs.fail(from + " trains a troop that cannot be had");
            }
        }
    }
    EXPECT_THAT(refs.lacking(), testing::IsEmpty());
}

TEST_F(RulesAgree, EveryFormatTextTakesItsArguments) {
    References refs(rules_);
    // The two loops cover both directions: listed texts must hold exactly their number of
    // placeholders, and texts without arguments must hold none.
    for (const auto& [id, arguments] : formatTexts) refs.format(static_cast<int>(id), arguments, "the client");
    for (const auto& [id, text] : rules_.texts.texts()) {
        // Ids 13001 to 13098, both ends included, are exempt from the second check; 13099 is
        // checked again.
        if (formatArguments(static_cast<Text>(id)) == 0 && (id < 13001 || id > 13098)) {
            if (TextTable::placeholders(text) != 0) refs.fail(fmt::format("plain text {} holds a placeholder", id));
        }
    }
    EXPECT_THAT(refs.lacking(), testing::IsEmpty());
}

} // namespace
} // namespace vz
