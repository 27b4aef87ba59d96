#pragma once

#include "engine/ui/ImageView.h"

namespace vz {

/// A bar over a trough, filled from the left to its percent.
class ProgressBar : public Node {
public:
    explicit ProgressBar(const WidgetServices& services);

    void setPictures(const std::string& trough, const std::string& bar,
                     std::optional<NineSlice::Insets> insets = std::nullopt);
    /// From 0 to 100; what lies outside is taken to the nearer end.
    void setPercent(double percent);
    [[nodiscard]] double percent() const { return percent_; }

protected:
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    ImageView& trough_;
    ImageView& bar_;
    double percent_ = 0;
};

} // namespace vz
