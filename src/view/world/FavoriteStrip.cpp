/*
 * Builds the strip in one pass and hands ownership to the caller. The presence of an object picks
 * the layout and the name of its button. The coordinates are written for both layouts, and the
 * yield text and picture only for an object. Nothing is kept here: what a later tap needs travels
 * inside the button's click handler.
 */
#include "view/world/FavoriteStrip.h"

#include "app/Click.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/WorldRecords.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/chart/PopupCollection.h"

#include <fmt/format.h>

namespace vz {

std::unique_ptr<LayoutRoot> makeFavoriteStrip(Client& client, world::Tile tile, const WorldObject* object,
                                              std::function<void()> closeMenu) {
    auto strip = client.layouts().loadNode(object ? "layout/Node_Favorite" : "layout/Node_FavoritePlace");
    // The click handler runs long after this call, while `object` is only a borrowed pointer, so
    // the handler captures a copy. For open sea the copy stays empty.
    std::optional<WorldObject> covering;
    if (object) covering = *object;
    addClickListener1(
        strip->widget<Button>(object ? "btn_favorite" : "btn_add"),
        [&client, tile, covering, closeMenu = std::move(closeMenu)] {
            Layer::addSelf(client.director(), PopupCollection::create(client, tile, covering));
            // Calling an empty std::function throws, so a caller may pass none.
            if (closeMenu) closeMenu();
        },
        client.engine().audio());
    strip->widget<TextBox>("txt_coordinate").setText(fmt::format("X:{} Y:{}", tile.x, tile.y));
    // The lookups below belong to the object layout, and the switch dereferences `object`.
    if (!object) return strip;

    auto& yield = strip->widget<TextBox>("txt_yield");
    auto& picture = strip->widget<ImageView>("txt_yield/img_resource");
    // Hidden up front, so that only the metal and oil cases have to show it.
    picture.setVisible(false);
    const TextTable& texts = client.texts();
    switch (object->oid) {
    case world::OBJECT_CASTLE: yield.setText(std::string(texts[Text::castleKind])); break;
    case world::OBJECT_CAGE: yield.setText(std::string(texts[Text::waterTank])); break;
    case world::OBJECT_CAMP: yield.setText(std::string(texts[Text::campKind])); break;
    case world::OBJECT_RUINS: yield.setText(std::string(texts[Text::ruinsKind])); break;
    case world::OBJECT_PORT:
        // Ports are looked up by tile id; without a row the layout's own text stays.
        if (const PortRow* port = client.rules().ports.find(static_cast<int>(world::getId(object->x, object->y)))) {
            yield.setText(std::string(texts.get(port->name)));
        }
        break;
    case world::OBJECT_METAL:
    case world::OBJECT_OIL:
        picture.setPicture(object->oid == world::OBJECT_METAL ? "icon/icon_kuang.png" : "icon/icon_you.png");
        picture.setVisible(true);
        yield.setText(fmt::format("{}", object->value));
        break;
    default: break;
    }
    return strip;
}

} // namespace vz
