#pragma once

#include "config/Text.h"
#include "view/base/SceneBase.h"
#include "view/parts/MapTileLink.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;
class ListView;
class TextBox;
struct MailRecord;

/// A folder of reports that come often and say little each, drawn as one scrolling feed: every mail a group of
/// blocks built from its title alone. Opening the feed reads the whole folder, its button deletes it, and pulling
/// past the end fetches older pages while the folder had more when it opened. Each kind of feed builds its own
/// blocks.
class SceneMailFeed : public SceneBase {
public:
    [[nodiscard]] int folder() const { return folder_; }

protected:
    /// `deleteLabel` is the button's text, or none to keep the layout's own.
    SceneMailFeed(Client& client, int folder, std::optional<Text> deleteLabel);

    /// Draws every mail held; called once by the kind of feed when it is made.
    void fill();

    /// The blocks of one mail, below those before it.
    virtual void addMail(const MailRecord& mail) = 0;

    LayoutRoot& addBlock(std::string_view layout);
    /// A coordinate label that leads to its tile.
    void showTile(TextBox& label, int x, int y);

    [[nodiscard]] Client& client() const { return client_; }

private:
    void addMails(std::span<const MailRecord> mails);
    void pulled();
    void pageArrived(std::span<const MailRecord> page);

    Client& client_;
    int folder_;
    LayoutRoot& layout_;
    ListView& list_;
    MapTileLink link_;
    bool paging_ = false;
    /// Whether a mail has been drawn: those after the first stand apart from the one above.
    bool drawnOne_ = false;
};

} // namespace vz
