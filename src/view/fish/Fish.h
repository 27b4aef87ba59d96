#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace vz {

class Action;
class Animation;
class Engine;
class Sprite;

/// A fish that swims back and forth in its cage, turning at each end. The node swings along the path and the
/// picture, a child, keeps the offset that places the path; what the owner hangs on the node follows the swing.
class Fish : public Node {
public:
    static constexpr double SWIM_FRAME_INTERVAL = 0.1;
    static constexpr double TURN_FRAME_INTERVAL = 0.08;
    static constexpr int FRAMES = 8;

    /// A fish of animation number `ani` (1 to 16) that stands still until `playRandom`.
    [[nodiscard]] static std::unique_ptr<Fish> create(Engine& engine, int ani);
    Fish(Engine& engine, int ani);

    /// Swims for ever, `n` swim cycles to each leg of `w` points, from a point of the path chosen at random.
    void playRandom(int n, double w);
    /// The picture, which faces left unless it is flipped.
    [[nodiscard]] Sprite& getSprite() { return *fish_; }

private:
    /// One leg: the picture faces the way, the node moves `w` points over `n` cycles, then the fish turns.
    [[nodiscard]] std::unique_ptr<Action> leg(bool leftward, int n, double w);
    [[nodiscard]] std::unique_ptr<Action> swim(int times) const;
    void face(bool left);

    std::shared_ptr<const Animation> swim_;
    std::shared_ptr<const Animation> turn_;
    Sprite* fish_ = nullptr;
    Engine& engine_;
};

} // namespace vz
