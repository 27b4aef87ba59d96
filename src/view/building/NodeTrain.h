#pragma once

#include "model/GoldProxy.h"
#include "view/base/PopupLayer.h"
#include "view/parts/QuantityPicker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vz {

class Client;
class ImageView;
class LayoutRoot;
struct BuildingAnswer;
struct BuildingRow;
struct TroopRow;

/// The training sheet of a barracks: the troops it trains, the chosen one's figures, and how many to train for
/// what. It closes once the server has started the training.
class NodeTrain : public PopupLayer {
public:
    /// The sheet for the idle training building in `pos`; null when that slot holds none.
    [[nodiscard]] static std::unique_ptr<NodeTrain> create(Client& client, int pos);

    /// The chosen troop, and the resources that the player lacks for the chosen amount of it.
    [[nodiscard]] int chosenTroop() const { return troops_[chosen_]; }
    [[nodiscard]] const std::vector<Shortfall>& shortfall() const { return shortfall_; }

private:
    NodeTrain(Client& client, int pos, const BuildingRow& building, int lv, std::vector<int> troops, int limit);

    void fillList();
    void choose(std::size_t index);
    void setTexts(const TroopRow& troop);
    void showLocked(const TroopRow& troop);
    void refresh();
    void train();
    void trainNow();
    void trained(const BuildingAnswer& answer);
    /// A locked troop is drawn in grey, an unlocked one in its own colours.
    void showLockedLook(ImageView& picture, bool locked);

    [[nodiscard]] const TroopRow& troop(std::size_t index) const;
    [[nodiscard]] bool isLocked(const TroopRow& troop) const;

    Client& client_;
    int pos_;
    const BuildingRow& building_;
    int lv_;
    std::vector<int> troops_;
    /// The level of the last troop that the building has unlocked.
    int limit_;
    std::size_t chosen_ = 0;
    LayoutRoot& root_;
    std::optional<QuantityPicker> picker_;
    std::vector<Shortfall> shortfall_;
};

} // namespace vz
