#pragma once

#include "view/alert/Alert.h"

#include <memory>

namespace vz {

/// Asks the player to confirm a payment in gold, and shows the price on the button that pays.
class AlertGold : public Alert {
public:
    [[nodiscard]] static std::unique_ptr<AlertGold> create(const Screens& screens, std::string_view title,
                                                           std::string_view content, long long price,
                                                           Callback onConfirm, Callback onCancel = {}) {
        return std::unique_ptr<AlertGold>(
            new AlertGold(screens, title, content, price, std::move(onConfirm), std::move(onCancel)));
    }

private:
    AlertGold(const Screens& screens, std::string_view title, std::string_view content, long long price,
              Callback onConfirm, Callback onCancel);
};

} // namespace vz
