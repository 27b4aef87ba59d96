#pragma once

#include "core/Geometry.h"
#include "engine/base/Color.h"

#include <functional>
#include <optional>
#include <string_view>

namespace vz {

class Audio;
class Node;

/// Every click of the game sounds alike, after its handler has run.
inline constexpr std::string_view CLICK_SOUND = "sound/effect_click.mp3";
/// The tint of anything held down.
inline constexpr Color3 PRESS_COLOR{200, 200, 200};

/// How a node that is made clickable shows a press, and what ends one.
struct ClickRules {
    /// The scale while held; the node's scale when the listener was added is put back after.
    std::optional<double> pressScale;
    /// The tint while held; the node's colour when the listener was added is put back after.
    std::optional<Color3> pressColor;
    /// A finger that strays further than this from where it came down spoils the click. Without a limit, leaving
    /// the node spoils it and coming back arms it again.
    std::optional<double> moveLimit;
    /// The visible part of a list, in scene points: a touch that comes down outside it is not for the node.
    std::optional<Rect> clip;
    /// A row lets its list hear the touch as well, so that a drag scrolls the list.
    bool swallows = true;
};

/// Makes the node a button: a touch that comes down on it and lifts while the press holds runs the handler, then
/// plays the click. The listener belongs to the node. A `Button` keeps its own pictures and swallows its touches.
void addClickListener(Node& node, std::function<void()> handler, Audio& audio, ClickRules rules);

/// The standard button: grows by a tenth and greys while held.
void addClickListener1(Node& node, std::function<void()> handler, Audio& audio);

/// A row of a scrolling list: greys while held, a move of more than 10 points spoils the click, and the list
/// underneath hears the touch too.
void addClickListener2(Node& node, std::function<void()> handler, Audio& audio, std::optional<Rect> clip = {});

} // namespace vz
