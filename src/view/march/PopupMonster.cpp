/*
 * Fills a monster's sheet from the rules and leads on to the march screen. create() finds the
 * table row before anything is built, so the constructor can count on having one. The row serves
 * only while the sheet is filled; the attack needs just the client and the copied world object.
 */
#include "view/march/PopupMonster.h"

#include "app/Click.h"
#include "config/Text.h"
#include "config/WorldUtil.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/march/SceneMarch.h"

#include <fmt/format.h>

namespace vz {

std::unique_ptr<PopupMonster> PopupMonster::create(Client& client, const WorldObject& monster) {
    // The level alone is the key, so monsters of one level share a row.
    const MonsterRow* row = client.rules().monsters.find(monster.lv);
    if (row == nullptr) return nullptr;
    return std::unique_ptr<PopupMonster>(new PopupMonster(client, monster, *row));
}

PopupMonster::PopupMonster(Client& client, const WorldObject& monster, const MonsterRow& row)
    : client_(client), monster_(monster), root_(addChild(client.layouts().loadLayer("layout/Layer_Monster"))) {
    setName("monster");
    const TextTable& texts = client.texts();
    root_.widget<TextBox>("txt_monsterTitle").setText(fmt::format("{} Lv. {}", texts.get(row.name), monster.lv));
    root_.widget<ImageView>("img_monster").setPicture(fmt::format("monster/{}.png", row.role));
    // Draws index 0 or 1 once at opening, so the row must hold two remarks.
    const int note = row.desc[static_cast<std::size_t>(client.engine().random().between(0, 1))];
    root_.widget<TextBox>("txt_monsterNote").setText(std::string(texts.get(note)));
    root_.widget<TextBox>("btn_attack/txt_attack").setText(std::string(texts[Text::attack]));
    root_.widget<TextBox>("txt_awards").setText(std::string(texts[Text::possibleRewards]));
    root_.widget<TextBox>("txt_note").setText(std::string(texts[Text::monsterNote]));
    showRewards(row);
    addClickListener1(
        root_.widget<Button>("btn_attack"), [this] { attack(); }, client.engine().audio());
}

void PopupMonster::showRewards(const MonsterRow& row) {
    for (int slot = 1; slot <= REWARD_SLOTS; ++slot) {
        auto& award = root_.widget<Node>(fmt::format("img_award0{}", slot));
        // Widget names count from 1 and the rewards from 0: slot 3 reads rewardShow[2]. With two
        // rewards, slots 3 and 4 are hidden. A reward unknown to the goods table hides its own
        // slot, and the later ones do not move up.
        const auto index = static_cast<std::size_t>(slot - 1);
        const GoodsRow* goods =
            index < row.rewardShow.size() ? client_.rules().goods.find(row.rewardShow[index]) : nullptr;
        award.setVisible(goods != nullptr);
        if (goods == nullptr) continue;
        root_.widget<ImageView>(fmt::format("img_frame0{}", slot))
            .setPicture(fmt::format("goods/item_bg{}.png", goods->color));
        root_.widget<ImageView>(fmt::format("img_item0{}", slot)).setPicture(fmt::format("goods/{}.png", goods->icon));
        root_.widget<TextBox>(fmt::format("txt_awardsTitle0{}", slot))
            .setText(std::string(client_.texts().get(goods->name)));
    }
}

void PopupMonster::attack() {
    // Both are taken out of the popup before it is removed, since the removal may destroy it and
    // its members. From there on only these locals may be used.
    Client& client = client_;
    const WorldObject monster = monster_;
    removeFromParent();
    client.director().push(SceneMarch::create(client, world::MARCH_TYPE_ATTACK_MONSTER, monster.x, monster.y));
}

} // namespace vz
