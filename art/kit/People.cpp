/*
 * Assembles a small figure from boxes and prisms, standing on z = 0 about the origin and facing
 * +x, with its right side towards +y. person works out the leg and arm offsets from the stride,
 * builds upwards from the shoes to the head and hat, then has rightHand and leftHand add what is
 * carried. Because the figure is centred on the origin, the model's default turn spins it on the
 * spot.
 */
#include "kit/People.h"

#include <cmath>
#include <numbers>

namespace vz::art {

namespace {

const Colour timber = Colour::hex(0x8a5a32);
const Colour steel = Colour::hex(0xc9d2dc);
const Colour skin = Colour::hex(0xf2c8a0);

void rightHand(Model& m, Outfit::Right item, double arm) {
    using R = Outfit::Right;
    // Uses the same 0.4 factor as the right arm in person, so the item moves with the hand.
    // Offsets in the cases below are from this point.
    const Vec3 hand{1 + arm * 0.4, 4.2, 7.4};
    switch (item) {
    case R::none: break;
    case R::sword:
        m.box(hand + Vec3{0, -0.4, 0}, {1, 0.8, 11}, steel),
            m.box(hand + Vec3{-1.2, -1.2, 1}, {3.4, 2.4, 0.8}, Colour::hex(0xb9852f));
        break;
    case R::pike:
        // The shaft runs from 1.4 to 25.4 above the ground, and the tip starts exactly where it
        // ends. The top radius of 0 makes the tip a spike.
        m.box(hand + Vec3{0, -0.4, -6}, {0.8, 0.8, 24}, timber), m.prism(hand + Vec3{0.4, 0, 18}, 1.2, 4, 4, steel, 0);
        break;
    case R::halberd:
        m.box(hand + Vec3{0, -0.4, -6}, {0.8, 0.8, 22}, timber);
        // The blade's top is level with the top of the shaft, at 23.4.
        m.box(hand + Vec3{0.8, -0.4, 11}, {3.5, 0.8, 5}, steel);
        break;
    case R::harpoon:
        m.box(hand + Vec3{-4, -0.4, 4}, {18, 0.8, 0.8}, timber);
        m.prism(hand + Vec3{14, 0, 4.4}, 1.3, 3, 4, steel, 0);
        break;
    case R::musket:
        // The long side of the box lies along x, so the weapon points the way the figure faces;
        // the barrel reaches 2 past the stock.
        m.box(hand + Vec3{-2, -0.5, 2}, {14, 1, 1.2}, timber.darker(0.3)),
            m.box(hand + Vec3{6, -0.4, 2.2}, {8, 0.8, 0.8}, Colour::hex(0x5a5f66));
        break;
    case R::bow:
        m.box(hand + Vec3{0.5, -0.4, -3}, {0.8, 0.8, 14}, timber.darker(0.2)),
            m.box(hand + Vec3{-0.3, -0.2, -3}, {0.3, 0.4, 14}, Colour::hex(0xf4efe2));
        break;
    case R::crossbow:
        m.box(hand + Vec3{-1, -0.5, 1}, {9, 1, 1.2}, timber),
            m.box(hand + Vec3{6, -4, 1}, {1, 8, 1}, timber.darker(0.3));
        break;
    case R::sling:
        m.box(hand + Vec3{0, -0.3, -4}, {0.5, 0.5, 5}, Colour::hex(0xc99a5e)),
            m.prism(hand + Vec3{0, 0, -5}, 1.2, 1.5, 5, Colour::hex(0x8a8f99));
        break;
    case R::hammer:
        m.box(hand + Vec3{0, -0.5, -1}, {1, 1, 9}, timber),
            m.box(hand + Vec3{-1.5, -1.2, 7}, {4, 2.4, 2.4}, Colour::hex(0x8a8f99));
        break;
    case R::spyglass: m.prism(hand + Vec3{0, 0, 3}, 1, 8, 6, Colour::hex(0xb9852f)); break;
    case R::ladle:
        m.box(hand + Vec3{0, -0.4, 0}, {0.8, 0.8, 9}, Colour::hex(0x9aa0a8)),
            m.prism(hand + Vec3{0.4, 0, 8}, 1.8, 1.5, 6, Colour::hex(0x9aa0a8));
        break;
    case R::flag:
        m.box(hand + Vec3{0, -0.4, -4}, {0.8, 0.8, 22}, timber),
            m.box(hand + Vec3{0.8, -0.3, 10}, {8, 0.6, 6}, Colour::hex(0xd2553c));
        break;
    case R::wrench:
        m.box(hand + Vec3{0, -0.5, 0}, {1, 1, 8}, steel), m.box(hand + Vec3{-1, -1, 7}, {3, 2, 2}, steel);
        break;
    case R::scroll: m.prism(hand + Vec3{0, 0, 2}, 1.3, 6, 8, Colour::hex(0xf8eed6)); break;
    case R::torch:
        // The flame is a cone that begins at the top of the 8 high handle.
        m.box(hand + Vec3{0, -0.4, 0}, {0.8, 0.8, 8}, timber),
            m.prism(hand + Vec3{0.4, 0, 8}, 2, 4, 6, Colour::hex(0xffa030), 0);
        break;
    }
}

// Takes no arm offset: these items keep their place at the figure's left, towards -y, while the
// arm swings.
void leftHand(Model& m, Outfit::Left item) {
    using L = Outfit::Left;
    switch (item) {
    case L::none: break;
    case L::shield:
        m.box({-1, -6.2, 5}, {6, 1, 8}, Colour::hex(0xc0392b)),
            m.box({1.2, -6.6, 7.5}, {1.6, 0.4, 3}, Colour::hex(0xf2c14e));
        break;
    case L::buckler: m.prism({1, -5.6, 7}, 3, 1, 8, Colour::hex(0xb9852f)); break;
    case L::crate: m.box({-2, -7, 8}, {7, 5, 6}, Colour::hex(0xb98a52)); break;
    case L::bag: m.prism({0, -5.5, 5}, 2.6, 5, 6, Colour::hex(0xf4efe6), 1.5); break;
    case L::book: m.box({0, -6, 8}, {4, 1.6, 5}, Colour::hex(0x6a3a2a)); break;
    }
}

} // namespace

Model person(const Outfit& o, double stride, double arm) {
    Model m;
    // stride is a fraction of a walking cycle, so whole numbers repeat the pose. At 0 the legs are
    // level; at 0.25 leg is 3.2, which puts the right leg 1.6 forward and the left 1.6 back.
    const double leg = std::sin(stride * 2 * std::numbers::pi) * 3.2;
    // An arm of zero or more fixes the pose; zero holds the arms level. A negative one makes the
    // arms swing against the legs: at stride 0.25 the right arm goes 1.28 back while the right leg
    // is forward.
    const double swing = arm >= 0 ? arm : -leg;
    for (int side : {-1, 1}) {
        const double x = -1.1 + side * leg * 0.5, y = side * 1.5 - 1.1;
        m.box({x - 0.2, y - 0.1, 0}, {2.8, 2.4, 1.3}, Colour::hex(0x3a2a20));
        m.box({x, y, 1.3}, {2.2, 2.2, 5.2}, o.trousers);
    }
    // A rounded body, wider at the shoulders, belted with the trim.
    m.prism({0, 0, 6.2}, 2.9, 7, 8, o.shirt, 3.2, 22.5);
    // Wider than the shirt at every height it covers, so it encloses it. The shared turn of 22.5
    // gives both a flat side towards +x.
    if (o.armour) m.prism({0, 0, 9}, 3.35, 3.6, 8, steel, 3.4, 22.5);
    m.prism({0, 0, 6.4}, 3.0, 1.1, 8, o.trim, 3.05, 22.5);
    // The figure faces +x, so negative x is its back.
    if (o.cape) m.box({-3.6, -3.2, 6}, {0.9, 6.4, 7.6}, o.trim.darker(0.3));
    for (int side : {-1, 1}) {
        const double x = -0.8 + side * swing * 0.4;
        m.box({x, side > 0 ? 3.1 : -4.7, 7.6}, {1.7, 1.6, 5.6}, o.shirt.darker(0.12));
        m.box({x + 0.1, side > 0 ? 3.2 : -4.6, 6.4}, {1.5, 1.4, 1.3}, skin);
    }
    // A big round head, as small figures need to be read at a glance: three rings of a sphere.
    m.prism({0, 0, 13.2}, 2.0, 1.4, 10, skin, 3.2);
    // Each ring starts at the height where the one below ends, which lets the painter order them
    // by z alone.
    m.prism({0, 0, 14.6}, 3.2, 1.8, 10, skin, 3.2);
    m.prism({0, 0, 16.4}, 3.2, 1.4, 10, skin, 2.2);
    // Eyes, so that the figure's way of facing shows.
    for (int side : {-1, 1}) m.box({2.9, side * 1.2 - 0.4, 15.3}, {0.5, 0.8, 1}, Colour::hex(0x2a1c12));
    using H = Outfit::Head;
    switch (o.head) {
    case H::cap:
        m.prism({0, 0, 16.8}, 3.5, 1.2, 10, o.hat, 3.3), m.prism({0, 0, 18}, 3.1, 1.4, 10, o.hat, 2.2);
        m.box({1.5, -2.4, 16.8}, {3.4, 4.8, 0.6}, o.hat.darker(0.15));
        break;
    case H::helmet:
        m.prism({0, 0, 16.4}, 3.6, 2.4, 10, steel, 2.8), m.prism({0, 0, 18.8}, 2.8, 0.8, 10, steel, 1.4);
        m.box({-0.4, -0.4, 19.4}, {0.8, 0.8, 2.4}, o.trim);
        break;
    case H::tricorn:
        // Three sides turned by 60 put corners at 60, 180 and 300 degrees, so one point is at the
        // back and a straight edge lies over the face.
        m.prism({0, 0, 17.4}, 4.6, 1, 3, o.hat, 4, 60), m.prism({0, 0, 18.4}, 3, 1.6, 10, o.hat, 2.2);
        break;
    case H::hood: m.prism({0, 0, 14.6}, 3.7, 5.4, 10, o.hat, 1.2), m.prism({0, 0, 13}, 3.8, 1.6, 10, o.hat, 3.7); break;
    case H::crown: m.prism({0, 0, 17.2}, 3.2, 2.4, 6, Colour::hex(0xf2c14e), 3.6); break;
    case H::bare: m.prism({0, 0, 16.8}, 3.3, 1.4, 10, Colour::hex(0x6a4a2a), 2.4); break;
    }
    // Passes swing rather than arm, which may be negative as a mere signal to follow the stride.
    rightHand(m, o.right, swing);
    leftHand(m, o.left);
    return m;
}

} // namespace vz::art
