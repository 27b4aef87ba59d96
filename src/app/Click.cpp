/*
 * Gives a node press feedback and a click through two closures, one that switches its look and one
 * that runs the handler and then plays the sound. A Button takes them into its own press handling,
 * while other nodes get a Press attached. The two numbered variants only fill in ClickRules and
 * pass on to the general function.
 */
#include "app/Click.h"

#include "engine/platform/Audio.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Press.h"

#include <memory>

namespace vz {
namespace {

constexpr double ROW_MOVE_LIMIT = 10;

} // namespace

void addClickListener(Node& node, std::function<void()> handler, Audio& audio, ClickRules rules) {
    const double restScale = node.scaleX();
    const Color3 restColor = node.color();
    // A rule left empty leaves that property alone on press and on release alike.
    auto look = [&node, rules, restScale, restColor](bool pressed) {
        if (rules.pressScale) node.setScale(pressed ? *rules.pressScale : restScale);
        if (rules.pressColor) node.setColor(pressed ? *rules.pressColor : restColor);
    };
    // Keeps audio by reference, so it has to outlive the listener.
    auto clicked = [handler = std::move(handler), &audio] {
        handler();
        audio.playEffect(CLICK_SOUND);
    };
    const PressRules press{.moveLimit = rules.moveLimit, .clip = rules.clip, .swallows = rules.swallows};
    if (auto* button = dynamic_cast<Button*>(&node)) {
        button->pressRules() = press;
        button->onPressChanged(std::move(look));
        button->onClick(std::move(clicked));
        return;
    }
    Press::attach(node, press, {.pressChanged = std::move(look), .clicked = std::move(clicked)});
}

void addClickListener1(Node& node, std::function<void()> handler, Audio& audio) {
    // The factor applies to the scale at this moment: a node at 0.8 is held at 0.88.
    addClickListener(node, std::move(handler), audio, {.pressScale = node.scaleX() * 1.1, .pressColor = PRESS_COLOR});
}

void addClickListener2(Node& node, std::function<void()> handler, Audio& audio, std::optional<Rect> clip) {
    addClickListener(node, std::move(handler), audio,
                     {.pressColor = PRESS_COLOR, .moveLimit = ROW_MOVE_LIMIT, .clip = clip, .swallows = false});
}

} // namespace vz
