#pragma once

#include "core/Geometry.h"
#include "model/MissionProxy.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vz {

class Client;
class LayoutRoot;
class Node;
class Sprite;

/// What the player wins on the map travels into the heads-up display: coins, stars or streams of particles fly from
/// where it was won to the counter that shows it, which pulses with a pickup sound. Everything flown belongs to the
/// scene and goes by itself; the scene's timers pause it while another screen covers the map.
class RewardEffects {
public:
    /// `hud` is the loaded heads-up display, whose counters are the targets.
    RewardEffects(Client& client, Node& scene, LayoutRoot& hud);
    RewardEffects(const RewardEffects&) = delete;
    RewardEffects& operator=(const RewardEffects&) = delete;

    /// A quest reward that was credited: up to four of its entries pop up in a row and fly to their counters.
    void addMissionRewardEffect(QuestClaim claim);
    /// A building's new level: stars to the level label and power to its icon, from under the level-up toast.
    void addExpAndPowerEffect();
    /// A cage's harvest of "food", "stone", "metal" or "oil" from a point of the window.
    void collectResource(std::string_view kind, Vec2 from);

private:
    /// How one kind of gain flies, and where to.
    struct Course {
        Node* target = nullptr;
        std::function<std::unique_ptr<Sprite>()> sprite; ///< null for a stream of particles
        std::string particles;
        std::string sound;
    };
    [[nodiscard]] Course courseOf(std::string_view kind);

    void showReward(std::string_view kind, std::int64_t num, int gid, Vec2 at);
    /// `count` sprites, one every 0.1 s from `wait` on, or one stream of particles that starts `wait` later.
    void fly(const Course& course, Vec2 from, double rest, int count, double wait, int sounds, double linger);
    void spriteFlight(std::unique_ptr<Sprite> sprite, Vec2 from, Node& target, double rest, const std::string& sound);
    void particleFlight(const Course& course, Vec2 from, double rest, double wait, int sounds, double linger,
                        double rotation = 0, double scale = 1);
    /// Where a counter stands on the window, read when a flight starts.
    [[nodiscard]] static Vec2 pointOf(const Node& target);

    Client& client_;
    Node& scene_;
    Node& food_;
    Node& stone_;
    Node& metal_;
    Node& oil_;
    Node& gold_;
    Node& level_;
    Node& power_;
};

} // namespace vz
