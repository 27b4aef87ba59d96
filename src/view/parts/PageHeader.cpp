/*
 * Fills in the title of a screen's header and makes its back button close the screen.
 */
#include "view/parts/PageHeader.h"

#include "app/Click.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"

#include <utility>

namespace vz {

TextBox& setUpPageHeader(const LayoutRoot& root, Scene& screen, Audio& audio, std::string title,
                         std::function<void()> afterBack) {
    auto& titleBox = root.widget<TextBox>("node_header/txt_title");
    titleBox.setText(std::move(title));
    addClickListener1(
        root.widget<Button>("node_header/btn_back"),
        [&screen, afterBack = std::move(afterBack)] {
            // A second tap in the same frame finds the screen closed already.
            if (screen.isClosed()) return;
            // The screen is closed before `afterBack` runs, so the callback finds isClosed() true.
            // The handler refers to the screen without owning it.
            screen.close();
            if (afterBack) afterBack();
        },
        audio);
    return titleBox;
}

} // namespace vz
