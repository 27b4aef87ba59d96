/*
 * Ties each button to choose with its index; choose restyles the whole bar and then tells the
 * screen. The constructor itself chooses nothing, so the owner calls choose once to style the
 * first tab and build its content.
 */
#include "view/parts/TabBar.h"

#include "app/Click.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBox.h"

#include <utility>

namespace vz {
namespace {

constexpr Color3 UNCHOSEN_LABEL{215, 146, 106};

} // namespace

TabBar::TabBar(std::vector<Tab> tabs, Audio& audio, Chosen chosen)
    : tabs_(std::move(tabs)), onChosen_(std::move(chosen)) {
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        addClickListener1(
            tabs_[index].button, [this, index] { choose(index); }, audio);
    }
}

void TabBar::choose(std::size_t index) {
    if (index >= tabs_.size()) return;
    chosen_ = index;
    for (std::size_t each = 0; each < tabs_.size(); ++each) {
        tabs_[each].button.setEnabled(each != index);
        tabs_[each].label.setColor(each == index ? WHITE : UNCHOSEN_LABEL);
    }
    // Comes last, so that a handler asking chosen() gets the new index.
    if (onChosen_) onChosen_(index);
}

} // namespace vz
