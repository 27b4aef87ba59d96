#pragma once

#include "config/WorldUtil.h"
#include "view/base/MapView.h"
#include "view/base/SceneBase.h"
#include "view/world/CageAnswers.h"
#include "view/world/Camera.h"
#include "view/world/MapAnswers.h"
#include "view/world/PlacementFlows.h"
#include "view/world/QuestHint.h"

#include <memory>
#include <string_view>

namespace vz {

class Client;
class Hud;
class Indicator;
class MapFleets;
class MarchTipLayer;
class RewardEffects;
class ScrollView;
class World;

/// The root screen after login: the sea round the own castle, seen through a camera that drags and zooms. It keeps
/// the operations that other screens and the stores call, and hands the work to the map node and the camera.
/// It is the client's `MapView` while it lives.
class SceneWorld : public SceneBase, public MapView {
public:
    explicit SceneWorld(Client& client);
    ~SceneWorld() override;

    void jumpTo(double x, double y) override { camera_.jumpTo(x, y); }
    void scrollTo(double x, double y, double seconds) { camera_.scrollTo(x, y, seconds); }
    void jumpToCenter(Vec2 point) { camera_.jumpToCenter(point); }
    void checkUpdate(int x, int y) { camera_.checkUpdate(x, y); }
    /// Every object of the window drawn afresh, as after joining or leaving an alliance.
    void updateWorld() override;
    void updatePoint(int x, int y) override;
    void attackedMonster(const AttackMonster::Answer& answer) override { mapAnswers_.attackedMonster(answer); }

    /// The reward of a credited quest claim flies to its counters.
    void addMissionRewardEffect(QuestClaim claim);
    void addExpAndPowerEffect();
    /// A cage's harvest flies from a point of the window to its counter.
    void collectResource(std::string_view kind, double sx, double sy);
    /// Brings the tile to the middle and opens what stands on it, as a tap there would.
    void jumpAndTouch(int x, int y) override;

    /// Relocating the castle round a new centre tile, and placing a cage on a tile; each ends as its overlay closes.
    void teleport(int x, int y) { placements_.teleport(x, y); }
    void stopTeleport() { placements_.stopTeleport(); }
    void layout(int x, int y) { placements_.layout(x, y); }
    void stopLayout() { placements_.stopLayout(); }
    /// Chooses the fish for the empty own cage on the tile.
    void putFish(int x, int y) { placements_.putFish(x, y); }
    /// Raises a building of a kind that the player picks on the free own castle slot `pos` at tile (x, y).
    void addBuilding(int x, int y, int pos) { placements_.addBuilding(x, y, pos); }

    /// Opens the fleet menu of the march's ship, when the ship is drawn.
    void addTroopTip(const std::string& id);
    [[nodiscard]] MarchTipLayer& marchTips() { return *marchTips_; }

    [[nodiscard]] Client& client() { return client_; }
    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] ScrollView& scrollView() { return view_; }
    [[nodiscard]] Indicator& indicator() { return indicator_; }

    /// The quit question.
    void onKeyBack() override;

protected:
    void onEnter() override;

private:
    [[nodiscard]] QuestHint::Hooks questHooks();
    /// How low the top of a box of the window must stand to be clear of the march list.
    [[nodiscard]] double marchListOver(const Rect& box) const;

    Client& client_;
    ScrollView& view_;
    World& world_;
    Camera camera_;
    Indicator& indicator_;
    CageAnswers cageAnswers_;
    MapAnswers mapAnswers_;
    std::unique_ptr<Hud> hud_;
    MarchTipLayer* marchTips_ = nullptr;
    std::unique_ptr<MapFleets> fleets_;
    std::unique_ptr<RewardEffects> rewards_;
    PlacementFlows placements_;
};

} // namespace vz
