#pragma once

#include "engine/base/Color.h"
#include "view/base/Layer.h"

namespace vz {

class Panel;

/// A dialog over a dimmed screen. A tap on the dim, that is a touch that nothing of the dialog takes and that lifts
/// within 10 points of where it came down, closes it; nothing beneath hears any touch meanwhile.
class PopupLayer : public Layer {
public:
    static constexpr double DIM_OPACITY = 60.0 / 255;
    /// Further than this, and the touch was a drag, not a tap.
    static constexpr double TAP_SLACK = 10;
    static constexpr double SLIDE_SECONDS = 0.3;

    explicit PopupLayer(Color3 dim = BLACK, double opacity = DIM_OPACITY);

protected:
    void onEnter() override;
    /// The dialog's panel keeps the touches that come down on it, so that only a tap beside it reaches the dim.
    static void holdTouchesOn(Node& panel);
    /// The panel rises from below the window's foot to its place, overshooting a little, as a sheet of choices does.
    static void slideUp(Node& panel);

private:
    Panel& dim_;
    /// Set once the finger has gone further than the slack, for the rest of the touch.
    bool strayed_ = false;
};

} // namespace vz
