#pragma once

#include "engine/ui/TableView.h"
#include "view/base/SceneBase.h"

#include <vector>

namespace vz {

class Client;
class LayoutRoot;
class TextBox;
struct MailRecord;

/// The mails of one of the folders 1 to 4, newest first, in recycled rows. Pulling the list well past its end
/// fetches the next older page while the folder has more.
class SceneMailSecond final : public SceneBase, TableSource {
public:
    SceneMailSecond(Client& client, int folder);

    [[nodiscard]] int folder() const { return folder_; }

protected:
    /// Mails read or deleted above this screen are shown as they are now.
    void onEnter() override;

private:
    [[nodiscard]] std::size_t rowCount() const override;
    [[nodiscard]] double rowSize(std::size_t row) const override;
    [[nodiscard]] std::unique_ptr<Node> makeCell() override;
    void fillCell(Node& cell, std::size_t row) override;

    void fillMail(LayoutRoot& row, const MailRecord& mail) const;
    void pulled();
    void pageArrived(std::size_t count);

    Client& client_;
    int folder_;
    LayoutRoot& layout_;
    TableView& table_;
    /// The folder as the store holds it, read again on each return and after each page.
    std::vector<MailRecord>* mails_;
    bool paging_ = false;
};

} // namespace vz
