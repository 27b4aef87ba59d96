#include "view/world/Hud.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/ChatMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/ProfileMessages.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/base/MapView.h"
#include "view/chart/PopupCoordinate.h"
#include "view/effect/Fly.h"
#include "view/effect/PopupLevelUp.h"
#include "view/goods/SceneResource.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {

Hud::Hud(Client& client, LayoutRoot& root, QuestHint::Hooks questHooks)
    : client_(client), portrait_(root.widget<Button>("node_header/btn_playerIcon")),
      level_(root.widget<TextBox>("node_header/txt_playerLevel")),
      food_(root.widget<TextBox>("node_header/panel_liang/btn_liang/txt_liangNum")),
      stone_(root.widget<TextBox>("node_header/panel_shi/btn_shi/txt_shiNum")),
      metal_(root.widget<TextBox>("node_header/panel_kuang/btn_kuang/txt_kuangNum")),
      oil_(root.widget<TextBox>("node_header/panel_you/btn_you/txt_youNum")),
      water_(root.widget<TextBox>("node_header/panel_water/txt_waterNum")),
      gold_(root.widget<TextBox>("node_header/panel_zuanshi/txt_zuanshiNum")),
      power_(root.widget<TextBox>("node_header/panel_zhanli/btn_zhanliBg/txt_zhanliNum")),
      coordinate_(root.widget<TextBox>("node_footer/btn_zuobiao/txt_zuobiao")),
      chat_(root.widget<TextBox>("node_footer/btn_worldChatBg/txt_worldChat")),
      chatName_(root.widget<TextBox>("node_footer/btn_worldChatBg/txt_worldChatName")),
      chatHead_(root.widget<ImageView>("node_footer/btn_worldChatBg/img_chatIcon")),
      unread_(root.widget<Node>("node_footer/btn_youjian/img_unread")),
      unreadNumber_(root.widget<TextBox>("node_footer/btn_youjian/img_unread/txt_unreadNum")),
      quest_(client, root, std::move(questHooks)), fire_(client, root) {
    root.listen<ResourceChanged>(client.events(), [this](const ResourceChanged& change) {
        refreshCounters();
        showChange(change);
    });
    root.keep(listenTo<UserLevelUp>(
        client.events(),
        [this](const UserLevelUp& push) {
            client_.engine().audio().playEffect("sound/effect_masterLevelup.mp3");
            level_.setText(fmt::format("Lv.{}", push.user.lv));
            Layer::addSelf(client_.director(), PopupLevelUp::create(client_.engine(), push.user.lv));
        },
        &root));
    root.listen<CastleLevelChanged>(client.events(), [this](const CastleLevelChanged&) { refreshLevel(); });
    root.keep(listenTo<GetUnreadMail>(
        client.events(),
        [this](const GetUnreadMail::Answer& answer) {
            client_.stores().mail().setData(answer.mails);
            showMail(true);
        },
        &root));
    root.listen<UnreadMailAdded>(client.events(), [this](const UnreadMailAdded&) { showMail(true); });
    // The line is shown, not kept: the chat store's own last line comes back with the next repaint.
    root.keep(listenTo<GetWorldLastChat>(
        client.events(),
        [this](const GetWorldLastChat::Answer& answer) {
            if (answer.chat) showChat(*answer.chat);
        },
        &root));
    showTile(client.stores().world().getCoordinate());
    addClickListener1(
        root.widget<Button>("node_footer/btn_zuobiao"),
        [this] {
            Layer::addSelf(client_.director(), PopupCoordinate::create(client_, tile_.x, tile_.y, [this](int x, int y) {
                               if (MapView* map = client_.map()) map->jumpAndTouch(x, y);
                           }));
        },
        client.engine().audio());
    // Each counter leads to the packs of its resource, from its icon or anywhere on its plate.
    const std::pair<const char*, SceneResource::Tab> counters[] = {{"liang", SceneResource::food},
                                                                   {"shi", SceneResource::stone},
                                                                   {"kuang", SceneResource::metal},
                                                                   {"you", SceneResource::oil}};
    for (const auto& [name, tab] : counters) {
        const auto open = [this, tab] { client_.director().push(std::make_unique<SceneResource>(client_, tab)); };
        const std::string panel = fmt::format("node_header/panel_{}", name);
        addClickListener1(root.widget<Node>(panel), open, client.engine().audio());
        addClickListener1(root.widget<Button>(fmt::format("{}/btn_{}", panel, name)), open, client.engine().audio());
    }
}

void Hud::refresh() {
    refreshCounters();
    refreshLevel();
    refreshChat();
    showMail(false);
    quest_.refresh();
    fire_.refresh();
    portrait_.setPictures(portraitPicture(client_.stores().user().getHead()));
}

void Hud::showTile(world::Tile tile) {
    tile_ = tile;
    coordinate_.setText(fmt::format("X:{} Y:{}", tile.x, tile.y));
}

void Hud::refreshCounters() {
    const UserProxy& user = client_.stores().user();
    food_.setText(shortNumber(static_cast<double>(user.getFood())));
    stone_.setText(shortNumber(static_cast<double>(user.getStone())));
    metal_.setText(shortNumber(static_cast<double>(user.getMetal())));
    oil_.setText(shortNumber(static_cast<double>(user.getOil())));
    water_.setText(formatNumber(user.getWater()));
    gold_.setText(formatNumber(user.getGold()));
    power_.setText(formatNumber(user.getPower()));
}

void Hud::showChange(const ResourceChanged& change) {
    const std::pair<std::string_view, TextBox*> counters[] = {
        {"food", &food_}, {"stone", &stone_}, {"metal", &metal_}, {"oil", &oil_}, {"water", &water_}};
    const auto* counter = std::ranges::find(counters, change.key, &std::pair<std::string_view, TextBox*>::first);
    if (counter == std::end(counters)) return;
    const bool gain = change.value > 0;
    Fly::text(client_.director(), client_.engine().fonts(), counter->second->toWorld({20, -20}),
              (gain ? "+" : "") + std::to_string(change.value), gain ? Color3{0, 255, 0} : Color3{255, 0, 0}, 18, 20);
}

void Hud::refreshLevel() {
    level_.setText(fmt::format("Lv.{}", client_.stores().user().getUserLevel()));
}

void Hud::refreshChat() {
    showChat(client_.stores().chat().getLastContent());
}

void Hud::showChat(const ChatContent& last) {
    chat_.setText(last.content);
    chatName_.setText(last.nick ? *last.nick : std::string(client_.texts()[Text::tapToChat]));
    // A line without a portrait leaves the last one shown.
    if (last.head) chatHead_.setPicture(portraitPicture(*last.head, PortraitSize::in));
}

void Hud::showMail(bool marked) {
    const std::int64_t unread = client_.stores().mail().getUnreadEmailNum();
    unread_.setVisible(unread > 0);
    unreadNumber_.setText(marked ? formatNumber(unread) : std::to_string(unread));
}

} // namespace vz
