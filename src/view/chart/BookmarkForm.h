#pragma once

#include "protocol/WorldRecords.h"

#include <array>
#include <string>

namespace vz {

class Client;
class LayoutRoot;
class Node;
class TextField;

/// What the add and the edit dialog of a bookmark share: their layout with its labels, the tile, the three kinds
/// with the highlight on the one chosen, and the name field. It belongs to the dialog whose layout it fills.
class BookmarkForm {
public:
    /// The kinds of a bookmark, as the server numbers them.
    static constexpr int FAVOURITE = 1;
    static constexpr int FRIEND = 2;
    static constexpr int ENEMY = 3;

    /// Fills `root`, a "layout/Layer_Favorite", for the tile, with `type` chosen and `name` in the field.
    BookmarkForm(Client& client, LayoutRoot& root, int x, int y, int type, const std::string& name);
    BookmarkForm(const BookmarkForm&) = delete;
    BookmarkForm& operator=(const BookmarkForm&) = delete;

    /// The bookmark as the dialog stands: the tile, the kind chosen, the name typed and the player as its owner.
    [[nodiscard]] SavedPoint point() const;

    void choose(int type);
    [[nodiscard]] int type() const { return type_; }

private:
    Client& client_;
    int x_;
    int y_;
    int type_ = FAVOURITE;
    TextField& name_;
    Node& highlight_;
    /// The plate of each kind, by kind less one.
    std::array<Node*, 3> kinds_{};
};

} // namespace vz
