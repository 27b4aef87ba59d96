#pragma once

#include "config/BuildingRow.h"
#include "config/CageRow.h"
#include "config/FishRow.h"
#include "config/GoodsRow.h"
#include "config/IslandBuffRow.h"
#include "config/LevelRow.h"
#include "config/MonsterRow.h"
#include "config/NationRow.h"
#include "config/PortRow.h"
#include "config/QuestRow.h"
#include "config/ReadFile.h"
#include "config/RingMenus.h"
#include "config/SettingRow.h"
#include "config/ShipRow.h"
#include "config/ShopRow.h"
#include "config/Table.h"
#include "config/TextTable.h"
#include "config/TroopRow.h"
#include "config/WareRow.h"
#include "core/Log.h"

#include <span>

namespace vz {

/// The text table and every rules table, loaded once at start and read by all.
struct Rules {
    TextTable texts;
    Table<NationRow> nations;
    Table<TroopRow> troops;
    Table<BuildingRow> buildings;
    Table<LevelRow> levels;
    Table<GoodsRow> goods;
    Table<ShopRow> shop;
    Table<IslandBuffRow> islandBuffs;
    Table<MonsterRow> monsters;
    Table<FishRow> fishes;
    Table<CageRow> cages;
    Table<WareRow> wares;
    /// By the tile id of the port's anchor.
    Table<PortRow> ports;
    Table<ShipRow> ships;
    Table<QuestRow> mainQuests;
    Table<QuestRow> sideQuests;
    /// The tile ring menu and the fleet ring menu, by state.
    RingMenus worldMenus;
    RingMenus marchMenus;
    Table<SettingRow> settings;

    /// Each table comes from the first source that has a copy of it that loads: downloaded updates come first and
    /// the packaged files last. A copy that does not load is logged by file and row. The log must outlive the texts.
    [[nodiscard]] static Rules load(std::span<const ReadFile> sources, Log& log);

    /// The island-buff row of a buff type, or nothing.
    [[nodiscard]] const IslandBuffRow* islandBuffOfType(int type) const;
};

} // namespace vz
