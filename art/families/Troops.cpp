#include "families/Families.h"
#include "kit/Architecture.h"
#include "kit/IsoPainter.h"
#include "kit/Panels.h"
#include "kit/People.h"
#include "kit/Vessel.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

// The fifty troops, ten to a barracks, each with its full picture and a head for lists: foot soldiers, siege engines,
// archers and gunners, ships, and the crew who keep them. A higher tier wears better cloth and carries better arms.

namespace vz::art {

namespace {

using namespace palette;
using H = Outfit::Head;
using R = Outfit::Right;
using L = Outfit::Left;

enum class Kind { person, machine, ship };

struct Troop {
    Kind kind;
    Model model;
    double length = 0; // a ship's, so that small boats are drawn as large as great ones
};

Colour steel() {
    return Colour::hex(0xc9d2dc);
}

Colour tierTrim(int tier) {
    return tier < 4 ? Colour::hex(0xc99a5e) : tier < 8 ? Colour::hex(0xd9dee4) : coin;
}

Troop infantry(int tier) {
    constexpr std::array<Outfit::Right, 10> arms{R::sword,   R::pike,   R::musket, R::sword,  R::torch,
                                                 R::halberd, R::musket, R::sword,  R::musket, R::halberd};
    constexpr std::array<Outfit::Left, 10> off{L::none, L::none, L::none,   L::shield, L::bag,
                                               L::none, L::none, L::shield, L::none,   L::shield};
    constexpr std::array<Outfit::Head, 10> heads{H::bare,   H::cap,     H::tricorn, H::helmet,  H::cap,
                                                 H::helmet, H::tricorn, H::helmet,  H::tricorn, H::crown};
    Outfit o{Colour::hex(0xc0392b).mix(Colour::hex(0x7a1a1a), tier / 12.0),
             Colour::hex(0x3a3a4a),
             Colour::hex(0x2a2a3a),
             heads[tier],
             arms[tier],
             off[tier],
             tierTrim(tier)};
    o.armour = tier == 7 || tier == 9;
    o.cape = tier == 9;
    return {Kind::person, person(o, 0.1)};
}

Troop archer(int tier) {
    constexpr std::array<Outfit::Right, 10> arms{R::sling,    R::bow,    R::crossbow, R::bow,      R::torch,
                                                 R::crossbow, R::musket, R::bow,      R::crossbow, R::musket};
    constexpr std::array<Outfit::Head, 10> heads{H::bare,   H::hood,    H::cap,  H::hood,   H::hood,
                                                 H::helmet, H::tricorn, H::hood, H::helmet, H::tricorn};
    Outfit o{Colour::hex(0x4f8f45).mix(Colour::hex(0x1f4f2a), tier / 12.0),
             Colour::hex(0x5a4a3a),
             Colour::hex(0x3f6f35),
             heads[tier],
             arms[tier],
             tier > 4 ? L::buckler : L::none,
             tierTrim(tier)};
    o.cape = tier >= 8;
    return {Kind::person, person(o, 0.1)};
}

Troop crew(int tier) {
    constexpr std::array<Outfit::Right, 10> tools{R::none,     R::scroll, R::ladle,  R::hammer, R::none,
                                                  R::spyglass, R::flag,   R::wrench, R::scroll, R::spyglass};
    constexpr std::array<Outfit::Left, 10> off{L::crate, L::book, L::none, L::none, L::bag,
                                               L::none,  L::none, L::none, L::book, L::none};
    constexpr std::array<Outfit::Head, 10> heads{H::cap,     H::tricorn, H::cap,    H::bare,    H::cap,
                                                 H::tricorn, H::cap,     H::helmet, H::tricorn, H::tricorn};
    const Colour shirts[] = {Colour::hex(0xc99a5e), Colour::hex(0x3f6fa8), palette::white,        Colour::hex(0x9a6238),
                             palette::white,        Colour::hex(0x27466a), Colour::hex(0xf0a22a), Colour::hex(0x5a5f66),
                             Colour::hex(0x27466a), Colour::hex(0x14293d)};
    Outfit o{shirts[tier], Colour::hex(0x4a3a2a), Colour::hex(0x27466a), heads[tier], tools[tier],
             off[tier],    tierTrim(tier)};
    o.cape = tier >= 8;
    return {Kind::person, person(o, 0.1)};
}

Troop engine(int tier) {
    Model m;
    const Colour timber = wood, iron = Colour::hex(0x4a525c);
    const auto wheels = [&](double x, double y, double r) {
        for (double side : {-1.0, 1.0}) {
            Model w;
            w.prism({0, 0, 0}, r, 2, 10, timber.darker(0.3));
            w.forEachPoint([&](Vec3& p) { p = {x + p.x, y + side * 6 + p.z - 1, r + p.y}; });
            m.append(w);
        }
    };
    switch (tier) {
    case 0:
        m.append(
            person({Colour::hex(0x3f6fa8), Colour::hex(0x3a3a4a), Colour::hex(0x27466a), H::cap, R::harpoon}, 0.1));
        return {Kind::person, m};
    case 1: // ballista
        m.box({-10, -5, 3}, {20, 10, 3}, timber);
        m.box({6, -12, 6}, {2, 24, 2}, timber.darker(0.2));
        m.box({-10, -0.5, 7}, {24, 1, 1}, steel());
        wheels(-6, 0, 3), wheels(6, 0, 3);
        break;
    case 2: // mortar crew, siege mortar: a squat tube on a bed, pitched at the sky, with its shot beside it
    case 7: {
        const bool siege = tier == 7;
        const double radius = siege ? 5.5 : 4.2;
        const double length = siege ? 13 : 10;
        m.box({-9, -8, 0}, {18, 16, 3}, timber);
        m.box({-6, -5, 3}, {12, 10, 3}, timber.darker(0.25));
        Model tube;
        tube.prism({0, 0, 0}, radius, length, 12, iron, radius * 1.12);
        // The bore: a dark mouth at the tube's end.
        tube.prism({0, 0, length}, radius * 0.7, 0.3, 12, Colour::hex(0x15181c));
        constexpr double PITCH = 0.9; // radians from the vertical, towards the front
        tube.forEachPoint([](Vec3& p) {
            p = {p.x * std::cos(PITCH) + p.z * std::sin(PITCH), p.y, 7 - p.x * std::sin(PITCH) + p.z * std::cos(PITCH)};
        });
        m.append(tube);
        for (int i = 0; i < 3; ++i) m.prism({-7 + i * 2.6, 7, 3}, 1.3, 2.4, 8, iron.darker(0.3), 0.9);
        break;
    }
    case 3: // fire raft
        for (int i = 0; i < 5; ++i) m.box({-12, -10 + i * 4.0, 0}, {24, 3.6, 3}, timber.lighter(0.05 * (i % 2)));
        for (int i = 0; i < 3; ++i) m.prism({-6 + i * 6.0, 0, 3}, 3.5, 10, 6, Colour::hex(0xffa030), 0);
        break;
    case 4: { // catapult barge
        m.append(vessel({36, 16, 4, timber, timber.lighter(0.3), 0, 0, 0, {}, {}, false, false}, 0));
        m.box({-4, -4, 4}, {8, 8, 5}, timber);
        m.box({-2, -0.6, 9}, {20, 1.2, 1.2}, timber.darker(0.2));
        break;
    }
    case 5:
    case 8: // bombard, thunder cannon
        m.box({-8, -6, 3}, {16, 12, 3}, timber);
        {
            // The barrel lies along x on its carriage.
            Model barrel;
            barrel.prism({0, 0, 0}, tier == 8 ? 3.5 : 4.5, tier == 8 ? 26 : 18, 10, iron, tier == 8 ? 3 : 4);
            barrel.forEachPoint([](Vec3& p) { p = {p.z - 6, p.y, 9 + p.x}; });
            m.append(barrel);
        }
        wheels(-4, 0, 4), wheels(5, 0, 4);
        break;
    case 6: // rocket battery
        m.box({-10, -8, 0}, {20, 16, 5}, timber);
        for (int i = 0; i < 6; ++i) m.prism({-6 + (i % 3) * 6.0, -3 + (i / 3) * 6.0, 5}, 1.6, 12, 6, titleRed, 0.6);
        break;
    default: // dreadnought battery: armoured casemate with three guns
        m.box({-14, -12, 0}, {28, 24, 12}, iron.lighter(0.2));
        build::crenellate(m, {-14, -12, 12}, {28, 24, 0}, iron.lighter(0.2), 3);
        for (int i = 0; i < 3; ++i) m.box({14, -8 + i * 8.0, 5}, {10, 2.4, 2.4}, iron);
        break;
    }
    return {Kind::machine, m};
}

Troop warship(int tier) {
    const double length = 30 + tier * 5;
    const Rig rig{length,
                  10 + tier * 1.3,
                  4 + tier * 0.5,
                  tier >= 8 ? Colour::hex(0x3a3f48) : Colour::hex(0x7a4a2a),
                  Colour::hex(0xc89a64),
                  tier < 2   ? 0
                  : tier < 5 ? 1
                  : tier < 8 ? 2
                             : 3,
                  12 + tier * 1.5,
                  9 + tier * 1.2,
                  palette::white,
                  tier >= 8 ? slate : titleRed,
                  false,
                  tier >= 4};
    return {Kind::ship, vessel(rig, 25), length};
}

Troop troop(int id) {
    const int group = (id - 8001) / 10, tier = (id - 8001) % 10;
    switch (group) {
    case 0: return infantry(tier);
    case 1: return engine(tier);
    case 2: return archer(tier);
    case 3: return warship(tier);
    default: return crew(tier);
    }
}

Canvas portrait(const Troop& t, int size, bool head) {
    Model m = t.model;
    m.turn(IsoPainter::turnFor(30));
    Canvas c(size, size);
    const double scale = t.kind == Kind::person    ? (head ? 7.5 : 5.2)
                         : t.kind == Kind::machine ? (head ? 3 : 3.6)
                                                   : (head ? 70 : 110) / t.length;
    const double foot = t.kind == Kind::person && head ? size * 1.45 : size * 0.8;
    IsoPainter painter(c, size / 2.0, foot, scale);
    painter.setShadow(0.25, 1);
    painter.draw(m);
    return c;
}

Canvas head(const Troop& t, int tier) {
    constexpr int size = 100;
    Canvas c(size, size);
    const Colour ground = tier < 4 ? Colour::hex(0x4a7a9a) : tier < 8 ? Colour::hex(0x6a5aa8) : Colour::hex(0xc08a2a);
    panels::button(c, 3, 3, size - 6, size - 6, ground, 14);
    Canvas figure = portrait(t, size, true);
    Canvas clipped(size, size);
    Brush(clipped).roundRect(6, 6, size - 12, size - 16, 10).fill(palette::white).end();
    cairo_set_source_surface(c.cr(), figure.surface(), 0, 0);
    cairo_mask_surface(c.cr(), clipped.surface(), 0, 0);
    return c;
}

} // namespace

void bakeTroops(Studio& studio) {
    for (int id = 8001; id <= 8050; ++id) {
        const Troop t = troop(id);
        studio.picture(fmt::format("army/{}.png", id), portrait(t, 170, false));
        studio.picture(fmt::format("army/head_{}.png", id), head(t, (id - 8001) % 10));
    }
}

} // namespace vz::art
