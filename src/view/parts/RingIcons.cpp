/*
 * Fills a menu node with icons spread over a half circle, and animates that node as a whole when
 * it opens and closes. The functions are static and keep nothing between calls: the icons, their
 * handlers and the running animation all live in the node passed in.
 */
#include "view/parts/RingIcons.h"

#include "app/Click.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetServices.h"

#include <cmath>
#include <numbers>

namespace vz {
namespace {

constexpr const char* FONT = "fonts/Lato-Bold.ttf";
constexpr double LABEL_SIZE = 20;
constexpr Color3 UNUSABLE{120, 120, 120};

} // namespace

// The angle runs from -90 to 90 degrees measured from straight up, hence sine for x and cosine for
// y. Three icons stand at (-140, 0), (0, 140) and (140, 0). A single icon takes angle 0 directly,
// since n - 1 would make the division 0 / 0.
Vec2 RingIcons::position(int k, int n) {
    const double a = n > 1 ? std::numbers::pi * (static_cast<double>(k - 1) / (n - 1) - 0.5) : 0;
    return {RADIUS * std::sin(a), RADIUS * std::cos(a)};
}

void RingIcons::add(Node& menu, std::span<const RingEntry> entries,
                    const std::function<Action(const RingEntry&)>& actionOf, const WidgetServices& widgets,
                    Audio& audio) {
    const int n = static_cast<int>(entries.size());
    for (int k = 1; k <= n; ++k) {
        const RingEntry& entry = entries[static_cast<std::size_t>(k - 1)];
        auto& icon = menu.add<Sprite>(widgets.picture("world/" + entry.icon + ".png"));
        icon.setName(entry.icon);
        icon.setAnchor({0.5, 0.5});
        icon.setPosition(position(k, n));
        const Vec2 foot{icon.contentSize().width / 2, 0};
        auto& plate = icon.add<Sprite>(widgets.picture("common/icon_name_bg.png"));
        plate.setAnchor({0.5, 0.5});
        plate.setPosition(foot);
        auto& label = icon.add<Label>(widgets.fonts, FONT, LABEL_SIZE, widgets.text(entry.name));
        label.setAnchor({0.5, 0.5});
        label.setPosition(foot);
        label.setOutline({40, 24, 8}, 2);
        // Asked once for each entry while the menu is built, so an entry that becomes usable later
        // stays grey until the icons are added anew.
        if (Action action = actionOf(entry)) {
            addClickListener1(icon, std::move(action), audio);
        } else {
            icon.setColor(UNUSABLE);
            plate.setColor(UNUSABLE);
            // A tap on it is still the menu's: it neither closes the menu nor reaches the map.
            icon.addTouchListener(
                {.began = [&icon](const Touch& touch) { return icon.hits(touch.location); }, .swallows = true});
        }
    }
}

void RingIcons::open(Node& menu, double scale) {
    menu.setScale(0);
    menu.run(scaleTo(OPEN_SECONDS, scale, ease::backOut));
}

void RingIcons::close(Node& menu) {
    // Stops an opening still in progress, which would otherwise go on setting the scale against
    // the shrinking. The sequence removes the node only after the shrinking has ended, not when
    // this call returns.
    menu.stopAllActions();
    menu.run(sequence(scaleTo(OPEN_SECONDS, 0, ease::backIn), removeSelf()));
}

} // namespace vz
