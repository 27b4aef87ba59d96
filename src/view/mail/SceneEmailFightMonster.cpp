/*
 * Shows the monster fights of one mail folder, each as a group of blocks stacked in reading order.
 * The constructor names the screen and calls fill(), and addMail() turns one record into a heading
 * block, its reward rows and a closing block with the fleet's numbers. showMonster() fills the
 * parts that both kinds of heading share, and addReward() adds a row for one reward.
 */
#include "view/mail/SceneEmailFightMonster.h"

#include "config/GoodsRow.h"
#include "config/MonsterRow.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "protocol/MailRecords.h"
#include "view/base/Client.h"

#include <fmt/format.h>

namespace vz {
namespace {

constexpr int FOLDER = 6;
// A mail with another sub type is drawn as a lost fight.
constexpr int MONSTER_WON = 601;

} // namespace

SceneEmailFightMonster::SceneEmailFightMonster(Client& client) : SceneMailFeed(client, FOLDER, Text::deleteMail) {
    setName("mailMonster");
    // Called here and not left to the base constructor, because a virtual call made while the base
    // is being built would not reach this class's addMail().
    fill();
}

void SceneEmailFightMonster::addMail(const MailRecord& mail) {
    const MailTitle& title = mail.title;
    const TextTable& texts = client().texts();
    // Stays null when the mail names no level or the tables lack it, so later uses must test it.
    const MonsterRow* monster = title.lv ? client().rules().monsters.find(*title.lv) : nullptr;
    const bool won = mail.sub_type == MONSTER_WON;
    // The first-kill flag counts only together with a win; on a lost fight it is ignored.
    const bool firstKill = won && title.first_kill.value_or(false);
    if (firstKill) {
        auto& block = addBlock("layout/Node_MailMonsterFirstKill");
        block.widget<TextBox>("txt_title").setText(std::string(texts[Text::firstKill]));
        const int lv = title.lv.value_or(0);
        // The note takes the beaten level and the one after it: a first kill at level 4 passes 4
        // and 5.
        block.widget<TextBox>("txt_killNote").setText(texts.format<Text::firstKillNote>(lv, lv + 1));
        showMonster(block, mail, monster);
    } else {
        auto& block = addBlock("layout/Node_MailMonsterUp");
        block.widget<TextBox>("txt_title")
            .setText(std::string(texts[won ? Text::monsterSlain : Text::monsterFightLost]));
        showMonster(block, mail, monster);
        // showMonster() has already written the spoils heading, so after a defeat it is hidden
        // here and the fail note takes over.
        block.widget<Node>("txt_spoilsTitle").setVisible(won);
        auto& failNote = block.widget<TextBox>("txt_failNote");
        failNote.setVisible(!won);
        failNote.setText(std::string(texts[Text::fightLost]));
    }
    // A first kill lists the monster's own first rewards ahead of the mail's rewards. The two
    // lists are not merged, so goods found in both get two rows.
    if (firstKill && monster) {
        for (const GoodsCount& reward : monster->firstReward) addReward(reward.gid, reward.num);
    }
    if (won) {
        for (const GoodsReward& reward : title.reward) addReward(reward.gid, reward.num);
    }
    auto& bottom = addBlock("layout/Node_MailMonsterDown");
    bottom.widget<TextBox>("txt_power").setText(std::string(texts[Text::power]));
    // The minus belongs to the text, not the number: a power of 250 reads "- 250", and a missing
    // one "- 0".
    bottom.widget<TextBox>("txt_powerValue").setText(fmt::format("- {}", title.power.value_or(0)));
    bottom.widget<TextBox>("txt_forces").setText(std::string(texts[Text::troops]));
    bottom.widget<TextBox>("txt_forcesValue").setText(std::to_string(title.total.value_or(0)));
    bottom.widget<TextBox>("txt_injured").setText(std::string(texts[Text::wounded]));
    bottom.widget<TextBox>("txt_injuredValue").setText(std::to_string(title.wound.value_or(0)));
    bottom.widget<TextBox>("txt_survival").setText(std::string(texts[Text::survived]));
    bottom.widget<TextBox>("txt_survivalValue").setText(std::to_string(title.rest.value_or(0)));
}

void SceneEmailFightMonster::showMonster(LayoutRoot& block, const MailRecord& mail, const MonsterRow* monster) {
    // A level that the tables lack still shows when and where the fight was.
    if (monster) {
        block.widget<ImageView>("img_monster").setPicture(fmt::format("monster/{}.png", monster->animation));
        block.widget<TextBox>("txt_monsterName").setText(std::string(client().texts().get(monster->name)));
    }
    block.widget<TextBox>("txt_spoilsTitle").setText(std::string(client().texts()[Text::spoils]));
    block.widget<TextBox>("txt_time").setText(SystemProxy::formatDate(mail.time));
    showTile(block.widget<TextBox>("txt_coordinate"), mail.title.x.value_or(0), mail.title.y.value_or(0));
}

void SceneEmailFightMonster::addReward(int gid, std::int64_t num) {
    auto& row = addBlock("layout/Node_MailMonsterAwards");
    // The count is written before the lookup, so goods that the tables lack still get a row with
    // their number.
    row.widget<TextBox>("txt_num").setText(std::to_string(num));
    const GoodsRow* goods = client().rules().goods.find(gid);
    if (!goods) return;
    row.widget<ImageView>("img_item").setPicture(fmt::format("goods/{}.png", goods->icon));
    row.widget<ImageView>("img_itemBg").setPicture(fmt::format("goods/item_bg{}.png", goods->color));
    row.widget<TextBox>("txt_name").setText(std::string(client().texts().get(goods->name)));
}

} // namespace vz
