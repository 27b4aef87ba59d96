#pragma once

#include "config/RingMenus.h"
#include "core/Geometry.h"

#include <functional>
#include <span>

namespace vz {

class Audio;
class Node;
struct WidgetServices;

/// The icons of a ring menu, on the upper half of a circle round the menu's centre, each with its label on a plate
/// at its foot. A tap on an icon runs what `actionOf` gives for its entry; an entry with no action is drawn grey
/// and answers no tap, so that it promises nothing.
class RingIcons {
public:
    static constexpr double RADIUS = 140;
    static constexpr double OPEN_SECONDS = 0.2;

    using Action = std::function<void()>;

    /// Where the k-th of n icons stands from the centre, k counted from 1: left to right over the top, a single
    /// icon straight above.
    [[nodiscard]] static Vec2 position(int k, int n);

    /// Adds the icons to `menu`, named after their entries.
    static void add(Node& menu, std::span<const RingEntry> entries,
                    const std::function<Action(const RingEntry&)>& actionOf, const WidgetServices& widgets,
                    Audio& audio);

    /// Grows the menu from nothing to `scale`, with a short overshoot.
    static void open(Node& menu, double scale = 1);
    /// Shrinks the menu to nothing, then removes it.
    static void close(Node& menu);
};

} // namespace vz
