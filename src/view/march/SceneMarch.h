#pragma once

#include "model/MarchChoice.h"
#include "protocol/MarchMessages.h"
#include "view/base/SceneBase.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;
class Slider;
class TextField;

/// Where a fleet is made up and sent from the castle: a row for each kind of troop at home, the fleet's size
/// against the troop limit, and how long it sails. It goes once the server has the fleet under way.
class SceneMarch : public SceneBase {
public:
    /// After a send, Go sends nothing for this long, so that a double tap sends one fleet.
    static constexpr double RESEND_SECONDS = 1;
    /// What a monster attack costs, which the player must have.
    static constexpr int ATTACK_ENERGY = 5;

    /// `type` is a march type of the world rules; (x, y) the target tile.
    [[nodiscard]] static std::unique_ptr<SceneMarch> create(Client& client, int type, int x, int y);

    [[nodiscard]] const MarchChoice& choice() const { return choice_; }
    [[nodiscard]] double distance() const { return distance_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct RowWidgets {
        Slider* slider = nullptr;
        TextField* box = nullptr;
    };

    SceneMarch(Client& client, int type, int x, int y);

    void fillList();
    void change(std::size_t row, std::optional<std::int64_t> count);
    void showRow(std::size_t row);
    void showSummary();
    void quickChoose();
    void go();
    void sailed(const ArmyMap* sent);

    Client& client_;
    int type_;
    int x_;
    int y_;
    MarchChoice choice_;
    double distance_;
    LayoutRoot& root_;
    std::vector<RowWidgets> rows_;
    bool shown_ = false;
    bool resting_ = false;
    /// What the last send carried, for an answer whose command is not known.
    ArmyMap sent_;
    /// The monster attack's answer, shown on the map once this screen has made way for it.
    std::optional<AttackMonster::Answer> attacked_;
};

} // namespace vz
