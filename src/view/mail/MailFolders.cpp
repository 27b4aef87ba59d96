/*
 * Turns the numbers that mark a mail into the words of the mailbox: a type into a folder's name, a
 * sub type into a heading, and a report's figures into a preview line. Report headings and battle
 * previews are found by their distance from a first sub type, so they rest on the order of the
 * Text values and of the array below. Anything unknown yields no value or an empty string.
 */
#include "view/mail/MailFolders.h"

#include "app/Strings.h"
#include "config/TextTable.h"
#include "model/AllianceProxy.h"
#include "protocol/MailRecords.h"
#include "view/mail/WarReport.h"

#include <algorithm>

namespace vz {
namespace {

// The order is the rule here: the first entry belongs to sub type 306 and the last to 313.
constexpr std::array BATTLE_PREVIEWS{
    Text::castleAttackWon, Text::castleAttackLost, Text::castleDefenceWon,   Text::castleDefenceLost,
    Text::campAttackWon,   Text::campAttackLost,   Text::garrisonDefenceWon, Text::garrisonDefenceLost,
};

// The title must have an army; both callers check that first.
std::int64_t seenArmy(const MailTitle& title) {
    return *title.army * seenArmyFactor(title);
}

/// Who scouted the player: with his alliance's short name when that alliance was among those known at login.
template <Text withAlliance, Text alone>
std::string scoutedBy(const MailTitle& title, const TextTable& texts, const AllianceProxy& alliances) {
    if (!title.nick) return {};
    const AllianceSummary* alliance = title.aid ? alliances.getAllianceInfoByAid(*title.aid) : nullptr;
    if (alliance) return texts.format<withAlliance>(alliance->shortName, *title.nick);
    return texts.format<alone>(*title.nick);
}

} // namespace

std::optional<Text> folderName(int type) {
    const auto found = std::ranges::find(MAIL_FOLDERS, type, &MailFolder::type);
    if (found == MAIL_FOLDERS.end()) return std::nullopt;
    return found->name;
}

std::optional<Text> mailRowTitle(int subType) {
    constexpr int FIRST_REPORT = 301;
    constexpr int LAST_REPORT = 313;
    if (subType >= FIRST_REPORT && subType <= LAST_REPORT) {
        // Sub type 301 gives scoutCastleWon itself and 313 the value twelve after it, so these
        // thirteen texts have to stay together and in the order of the sub types.
        return static_cast<Text>(static_cast<int>(Text::scoutCastleWon) + subType - FIRST_REPORT);
    }
    switch (subType) {
    case 400:
    case 401: return Text::system;
    case 601: return Text::monsterFightWon;
    case 602: return Text::monsterFightLost;
    case 700: return Text::fishReport;
    default: return std::nullopt;
    }
}

std::string mailPreview(const MailRecord& mail, const TextTable& texts, const AllianceProxy& alliances) {
    const MailTitle& title = mail.title;
    switch (mail.sub_type) {
    case 301:
        if (!title.army || !title.resource) return {};
        return texts.format<Text::scoutedCastle>(formatNumber(seenArmy(title)),
                                                 shortNumber(static_cast<double>(*title.resource)));
    case 303:
        if (!title.army) return {};
        return texts.format<Text::scoutedCamp>(formatNumber(seenArmy(title)));
    case 304: return scoutedBy<Text::scoutedByAlliance, Text::scoutedBy>(title, texts, alliances);
    case 305: return scoutedBy<Text::campScoutedByAlliance, Text::campScoutedBy>(title, texts, alliances);
    // Sub type 302 has a heading but no preview: it lands here and is turned away below as lower
    // than the first battle.
    default: break;
    }
    constexpr int FIRST_BATTLE = 306;
    // Below 306 the difference is negative and wraps to a huge index, so the array is read only
    // after the checks on the next line. Sub type 308 gives index 2, castleDefenceWon.
    const auto battle = static_cast<std::size_t>(mail.sub_type - FIRST_BATTLE);
    if (mail.sub_type < FIRST_BATTLE || battle >= BATTLE_PREVIEWS.size() || !title.kill || !title.lost) return {};
    return texts.format(static_cast<int>(BATTLE_PREVIEWS[battle]),
                        {formatNumber(*title.kill), formatNumber(*title.lost)});
}

} // namespace vz
