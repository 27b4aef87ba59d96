#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/ScrollView.h"

#include <memory>
#include <vector>

namespace vz {

/// Items one below the other from the top, or side by side from the left, with a gap between them.
class ListView : public ScrollView {
public:
    template <class T>
    T& pushBack(std::unique_ptr<T> item) {
        return static_cast<T&>(insertNode(itemCount(), std::move(item)));
    }
    /// Puts the item at that place, counted from 0 at the top; past the end it goes last.
    template <class T>
    T& insert(std::size_t index, std::unique_ptr<T> item) {
        return static_cast<T&>(insertNode(index, std::move(item)));
    }
    void remove(std::size_t index);
    void removeAllItems();

    [[nodiscard]] std::size_t itemCount();
    [[nodiscard]] Node* item(std::size_t index);

    void setGap(double gap);
    [[nodiscard]] double gap() const { return gap_; }

    /// Lays the items out again, for one that has changed its size. Adding and removing do it themselves.
    void arrange();

protected:
    void resized() override { arrange(); }

private:
    Node& insertNode(std::size_t index, std::unique_ptr<Node> item);
    /// Forgets the items that were removed by other hands.
    void prune();

    std::vector<Handle<Node>> items_;
    double gap_ = 0;
};

} // namespace vz
