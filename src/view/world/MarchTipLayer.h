#pragma once

#include "engine/scene/Node.h"
#include "model/MarchView.h"

#include <cstdint>
#include <vector>

namespace vz {

class MarchTip;
class SceneWorld;

/// The march list at the top left of the map: the merchant ship first, then each of the player's own fleets and
/// camps in the order they came, a row apart. The march store feeds it through the world scene.
class MarchTipLayer : public Node {
public:
    static constexpr double SPACING = 75;

    explicit MarchTipLayer(SceneWorld& scene);

    void updateMerchantTip();
    /// Shows or renews the row of an own march or camp; a fleet that was destroyed loses its row.
    void addMarchTip(const DrawnMarch& record);
    /// The rows after it move up.
    void removeMarchTip(std::int64_t id);

    [[nodiscard]] MarchTip& merchantTip() { return merchant_; }
    [[nodiscard]] const std::vector<MarchTip*>& marchTips() const { return rows_; }

private:
    SceneWorld& scene_;
    MarchTip& merchant_;
    std::vector<MarchTip*> rows_;
};

} // namespace vz
