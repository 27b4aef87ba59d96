#pragma once

#include "view/mail/SceneMailDetail.h"
#include "view/parts/MapTileLink.h"

#include <optional>
#include <span>
#include <string>

namespace vz {

class TextBox;
struct BattleArmyEntry;
struct ReportLord;

/// A report of the reports folder, as a stack of blocks: what a scout found, that he failed, who scouted the
/// player, or a battle with each side's losses. What a scout reveals grows with the player's castle, read once
/// as the screen opens.
class SceneEmailWar final : public SceneMailDetail {
public:
    SceneEmailWar(Client& client, const MailRecord& mail);

private:
    void initScoutSuccess(const MailRecord& mail);
    void initScoutFail(const MailRecord& mail);
    void initBeScout(const MailRecord& mail);
    void initBattleMail(const MailRecord& mail);
    void addTop(Text title, std::int64_t time);
    void addLossRow(const ReportLord& attacker, std::span<const BattleArmyEntry> attackers, const ReportLord& defencer,
                    std::span<const BattleArmyEntry> defenders);
    double addSide(Node& row, double x, Text title, const ReportLord& lord, std::span<const BattleArmyEntry> army);

    /// "(short) nick" when the lord's alliance was known at login, else the name alone.
    [[nodiscard]] std::string nameOf(const ReportLord& lord) const;
    /// The short name of the lord's alliance, or a blank.
    [[nodiscard]] std::string allianceOf(const ReportLord& lord) const;
    [[nodiscard]] std::string troopName(int aid) const;
    void showTile(TextBox& label, const ReportLord& lord);

    MapTileLink link_;
    /// The castle's level when the screen opened.
    int castleLevel_;
};

} // namespace vz
