#pragma once

#include "view/base/SceneBase.h"

namespace vz {

class Client;
class LayoutRoot;
class ListView;
class TextField;

/// The alliances that a player without one may join, as the world scene last fetched them, each leading to its
/// page; the search line narrows the list by name. The footer founds a new alliance.
class SceneJoinUnion : public SceneBase {
public:
    explicit SceneJoinUnion(Client& client);

private:
    void showAlliances();

    Client& client_;
    LayoutRoot& root_;
    ListView& list_;
    TextField& search_;
};

} // namespace vz
