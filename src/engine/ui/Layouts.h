#pragma once

#include "core/Log.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/WidgetServices.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vz {

class Director;

/// Makes node trees from layout files. Layouts are designed for a screen of 640 by 960 points; a screen or popup is
/// fitted to the real screen, whose height may differ, while a row or a piece keeps the size it was designed at.
class Layouts {
public:
    static constexpr Size DESIGN_SIZE{640, 960};

    /// The services must outlive the widgets made, as the program's own do.
    Layouts(Log& log, const Director& director, LayoutReader::ReadFile read, const WidgetServices& services);

    /// A missing or damaged file gives an empty root, which has been logged; asking it for a widget then fails.
    [[nodiscard]] std::unique_ptr<LayoutRoot> loadScene(std::string_view name);
    [[nodiscard]] std::unique_ptr<LayoutRoot> loadLayer(std::string_view name) { return loadScene(name); }
    [[nodiscard]] std::unique_ptr<LayoutRoot> loadNode(std::string_view name);

    /// Lengthens a node by what the screen has beyond the designed 960 points, or shortens it by what it lacks, so
    /// that a list fills a tall screen.
    void stretch(Node& node) const;

    [[nodiscard]] LayoutReader& reader() { return reader_; }

private:
    [[nodiscard]] std::unique_ptr<LayoutRoot> build(std::string_view name, Size designSize);

    Log& log_;
    const Director& director_;
    LayoutReader reader_;
    const WidgetServices& services_;
};

} // namespace vz
