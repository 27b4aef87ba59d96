#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WidgetSpec.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

/// A widget that a screen asked for and its layout does not have, or has as another kind.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The root of a tree made from a layout file. It finds the widgets by name and places them again, by the shares
/// of their parents that the file gives, whenever it is resized.
class LayoutRoot : public Panel {
public:
    explicit LayoutRoot(std::string file) : file_(std::move(file)) {}

    /// The widget at a path of names joined by '/', each the nearest of that name below the one before.
    /// Throws a `LayoutError` that names the file and the path when there is none of that kind.
    template <class T>
    [[nodiscard]] T& widget(std::string_view path) const {
        Node* found = find(path);
        if (T* typed = dynamic_cast<T*>(found)) return *typed;
        throw LayoutError(describe(path, found, typeid(T).name()));
    }

    /// Gives the root the size and lays out every widget again for it.
    void fitTo(Size size);

    [[nodiscard]] const std::string& file() const { return file_; }

    /// Remembers how the file places a widget; parents come before their children. A widget that its parent places,
    /// as a list does its items, keeps only its size.
    void place(Node& node, const WidgetSpec& spec, bool positioned);

private:
    struct Placed {
        Handle<Node> node;
        std::optional<std::array<Length, 2>> position;
        std::optional<std::array<Length, 2>> size;
    };

    [[nodiscard]] std::string describe(std::string_view path, const Node* found, const char* wanted) const;

    std::string file_;
    std::vector<Placed> placed_;
};

} // namespace vz
