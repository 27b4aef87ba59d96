#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/WidgetServices.h"
#include "engine/ui/WidgetSpec.h"

#include <memory>

namespace vz {

/// Makes the widget that a description names, with what belongs to its kind set from it.
[[nodiscard]] std::unique_ptr<Node> makeWidget(const WidgetSpec& spec, const WidgetServices& services);

/// The fill, background and clip of a panel, which a layout's root may have as well.
void setUpPanel(Panel& panel, const WidgetSpec& spec, const WidgetServices& services);

/// Adds a child where its parent keeps children: a scroll view in its container, a list among its items, a page
/// view as a page. Returns whether the parent places it, so that the layout must not.
bool adoptChild(Node& parent, std::unique_ptr<Node> child, int zOrder);

[[nodiscard]] std::string textOf(const TextSource& source, const WidgetServices& services);

} // namespace vz
