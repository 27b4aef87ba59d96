#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace vz {
namespace {

/// A swipe turns the page when it is this fast, in points a second, or has dragged this share of a page.
constexpr double TURN_SPEED = 300;
constexpr double TURN_SHARE = 0.15;

} // namespace

PageView::PageView() {
    setDirection(Direction::horizontal);
}

void PageView::arrangePages() {
    const Size view = contentSize();
    double left = 0;
    for (const auto& page : container().children()) {
        page->setContentSize(view);
        page->setPosition(page->position() + Vec2{left, 0} - page->boundingBox().origin());
        left += view.width;
    }
    setInnerSize({left, view.height});
    showPage(current_, 0);
}

void PageView::showPage(std::size_t page, double seconds) {
    const std::size_t count = pageCount();
    if (count == 0) return;
    page = std::min(page, count - 1);
    scrollTo({-static_cast<double>(page) * contentSize().width, contentOffset().y}, seconds);
    if (page == current_) return;
    current_ = page;
    if (onPageChanged_) onPageChanged_(page);
}

void PageView::released() {
    const double width = contentSize().width;
    if (width <= 0) return;
    const double dragged = contentOffset().x + static_cast<double>(current_) * width;
    const double speed = motion().velocity().x;
    // A drag past half a page lands on the page nearest; a shorter one turns a page if it was quick or long enough.
    const double nearest = std::round(-contentOffset().x / width);
    std::size_t target = static_cast<std::size_t>(std::max(0.0, nearest));
    if (target == current_) {
        if (speed < -TURN_SPEED || dragged < -width * TURN_SHARE) {
            target = current_ + 1;
        } else if ((speed > TURN_SPEED || dragged > width * TURN_SHARE) && current_ > 0) {
            target = current_ - 1;
        }
    }
    showPage(target);
}

} // namespace vz
