/*
 * Builds the whole celebration in the constructor and lets actions and timers play it. The crest
 * and the two banners start at once; when the banners have reached their size, a delayed call adds
 * the rays and starts a timer that hangs the stars on the title banner one by one. Pictures come
 * from one sprite sheet through a helper that loads it when needed.
 */
#include "view/effect/PopupLevelUp.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/effect/Effects.h"
#include "engine/effect/Skeleton.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "view/base/ModalLayer.h"

#include <array>
#include <string>

namespace vz {
namespace {

constexpr const char* SHEET = "effect/levelup/ScreenEffect";
constexpr Vec2 CREST{320, 630};
constexpr Vec2 TITLE{320, 700};
// Matches the banner's two steps in addBanner, 0.5 and 0.3 seconds; change them together, or the
// rays and stars come before the banners have settled.
constexpr double POP_IN_SECONDS = 0.8;
constexpr double STAR_SECONDS = 0.2;
// Measured in the title banner's own space, as the stars are its children.
constexpr std::array<Vec2, 3> STARS{Vec2{55, 22}, Vec2{95, 30}, Vec2{133, 22}};

} // namespace

std::unique_ptr<PopupLevelUp> PopupLevelUp::create(Engine& engine, int level) {
    return std::make_unique<PopupLevelUp>(engine, level);
}

PopupLevelUp::PopupLevelUp(Engine& engine, int level) : engine_(engine) {
    // The layer takes no colour and removes itself when the blocked time is over, after which taps
    // reach the popup.
    auto& blocker = add<ModalLayer>(std::optional<Color3>{});
    blocker.run(sequence(delay(BLOCKED_SECONDS), removeSelf()));

    // Without the skeleton the crest is left out and the rest still plays.
    if (auto crest = engine.effects().skeleton("effect/levelup/wangchengshengji.json",
                                               "effect/levelup/wangchengshengji.atlas")) {
        crest->play("wangchengshengji", true);
        crest->setScale(1.5);
        crest->setPosition(CREST);
        addChild(std::move(crest));
    }
    Sprite& banner = addBanner("levelup1.png", CREST);
    // A child of the banner, so the number grows along with it.
    auto& number = banner.add<BitmapLabel>(engine.fonts().bitmapFont("fonts/pve_fnt_boss.fnt"), std::to_string(level));
    number.setAnchor({0.5, 0.5});
    number.setPosition({365, 45});
    number.setScale(0.8);
    title_ = &addBanner("chengjiu.png", TITLE);

    after(POP_IN_SECONDS, [this] {
        addRays();
        // Shared with the timer's callback, because the count must outlive this call. Once it
        // reaches 3 the later ticks do nothing.
        auto next = std::make_shared<std::size_t>(0);
        every(STAR_SECONDS, [this, next] {
            if (*next >= STARS.size()) return;
            auto star = frame("star.png");
            star->setPosition(STARS[(*next)++]);
            title_->addChild(std::move(star));
        });
    });
}

Sprite& PopupLevelUp::addBanner(const char* name, Vec2 at) {
    auto banner = frame(name);
    banner->setPosition(at);
    banner->setScale(0);
    // From nothing to one and a half times the size, then back to full size with a slight
    // overshoot.
    banner->run(sequence(scaleTo(0.5, 1.5), scaleTo(0.3, 1, ease::backOut)));
    // Banners lie at 2, above the rays at 1, whichever is added first.
    return addChild(std::move(banner), 2);
}

void PopupLevelUp::addRays() {
    for (const char* name : {"guang.png", "guangliang.png"}) {
        auto ray = frame(name);
        ray->setPosition(CREST);
        ray->setScale(2);
        ray->run(forever(rotateBy(4, 360)));
        addChild(std::move(ray), 1);
    }
}

std::unique_ptr<Sprite> PopupLevelUp::frame(const char* name) {
    SpriteFrameCache& frames = engine_.spriteFrames();
    // The loading scene has the sheet read; a popup made without it reads the sheet itself.
    if (!frames.frame(name)) (void)frames.addSheet(SHEET);
    auto sprite = std::make_unique<Sprite>(frames.frame(name));
    sprite->setAnchor({0.5, 0.5});
    return sprite;
}

} // namespace vz
