#pragma once

#include "view/base/SceneBase.h"

#include <cstdint>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class ListView;
class TextField;

/// Lords without an alliance, two to a row, as the alliance store keeps them; a tap on one sends him an
/// invitation and takes him off the list once the server has it. The search line narrows the list by name.
class SceneUnionInvite : public SceneBase {
public:
    explicit SceneUnionInvite(Client& client);

private:
    void createLordTableView();

    Client& client_;
    LayoutRoot& root_;
    ListView& list_;
    TextField& search_;
};

} // namespace vz
