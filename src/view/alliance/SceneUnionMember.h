#pragma once

#include "view/base/SceneBase.h"

#include <cstddef>
#include <set>

namespace vz {

class Client;
class ListView;
class Node;

/// The members that the member store holds, in a panel for each rank from the leader down, each folding open and
/// shut under its header; the fold of each group is kept for the run. A tap on a member offers what may be done to
/// him. The list is built again whenever the member store changes.
class SceneUnionMember : public SceneBase {
public:
    static constexpr double HEADER_HEIGHT = 70;
    static constexpr double TILE_ROW_HEIGHT = 240;

    explicit SceneUnionMember(Client& client);

    /// The height of a group's panel: the header alone while shut.
    [[nodiscard]] static double panelHeight(std::size_t members, bool open);

private:
    void addItems();
    void fillHeader(Node& header, std::size_t group, std::size_t members);
    void addMembers(Node& panel, std::size_t group);
    void flip(std::size_t group);

    Client& client_;
    ListView& list_;
    /// The groups whose member tiles have been built since the list was.
    std::set<std::size_t> itemShowed_;
};

} // namespace vz
