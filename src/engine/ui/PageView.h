#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <memory>

namespace vz {

/// Pages the size of the view, side by side, that a swipe turns one at a time.
class PageView : public ScrollView {
public:
    PageView();

    /// The page takes the size of the view, and goes after the others.
    template <class T>
    T& addPage(std::unique_ptr<T> page) {
        T& added = container().addChild(std::move(page));
        arrangePages();
        return added;
    }

    [[nodiscard]] std::size_t pageCount() const { return container().children().size(); }
    [[nodiscard]] std::size_t currentPage() const { return current_; }
    /// Turns to the page, animated unless `seconds` is 0.
    void showPage(std::size_t page, double seconds = TURN_SECONDS);

    /// Called with the new page each time it changes.
    void onPageChanged(std::function<void(std::size_t)> handler) { onPageChanged_ = std::move(handler); }

    /// Puts the pages in place again, after the view has changed size.
    void arrangePages();

    static constexpr double TURN_SECONDS = 0.3;

protected:
    void resized() override { arrangePages(); }
    void released() override;

private:
    std::size_t current_ = 0;
    std::function<void(std::size_t)> onPageChanged_;
};

} // namespace vz
