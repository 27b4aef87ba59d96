#pragma once

#include "engine/scene/Director.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"

#include <functional>
#include <string>
#include <vector>

namespace vz::test {

/// The blocks of the running mail screen's list, top to bottom: each by its layout without "Node_", a row of pieces
/// side by side by their count, and a space as "space".
inline std::vector<std::string> mailBlocks(Client& client) {
    std::vector<std::string> found;
    auto& list = dynamic_cast<ListView&>(*client.director().runningScene()->find("list_mail"));
    for (std::size_t at = 0; at < list.itemCount(); ++at) {
        const Node* item = list.item(at);
        if (const auto* block = dynamic_cast<const LayoutRoot*>(item)) {
            const std::string& file = block->file();
            const std::size_t from = file.find('_') + 1;
            found.push_back(file.substr(from, file.rfind('.') - from));
        } else if (item->children().empty()) {
            found.emplace_back("space");
        } else {
            found.push_back("row of " + std::to_string(item->children().size()));
        }
    }
    return found;
}

/// The texts of every label of that name on the running screen, in drawing order.
inline std::vector<std::string> labelTexts(Client& client, std::string_view name) {
    std::vector<std::string> found;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        const auto* label = dynamic_cast<const TextBox*>(&node);
        if (label && label->isVisible() && node.name() == name) found.push_back(label->text());
        for (const auto& child : node.children()) walk(*child);
    };
    walk(*client.director().runningScene());
    return found;
}

} // namespace vz::test
