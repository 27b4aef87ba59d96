#pragma once

#include "view/base/SceneBase.h"
#include "view/island/BuffCountdown.h"

#include <memory>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class ListView;
struct BuffRecord;
struct IslandBuffRow;

/// One kind of island buff: what it does, the time left on the one that runs, and the items that grant it, each
/// used from the bag or bought for gold and used in one step. Each answer shows the new buff and the new counts.
class SceneCityBuffItem final : public SceneBase {
public:
    /// By the kind's place in the list, 1 to 8.
    SceneCityBuffItem(Client& client, int number);

private:
    void listenToAnswers();
    /// The bar of the running buff over the list, or the list alone while none runs.
    void showBuff(const std::optional<BuffRecord>& buff);
    void fillList();
    void showGold();
    void buy(int gid);
    void granted();

    Client& client_;
    const IslandBuffRow* row_;
    LayoutRoot& root_;
    ListView& list_;
    Node& listGround_;
    BuffCountdown countdown_;
};

} // namespace vz
