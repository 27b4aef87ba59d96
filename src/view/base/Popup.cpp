/*
 * Puts short messages on the running scene that remove themselves. Both methods assemble a sprite
 * with its labels, flatten it to zero height, start the unfold sequence on it and hand it to the
 * scene, which owns it from then on. Without a running scene neither shows anything.
 */
#include "view/base/Popup.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetServices.h"
#include "view/base/ZOrder.h"

#include <fmt/format.h>

namespace vz {
namespace {

constexpr const char* FONT = "fonts/Lato-Bold.ttf";
constexpr double FONT_SIZE = 22;
constexpr Color3 GAIN_GREEN{0, 255, 0};
constexpr double ICON_SCALE = 0.6;
constexpr double TOAST_BELOW_TOP = 200;
constexpr Vec2 EXP_STRIP_AT{320, 450};
constexpr double EXP_ROW_Y = 80;
constexpr double ICON_GAP = 6;

/// Opens from a line, stays, folds back into the line and goes.
std::unique_ptr<Action> unfold(double stay, std::function<void()> after) {
    std::vector<std::unique_ptr<Action>> steps;
    steps.push_back(scaleTo(Popup::OPEN_SECONDS, 1));
    steps.push_back(delay(stay));
    steps.push_back(scaleTo(Popup::OPEN_SECONDS, Vec2{1, 0}));
    steps.push_back(removeSelf());
    // Placed after the removal, so the callback comes once the message has left the scene; an
    // empty one adds no step.
    if (after) steps.push_back(call(std::move(after)));
    return sequence(std::move(steps));
}

} // namespace

void Popup::showToast(std::string text) {
    Scene* scene = director_.runningScene();
    if (!scene) return;
    auto toast = std::make_unique<Sprite>(widgets_.picture("common/toast_bg.png"));
    const Size size = toast->contentSize();
    auto& label = toast->add<Label>(widgets_.fonts, FONT, FONT_SIZE, std::move(text));
    label.setAnchor({0.5, 0.5});
    label.setPosition(size.center());
    toast->setAnchor({0.5, 0.5});
    const Size screen = director_.designSize();
    // Heights count from the bottom: on a screen 640 by 960 the toast is centred at (320, 760).
    toast->setPosition({screen.width / 2, screen.height - TOAST_BELOW_TOP});
    // Full width and no height is the line that the first step of unfold opens from.
    toast->setScale(1, 0);
    toast->run(unfold(TOAST_SECONDS, {}));
    // The pointer is given away here, so everything done through `toast` has to come before.
    scene->addChild(std::move(toast), Z_TOAST);
}

void Popup::expToast(int exp, int power, std::function<void()> onDone) {
    Scene* scene = director_.runningScene();
    // This way out does not call onDone, so a caller must not count on it to go on.
    if (!scene) return;
    auto strip = std::make_unique<Sprite>(widgets_.picture("common/jingyanzhidi.png"));
    const double middle = strip->contentSize().width / 2;
    // Each amount follows its icon, a little apart, so that the wider power figure never runs under its icon.
    const auto gain = [&](const char* iconName, double iconOffset, int amount) {
        auto& icon = strip->add<Sprite>(widgets_.picture(iconName));
        icon.setAnchor({0.5, 0.5});
        icon.setScale(ICON_SCALE);
        // In a strip 400 wide with an icon 50 wide, the offsets 0 and 120 centre the icons at 150
        // and 270.
        icon.setPosition({middle - icon.contentSize().width + iconOffset, EXP_ROW_Y});
        auto& label = strip->add<Label>(widgets_.fonts, FONT, FONT_SIZE, fmt::format("+{}", amount));
        label.setColor(GAIN_GREEN);
        // Anchored at its left edge, the text grows away from the icon however many digits the
        // amount has.
        label.setAnchor({0, 0.5});
        label.setPosition({icon.boundingBox().right() + ICON_GAP, EXP_ROW_Y});
    };
    gain("icon/exp.png", 0, exp);
    gain("icon/icon_zhanli.png", 120, power);
    strip->setAnchor({0.5, 0.5});
    strip->setPosition(EXP_STRIP_AT);
    strip->setScale(1, 0);
    strip->run(unfold(EXP_SECONDS, std::move(onDone)));
    scene->addChild(std::move(strip), Z_TOAST);
}

} // namespace vz
