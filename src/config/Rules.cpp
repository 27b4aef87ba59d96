/*
 * Fills a `Rules` value from the JSON files below `config/`, taking each file through
 * `tablejson::load` with the same sources and log. Every file is loaded on its own: one that fails
 * leaves its table empty and the others untouched. Texts get an extra check against the argument
 * counts that their callers pass.
 */
#include "config/Rules.h"

#include "config/RingMenuRows.h"
#include "config/TableJson.h"

namespace vz {
namespace {

using tablejson::Json;
using tablejson::RowError;

// When no source gives a usable copy, the result is an empty table, whose `find` returns null for
// every key. Callers must therefore be ready for null even for keys that the packaged files hold.
template <class Row>
Table<Row> loadTable(std::string_view path, std::span<const ReadFile> sources, Log& log) {
    auto rows = tablejson::load(path, sources, log, [](const Json& table) { return tablejson::keyedRows<Row>(table); });
    return Table<Row>(rows ? std::move(*rows) : std::map<int, Row>{});
}

/// A format text with another number of placeholders than its callers pass would show a hole or lose a value.
std::unordered_map<int, std::string> decodeTexts(const Json& table) {
    if (!table.is_object()) throw RowError("-", "the table is not an object of texts");
    std::unordered_map<int, std::string> texts;
    for (const auto& [key, text] : table.items()) {
        // Turning the number back into text and comparing catches what `atoi` lets through: "7a",
        // "07" and "+7" all read as 7, but none equals "7".
        const int id = std::atoi(key.c_str());
        if (std::to_string(id) != key) throw RowError(key, "the key is not a whole number");
        if (!text.is_string()) throw RowError(key, "the text is not a string");
        const int wanted = formatArguments(static_cast<Text>(id));
        const int found = TextTable::placeholders(text.get_ref<const std::string&>());
        // The counts are compared only where `formatArguments` gives more than 0; other texts may
        // hold placeholders unchecked. One mismatch throws and so rejects the whole copy of the
        // file, not just the one text.
        if (wanted > 0 && found != wanted) {
            throw RowError(key, fmt::format("the text has {} placeholders, but its callers pass {}", found, wanted));
        }
        texts.emplace(id, text.get<std::string>());
    }
    return texts;
}

} // namespace

// The texts are loaded before the tables, and the initializers then run in the order written,
// which is also the order in which failures reach the log.
Rules Rules::load(std::span<const ReadFile> sources, Log& log) {
    auto texts = tablejson::load("config/language.json", sources, log, decodeTexts);
    return {
        .texts = TextTable(texts ? std::move(*texts) : std::unordered_map<int, std::string>{}, log),
        .nations = loadTable<NationRow>("config/nationlist.json", sources, log),
        .troops = loadTable<TroopRow>("config/arms.json", sources, log),
        .buildings = loadTable<BuildingRow>("config/buildings.json", sources, log),
        .levels = loadTable<LevelRow>("config/exp.json", sources, log),
        .goods = loadTable<GoodsRow>("config/goods.json", sources, log),
        .shop = loadTable<ShopRow>("config/shop.json", sources, log),
        .islandBuffs = loadTable<IslandBuffRow>("config/islandbuff.json", sources, log),
        .monsters = loadTable<MonsterRow>("config/monster.json", sources, log),
        .fishes = loadTable<FishRow>("config/fishes.json", sources, log),
        .cages = loadTable<CageRow>("config/wabox.json", sources, log),
        .wares = loadTable<WareRow>("config/wares.json", sources, log),
        .ports = loadTable<PortRow>("config/port.json", sources, log),
        .ships = loadTable<ShipRow>("config/ship_weight.json", sources, log),
        .mainQuests = loadTable<QuestRow>("config/task_0.json", sources, log),
        .sideQuests = loadTable<QuestRow>("config/task_1.json", sources, log),
        .worldMenus = loadRingMenus("config/world_menu.json", sources, log),
        .marchMenus = loadRingMenus("config/march_menu.json", sources, log),
        .settings = loadTable<SettingRow>("config/setting.json", sources, log),
    };
}

// The table is keyed by row number, so a type needs a walk through the rows; if two share a type,
// the lower row number wins. The pointer leads into this `Rules` and must not outlive it.
const IslandBuffRow* Rules::islandBuffOfType(int type) const {
    for (const auto& [row, buff] : islandBuffs.rows()) {
        if (buff.type == type) return &buff;
    }
    return nullptr;
}

} // namespace vz
