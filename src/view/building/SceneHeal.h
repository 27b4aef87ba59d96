#pragma once

#include "model/GoldProxy.h"
#include "model/HealPlan.h"
#include "protocol/CastleRecords.h"
#include "view/base/ModalLayer.h"
#include "view/parts/QuantityPicker.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;
struct HospitalAnswer;

/// The hospitals' heal: a row for each kind of wounded troop with how many of them to heal, what that costs and how
/// long it takes, healed for resources, for resources and gold, or at once for gold. One heal serves every hospital,
/// so the screen is the same whichever opened it. It opens filled with as many as the resources pay for, and closes
/// once the server has started the heal.
class SceneHeal : public ModalLayer {
public:
    /// `pos` is the slot of the hospital that was tapped.
    [[nodiscard]] static std::unique_ptr<SceneHeal> create(Client& client, int pos);

    /// The wounded that the rows stand for, and what the numbers chosen in them come to.
    [[nodiscard]] const std::vector<ArmyEntry>& wounded() const { return wounded_; }
    [[nodiscard]] const HealPlan& plan() const { return plan_; }
    [[nodiscard]] const std::vector<Shortfall>& shortfall() const { return shortfall_; }

private:
    explicit SceneHeal(Client& client);

    void showHeader();
    void fillList();
    void selectAll();
    void updateResource();
    void showCosts();
    void heal();
    void healNow();
    void healed(const HospitalAnswer& answer);

    Client& client_;
    LayoutRoot& root_;
    /// The list as it was at opening: a list that comes later leaves the rows naming the troops they count.
    std::vector<ArmyEntry> wounded_;
    std::vector<std::unique_ptr<QuantityPicker>> pickers_;
    std::int64_t totalWounded_;
    HealPlan plan_;
    std::vector<Shortfall> shortfall_;
    Color3 priceColor_;
};

} // namespace vz
