/*
 * Names each row of a chat list by the layout file it was loaded from, so tests can compare a
 * whole list with a few plain strings.
 */
#pragma once

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"

#include <string>
#include <vector>

namespace vz::test {

/// What a chat list shows, a word a row: "refresh", "time", "split", "left:<text>" or "right:<text>".
inline std::vector<std::string> chatRowsOf(ListView& list) {
    std::vector<std::string> rows;
    for (std::size_t index = 0; index < list.itemCount(); ++index) {
        Node* item = list.item(index);
        auto* root = dynamic_cast<LayoutRoot*>(item);
        // A row may wrap its layout instead of being one, so the first child is tried too.
        if (!root && !item->children().empty()) root = dynamic_cast<LayoutRoot*>(item->children().front().get());
        const std::string file = root ? root->file() : "";
        const auto is = [&file](std::string_view name) { return file.find(name) != std::string::npos; };
        if (is("Node_ChatRefresh")) {
            rows.emplace_back("refresh");
        } else if (is("Node_ChatTime") || !root) {
            // A row with no layout root counts as a time row. This has to be settled before the
            // last branch, which dereferences root.
            rows.emplace_back("time");
        } else if (is("Node_ChatSplit")) {
            rows.emplace_back("split");
        } else {
            // Whatever is not a right-hand row is reported as left, so a new kind of row layout
            // needs its own branch above.
            const std::string side = is("Node_ChatRight") ? "right:" : "left:";
            rows.push_back(side + root->widget<TextBox>("txt_content").text());
        }
    }
    return rows;
}

} // namespace vz::test
