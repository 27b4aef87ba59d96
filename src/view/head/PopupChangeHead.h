#pragma once

#include "view/base/PopupLayer.h"

#include <vector>

namespace vz {

class Client;
class ImageView;
class PageView;

/// A new portrait for gold: the four portraits on pages that a swipe turns, a dot for each, the one shown the
/// choice. It opens on the lord's own portrait.
class PopupChangeHead : public PopupLayer {
public:
    static constexpr int PORTRAITS = 4;

    explicit PopupChangeHead(Client& client);

    /// The portrait shown, 1 to 4.
    [[nodiscard]] int chosen() const;

private:
    void showDot();
    void confirm();

    Client& client_;
    PageView& pages_;
    std::vector<ImageView*> dots_;
};

} // namespace vz
