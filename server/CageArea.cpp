/*
 * Runs the fish cages on the sea: placing and taking them up, stocking, feeding, harvesting and
 * stealing. The handlers find a cage through Cages, which works on the sea objects in place, so a
 * change to a cage's fish needs no writing back. Two times in the fish drive everything:
 * `gain_time`, when its output is ready, and `feed_time`, when it goes hungry. Harvesting moves
 * the first on, feeding moves both, and comparing the two tells whether an output was finished
 * before the food ran out.
 */
#include "config/SeaRules.h"
#include "protocol/CageMessages.h"
#include "protocol/WorldMessages.h"
#include "server/Areas.h"
#include "server/Purse.h"

#include <algorithm>

namespace vz {

namespace {

/// Cages, their fish and their harvest. A fish yields once each output period while it is fed; a hungry fish
/// stops growing until it is fed again.
class Cages {
public:
    Cages(GameState& state, Lord& lord) : state_(state), lord_(lord) {}

    /// The lord's own cage anchored on the tile.
    WorldObject& own(int x, int y) {
        // Ownership is tested on top of the anchor, and a foreign cage gives the same refusal as
        // an empty tile.
        WorldObject& cage = anchoredCage(x, y);
        if (cage.uid != lord_.user.uid) throw Refusal(Code::noTarget);
        return cage;
    }

    // The request must name the very tile that the cage is anchored on; another tile that leads to
    // the same object is refused. The owner is not looked at, so stealing and feeding, which reach
    // other lords' cages, make their own test.
    WorldObject& anchoredCage(int x, int y) {
        WorldObject* cage = state_.sea.at(x, y);
        if (!cage || cage->oid != world::OBJECT_CAGE || cage->x != x || cage->y != y) throw Refusal(Code::noTarget);
        return *cage;
    }

    // Refuses an empty cage as well as a fish without a row, so a caller may dereference
    // `cage.fish` once this has returned.
    const FishRow& fishOf(const WorldObject& cage) const {
        const FishRow* fish = cage.fish ? state_.rules.fishes.find(cage.fish->fid) : nullptr;
        if (!fish) throw Refusal(Code::noTarget);
        return *fish;
    }

    void stock(WorldObject& cage, int fid) {
        const FishRow* fish = state_.rules.fishes.find(fid);
        if (!fish) throw Refusal(Code::badRequest);
        const std::int64_t now = state_.now();
        // Both clocks start now. If growth takes 3600 and food lasts 7200, a fish stocked at 1000
        // is ready at 4600 and hungry at 8200. A fish already in the cage would be overwritten, so
        // callers check for one first.
        cage.fish = CageFish{.fid = fid,
                             .gain_time = now + state_.duration(fish->pTime),
                             .feed_time = now + state_.duration(fish->hTime)};
    }

    /// Whether the object is the lord's or an ally's.
    [[nodiscard]] bool linked(const WorldObject& object) const { return linkedTo(lord_.user.uid, object); }

    [[nodiscard]] bool linkedTo(std::int64_t uid, const WorldObject& object) const {
        // An id of 0 means no owner, and two things without an owner are not linked.
        if (object.uid == 0 || uid == 0) return false;
        if (object.uid == uid) return true;
        const Lord* one = state_.findLord(uid);
        const Lord* other = state_.findLord(object.uid);
        // Alliance 0 means none; without that test all lords outside an alliance would count as
        // allies.
        return one && other && one->user.aid != 0 && other->user.aid == one->user.aid;
    }

    /// Every tile linked to the cage for its owner, and whether one of them is a castle.
    [[nodiscard]] GetJointCount::Answer joints(const WorldObject& cage) const {
        // The callback gives true for a castle, false for a cage and nothing for a tile that does
        // not join. Links are judged for the cage's owner, not for the lord who sent the command,
        // so a thief's haul is reckoned from the owner's network. The map check comes before the
        // sea is asked for the tile.
        const auto group = sea::cageGroup(cage.x, cage.y, [this, &cage](int x, int y) -> std::optional<bool> {
            const WorldObject* object = world::isInMap(x, y) ? state_.sea.at(x, y) : nullptr;
            if (!object || !linkedTo(cage.uid, *object)) return std::nullopt;
            if (object->oid == world::OBJECT_CASTLE) return true;
            if (object->oid == world::OBJECT_CAGE) return false;
            return std::nullopt;
        });
        GetJointCount::Answer answer;
        // Counting leaves out the first entry, so a group of one gives no joints. Entries of cage,
        // cage, castle and cage give a count of 2 and a castle.
        for (std::size_t at = 1; at < group.size(); ++at) {
            if (group[at].isCastle)
                answer.has_castle = true;
            else
                ++answer.count;
        }
        return answer;
    }

    // A cage level without a row adds no bonus, while a missing fish is refused by fishOf.
    [[nodiscard]] std::int64_t yieldOf(const WorldObject& cage) const {
        const CageRow* row = state_.rules.cages.find(cage.lv);
        const GetJointCount::Answer link = joints(cage);
        return sea::cageYield(fishOf(cage), link.count, row ? row->addbuf : 0, world::getZone(cage.x, cage.y),
                              link.has_castle);
    }

    /// Takes the output of a fish that is ready and fed, and starts the next one.
    CageHarvest harvest(WorldObject& cage, std::int64_t share) {
        const FishRow& fish = fishOf(cage);
        const std::int64_t now = state_.now();
        // The output must be due and must have ripened no later than the food ran out. With
        // `gain_time` 5000 and `feed_time` 4000 the fish stopped at 4000, so even at 6000 it
        // yields nothing until it is fed.
        if (now < cage.fish->gain_time || cage.fish->gain_time > cage.fish->feed_time) throw Refusal(Code::noTarget);
        // Whole-number division rounds down: a yield of 51 at a share of 50 gives 25.
        const std::int64_t amount = yieldOf(cage) * share / 100;
        // The next output grows from now, or, when the fish is hungry already, from when it went hungry: it stands
        // still until the fish is fed.
        cage.fish->gain_time = std::min(now, cage.fish->feed_time) + state_.duration(fish.pTime);
        CageHarvest harvest;
        UserRecord& user = lord_.user;
        const std::string_view kind = sea::outputOf(fish).kind;
        // The comma puts both additions under the one condition. The goods go to the lord who
        // harvests, who may be a thief.
        if (kind == "food") user.food += amount, harvest.gained.food = amount;
        if (kind == "stone") user.stone += amount, harvest.gained.stone = amount;
        if (kind == "metal") user.metal += amount, harvest.gained.metal = amount;
        if (kind == "oil") user.oil += amount, harvest.gained.oil = amount;
        // Set last, so that the answer shows the new `gain_time`.
        harvest.cage = cage;
        return harvest;
    }

    /// A thief takes this share of an output, in per cent.
    static constexpr std::int64_t STOLEN_SHARE = 50;

private:
    GameState& state_;
    Lord& lord_;
};

// Looks the id up with find, since indexing the map would add an empty entry.
std::int64_t countOf(const Counts& counts, int id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

// Refuses before it changes anything, and drops an entry that reaches zero: 5 less 3 leaves 2, 3
// less 3 removes the id.
void take(Counts& counts, int id, std::int64_t num) {
    if (countOf(counts, id) < num) throw Refusal(Code::notEnoughItems);
    if ((counts[id] -= num) <= 0) counts.erase(id);
}

/// Half its store price, for a fish that the store sells.
std::int64_t releasePrice(const Rules& rules, int fid) {
    // Halving rounds down, so a price of 25 returns 12. A fish that the store does not list
    // returns nothing.
    const ShopRow* shop = rules.shop.find(fid);
    return shop ? shop->curPrice / 2 : 0;
}

} // namespace

void addCageArea(Router& router, GameState& state) {
    router.on<PutCage>([&state](Lord& lord, const PutCage& put) {
        if (countOf(lord.storedCages, put.lv) < 1) throw Refusal(Code::notEnoughItems);
        const CageRow* row = state.rules.cages.find(put.lv);
        const WorldObject cage{.oid = world::OBJECT_CAGE,
                               .x = put.x,
                               .y = put.y,
                               .uid = lord.user.uid,
                               .lv = put.lv,
                               .value = row ? row->life : 100};
        // The cage leaves the store only after the sea has accepted it, so a refused tile costs
        // none.
        if (!state.sea.place(cage)) throw Refusal(Code::badRequest);
        take(lord.storedCages, put.lv, 1);
        return PutCage::Answer{put.lv, countOf(lord.storedCages, put.lv), cage};
    });
    router.on<RecycleCage>([&state](Lord& lord, const RecycleCage& recycle) {
        // Copied by value, because its fields are still read after the sea has dropped the object.
        const WorldObject cage = Cages(state, lord).own(recycle.x, recycle.y);
        if (cage.mid != 0) throw Refusal(Code::badRequest);
        state.sea.remove(cage.x, cage.y);
        ++lord.storedCages[cage.lv];
        RecycleCage::Answer answer{.cageLv = cage.lv, .x = cage.x, .y = cage.y};
        if (cage.fish) {
            ++lord.bag[cage.fish->fid];
            answer.gid = cage.fish->fid;
        }
        return answer;
    });
    router.on<PutFish>([&state](Lord& lord, const PutFish& put) {
        Cages cages(state, lord);
        WorldObject& cage = cages.own(put.x, put.y);
        if (cage.fish) throw Refusal(Code::badRequest);
        if (!state.rules.fishes.find(put.gid)) throw Refusal(Code::badRequest);
        take(lord.bag, put.gid, 1);
        cages.stock(cage, put.gid);
        return PutFish::Answer{put.gid, cage};
    });
    router.on<PutFishByStone>([&state](Lord& lord, const PutFishByStone& put) {
        Cages cages(state, lord);
        WorldObject& cage = cages.own(put.x, put.y);
        const ShopRow* shop = state.rules.shop.find(put.gid);
        // The fish row is checked along with the store row, since otherwise stock could refuse
        // after the stone was paid.
        const bool sold = shop && shop->shopPage == ShopRow::fish && state.rules.fishes.find(put.gid);
        if (cage.fish || !sold) throw Refusal(Code::badRequest);
        pay(lord.user, {.stone = shop->curPrice});
        cages.stock(cage, put.gid);
        return PutFishByStone::Answer{lord.user.stone, cage};
    });
    router.on<ReleaseFish>([&state](Lord& lord, const ReleaseFish& release) {
        WorldObject& cage = Cages(state, lord).own(release.x, release.y);
        if (!cage.fish) throw Refusal(Code::badRequest);
        // The price needs the fish's id, so it is read before the reset clears it.
        const std::int64_t stone = releasePrice(state.rules, cage.fish->fid);
        lord.user.stone += stone;
        cage.fish.reset();
        return ReleaseFish::Answer{stone, cage};
    });
    router.on<RecycleFish>([&state](Lord& lord, const RecycleFish& recycle) {
        WorldObject& cage = Cages(state, lord).own(recycle.x, recycle.y);
        if (!cage.fish) throw Refusal(Code::badRequest);
        const int fid = cage.fish->fid;
        ++lord.bag[fid];
        cage.fish.reset();
        return RecycleFish::Answer{fid, cage};
    });
    router.on<GetJointCount>([&state](Lord& lord, const GetJointCount& ask) {
        Cages cages(state, lord);
        return cages.joints(cages.own(ask.x, ask.y));
    });
    router.on<GainFish>([&state](Lord& lord, const GainFish& gain) {
        Cages cages(state, lord);
        return GainFish::Answer{cages.harvest(cages.own(gain.x, gain.y), 100)};
    });
    router.on<StealFish>([&state](Lord& lord, const StealFish& steal) {
        Cages cages(state, lord);
        WorldObject& cage = cages.anchoredCage(steal.x, steal.y);
        // An ownerless cage never counts as linked, so it needs the second test to be refused.
        if (cages.linked(cage) || cage.uid == 0) throw Refusal(Code::badRequest);
        if (lord.user.energy < sea::STEAL_ENERGY) throw Refusal(Code::notEnoughEnergy);
        // Energy is tested before the harvest and charged after it, so an output that is not ready
        // costs the thief nothing. The harvest also restarts growth, so the owner loses the whole
        // output though the thief gains half.
        StealFish::Answer answer{cages.harvest(cage, Cages::STOLEN_SHARE)};
        lord.user.energy -= sea::STEAL_ENERGY;
        // Starts the energy clock only when none is set; one already running keeps its time.
        if (!lord.user.energy_time) lord.user.energy_time = state.now();
        answer.energy = lord.user.energy;
        answer.energy_time = lord.user.energy_time;
        return answer;
    });
    router.on<FeedFish>([&state](Lord& lord, const FeedFish& feed) {
        Cages cages(state, lord);
        WorldObject& cage = cages.anchoredCage(feed.x, feed.y);
        if (!cages.linked(cage)) throw Refusal(Code::noTarget);
        const FishRow& fish = cages.fishOf(cage);
        const std::int64_t now = state.now();
        CageFish& kept = *cage.fish;
        // Feeding is accepted only when the food has run out with an output unfinished. A fish
        // that ripened in time must be harvested first, which puts `gain_time` past `feed_time` if
        // it is hungry.
        const bool hungry = now >= kept.feed_time && kept.gain_time > kept.feed_time;
        if (!hungry) throw Refusal(Code::badRequest);
        take(lord.bag, sea::FISH_FEED, fish.hProp);
        // The output stood still from the moment the fish went hungry.
        const std::int64_t growthLeft = kept.gain_time - kept.feed_time;
        // Growth resumes with what was left: `gain_time` 11800 and `feed_time` 8200 leave 3600, so
        // feeding at 10000 sets the output to 13600.
        kept.gain_time = now + growthLeft;
        kept.feed_time = now + state.duration(fish.hTime);
        return FeedFish::Answer{cage, sea::FISH_FEED, countOf(lord.bag, sea::FISH_FEED)};
    });
}

} // namespace vz
