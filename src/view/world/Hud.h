#pragma once

#include "config/WorldUtil.h"
#include "view/world/FireAlarm.h"
#include "view/world/QuestHint.h"

namespace vz {

class Button;
class Client;
struct ChatContent;
class ImageView;
class LayoutRoot;
class Node;
class TextBox;
struct ResourceChanged;

/// The heads-up display of the world scene: the lord, the counters, the centre tile, the chat line, the mail
/// badge, the quest line and the fire button, painted from the stores. It follows the resource, level and mail events
/// and the answers that concern it while the scene is shown, and the scene repaints it whenever it is shown again,
/// since what changed under another screen was not heard.
class Hud {
public:
    /// `root` is the loaded layout, which keeps the subscriptions.
    Hud(Client& client, LayoutRoot& root, QuestHint::Hooks questHooks);
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    /// Everything from the stores.
    void refresh();
    void showTile(world::Tile tile);
    /// How high the foot of a box of the window must stand so that no shown bar of the display's foot covers it,
    /// and how low its top so that nothing of the display's head does.
    [[nodiscard]] double footUnder(const Rect& box) const;
    [[nodiscard]] double headOver(const Rect& box) const;

private:
    /// The alliance button, and the chat bar: each opens its screen at once, or once the server sent what it shows.
    void initButtons(LayoutRoot& root);
    /// The buttons that open the screens of the bag, the store and the lord.
    void connectButtons(LayoutRoot& root);
    void refreshCounters();
    /// A change of a resource floats up from its counter; gold and power change without.
    void showChange(const ResourceChanged& change);
    void refreshLevel();
    void refreshChat();
    void showChat(const ChatContent& line);
    /// The badge as the mail answers write it, with thousands marked; a repaint writes the bare number.
    void showMail(bool marked);

    Client& client_;
    Node& footer_;
    Node& header_;
    Button& portrait_;
    TextBox& level_;
    TextBox& food_;
    TextBox& stone_;
    TextBox& metal_;
    TextBox& oil_;
    TextBox& water_;
    TextBox& gold_;
    TextBox& power_;
    TextBox& coordinate_;
    TextBox& chat_;
    TextBox& chatName_;
    ImageView& chatHead_;
    Node& unread_;
    TextBox& unreadNumber_;
    /// The tile at the centre of the window, where the coordinate dialog starts.
    world::Tile tile_;
    QuestHint quest_;
    FireAlarm fire_;
    bool joinListAsked_ = false;
    bool chatAsked_ = false;
};

} // namespace vz
