#pragma once

#include "protocol/WorldRecords.h"
#include "view/base/PopupLayer.h"
#include "view/chart/BookmarkForm.h"

#include <functional>
#include <memory>

namespace vz {

class Client;
class LayoutRoot;

/// A bookmark's new name and kind. Confirming without a change sends nothing; either way `onDone` runs and the
/// dialog closes.
class PopupChangeCollection : public PopupLayer {
public:
    [[nodiscard]] static std::unique_ptr<PopupChangeCollection> create(Client& client, const SavedPoint& bookmark,
                                                                       std::function<void()> onDone);

private:
    PopupChangeCollection(Client& client, const SavedPoint& bookmark, std::function<void()> onDone);

    void confirm();

    Client& client_;
    LayoutRoot& root_;
    BookmarkForm form_;
    std::function<void()> onDone_;
};

} // namespace vz
