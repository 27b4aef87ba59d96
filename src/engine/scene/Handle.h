#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace vz {

/// Remembers a node without owning it, and goes null when the node is freed (after the frame that removed it).
/// Whatever outlives a node's own listeners (a download, a texture load, a native callback) holds one of these.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T& node) : node_(node.liveness()) {}

    [[nodiscard]] T* get() const { return node_ && *node_ ? static_cast<T*>(*node_) : nullptr; }
    [[nodiscard]] T* operator->() const { return get(); }
    [[nodiscard]] explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Node*> node_;
};

} // namespace vz
