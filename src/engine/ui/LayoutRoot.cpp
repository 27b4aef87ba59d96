#include "engine/ui/LayoutRoot.h"

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextBox.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace vz {
namespace {

/// "Button" for vz::Button.
std::string className(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    std::string result = status == 0 ? name.get() : mangled;
    const std::size_t colons = result.rfind("::");
    return colons == std::string::npos ? result : result.substr(colons + 2);
}

} // namespace

void LayoutRoot::place(Node& node, const WidgetSpec& spec, bool positioned) {
    if (&node == this) return;
    placed_.push_back({Handle<Node>(node), positioned ? std::optional(spec.position) : std::nullopt, spec.size});
}

void LayoutRoot::fitTo(Size size) {
    setContentSize(size);
    for (const Placed& placed : placed_) {
        Node* node = placed.node.get();
        if (!node || !node->parent()) continue;
        // A list's items are sized by the list's view, since its container is only as large as they make it.
        const Node* holder = placed.position ? node->parent() : node->parent()->parent();
        const Size parent = holder ? holder->contentSize() : Size{};
        if (placed.size) {
            const Size size{(*placed.size)[0].of(parent.width), (*placed.size)[1].of(parent.height)};
            // A text's size is that of its letters; what the layout gives is the width it must keep to.
            if (auto* text = dynamic_cast<TextBox*>(node)) {
                text->setBoxWidth(size.width);
            } else {
                node->setContentSize(size);
            }
        }
        if (placed.position)
            node->setPosition({(*placed.position)[0].of(parent.width), (*placed.position)[1].of(parent.height)});
    }
    // Lists and pages place their items by the items' sizes, which are all known now.
    for (const Placed& placed : placed_) {
        if (auto* list = dynamic_cast<ListView*>(placed.node.get())) list->arrange();
        if (auto* pages = dynamic_cast<PageView*>(placed.node.get())) pages->arrangePages();
    }
}

std::string LayoutRoot::describe(std::string_view path, const Node* found, const char* wanted) const {
    if (!found) return fmt::format("{}: no widget at {}", file_, path);
    return fmt::format("{}: {} is a {}, not a {}", file_, path, className(typeid(*found).name()), className(wanted));
}

} // namespace vz
