#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <map>
#include <memory>
#include <vector>

namespace vz {

class Director;

/// Delivers touches and keys, in design points, to the listeners of the running scene. A dispatch goes to those
/// that were on stage when it began, less those that have left meanwhile; changes to the scene stack that a handler
/// asks for take effect when it is over.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// The system took the finger away: the claimers hear `cancelled`.
    void touchCancelled(int id);
    /// Offered topmost first until a listener takes it.
    void keyReleased(Key key);
    void wheelTurned(Vec2 location, double steps);

    /// Takes back the fingers that a node leaving the stage holds: its listeners hear `cancelled` as it goes.
    void release(const Node& node);

    /// The number of fingers down.
    [[nodiscard]] std::size_t touchCount() const { return fingers_.size(); }

private:
    struct Claim {
        std::shared_ptr<Node*> node;
        std::shared_ptr<TouchListener> listener;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    /// Collects the touch listeners of a visible subtree, topmost first.
    static void collect(Node& node, std::vector<Claim>& into);
    /// Offers an event to the listeners of one kind, topmost first, until one takes it.
    template <class Listeners, class Call>
    void offer(Listeners Node::Agenda::*kind, const Call& call);
    void follow(int id, Vec2 location, std::function<void(const Touch&)> TouchListener::*handler, bool last);

    Director& director_;
    std::map<int, Finger> fingers_;
};

} // namespace vz
