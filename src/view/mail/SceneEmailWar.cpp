/*
 * Draws a war report as a stack of blocks chosen by the mail's sub type. The constructor reads the
 * castle level and hands the mail to one of four init methods, which rely on its check that the
 * body is present. A scout's finds are filtered by that level, while a battle ends in
 * addLossRow(), which sets two columns built by addSide() next to each other. Names, alliances and
 * tiles go through small shared helpers that put a default where the report has a gap.
 */
#include "view/mail/SceneEmailWar.h"

#include "app/PositionLine.h"
#include "app/Strings.h"
#include "config/TroopRow.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "protocol/MailRecords.h"
#include "view/mail/WarReport.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <fmt/format.h>

#include <cmath>

namespace vz {
namespace {

constexpr int MAIN_BUILDING_SLOT = 4;
/// Space between the two sides of a battle.
constexpr double SIDE_GAP = 8;

// A missing amount is shown as zero.
std::string amount(const std::optional<std::int64_t>& value) {
    return formatNumber(value.value_or(0));
}

} // namespace

// The level falls back to 1 when no building stands in the slot, so scoutSight() has a level to
// work with.
SceneEmailWar::SceneEmailWar(Client& client, const MailRecord& mail)
    : SceneMailDetail(client, mail), link_(client), castleLevel_([&client] {
          const BuildingRecord* main = client.stores().building().getBuildingByPos(MAIN_BUILDING_SLOT);
          return main ? main->lv : 1;
      }()) {
    setName("mailWar");
    // A report whose body did not come shows its frame alone, and can still be deleted.
    if (!mail.mail) return;
    // 301 and 303 show what a scout found, 302 a failed scout, 304 and 305 that the player was
    // scouted, and 306 to 313 a battle. Another number, such as 314, leaves the frame without
    // blocks.
    switch (mail.sub_type) {
    case 301:
    case 303: initScoutSuccess(mail); break;
    case 302: initScoutFail(mail); break;
    case 304:
    case 305: initBeScout(mail); break;
    default:
        if (mail.sub_type >= 306 && mail.sub_type <= 313) initBattleMail(mail);
        break;
    }
}

// Adds the heading and the scouted lord in any case, then the blocks that the sight allows. Must
// be called with the body present, as it is dereferenced at once.
void SceneEmailWar::initScoutSuccess(const MailRecord& mail) {
    const MailDetail& detail = *mail.mail;
    const ReportLord& lord = detail.content.lord;
    const TextTable& texts = client().texts();
    addTop(Text::scoutReport, mail.time);
    auto& target = addBlock("layout/Node_MailPlayerInfo");
    target.widget<ImageView>("img_avatar").setPicture(portraitPicture(lord.head.value_or(1)));
    target.widget<TextBox>("txt_name").setText(nameOf(lord));
    showTile(target.widget<TextBox>("txt_coordinate"), lord);

    // The sub type and the castle level together decide which of the three parts below are shown.
    const ScoutSight sight = scoutSight(mail.sub_type, castleLevel_);
    if (sight.resources) {
        const ResourceAmounts& seen = detail.content.seen;
        auto& resources = addBlock("layout/Node_MailResource");
        resources.widget<TextBox>("txt_resource").setText(std::string(texts[Text::resource]));
        resources.widget<TextBox>("txt_have").setText(std::string(texts[Text::inStore]));
        resources.widget<TextBox>("txt_jin").setText(std::string(texts[Text::stone]));
        resources.widget<TextBox>("txt_liang").setText(std::string(texts[Text::food]));
        resources.widget<TextBox>("txt_shi").setText(std::string(texts[Text::metal]));
        resources.widget<TextBox>("txt_kuang").setText(std::string(texts[Text::oil]));
        // The plus is added to each of the four amounts, also to one that the report lacks and
        // that counts as zero.
        resources.widget<TextBox>("txt_jinNum").setText(amount(seen.stone) + "+");
        resources.widget<TextBox>("txt_liangNum").setText(amount(seen.food) + "+");
        resources.widget<TextBox>("txt_shiNum").setText(amount(seen.metal) + "+");
        resources.widget<TextBox>("txt_kuangNum").setText(amount(seen.oil) + "+");
    }
    // The same factor scales the total and each kind, so the two stay in proportion: with a factor
    // of 2, an entry of 30 is shown as 60.
    const int factor = seenArmyFactor(mail.title);
    if (sight.troopTotal) {
        auto& total = addBlock("layout/Node_MailTotalArmy");
        total.widget<TextBox>("txt_totalArmy").setText(std::string(texts[Text::troopTotal]));
        total.widget<TextBox>("txt_totalArmyNum").setText(formatNumber(getArmyNum(detail.army_scout) * factor));
    }
    // Without this sight the report ends here, even if the total was shown above.
    if (!sight.troopDetails) return;
    // Two kinds to a row, the first on the left.
    for (std::size_t first = 0; first < detail.army_scout.size(); first += 2) {
        auto& row = addRow(104);
        // The upper bound stops at the end of the list: five kinds give rows of two, two and one.
        for (std::size_t at = first; at < std::min(first + 2, detail.army_scout.size()); ++at) {
            const ArmyEntry& entry = detail.army_scout[at];
            auto& piece = row.addChild(client().layouts().loadNode("layout/Node_MailArmyDetails"));
            // The right piece is placed by its own width so that its edge meets the row's: in a
            // row of 600, a piece of 280 starts at 320.
            piece.setPosition({at == first ? 0.0 : row.contentSize().width - piece.contentSize().width, 0});
            piece.widget<TextBox>("txt_num").setText(formatNumber(entry.num * factor));
            piece.widget<TextBox>("txt_army").setText(troopName(entry.aid));
            piece.widget<ImageView>("img_army").setPicture(fmt::format("army/{}.png", entry.aid));
        }
    }
}

void SceneEmailWar::initScoutFail(const MailRecord& mail) {
    const ReportLord& lord = mail.mail->content.lord;
    addTop(Text::scoutFailedTitle, mail.time);
    auto& block = addBlock("layout/Node_MailPlayerInfoNote");
    block.widget<ImageView>("img_avatar").setPicture(portraitPicture(lord.head.value_or(1)));
    block.widget<TextBox>("txt_name").setText(nameOf(lord));
    block.widget<TextBox>("txt_note").setText(std::string(client().texts()[Text::scoutFailedNote]));
}

void SceneEmailWar::initBeScout(const MailRecord& mail) {
    const ReportLord& lord = mail.mail->content.lord;
    addTop(Text::beScoutedTitle, mail.time);
    auto& block = addBlock("layout/Node_MailPlayerInfoNote");
    const std::string name = nameOf(lord);
    block.widget<ImageView>("img_avatar").setPicture(portraitPicture(lord.head.value_or(1)));
    block.widget<TextBox>("txt_name").setText(name);
    block.widget<TextBox>("txt_note").setText(client().texts().format<Text::lordNote>(name));
}

// Adds the battle's place, the defender, the spoils if the report has them, and then both sides'
// losses.
void SceneEmailWar::initBattleMail(const MailRecord& mail) {
    const MailDetail& detail = *mail.mail;
    // A side missing from the report becomes an empty lord, so the code below needs no further
    // tests: it shows portrait 1, level 1 and a blank alliance.
    const ReportLord attacker = detail.content.attacker.value_or(ReportLord{});
    const ReportLord defencer = detail.content.defencer.value_or(ReportLord{});
    const TextTable& texts = client().texts();

    auto& top = addBlock("layout/Node_MailTopBattleWin");
    top.widget<TextBox>("txt_time").setText(SystemProxy::formatDate(mail.time));
    top.widget<TextBox>("txt_BattleSite").setText(std::string(texts[Text::battleSite]));
    // The battle site is the defender's tile, which the target block repeats.
    showTile(top.widget<TextBox>("txt_coordinate"), defencer);

    auto& target = addBlock("layout/Node_MailBattleTarget");
    showTile(target.widget<TextBox>("txt_coordinate"), defencer);
    target.widget<ImageView>("img_playerAvatar").setPicture(portraitPicture(defencer.head.value_or(1)));
    target.widget<TextBox>("txt_name").setText(lordName(defencer.nick.value_or("")));
    target.widget<TextBox>("txt_level").setText(fmt::format("Lv.{}", defencer.lv.value_or(1)));
    target.widget<TextBox>("txt_title").setText(std::string(texts[Text::defender]));
    target.widget<TextBox>("txt_alliance").setText(fmt::format("({})", allianceOf(defencer)));

    if (const auto& spoils = detail.content.resource) {
        // The flag tells whether the player is the attacker. Spoils then carry a plus; for anyone
        // else, or if the attacker has no uid, they carry a minus.
        const bool won = attacker.uid && attacker.uid == client().stores().user().getUid();
        const std::string sign = won ? "+ " : "- ";
        auto& resources = addBlock("layout/Node_MailBattleResource");
        resources.widget<TextBox>("txt_title").setText(std::string(texts[Text::resource]));
        resources.widget<TextBox>("txt_jinNum").setText(sign + amount(spoils->stone));
        resources.widget<TextBox>("txt_liangNum").setText(sign + amount(spoils->food));
        resources.widget<TextBox>("txt_shiNum").setText(sign + amount(spoils->metal));
        resources.widget<TextBox>("txt_kuangNum").setText(sign + amount(spoils->oil));
    }
    addBlock("layout/Node_MailDetailsTitle").widget<TextBox>("txt_title_0").setText(std::string(texts[Text::details]));
    // The defender's kinds that took no part are left out; every kind the attacker sent is listed.
    std::vector<BattleArmyEntry> defenders;
    for (const BattleArmyEntry& entry : detail.army_defencer) {
        // A kind is dropped when its four counts add up to 0. One that merely survived, with a
        // rest of 10 and zeros otherwise, stays in the list.
        if (entry.kill + entry.lost + entry.wound + entry.rest != 0) defenders.push_back(entry);
    }
    // The sides are passed as spans, which own nothing, so the filtered vector has to live until
    // this call returns.
    addLossRow(attacker, detail.army_attacker, defencer, defenders);
}

void SceneEmailWar::addTop(Text title, std::int64_t time) {
    auto& top = addBlock("layout/Node_MailTop");
    top.widget<TextBox>("txt_time").setText(SystemProxy::formatDate(time));
    top.widget<TextBox>("txt_title").setText(std::string(client().texts()[title]));
}

// Builds both columns first and sizes the row afterwards, since the height depends on how many
// troop lines each side has.
void SceneEmailWar::addLossRow(const ReportLord& attacker, std::span<const BattleArmyEntry> attackers,
                               const ReportLord& defencer, std::span<const BattleArmyEntry> defenders) {
    // The height of 0 is a placeholder until both sides are measured.
    Node& row = addRow(0);
    // The gap is taken off before halving: a row of 648 gives two halves of 320, with the right
    // column starting at 328.
    const double half = (row.contentSize().width - SIDE_GAP) / 2;
    const double left = addSide(row, 0, Text::attacker, attacker, attackers);
    const double right = addSide(row, half + SIDE_GAP, Text::defencer, defencer, defenders);
    // Both columns grow downward from the top of the row, which is as tall as the longer.
    const double height = std::max(left, right);
    row.setContentSize({row.contentSize().width, height});
    // addSide() places everything at negative heights below the column's origin, so raising each
    // column to the row's height puts its top at the row's top edge. The x set earlier is kept.
    for (const auto& column : row.children()) column->setPosition({column->position().x, height});
    // The row grew after it was added, so the list has to place its rows again.
    list().arrange();
}

// Fills one column from its origin downward and returns the height it used. The panel comes first
// and the troop lines follow, each below the last.
double SceneEmailWar::addSide(Node& row, double x, Text title, const ReportLord& lord,
                              std::span<const BattleArmyEntry> army) {
    const TextTable& texts = client().texts();
    auto& column = row.add<Node>();
    column.setPosition({x, 0});
    auto& panel = column.addChild(client().layouts().loadNode("layout/Node_MailBattleLoss"));
    double height = panel.contentSize().height;
    panel.setPosition({0, -height});
    panel.widget<ImageView>("img_icon").setPicture(portraitPicture(lord.head.value_or(1)));
    showTile(panel.widget<TextBox>("txt_coordinate"), lord);
    // Rounds the lost power to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
    const double lostPower = std::round(getLostPower(army, client().rules().troops) * 100) / 100;
    panel.widget<TextBox>("txt_combat").setText(texts.format<Text::lostPower>(lostPower));
    panel.widget<TextBox>("txt_soldiers").setText(texts.format<Text::lostTroops>(getLostArmyNum(army)));
    panel.widget<TextBox>("txt_attackerTitle").setText(std::string(texts[title]));
    panel.widget<TextBox>("txt_name")
        .setText(fmt::format("({}) {}", allianceOf(lord), lordName(lord.nick.value_or(""))));
    for (const BattleArmyEntry& entry : army) {
        auto& line = column.addChild(client().layouts().loadNode("layout/Node_MailBattleArmy"));
        // The line's height is added before it is placed, because its position is its lower edge.
        // With a panel of 200 and lines of 60, the lines sit at -260 and -320, and the column
        // returns 320.
        height += line.contentSize().height;
        line.setPosition({0, -height});
        line.widget<ImageView>("img_army").setPicture(fmt::format("army/{}.png", entry.aid));
        line.widget<TextBox>("txt_army").setText(troopName(entry.aid));
        line.widget<TextBox>("txt_eliminate").setText(std::string(texts[Text::defeated]));
        line.widget<TextBox>("txt_loss").setText(std::string(texts[Text::lostInBattle]));
        line.widget<TextBox>("txt_injured").setText(std::string(texts[Text::wounded]));
        line.widget<TextBox>("txt_survival").setText(std::string(texts[Text::survived]));
        line.widget<TextBox>("txt_eliminateNum").setText(std::to_string(entry.kill));
        line.widget<TextBox>("txt_lossNum").setText(std::to_string(entry.lost));
        line.widget<TextBox>("txt_injuredNum").setText(std::to_string(entry.wound));
        line.widget<TextBox>("txt_survivalNum").setText(std::to_string(entry.rest));
    }
    // The panel's ground runs on under its troop lines.
    auto& ground = panel.widget<Node>("img_bg");
    ground.setContentSize({ground.contentSize().width, height});
    // addLossRow() compares this with the other side's height to size the row.
    return height;
}

std::string SceneEmailWar::nameOf(const ReportLord& lord) const {
    const std::string nick = lordName(lord.nick.value_or(""));
    // A lord without an aid skips the lookup, and an alliance that isn't found gives the same
    // result: the nick alone.
    const AllianceSummary* alliance = lord.aid ? client().stores().alliance().getAllianceInfoByAid(*lord.aid) : nullptr;
    return alliance ? fmt::format("({}) {}", lordName(alliance->shortName), nick) : nick;
}

std::string SceneEmailWar::allianceOf(const ReportLord& lord) const {
    const AllianceSummary* alliance = lord.aid ? client().stores().alliance().getAllianceInfoByAid(*lord.aid) : nullptr;
    // The fallback is a space, so callers that put the name in brackets show "( )".
    return alliance ? lordName(alliance->shortName) : " ";
}

std::string SceneEmailWar::troopName(int aid) const {
    const TroopRow* troop = client().rules().troops.find(aid);
    // An unknown kind gets an empty name, while its picture and numbers are still filled in by the
    // caller.
    return troop ? std::string(client().texts().get(troop->name)) : "";
}

// Writes the lord's coordinates on the label and makes a position line of it. A missing coordinate
// counts as 0, so a lord without a place reads "X:0 Y:0". The labels of the screen share the one
// link_.
void SceneEmailWar::showTile(TextBox& label, const ReportLord& lord) {
    const int x = lord.x.value_or(0);
    const int y = lord.y.value_or(0);
    label.setText(fmt::format("X:{} Y:{}", x, y));
    drawPositionLine(label, x, y, client().director(), client().engine().audio(), &link_);
}

} // namespace vz
