#pragma once

#include "engine/scene/Node.h"
#include "model/MarchView.h"

#include <cstdint>
#include <functional>

namespace vz {

class Client;
class LayoutRoot;
class SceneWorld;

/// A row of the march list: the merchant ship, or one of the player's own fleets or camps, with where it goes, a
/// bar of its way and the time left, and one button. It ticks with the server clock while the map is shown.
class MarchTip : public Node {
public:
    /// `onEnded` runs when a homecoming is over and the row is to go.
    MarchTip(SceneWorld& scene, DrawnMarch data, std::function<void(MarchTip&)> onEnded);

    void setData(DrawnMarch data);
    [[nodiscard]] const DrawnMarch& getData() const { return data_; }
    /// The march id, or the camp's; the merchant row has none.
    [[nodiscard]] std::int64_t getId() const;

    /// The merchant row drawn afresh from the voyage, as the store holds it now.
    void updateMerchant();

private:
    void tick(std::int64_t now);
    void showMarch(const MarchRecord& march, std::int64_t now);
    void tapBar();
    void tapButton();
    /// A button with nothing to do here is drawn grey.

    SceneWorld& scene_;
    Client& client_;
    LayoutRoot& root_;
    DrawnMarch data_;
    std::function<void(MarchTip&)> onEnded_;
};

} // namespace vz
