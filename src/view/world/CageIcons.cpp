/*
 * Puts a harvest icon or a hungry sign on a drawn cage and turns touches on them into requests.
 * dress() picks between them by comparing the server's time with the fish's two times, and enters
 * each harvest icon in gains_, which the layer's touch listener searches. The hungry sign has a
 * click listener of its own and is not entered there. gains_ holds plain pointers to icons inside
 * the cage pictures, so an entry has to go, through dress() or forget(), before its picture does.
 */
#include "view/world/CageIcons.h"

#include "app/Click.h"
#include "config/SeaRules.h"
#include "config/WorldUtil.h"
#include "engine/action/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/Stores.h"
#include "protocol/CageMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/fish/Fish.h"
#include "view/goods/SceneStore.h"

#include <algorithm>
#include <vector>

namespace vz {
namespace {

constexpr const char* SYSTEM_FONT = "fonts/Lato-Bold.ttf";
constexpr Vec2 GAIN_AT{117, 112};
constexpr double GAIN_SCALE = 1.3;
constexpr Vec2 HUNGRY_AT{0, 50};
constexpr double HUNGRY_SCALE = 1.3;
constexpr double FEED_COUNT_SIZE = 24;
constexpr Color3 HUNGRY_TINT{0, 255, 0};
constexpr Color3 SPENT{255, 0, 0};
/// The feed that goes into the cage rises this far as it fades.
constexpr double FEED_RISE = 50;
constexpr double FEED_SECONDS = 2;

} // namespace

CageIcons::CageIcons(Client& client, Node& layer) : client_(client) {
    listenForTouches(layer);
}

void CageIcons::listenForTouches(Node& layer) {
    // A touch that comes down on a harvest is the harvest's alone: the map neither scrolls nor taps with it, and the
    // finger gathers every harvest it slides across.
    layer.addTouchListener({.began =
                                [this](const Touch& touch) {
                                    // The first touch takes one harvest, the first found under the
                                    // finger; collectAt() takes the rest as the finger moves.
                                    // Returning false when nothing is hit leaves the touch to the
                                    // listeners below.
                                    const auto hit = std::ranges::find_if(gains_, [&](const auto& gain) {
                                        return gain.second.icon->hits(touch.location);
                                    });
                                    if (hit == gains_.end()) return false;
                                    collectGain(hit->first);
                                    return true;
                                },
                            .moved = [this](const Touch& touch) { collectAt(touch.location); },
                            .swallows = true});
}

// The old entry is erased first, since its icon belongs to the previous drawing. A cage without a
// fish, or with a fish the rules do not list, then stays bare.
void CageIcons::dress(const WorldObject& cage, Node& picture, Fish& fish, std::function<void()> redraw) {
    gains_.erase(world::getId(cage.x, cage.y));
    const FishRow* row = cage.fish ? client_.rules().fishes.find(cage.fish->fid) : nullptr;
    if (row == nullptr) return;
    const std::int64_t now = client_.stores().system().getServerTime();
    const std::int64_t gain = cage.fish->gain_time;
    const std::int64_t hunger = cage.fish->feed_time;
    const bool own = isOwn(cage);
    const bool ally = !own && client_.stores().alliance().isAlly(cage.uid);

    // With gain at 100 and hunger at 160, a time of 120 shows the harvest. With gain at 160 and
    // hunger at 100, the same time shows the sign, and so does 200, because hunger came first.
    // Equal times count as a harvest. An ally sees no harvest and a stranger sees no sign.
    if (now >= gain && gain <= hunger) {
        // The harvest was ready before the fish went hungry: it waits to be taken, by the owner or by a thief.
        if (!ally) addGainIcon(cage, picture, *row);
    } else if (now >= gain || now >= hunger) {
        if (own || ally) addHungryIcon(cage, fish, *row);
    } else {
        // Both times lie ahead here, so the delay is positive: gain 160 and hunger 200 at time 120
        // redraw the cage after 40 seconds.
        picture.after(static_cast<double>(std::min(gain, hunger) - now), std::move(redraw));
    }
}

void CageIcons::addGainIcon(const WorldObject& cage, Node& picture, const FishRow& fish) {
    const std::string kind(sea::outputOf(fish).kind);
    auto& icon = picture.add<Sprite>(client_.engine().textures().picture("icon/" + kind + ".png"));
    icon.setName("cage_gain");
    icon.setAnchor({0.5, 0.5});
    icon.setScale(GAIN_SCALE);
    icon.setPosition(GAIN_AT);
    // The record is copied, so the entry does not depend on the caller's reference when the tap
    // comes later. The kind names the icon's file here and is handed to the collected callback
    // afterwards.
    gains_[world::getId(cage.x, cage.y)] = Gain{&icon, kind, cage};
}

void CageIcons::addHungryIcon(const WorldObject& cage, Fish& fish, const FishRow& row) {
    fish.getSprite().setColor(HUNGRY_TINT);
    auto& sign = fish.add<Sprite>(client_.engine().textures().picture("icon/hungry.png"));
    sign.setName("cage_hungry");
    sign.setAnchor({0.5, 0.5});
    sign.setPosition(HUNGRY_AT);
    sign.setScale(HUNGRY_SCALE);
    // The count stands just right of the sign, low on its side.
    auto& count =
        sign.add<Label>(client_.engine().fonts(), SYSTEM_FONT, FEED_COUNT_SIZE, "x" + std::to_string(row.hProp));
    count.setColor(BLACK);
    count.setOutline(WHITE, 2);
    count.setAnchor({0, 0.5});
    // Measured on the sign's own size: a sign 100 by 80 puts the count at (85, 24).
    count.setPosition({sign.contentSize().width * 0.85, sign.contentSize().height * 0.3});
    // The handler copies the cage but refers to the fish, the sign and the rules row. The sign is
    // a child of the fish, so a tap finds both there; the row has to stay in place for as long as
    // the sign does.
    addClickListener1(
        sign, [this, cage, &fish, &sign, &row] { feed(cage, fish, sign, row); }, client_.engine().audio());
}

// Needs hProp units of feed in the bag. With 2 units and a need of 3, the user is offered the
// store, nothing is sent and the sign stays for another try.
void CageIcons::feed(const WorldObject& cage, Fish& fish, Node& sign, const FishRow& row) {
    if (client_.stores().goods().getGoodsNum(sea::FISH_FEED) < row.hProp) {
        // The alert's button captures the client rather than `this`, so it does not depend on this
        // object still being there when it is pressed.
        Client& client = client_;
        Layer::addSelf(client.director(),
                       AlertNormal::create(client.screens(), "", client.texts()[Text::fishFeedShort], [&client] {
                           client.director().push(std::make_unique<SceneStore>(client, SceneStore::fish));
                       }));
        return;
    }
    fish.getSprite().setColor(WHITE);
    client_.request().send(FeedFish{cage.x, cage.y});
    // `cage` is held by the sign's click handler and may go with it, so the request is sent first.
    // The lines below use only the fish and the rules.
    sign.removeFromParent();

    // The feed goes in; the bag's count follows the server's answer.
    const GoodsRow* feedRow = client_.rules().goods.find(sea::FISH_FEED);
    auto& spent = fish.add<Sprite>(
        client_.engine().textures().picture("goods/" + (feedRow ? feedRow->icon : std::string()) + ".png"));
    spent.setAnchor({0.5, 0.5});
    spent.setPosition(HUNGRY_AT);
    spent.setScale(0.5);
    auto& amount = spent.add<Label>(client_.engine().fonts(), SYSTEM_FONT, 50, "-" + std::to_string(row.hProp));
    amount.setColor(SPENT);
    amount.setAnchor({0, 0.5});
    amount.setPosition({100, 50});
    amount.setScale(2);
    // The rise and the fade run together for two seconds, and only then does the picture remove
    // itself.
    spent.run(sequence(spawn(moveBy(FEED_SECONDS, {0, FEED_RISE}), fadeOut(FEED_SECONDS)), removeSelf()));
}

// Ids are gathered first because collectGain() erases from gains_, which would invalidate the
// iterator of a loop still running over it.
void CageIcons::collectAt(Vec2 point) {
    std::vector<std::int64_t> hit;
    for (const auto& [id, gain] : gains_) {
        if (gain.icon->hits(point)) hit.push_back(id);
    }
    for (const std::int64_t id : hit) collectGain(id);
}

// The entry is copied and erased before anything else, so a finger resting on the icon cannot take
// the same harvest twice. An id that is already gone is ignored.
void CageIcons::collectGain(std::int64_t id) {
    const auto found = gains_.find(id);
    if (found == gains_.end()) return;
    const Gain gain = found->second;
    gains_.erase(found);
    // Worked out while the icon still has a parent, as it is removed further down.
    const Vec2 from = gain.icon->parent()->toWorld(gain.icon->position());
    const int x = gain.cage.x;
    const int y = gain.cage.y;
    client_.engine().audio().playEffect("sound/effect_clickFishPop.mp3");

    const bool own = isOwn(gain.cage);
    // Only a theft costs energy, so the owner's harvest skips this check.
    if (!own && client_.stores().user().getEnergy() < sea::STEAL_ENERGY) {
        // The icon stays, but takes no more touches until the cage is drawn again.
        client_.showToast(client_.texts()[Text::notEnoughEnergy]);
        return;
    }
    if (collected_) collected_(gain.kind, from);
    gain.icon->removeFromParent();
    if (own) {
        client_.request().send(GainFish{x, y});
    } else {
        client_.request().send(StealFish{x, y});
    }
}

// A uid of 0 means no owner. If the user's own uid is not known yet, the empty optional equals no
// number and the cage counts as foreign.
bool CageIcons::isOwn(const WorldObject& cage) const {
    return cage.uid != 0 && client_.stores().user().getUid() == cage.uid;
}

} // namespace vz
