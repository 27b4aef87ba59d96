#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Press.h"
#include "engine/ui/TextBox.h"

#include <functional>
#include <optional>
#include <string>

namespace vz {

/// A picture for each state, normal, pressed and disabled, with an optional title over it. It takes the touches that
/// land on it, and keeps them from what lies beneath. How a press looks beyond the pictures (a button grows and
/// darkens) is the game's, through `onPressChanged`.
class Button : public Node {
public:
    explicit Button(const WidgetServices& services);

    /// A state without a picture shows the normal one; disabled, it is then drawn grey.
    void setPictures(std::string normal, std::string pressed = {}, std::string disabled = {},
                     std::optional<NineSlice::Insets> insets = std::nullopt);
    /// The picture shown now.
    [[nodiscard]] const std::string& picture() const { return face_.picture(); }

    void setTitle(std::string title, const FontSpec& font);
    void setTitle(std::string title);
    /// Null until a title is set.
    [[nodiscard]] TextBox* title() const { return title_; }

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    /// Drawn as a disabled button is, while it still hears taps: one that cannot act now and says why when tapped.
    void setGreyed(bool greyed);
    [[nodiscard]] bool isGreyed() const { return greyed_ || (!enabled_ && disabled_.empty()); }
    [[nodiscard]] bool isPressed() const { return press_.isPressed(); }

    /// Tints the picture and the title, as a press look does.
    void setColor(Color3 color) override;

    void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void onPressChanged(std::function<void(bool pressed)> handler) { onPressChanged_ = std::move(handler); }
    /// How far a finger may stray, and where it may come down; a button swallows its touches whatever is set here.
    [[nodiscard]] PressRules& pressRules() { return press_.rules(); }

protected:
    void visit(DrawList& list, const Affine& parentWorld, double parentOpacity) override;

private:
    void show();

    const WidgetServices& services_;
    ImageView& face_;
    TextBox* title_ = nullptr;
    Color3 titleColor_;
    Press press_;
    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    std::optional<NineSlice::Insets> insets_;
    bool enabled_ = true;
    bool greyed_ = false;
    std::function<void()> onClick_;
    std::function<void(bool)> onPressChanged_;
};

} // namespace vz
