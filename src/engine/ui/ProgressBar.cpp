#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace vz {

ProgressBar::ProgressBar(const WidgetServices& services)
    : trough_(add<ImageView>(services)), bar_(add<ImageView>(services)) {}

void ProgressBar::setPictures(const std::string& trough, const std::string& bar,
                              std::optional<NineSlice::Insets> insets) {
    trough_.setPicture(trough, insets);
    bar_.setPicture(bar, insets);
    if (contentSize() == Size{}) setContentSize(trough_.contentSize());
}

void ProgressBar::setPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 100.0);
}

void ProgressBar::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    // A nine-slice bar keeps its rounded ends however short it gets; below their width its corners shrink.
    const Size size = contentSize();
    trough_.setContentSize(size);
    bar_.setContentSize({size.width * percent_ / 100, size.height});
    bar_.setVisible(percent_ > 0);
    Node::visit(list, parentWorld, parentOpacity);
}

} // namespace vz
