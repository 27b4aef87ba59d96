#pragma once

#include "server/Router.h"

namespace vz {

// Each area of the game adds the rules of its commands, in a source file of its own.

void addLoginArea(Router& router, GameState& state);
void addWorldArea(Router& router, GameState& state);
void addMarchArea(Router& router, GameState& state);
void addBuildingArea(Router& router, GameState& state);
void addTrainingArea(Router& router, GameState& state);
void addHospitalArea(Router& router, GameState& state);
void addWellArea(Router& router, GameState& state);
void addMailArea(Router& router, GameState& state);
void addChatArea(Router& router, GameState& state);
void addAllianceArea(Router& router, GameState& state);
/// Promotions, demotions, kicks and the hand-over of the leadership; part of the alliance area.
void addAllianceRankArea(Router& router, GameState& state);
void addTaskArea(Router& router, GameState& state);
void addCageArea(Router& router, GameState& state);
void addRelocationArea(Router& router, GameState& state);
void addMerchantArea(Router& router, GameState& state);
void addItemsArea(Router& router, GameState& state);
void addBookmarkArea(Router& router, GameState& state);
void addGoodsArea(Router& router, GameState& state);
void addUserArea(Router& router, GameState& state);

/// An alliance as lists show it, with its leader's name and its members' strength.
[[nodiscard]] AllianceSummary summaryOf(const GameState& state, const Alliance& alliance);

/// What the clock brings about by itself: fleets that arrive and turn home.
void advanceMarches(GameState& state);

} // namespace vz
