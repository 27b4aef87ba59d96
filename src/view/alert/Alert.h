#pragma once

#include "view/base/PopupLayer.h"
#include "view/base/Screens.h"

#include <functional>
#include <string>
#include <string_view>

namespace vz {

class LayoutRoot;

/// A blocking question over a dimmed screen: a title, a message, a button that confirms and one that cancels.
/// Confirming runs only the confirmation; every other way out (cancel, the back key, a tap on the dim) runs only
/// the cancellation. Either runs once, and the alert goes after it.
class Alert : public PopupLayer {
public:
    using Callback = std::function<void()>;

    void onKeyBack() override;

protected:
    /// `confirmPath` names the confirming button in the layout, below its `panel`.
    Alert(const Screens& screens, std::string_view layout, std::string_view confirmPath, std::string_view title,
          std::string_view content, Callback onConfirm, Callback onCancel);

    [[nodiscard]] LayoutRoot& root() const { return root_; }

private:
    void confirm();

    LayoutRoot& root_;
    Callback onConfirm_;
    Callback onCancel_;
    bool answered_ = false;
};

} // namespace vz
