#pragma once

#include "view/base/PopupLayer.h"

#include <array>
#include <optional>

namespace vz {

class Client;
class Node;

/// The leader's choice of a new alliance flag, for gold. One flag at most is chosen; a second tap on it takes the
/// choice back. The home screen applies the answer.
class PopupChangeUnionFlag : public PopupLayer {
public:
    static constexpr int FLAGS = 8;
    static constexpr long long PRICE = 200;

    explicit PopupChangeUnionFlag(Client& client);

    [[nodiscard]] std::optional<int> chosen() const { return chosen_; }

private:
    void choose(int flag);
    void confirm();

    Client& client_;
    std::array<Node*, FLAGS> shades_{};
    std::optional<int> chosen_;
};

} // namespace vz
