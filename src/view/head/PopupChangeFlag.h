#pragma once

#include "view/base/PopupLayer.h"

#include <optional>
#include <vector>

namespace vz {

class Client;
class Node;

/// A new nation for gold: the 42 flags three to a row, one of which a tap marks and a second tap unmarks. None is
/// marked at first, not even the lord's own.
class PopupChangeFlag : public PopupLayer {
public:
    static constexpr int FLAGS = 42;
    static constexpr int PER_ROW = 3;
    static constexpr double ROW_HEIGHT = 98;

    explicit PopupChangeFlag(Client& client);

    [[nodiscard]] std::optional<int> chosen() const { return chosen_; }
    void choose(int flag);

private:
    void confirm();

    Client& client_;
    /// The frame behind each flag, by flag from 1.
    std::vector<Node*> frames_;
    std::optional<int> chosen_;
};

} // namespace vz
