/*
 * Builds a fleet's menu from a copy of its march line: the picture, the label and the icons that
 * the line's key finds in the rules. The menu holds the ship only through a handle, and closing
 * goes back through the ship while the ship still counts this menu as its own.
 */
#include "view/world/TipMarch.h"

#include "config/WorldUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/parts/RingIcons.h"
#include "view/world/FleetActions.h"
#include "view/world/Troop.h"

namespace vz {
namespace {

constexpr Vec2 LABEL{0, -160};

} // namespace

// `key_` is declared last because `chooseKey` reads `client_` and `line_`, which must be set by
// then.
TipMarch::TipMarch(Client& client, Troop& troop)
    : client_(client), troop_(troop), line_(troop.getData()), key_(chooseKey()) {
    const Size window = client.director().designSize();
    setPosition(window.center());
    const WidgetServices& widgets = client.widgets();
    add<Sprite>(widgets.picture("world/circle.png")).setAnchor({0.5, 0.5});
    auto& plate = add<Sprite>(widgets.picture("common/tip_bg.png"));
    plate.setAnchor({0.5, 0.5});
    plate.setPosition(LABEL);
    auto& text = add<Label>(widgets.fonts, "fonts/Lato-Bold.ttf", 20, label());
    text.setAnchor({0.5, 0.5});
    text.setPosition(LABEL);
    text.setOutline({20, 41, 61}, 2);

    const RingMenus& menus = client.rules().marchMenus;
    // A key that the table lacks leaves the picture and the label without icons.
    if (const auto found = menus.find(key_); found != menus.end()) {
        RingIcons::add(
            *this, found->second, [this](const RingEntry& entry) { return fleetAction(entry.icon, *this); }, widgets,
            client.engine().audio());
    }
    // The icons above take their taps first; every other touch is the menu's, and closes it.
    addTouchListener(
        {.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { onKeyBack(); }, .swallows = true});
    RingIcons::open(*this);
}

void TipMarch::onKeyBack() {
    // The ship must let go itself, so that it stops the following and frees its handle for a next
    // menu. When it is gone or has already let go, the menu closes alone.
    if (Troop* troop = troop_.get(); troop && troop->tip() == this) return troop->removeTip();
    RingIcons::close(*this);
}

std::string TipMarch::chooseKey() const {
    // Ownership comes first, so a stranger's merchant ship gets no key either.
    if (line_.uid != client_.stores().user().getUid()) return {};
    if (line_.isMerchant()) return "merchant";
    const bool troops = world::marchHaveArmy(line_.type);
    if (line_.action == world::MARCH_ACTION_GO) return troops ? "go_have_army" : "go_no_army";
    if (line_.action == world::MARCH_ACTION_BACK) return troops ? "back_have_army" : "back_no_army";
    return {};
}

std::string TipMarch::label() const {
    const TextTable& texts = client_.texts();
    if (line_.isMerchant()) {
        const PortRow* port = client_.rules().ports.find(static_cast<int>(world::getId(line_.to_x, line_.to_y)));
        return texts.format<Text::merchantBound>(port ? texts.get(port->name) : std::string_view{});
    }
    // `to_x` and `to_y` name the far tile on both ways, so for a returning fleet they are where it
    // comes from.
    if (line_.isReturning()) return texts.format<Text::marchBackFrom>(line_.to_x, line_.to_y);
    return texts.format<Text::marchGoingTo>(line_.to_x, line_.to_y);
}

} // namespace vz
