/*
 * Plays rewards as popups and as flights of sprites or particles into the counters of the display.
 * A kind name is turned into a course, which holds the target counter, the thing that flies and
 * the sound. The fly method then launches either several sprites one after another or a single
 * particle stream, and the counter pulses on arrival. Everything is added to the scene and removes
 * itself, while the callbacks keep using this object and the counters, so both must outlive a
 * running flight.
 */
#include "view/world/RewardEffects.h"

#include "engine/action/Actions.h"
#include "engine/effect/Effects.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/effect/ExpEffect.h"
#include "view/effect/Gold.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {
namespace {

constexpr int Z_EFFECT = 3;
constexpr double FLIGHT_SECONDS = 1;
constexpr double LAUNCH_SECONDS = 0.1;
constexpr int MOST_POPUPS = 4;
constexpr double POPUP_SPACING = 128;
constexpr double POPUP_Y = 350;
// The scale that most counters return to after a pulse; the level and the power icon pass their
// own.
constexpr double REST = 0.9;

} // namespace

RewardEffects::RewardEffects(Client& client, Node& scene, LayoutRoot& hud)
    : client_(client), scene_(scene), food_(hud.widget<Node>("node_header/panel_liang/btn_liang")),
      stone_(hud.widget<Node>("node_header/panel_shi/btn_shi")),
      metal_(hud.widget<Node>("node_header/panel_kuang/btn_kuang")),
      oil_(hud.widget<Node>("node_header/panel_you/btn_you")),
      gold_(hud.widget<Node>("node_header/panel_zuanshi/btn_zuanshi")),
      level_(hud.widget<Node>("node_header/txt_playerLevel")),
      power_(hud.widget<Node>("node_header/panel_zhanli/img_zhanli")) {}

// Gets the rewards of the claim from the mission store and shows a popup for the first four at
// most.
void RewardEffects::addMissionRewardEffect(QuestClaim claim) {
    const std::vector<QuestReward> rewards = client_.stores().mission().addMissionRewardData(claim.slot, claim.code);
    const auto shown = static_cast<int>(std::min<std::size_t>(rewards.size(), MOST_POPUPS));
    // Centres the row: two popups on a width of 1000 leave (1000 - 256) / 2 = 372, so they stand
    // at x 372 and 500.
    const double left = (client_.director().designSize().width - shown * POPUP_SPACING) / 2;
    for (int i = 0; i < shown; ++i) {
        const QuestReward& reward = rewards[static_cast<std::size_t>(i)];
        showReward(reward.name, reward.num, reward.gid, {left + i * POPUP_SPACING, POPUP_Y});
    }
}

// An empty kind means an item from the goods table, looked up by `gid`; otherwise the kind names a
// counter and `gid` is not used.
void RewardEffects::showReward(std::string_view kind, std::int64_t num, int gid, Vec2 at) {
    std::unique_ptr<LayoutRoot> popup = client_.layouts().loadNode("layout/Node_TaskAwardPopUp");
    auto& picture = popup->widget<ImageView>("img_item");
    auto& amount = popup->widget<TextBox>("txt_num");
    popup->setPosition(at);
    if (kind.empty()) {
        // Items go to the bag with the credit; their popup only shows them.
        if (const GoodsRow* goods = client_.rules().goods.find(gid)) picture.setPicture(goodsPicture(*goods));
        amount.setText(fmt::format("x{}", num));
        // Starts hidden at scale 0, so nothing flashes up during the short delay before it grows.
        popup->setScale(0);
        popup->setVisible(false);
        popup->run(sequence(delay(LAUNCH_SECONDS), show(), scaleTo(0.15, 0.8), delay(0.5), fadeOut(0.2), removeSelf()));
        scene_.addChild(std::move(popup), Z_EFFECT);
        return;
    }
    const Course course = courseOf(kind);
    // An unknown kind ends here, and the popup, not yet in the scene, is destroyed with its
    // pointer.
    if (course.target == nullptr) return;
    const std::string_view big = kind == "exp"     ? "icon/exp.png"
                                 : kind == "food"  ? "icon/icon_liangBig.png"
                                 : kind == "stone" ? "icon/icon_shiBig.png"
                                 : kind == "metal" ? "icon/icon_kuangBig.png"
                                 : kind == "oil"   ? "icon/icon_youBig.png"
                                                   : "";
    // Gold has no entry above, so its popup keeps the picture that the layout came with.
    if (!big.empty()) picture.setPicture(std::string(big));
    amount.setText(fmt::format("+{}", num));
    const bool sprites = course.sprite != nullptr;
    // The flight starts once the popup has faded, 0.85 seconds in (0.15 + 0.5 + 0.2). The course
    // is captured by value because this method has long returned by then.
    popup->run(sequence(scaleTo(0.15, 0.8), delay(0.5), fadeOut(0.2), call([this, course, at, sprites] {
                            // Eight sprites each bring their own sound; a single stream plays four
                            // instead and lingers for 0.3 seconds.
                            if (sprites) return fly(course, at, REST, 8, LAUNCH_SECONDS, 1, 0);
                            fly(course, at, REST, 1, LAUNCH_SECONDS, 4, 0.3);
                        }),
                        removeSelf()));
    scene_.addChild(std::move(popup), Z_EFFECT);
}

void RewardEffects::addExpAndPowerEffect() {
    const Size window = client_.director().designSize();
    Course stars = courseOf("exp");
    fly(stars, {window.width / 2, 450}, 1, 5, LAUNCH_SECONDS, 1, 0);
    // Power has no kind name in courseOf, so its course is written out here.
    particleFlight({&power_, {}, "effect/build/power.plist", "sound/effect_collectZhanli.mp3"},
                   {window.width / 2 + 50, 450}, 0.61, 0, 3, 0.5, 90, 1.5);
}

// Accepts only the four resources; gold, experience and unknown kinds are ignored without any
// effect.
void RewardEffects::collectResource(std::string_view kind, Vec2 from) {
    const Course course = courseOf(kind);
    if (course.target == nullptr || kind == "gold" || kind == "exp") return;
    if (course.sprite) return fly(course, from, REST, 8, LAUNCH_SECONDS, 1, 0);
    fly(course, from, REST, 1, 0, 2, 0.3);
}

// A course has either a sprite maker or a particle file, and fly chooses by the former. An unknown
// kind gives an empty course, whose null target the callers that take a kind from outside must
// test.
RewardEffects::Course RewardEffects::courseOf(std::string_view kind) {
    Engine& engine = client_.engine();
    const std::string pickup = fmt::format("sound/effect_get_{}.mp3", kind);
    if (kind == "food") return {&food_, {}, "effect/resource/food.plist", pickup};
    if (kind == "stone") {
        return {&stone_,
                [&engine] {
                    auto coin = Gold::create(engine);
                    coin->setScale(0.4);
                    return coin;
                },
                {},
                pickup};
    }
    // Metal uses wood.plist and oil uses stone.plist, so the particle files cannot be matched to
    // kinds by name.
    if (kind == "metal") return {&metal_, {}, "effect/resource/wood.plist", pickup};
    if (kind == "oil") return {&oil_, {}, "effect/resource/stone.plist", pickup};
    if (kind == "gold") return {&gold_, {}, "effect/build/crystal.plist", pickup};
    if (kind == "exp") {
        return {&level_, [&engine] { return ExpEffect::create(engine); }, {}, "sound/effect_collectMasterExp.mp3"};
    }
    return {};
}

// A stream ignores `count`, while sprites ignore `sounds` and `linger`.
void RewardEffects::fly(const Course& course, Vec2 from, double rest, int count, double wait, int sounds,
                        double linger) {
    if (!course.sprite) return particleFlight(course, from, rest, wait, sounds, linger);
    for (int i = 0; i < count; ++i) {
        // Launches are 0.1 seconds apart: eight sprites with a wait of 0.1 leave at 0.1 to 0.8 and
        // land a second later. The course is copied, as the caller's may be gone by then.
        scene_.after(wait + i * LAUNCH_SECONDS, [this, course, from, rest] {
            spriteFlight(course.sprite(), from, *course.target, rest, course.sound);
        });
    }
}

void RewardEffects::spriteFlight(std::unique_ptr<Sprite> sprite, Vec2 from, Node& target, double rest,
                                 const std::string& sound) {
    const Vec2 to = pointOf(target);
    // The curve bends through the midpoint shifted sideways by up to 100 either way, so sprites
    // from one spot fan out.
    const Vec2 middle = (from + to) * 0.5;
    const double swing = client_.engine().random().between(-100, 100);
    sprite->setPosition(from);
    sprite->run(sequence(bezierTo(FLIGHT_SECONDS, from, {middle.x + swing, middle.y}, to),
                         call([this, &target, rest, sound] {
                             // Sprites land 0.1 seconds apart but a pulse takes 0.4, so each
                             // landing cuts off the previous pulse and restarts from the resting
                             // size.
                             target.stopAllActions();
                             target.setScale(rest);
                             target.run(sequence(scaleTo(0.2, rest * 1.5), scaleTo(0.2, rest)));
                             client_.engine().audio().playEffect(sound);
                         }),
                         removeSelf()));
    scene_.addChild(std::move(sprite), Z_EFFECT);
}

void RewardEffects::particleFlight(const Course& course, Vec2 from, double rest, double wait, int sounds, double linger,
                                   double rotation, double scale) {
    auto stream = client_.engine().effects().particles(course.particles);
    // Without the particle effect there is no pulse and no sound either, since both hang on the
    // arrival.
    if (!stream) return;
    Node& target = *course.target;
    stream->setPosition(from);
    stream->setRotation(rotation);
    stream->setScale(scale);
    const std::string sound = course.sound;
    stream->run(sequence(
        delay(wait), moveTo(FLIGHT_SECONDS, pointOf(target)), call([this, &target, rest, sounds, sound] {
            target.stopAllActions();
            target.setScale(rest);
            target.run(repeat(4, sequence(scaleTo(0.1, rest * 1.5), scaleTo(0.1, rest))));
            for (int i = 1; i <= sounds; ++i) {
                // Scheduled on the scene, not on the stream: with a linger of 0.3 the stream is
                // gone before the fourth sound at 0.4.
                scene_.after(i * LAUNCH_SECONDS, [this, sound] { client_.engine().audio().playEffect(sound); });
            }
        }),
        delay(linger), removeSelf()));
    scene_.addChild(std::move(stream), Z_EFFECT);
}

// A node's position is relative to its parent, so the parent does the conversion to world
// coordinates; without a parent the position is taken as it is.
Vec2 RewardEffects::pointOf(const Node& target) {
    return target.parent() ? target.parent()->toWorld(target.position()) : target.position();
}

} // namespace vz
