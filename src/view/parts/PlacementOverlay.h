#pragma once

#include "core/Geometry.h"
#include "view/base/Layer.h"
#include "view/base/Screens.h"

#include <functional>
#include <string_view>

namespace vz {

class Button;
class LayoutRoot;

/// What the map does for a placement while its overlay is open.
struct PlacementActions {
    /// The finger moved by this much, in window points.
    std::function<void(Vec2 delta)> drag;
    /// The finger lifted.
    std::function<void()> release;
    /// The confirm button was pressed; the overlay has already closed.
    std::function<void()> confirm;
    /// The overlay closes, however it closes: the map takes its marker away. Runs once.
    std::function<void()> stop;
};

/// The overlay over the map while the player chooses where something goes: it takes every touch that its buttons
/// do not, so that a drag moves the marker and not the map under it, and it offers confirm and cancel. Relocation,
/// cage and building placement each dress it with a layout of their own, which holds `btn_confirm` and
/// `btn_cancel`.
class PlacementOverlay : public Layer {
public:
    /// Closes without confirming, as the cancel button and the back key do. A second call does nothing.
    void onKeyBack() override;

protected:
    PlacementOverlay(Screens screens, std::string_view layout, PlacementActions actions);

    [[nodiscard]] LayoutRoot& root() { return root_; }
    [[nodiscard]] Button& confirmButton() { return confirm_; }
    [[nodiscard]] const Screens& screens() const { return screens_; }
    /// The finger lifted, before the map's release step runs.
    virtual void lifted() {}

private:
    Screens screens_;
    PlacementActions actions_;
    LayoutRoot& root_;
    Button& confirm_;
    bool closed_ = false;
};

} // namespace vz
