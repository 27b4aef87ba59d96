#pragma once

#include "kit/Model.h"

namespace vz::art {

/// What a figure wears and carries.
struct Outfit {
    enum class Head { cap, helmet, tricorn, hood, crown, bare };
    enum class Right {
        none,
        sword,
        pike,
        musket,
        bow,
        crossbow,
        sling,
        halberd,
        harpoon,
        hammer,
        spyglass,
        ladle,
        flag,
        wrench,
        scroll,
        torch
    };
    enum class Left { none, shield, crate, bag, book, buckler };

    Colour shirt;
    Colour trousers;
    Colour hat;
    Head head = Head::cap;
    Right right = Right::none;
    Left left = Left::none;
    Colour trim = Colour::hex(0xf2c14e);
    bool cape = false;
    bool armour = false;
};

/// A small person as a solid model facing +x, standing on the origin and about 20 points tall, at a phase of a
/// stride (0 stands still); `arm` swings the right arm instead of letting it follow the stride.
[[nodiscard]] Model person(const Outfit& outfit, double stride = 0, double arm = -1);

} // namespace vz::art
