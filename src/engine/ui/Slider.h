#pragma once

#include "engine/ui/ImageView.h"

#include <functional>

namespace vz {

/// A value between two ends, which a finger sets by dragging along the track. The thumb stands at the value.
class Slider : public Node {
public:
    explicit Slider(const WidgetServices& services);

    /// The track, the part of it filled up to the value, and the thumb that stands at the value.
    void setPictures(const std::string& track, const std::string& bar, const std::string& thumb,
                     std::optional<NineSlice::Insets> insets = std::nullopt);

    /// The ends, and the step the value keeps to; 0 for none. By default 0 to 100 without steps.
    void setRange(double least, double most, double step = 0);
    [[nodiscard]] double least() const { return least_; }
    [[nodiscard]] double most() const { return most_; }

    /// Kept within the ends and to the step. Setting it from code does not call the handler.
    void setValue(double value);
    [[nodiscard]] double value() const { return value_; }
    /// From 0 at the least end to 100 at the most.
    [[nodiscard]] double percent() const;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    /// Called when the finger changes the value.
    void onChange(std::function<void(double value)> handler) { onChange_ = std::move(handler); }

    /// Points above and below the track that still take a finger, so that a thin slider is easy to catch.
    static constexpr double REACH = 24;

protected:
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    [[nodiscard]] double fit(double value) const;
    void follow(Vec2 world);

    ImageView& track_;
    ImageView& bar_;
    ImageView& thumb_;
    double trackHeight_ = 0;
    double least_ = 0;
    double most_ = 100;
    double step_ = 0;
    double value_ = 0;
    bool enabled_ = true;
    std::function<void(double)> onChange_;
};

} // namespace vz
