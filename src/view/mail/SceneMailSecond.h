#pragma once

#include "engine/ui/TableView.h"
#include "view/base/SceneBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;
class TextBox;
struct MailDetail;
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
    void tapped(std::size_t row);
    void detailArrived(std::int64_t id, const MailDetail& detail);
    void open(const MailRecord& mail);
    void pulled();
    void pageArrived(std::size_t count);

    Client& client_;
    int folder_;
    LayoutRoot& layout_;
    TableView& table_;
    /// The folder as the store holds it, read again on each return and after each page.
    std::vector<MailRecord>* mails_;
    bool paging_ = false;
    /// The mail whose detail was asked for last.
    std::optional<std::int64_t> awaited_;
};

} // namespace vz
