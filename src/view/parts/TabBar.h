#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace vz {

class Audio;
class Button;
class TextBox;

/// The tabs of a screen. The chosen tab's button is disabled, which draws it as chosen, and its label is white;
/// the others are enabled, their labels in the colour of a tab not chosen. A tap chooses a tab and clicks.
/// The bar belongs to the screen whose layout holds the buttons.
class TabBar {
public:
    struct Tab {
        Button& button;
        TextBox& label;
    };
    /// Runs after a tab is chosen, with its place in the bar; it rebuilds what the screen shows for it.
    using Chosen = std::function<void(std::size_t index)>;

    TabBar(std::vector<Tab> tabs, Audio& audio, Chosen chosen);
    TabBar(const TabBar&) = delete;
    TabBar& operator=(const TabBar&) = delete;

    /// Chooses a tab without the click, as a screen does when it opens on one. A place past the end is ignored.
    void choose(std::size_t index);
    [[nodiscard]] std::size_t chosen() const { return chosen_; }

private:
    std::vector<Tab> tabs_;
    Chosen onChosen_;
    std::size_t chosen_ = 0;
};

} // namespace vz
