#pragma once

#include "view/base/SceneBase.h"

namespace vz {

class Client;

/// The menu of the four rankings. A tap asks the server for one, and its answer opens the table.
class SceneRank : public SceneBase {
public:
    explicit SceneRank(Client& client);
};

} // namespace vz
