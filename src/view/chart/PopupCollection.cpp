/*
 * Creates a bookmark for a tile through the shared form, with a first name derived from the object
 * on the tile. On confirmation the local store decides: a tile already bookmarked brings a toast,
 * any other is sent to the server and added to the store. The dialog closes in both cases.
 */
#include "view/chart/PopupCollection.h"

#include "app/Click.h"
#include "config/Rules.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "protocol/WorldMessages.h"
#include "view/base/Client.h"

namespace vz {

std::unique_ptr<PopupCollection> PopupCollection::create(Client& client, world::Tile tile,
                                                         const std::optional<WorldObject>& object) {
    // The constructor is private, so the object is made with new here and handed over as an owning
    // pointer.
    return std::unique_ptr<PopupCollection>(new PopupCollection(client, tile, object));
}

// Needs just the rule tables and the object, so it can be called without a dialog. No object and
// an unlisted kind both give the open sea name.
std::string PopupCollection::defaultName(const Rules& rules, const std::optional<WorldObject>& object) {
    const TextTable& texts = rules.texts;
    if (!object) return std::string(texts[Text::openSea]);
    switch (object->oid) {
    case world::OBJECT_CASTLE: return std::string(texts[Text::castleKind]);
    case world::OBJECT_CAGE: return std::string(texts[Text::waterTank]);
    case world::OBJECT_MONSTER_1: return std::string(texts[Text::monsterKind]);
    case world::OBJECT_DRIFT_1: return std::string(texts[Text::driftKind]);
    case world::OBJECT_CAMP: return std::string(texts[Text::campKind]);
    case world::OBJECT_RUINS: return std::string(texts[Text::ruinsKind]);
    case world::OBJECT_PORT:
        // The record of a port is the same on each of its tiles, and its anchor is the port table's key.
        if (const PortRow* port = rules.ports.find(world::getId(object->x, object->y))) {
            return std::string(texts.get(port->name));
        }
        // A port that the table does not know leaves the switch and ends up with the open sea
        // name.
        break;
    // Metal and oil points carry their level in the name, so two of different levels start with
    // different names.
    case world::OBJECT_METAL: return texts.format<Text::metalPoint>(object->lv);
    case world::OBJECT_OIL: return texts.format<Text::oilPoint>(object->lv);
    default: break;
    }
    return std::string(texts[Text::openSea]);
}

// The layout is loaded into root_ before form_ is built on it, which relies on the order in which
// the members are declared.
PopupCollection::PopupCollection(Client& client, world::Tile tile, const std::optional<WorldObject>& object)
    : client_(client), root_(addChild(client.layouts().loadLayer("layout/Layer_Favorite"))),
      form_(client, root_, tile.x, tile.y, BookmarkForm::FAVOURITE, defaultName(client.rules(), object)) {
    Audio& audio = client.engine().audio();
    addClickListener1(
        root_.widget<Button>("panel/btn_close"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        root_.widget<Button>("panel/btn_confirm"), [this] { confirm(); }, audio);
}

void PopupCollection::confirm() {
    CollectionProxy& bookmarks = client_.stores().collection();
    const SavedPoint point = form_.point();
    // The check uses the local store, so a refused bookmark costs no request.
    if (bookmarks.isCollected(point)) {
        client_.showToast(client_.texts()[Text::alreadyBookmarked]);
    } else {
        client_.request().send(SavePoint{point.x, point.y, point.type, point.name});
        // Added at once, without waiting for the server's answer, so that a second attempt on this
        // tile is already refused.
        bookmarks.addPoint(point);
    }
    removeFromParent();
}

} // namespace vz
