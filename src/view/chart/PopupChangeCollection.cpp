/*
 * Edits an existing bookmark through the shared form. On confirmation the form's state is compared
 * with the stored bookmarks; a difference goes to the server and into the local store, and
 * equality brings a toast. The caller's callback runs last, when the store is already up to date.
 */
#include "view/chart/PopupChangeCollection.h"

#include "app/Click.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "protocol/WorldMessages.h"
#include "view/base/Client.h"

namespace vz {

std::unique_ptr<PopupChangeCollection> PopupChangeCollection::create(Client& client, const SavedPoint& bookmark,
                                                                     std::function<void()> onDone) {
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<PopupChangeCollection>(new PopupChangeCollection(client, bookmark, std::move(onDone)));
}

// root_ is declared before form_ and so is built first; the form needs the loaded layout to find
// its widgets.
PopupChangeCollection::PopupChangeCollection(Client& client, const SavedPoint& bookmark, std::function<void()> onDone)
    : client_(client), root_(addChild(client.layouts().loadLayer("layout/Layer_Favorite"))),
      form_(client, root_, bookmark.x, bookmark.y, bookmark.type, bookmark.name), onDone_(std::move(onDone)) {
    Audio& audio = client.engine().audio();
    addClickListener1(
        root_.widget<Button>("panel/btn_close"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        root_.widget<Button>("panel/btn_confirm"), [this] { confirm(); }, audio);
}

void PopupChangeCollection::confirm() {
    CollectionProxy& bookmarks = client_.stores().collection();
    const SavedPoint point = form_.point();
    if (bookmarks.isSame(point)) {
        client_.showToast(client_.texts()[Text::bookmarkUnchanged]);
    } else {
        // The local store changes right after the request is sent, without waiting for an answer,
        // so that a list rebuilt by onDone shows the new name and kind.
        client_.request().send(UpdatePoint{point.x, point.y, point.type, point.name});
        bookmarks.changePoint(point);
    }
    // The dialog may be gone once the list has been rebuilt.
    const std::function<void()> done = std::move(onDone_);
    removeFromParent();
    // The callback was moved to a local variable, so this call reads no member after the removal.
    // An empty callback is skipped.
    if (done) done();
}

} // namespace vz
