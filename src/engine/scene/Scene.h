#pragma once

#include "engine/scene/Node.h"

namespace vz {

/// A screen: the root of what is drawn while it is on top of the director's stack. Its content size is the
/// screen's in design points.
class Scene : public Node {
public:
    /// Takes the scene off the stack, wherever it stands, at the next safe point. Closing twice does nothing, and a
    /// scene closed before it was shown never appears.
    void close();

    [[nodiscard]] bool isClosed() const { return closed_; }

private:
    friend class Director;

    bool closed_ = false;
};

} // namespace vz
