/*
 * Builds the whole popup in its constructor: the purpose picks the two texts, resource2gold turns
 * the shortfalls into the cost, and each shortfall becomes one cell of a centred row. Nothing is
 * redrawn later; the button's tap runs the callback and takes the popup off its parent.
 */
#include "view/parts/PopupLackResource.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "config/TextTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TextBox.h"
#include "view/parts/PictureNames.h"

namespace vz {

namespace {

struct Wording {
    Text content;
    Text button;
};

Wording wordingOf(LackPurpose purpose) {
    switch (purpose) {
    case LackPurpose::train: return {Text::lackToTrain, Text::train};
    case LackPurpose::upgrade: return {Text::lackToUpgrade, Text::upgrade};
    case LackPurpose::heal: return {Text::lackToHeal, Text::heal};
    }
    // Reached only by a value outside the enumerators. With no default case in the switch, a
    // compiler can still warn when a new purpose has no wording.
    return {Text::lackToUpgrade, Text::upgrade};
}

} // namespace

PopupLackResource::PopupLackResource(const Screens& screens, const TextTable& texts, LackPurpose purpose,
                                     std::vector<Shortfall> lack, std::function<void()> onConfirm) {
    // Without anything lacking there is nothing to show but the dim, which the next tap takes away.
    if (lack.empty()) return;
    LayoutRoot& root = addChild(screens.layouts.loadLayer("layout/Layer_LackResource"));
    const Wording wording = wordingOf(purpose);
    root.widget<TextBox>("panel/txt_content").setText(std::string(texts[wording.content]));
    root.widget<TextBox>("panel/txt_build").setText(std::string(texts[wording.button]));
    root.widget<TextBox>("panel/txt_cost").setText(formatNumber(resource2gold(lack)));
    auto& cells = root.widget<Node>("panel/node_lack");
    // Spreads the cells evenly about x = 0: three stand at -96, 0 and 96, two at -48 and 48. The
    // return on an empty list above also keeps the unsigned size() - 1 from wrapping.
    const double first = -CELL_STEP * static_cast<double>(lack.size() - 1) / 2;
    for (std::size_t i = 0; i < lack.size(); ++i) {
        auto cell = screens.layouts.loadNode("layout/Node_LackResource");
        cell->widget<ImageView>("img_icon").setPicture(resourceIcon(lack[i].name));
        cell->widget<TextBox>("txt_num").setText(shortNumber(static_cast<double>(lack[i].num)));
        cell->setAnchor({0.5, 0.5});
        cell->setPosition({first + CELL_STEP * static_cast<double>(i), 0});
        cells.addChild(std::move(cell));
    }
    addClickListener1(
        root.widget<Button>("panel/btn_build"),
        [this, onConfirm = std::move(onConfirm)] {
            // The callback runs first, because removal may end the popup's life and, with it, this
            // handler's captures.
            if (onConfirm) onConfirm();
            removeFromParent();
        },
        screens.audio);
}

} // namespace vz
