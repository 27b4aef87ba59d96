#pragma once

#include "view/base/SceneBase.h"

#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class ListView;

/// The mailbox: the seven folders with their unread counts. A folder's first page is fetched on its first tap
/// after a login, and the folder opens when the page arrives; later taps open it at once with what the store holds.
class SceneMail final : public SceneBase {
public:
    explicit SceneMail(Client& client);

protected:
    /// The counts change under screens above this one, so the rows are built again on each return.
    void onEnter() override;

private:
    void fill();
    void tapped(int folder);
    void open(int folder);

    Client& client_;
    LayoutRoot& layout_;
    ListView& list_;
    /// The folder whose first page was asked for last; an earlier one's page is kept but opens nothing.
    std::optional<int> awaited_;
};

} // namespace vz
