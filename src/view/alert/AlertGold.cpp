#include "view/alert/AlertGold.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"

namespace vz {

AlertGold::AlertGold(const Screens& screens, std::string_view title, std::string_view content, long long price,
                     Callback onConfirm, Callback onCancel)
    : Alert(screens, "layout/Layer_AlertByMoney", "btn_buyUse", title, content, std::move(onConfirm),
            std::move(onCancel)) {
    root().widget<TextBox>("panel/btn_buyUse/txt_price").setText(std::to_string(price));
    // The layout keeps the coin beside the price for the other currency; here the price is in gold alone.
    root().widget<ImageView>("panel/btn_buyUse/txt_price/img_gold").setVisible(false);
}

} // namespace vz
