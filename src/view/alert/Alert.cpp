/*
 * Fills a loaded layout with a question and settles it once: the confirming button leads to
 * confirm() and the cancelling one to onKeyBack(), and both go through answered_, so the first
 * answer wins.
 */
#include "view/alert/Alert.h"

#include "app/Click.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TextBox.h"

#include <fmt/format.h>

#include <utility>

namespace vz {

Alert::Alert(const Screens& screens, std::string_view layout, std::string_view confirmPath, std::string_view title,
             std::string_view content, Callback onConfirm, Callback onCancel)
    : root_(addChild(screens.layouts.loadLayer(layout))), onConfirm_(std::move(onConfirm)),
      onCancel_(std::move(onCancel)) {
    root_.widget<TextBox>("panel/txt_title").setText(std::string(title));
    root_.widget<TextBox>("panel/txt_content").setText(std::string(content));
    auto& confirmButton = root_.widget<Button>(fmt::format("panel/{}", confirmPath));
    auto& cancelButton = root_.widget<Button>("panel/btn_cancel");
    addClickListener1(
        confirmButton, [this] { confirm(); }, screens.audio);
    addClickListener1(
        cancelButton, [this] { onKeyBack(); }, screens.audio);
}

void Alert::onKeyBack() {
    // The flag is set before the callback runs, so a second tap, or a call from inside the
    // callback, returns here and neither callback can run again.
    if (std::exchange(answered_, true)) return;
    if (onCancel_) onCancel_();
    removeFromParent();
}

void Alert::confirm() {
    if (std::exchange(answered_, true)) return;
    if (onConfirm_) onConfirm_();
    removeFromParent();
}

} // namespace vz
