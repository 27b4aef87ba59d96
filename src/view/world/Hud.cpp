/*
 * Ties the widgets of the loaded display to the stores, the server's answers and the screens that
 * its buttons open. The constructor looks up the widgets, subscribes and wires the buttons;
 * `refresh` repaints from the stores, while single events repaint just their own part. Most
 * buttons push a screen at once, but the join list and an empty world chat are first requested,
 * and the screen opens when the answer comes. A flag for each of these two tells an answer asked
 * for here from one that another screen wanted.
 */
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
#include "model/ChatProxy.h"
#include "protocol/AllianceMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/ProfileMessages.h"
#include "view/alliance/SceneJoinUnion.h"
#include "view/alliance/SceneUnion.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/base/MapView.h"
#include "view/chart/PopupCoordinate.h"
#include "view/chart/SceneThumbnail.h"
#include "view/chat/ChatRows.h"
#include "view/chat/SceneChat.h"
#include "view/effect/Fly.h"
#include "view/effect/PopupLevelUp.h"
#include "view/goods/SceneGoods.h"
#include "view/goods/SceneResource.h"
#include "view/goods/SceneStore.h"
#include "view/head/SceneHead.h"
#include "view/head/SceneRank.h"
#include "view/mail/SceneMail.h"
#include "view/main/SceneTroopDetails.h"
#include "view/mission/SceneMission.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {

// The subscriptions are tied to `root`, but their handlers capture `this`, so the Hud has to stay
// alive and at the same address for as long as `root` delivers events and taps.
Hud::Hud(Client& client, LayoutRoot& root, QuestHint::Hooks questHooks)
    : client_(client), footer_(root.widget<Node>("node_footer")), header_(root.widget<Node>("node_header")),
      portrait_(root.widget<Button>("node_header/btn_playerIcon")),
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
    // The totals are reread from the user store; the event itself only feeds the flying number.
    root.listen<ResourceChanged>(client.events(), [this](const ResourceChanged& change) {
        refreshCounters();
        showChange(change);
    });
    root.keep(listenTo<UserLevelUp>(
        client.events(),
        [this](const UserLevelUp& push) {
            client_.engine().audio().playEffect("sound/effect_masterLevelup.mp3");
            // Taken from the push rather than the user store, so the text is right whether or not
            // the store has the new level yet.
            level_.setText(fmt::format("Lv.{}", push.user.lv));
            Layer::addSelf(client_.director(), PopupLevelUp::create(client_.engine(), push.user.lv));
        },
        &root));
    root.listen<CastleLevelChanged>(client.events(), [this](const CastleLevelChanged&) { refreshLevel(); });
    root.keep(listenTo<GetUnreadMail>(
        client.events(),
        [this](const GetUnreadMail::Answer& answer) {
            // Stored first, because `showMail` reads its count from the store.
            client_.stores().mail().setData(answer.mails);
            showMail(true);
        },
        &root));
    root.listen<UnreadMailAdded>(client.events(), [this](const UnreadMailAdded&) { showMail(true); });
    // A line that comes in on either channel while the map is shown takes the bar at once.
    root.listen<WorldChatAdded>(client.events(), [this](const WorldChatAdded&) { refreshChat(); });
    root.listen<AllianceChatAdded>(client.events(), [this](const AllianceChatAdded&) { refreshChat(); });
    // The line is shown, not kept: the chat store's own last line comes back with the next repaint.
    root.keep(listenTo<GetWorldLastChat>(
        client.events(),
        [this](const GetWorldLastChat::Answer& answer) {
            // An answer without a line leaves the bar as it was.
            if (answer.chat) showChat(*answer.chat);
        },
        &root));
    addClickListener1(
        root.widget<Button>("node_footer/btn_youjian"),
        [this] { client_.director().push(std::make_unique<SceneMail>(client_)); }, client.engine().audio());
    // Sets `tile_` along with the text; the coordinate and thumbnail buttons below read it at the
    // moment of the tap, not now.
    showTile(client.stores().world().getCoordinate());
    addClickListener1(
        root.widget<Button>("node_footer/btn_zuobiao"),
        [this] {
            Layer::addSelf(client_.director(), PopupCoordinate::create(client_, tile_.x, tile_.y, [this](int x, int y) {
                               // The map is looked up when the dialog answers, not when it opens;
                               // if there is none by then, the jump is dropped.
                               if (MapView* map = client_.map()) map->jumpAndTouch(x, y);
                           }));
        },
        client.engine().audio());
    addClickListener1(
        root.widget<Button>("node_header/btn_huodong"),
        [this] { client_.director().push(std::make_unique<SceneThumbnail>(client_, tile_.x, tile_.y)); },
        client.engine().audio());
    // Each counter leads to the packs of its resource, from its icon or anywhere on its plate.
    const std::pair<const char*, SceneResource::Tab> counters[] = {{"liang", SceneResource::food},
                                                                   {"shi", SceneResource::stone},
                                                                   {"kuang", SceneResource::metal},
                                                                   {"you", SceneResource::oil}};
    // The name forms both paths: "shi" gives node_header/panel_shi for the plate and
    // node_header/panel_shi/btn_shi for the icon. Both get a copy of the same handler.
    for (const auto& [name, tab] : counters) {
        const auto open = [this, tab] { client_.director().push(std::make_unique<SceneResource>(client_, tab)); };
        const std::string panel = fmt::format("node_header/panel_{}", name);
        addClickListener1(root.widget<Node>(panel), open, client.engine().audio());
        addClickListener1(root.widget<Button>(fmt::format("{}/btn_{}", panel, name)), open, client.engine().audio());
    }
    addClickListener1(
        root.widget<Button>("node_header/panel_zhanli/btn_zhanliBg"),
        [this] { client_.director().push(std::make_unique<SceneTroopDetails>(client_)); }, client.engine().audio());
    initButtons(root);
}

void Hud::initButtons(LayoutRoot& root) {
    Audio& audio = client_.engine().audio();
    addClickListener1(
        root.widget<Button>("node_footer/btn_juntuan"),
        [this] {
            // An alliance id of 0 means the player has none. The join screen needs the server's
            // list, so this tap only asks for it and the answer handler below opens the screen.
            if (client_.stores().user().getAllianceId() != 0) {
                client_.director().push(std::make_unique<SceneUnion>(client_));
                return;
            }
            joinListAsked_ = true;
            client_.request().send(GetSomeAlliances{});
        },
        audio);
    root.keep(listenTo<GetSomeAlliances>(
        client_.events(),
        [this](const GetSomeAlliances::Answer& answer) {
            // Reads and clears the flag in one step. After two quick taps the first answer opens
            // the screen and the second finds the flag down, so the screen is not pushed twice. An
            // answer not asked for here is not stored here either.
            if (!std::exchange(joinListAsked_, false)) return;
            client_.stores().alliance().setAlliacneTable(answer.alliances);
            client_.director().push(std::make_unique<SceneJoinUnion>(client_));
        },
        &root));
    // The chat line is a bar, not a button: it shows no press.
    addClickListener(root.widget<Button>("node_footer/btn_worldChatBg"),
                     [this] {
                         const ChatChannel& world = client_.stores().chat().world();
                         const auto* history = world.group(ChatChannel::FETCHED);
                         // The chat opens at once when the current group is not the fetched one,
                         // or when the fetched one has lines. Only a missing or empty fetched
                         // group that is also current leads to a request.
                         if (world.currentGroup() != ChatChannel::FETCHED ||
                             (history != nullptr && !history->empty())) {
                             client_.director().push(std::make_unique<SceneChat>(client_, ChatRoom::world));
                             return;
                         }
                         chatAsked_ = true;
                         client_.request().send(GetWorldChats{});
                     },
                     audio, {});
    root.keep(listenTo<GetWorldChats>(
        client_.events(),
        [this](const GetWorldChats::Answer&) {
            // The answer's contents are not read here; its arrival is just the signal to open the
            // chat, if the bar was what asked.
            if (std::exchange(chatAsked_, false)) {
                client_.director().push(std::make_unique<SceneChat>(client_, ChatRoom::world));
            }
        },
        &root));
    connectButtons(root);
}

void Hud::connectButtons(LayoutRoot& root) {
    Audio& audio = client_.engine().audio();
    // `screen` is a factory copied into the handler and called on each tap, so every tap gets a
    // fresh screen and none is built beforehand.
    const auto opens = [this, &audio](Node& node, auto screen) {
        addClickListener1(
            node, [this, screen] { client_.director().push(screen()); }, audio);
    };
    opens(root.widget<Button>("node_footer/btn_beibao"), [this] { return std::make_unique<SceneGoods>(client_); });
    opens(root.widget<Button>("node_footer/btn_shangcheng"), [this] { return std::make_unique<SceneStore>(client_); });
    opens(root.widget<Node>("node_header/panel_water"),
          [this] { return std::make_unique<SceneStore>(client_, SceneStore::resources); });
    // The portrait swells a little when held, and keeps its colours.
    addClickListener(portrait_, [this] { client_.director().push(std::make_unique<SceneHead>(client_)); }, audio,
                     {.pressScale = 1.04});
    opens(root.widget<Button>("node_header/btn_worldRank"), [this] { return std::make_unique<SceneRank>(client_); });
    // The quest list opens once the slots have come.
    auto& quests = root.widget<Button>("node_footer/img_missionBird");
    opens(quests, [this] { return std::make_unique<SceneMission>(client_); });
    // Tests only that the mission store holds data, not what the data contains.
    const auto showQuests = [this, &quests] { quests.setVisible(client_.stores().mission().getData().has_value()); };
    root.keep(listenTo<GetTasks>(
        client_.events(), [showQuests](const GetTasks::Answer&) { showQuests(); }, &root));
    // Run once now as well, since the tasks may have arrived before this display was built and no
    // further answer need follow.
    showQuests();
}

// Reads everything from the stores, so it also drops a chat line that was shown without being
// kept, and catches up on changes that no event here reports, such as a new portrait.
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
    // These four go through `shortNumber`, while water, gold and power below go through
    // `formatNumber`.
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
    // Searches the pairs by their key. A key without a counter in this list, such as "gold", makes
    // no number fly, though the totals have been repainted by then.
    const auto* counter = std::ranges::find(counters, change.key, &std::pair<std::string_view, TextBox*>::first);
    if (counter == std::end(counters)) return;
    const bool gain = change.value > 0;
    // The start point is given in the counter's own coordinates and turned into world ones. A
    // change of 50 flies as "+50" in green; -50 brings its own minus sign and flies in red, and a
    // change of 0 would count as no gain and be red too.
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
    chat_.setText(plainText(last.content, chatRows::MAX_CHARACTERS));
    // The nickname is optional: without one, the name field shows the invitation to chat instead.
    chatName_.setText(last.nick ? lordName(*last.nick) : std::string(client_.texts()[Text::tapToChat]));
    // A line without a portrait leaves the last one shown.
    if (last.head) chatHead_.setPicture(portraitPicture(*last.head, PortraitSize::in));
}

// `marked` only picks how the number is written: through `formatNumber` when mail news arrives, as
// plain digits on a full repaint. The badge is hidden at zero either way.
void Hud::showMail(bool marked) {
    const std::int64_t unread = client_.stores().mail().getUnreadEmailNum();
    unread_.setVisible(unread > 0);
    unreadNumber_.setText(marked ? formatNumber(unread) : std::to_string(unread));
}

// The highest top edge among the visible footer parts that share some width with the box, or 0
// when none does. For a box from x 100 to 200, parts spanning 50 to 150 with top 80 and 180 to 300
// with top 120 give 120. A part that starts exactly at 200 only touches the box and does not
// count.
double Hud::footUnder(const Rect& box) const {
    double foot = 0;
    for (const auto& bar : footer_.children()) {
        if (!bar->isVisible()) continue;
        const Rect covered = bar->worldBox();
        if (covered.x < box.right() && box.x < covered.right()) foot = std::max(foot, covered.top());
    }
    return foot;
}

// The mirror of `footUnder`: starts from the full design height and takes the lowest bottom edge
// among the visible header parts above the box. At a height of 720, one overlapping part with its
// bottom at 640 gives 640; with none the answer stays 720. Only direct children of the header are
// measured, each by its own box.
double Hud::headOver(const Rect& box) const {
    double head = client_.director().designSize().height;
    for (const auto& part : header_.children()) {
        if (!part->isVisible()) continue;
        const Rect covered = part->worldBox();
        if (covered.x < box.right() && box.x < covered.right()) head = std::min(head, covered.y);
    }
    return head;
}

} // namespace vz
