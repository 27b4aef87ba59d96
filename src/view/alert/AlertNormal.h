#pragma once

#include "view/alert/Alert.h"

#include <memory>

namespace vz {

/// Asks for a plain confirmation: leave the game, the link was lost, feed a cage without food.
class AlertNormal : public Alert {
public:
    /// The title may be empty; the cancellation may be left out, and cancelling then only closes.
    [[nodiscard]] static std::unique_ptr<AlertNormal> create(const Screens& screens, std::string_view title,
                                                             std::string_view content, Callback onConfirm,
                                                             Callback onCancel = {}) {
        return std::unique_ptr<AlertNormal>(
            new AlertNormal(screens, title, content, std::move(onConfirm), std::move(onCancel)));
    }

private:
    AlertNormal(const Screens& screens, std::string_view title, std::string_view content, Callback onConfirm,
                Callback onCancel)
        : Alert(screens, "layout/Layer_Alert", "btn_confirm", title, content, std::move(onConfirm),
                std::move(onCancel)) {}
};

} // namespace vz
