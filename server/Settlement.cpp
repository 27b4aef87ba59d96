/*
 * Founds the world, its players and the npc lords round them. foundWorld() has to run first,
 * because addNeighbour() picks from the alliances it makes. foundPlayer() then finds a spot,
 * creates the lord, gives him his start, peoples the waters and, for a veteran, adds cages, an
 * alliance and old mail. A castle is kept both in its Lord and as an object on the sea, so changes
 * to the lord that the sea shows must be copied over, mostly through castleOf().
 */
#include "server/Settlement.h"

#include "server/Fleets.h"
#include "server/Growth.h"
#include "server/Quests.h"
#include "server/Refusal.h"
#include "server/StartKit.h"

#include <array>
#include <cmath>

namespace vz {

namespace {

/// How far round a castle its neighbourhood reaches, and how full it is once peopled.
constexpr int REACH = 16;
constexpr std::size_t PEOPLED = 24;

constexpr std::array SAYINGS{
    "Fair winds to all who sail tonight.",        "Krakens past the eastern reef, keep clear!",
    "Buying timber at a good price, whisper me.", "Who took my cage? I will find you.",
    "Our alliance has room for brave captains.",
};

constexpr std::array ALLIANCES{
    std::pair{"Salt Wardens", "SWD"},
    std::pair{"Iron Tide", "TID"},
    std::pair{"Coral Crown", "CRN"},
};

// Leaves value and mid at their defaults, so writing the result over a castle on the sea drops its
// flags; set those afterwards.
WorldObject castleOf(const Lord& lord, world::Tile at) {
    return {.oid = world::OBJECT_CASTLE,
            .x = at.x,
            .y = at.y,
            .size = 3,
            .uid = lord.user.uid,
            .lv = lord.user.castleLevel,
            .aid = lord.user.aid,
            .nick = lord.user.nick,
            .flag = lord.user.flag};
}

} // namespace

void Settlement::foundWorld() {
    for (const auto& [key, port] : state_.rules.ports.rows()) {
        state_.sea.place({.oid = world::OBJECT_PORT, .x = port.x, .y = port.y, .size = 2});
    }
    for (const auto& [name, shortName] : ALLIANCES) {
        const std::int64_t aid = state_.newId();
        state_.alliances.emplace(
            aid, Alliance{.aid = aid, .name = name, .shortName = shortName, .flag = state_.random.between(0, 8)});
    }
}

Lord& Settlement::foundPlayer(std::optional<std::int64_t> uid) {
    const world::Tile castle = freeCastleSpot();
    // lord is used again after peopleAround() has added more lords, so state_.lords must keep its
    // elements in place on insert.
    Lord& lord = foundLord(uid ? *uid : state_.newId(), castle, 1, false);
    if (state_.start == StartKind::veteran) {
        giveVeteranStart(state_, lord);
    } else {
        giveNewcomerStart(state_, lord);
    }
    // foundLord() placed the castle before the start kit was given, so it is written again from
    // the finished record. The peace flag comes after that, as castleOf() does not carry it.
    if (WorldObject* object = state_.sea.at(castle.x, castle.y)) {
        *object = castleOf(lord, castle);
        // A newcomer sails under peace until he strikes first.
        if (state_.start == StartKind::newcomer) object->value |= world::CASTLE_PROTECTED;
    }
    peopleAround(castle);
    if (state_.start == StartKind::veteran) settleVeteran(lord);
    updateQuests(state_, lord);
    return lord;
}

Lord& Settlement::foundLord(std::int64_t uid, world::Tile castle, int castleLevel, bool npc) {
    state_.reserveId(uid);
    // The uid must be new. For a known one this would give back the existing lord, and the main
    // building below would be added to him a second time.
    Lord& lord = state_.lords[uid];
    lord.npc = npc;
    lord.castle = castle;
    lord.user = {.uid = uid,
                 .nick = lordName(),
                 .head = state_.random.between(1, 8),
                 .energy = 100,
                 .energy_time = state_.now(),
                 .flag = state_.random.between(0, 42),
                 .castleLevel = castleLevel};
    lord.buildings.push_back({.pos = 4, .bid = 1, .lv = castleLevel});
    state_.sea.place(castleOf(lord, castle));
    return lord;
}

world::Tile Settlement::freeCastleSpot() {
    // Players settle in the two outer rings, each far enough from the others to have a neighbourhood of his own.
    for (int attempt = 0;; ++attempt) {
        const world::Tile spot{state_.random.between(30, world::WORLD_SIZE - 34),
                               state_.random.between(30, world::WORLD_SIZE - 34)};
        // Testing 5 by 5 from one tile before the anchor keeps a free tile on each side: a castle
        // at (100, 100) needs 99 to 103 clear on both axes.
        if (world::getZone(spot.x, spot.y) > 2 || !state_.sea.isFree(spot.x - 1, spot.y - 1, 5)) continue;
        // Only players count. With a REACH of 16, a player at (100, 100) rules out (131, 110) but
        // not (132, 100), since distance on one axis is enough.
        const bool crowded = std::ranges::any_of(state_.lords, [&](const auto& entry) {
            const Lord& other = entry.second;
            return !other.npc && std::abs(other.castle.x - spot.x) < 2 * REACH &&
                   std::abs(other.castle.y - spot.y) < 2 * REACH;
        });
        // After some 500 draws the distance to other players is given up. Zone and free water are
        // still required, so the loop runs until such a spot turns up.
        if (!crowded || attempt > 500) return spot;
    }
}

std::optional<world::Tile> Settlement::freeSpotNear(world::Tile centre, int reach, int size) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        const world::Tile spot{centre.x + state_.random.between(-reach, reach),
                               centre.y + state_.random.between(-reach, reach)};
        // Keep a ring of open water round the castle, for its own cages and camps.
        if (std::abs(spot.x - centre.x - 1) < 4 && std::abs(spot.y - centre.y - 1) < 4) continue;
        // A spot that gets here has its anchor outside offsets -2 to +4 on at least one axis; the
        // castle itself fills 0 to 2.
        if (state_.sea.isFree(spot.x, spot.y, size)) return spot;
    }
    return std::nullopt;
}

void Settlement::placeNear(world::Tile centre, WorldObject object) {
    if (const auto spot = freeSpotNear(centre, REACH, object.size)) {
        object.x = spot->x;
        object.y = spot->y;
        state_.sea.place(object);
    }
}

void Settlement::peopleAround(world::Tile centre) {
    // Measured from the castle's middle tile. Waters that are full already get nothing more;
    // otherwise up to 22 objects are added: 8 monsters, 4 resources, 3 drifts, 1 ruin, and a
    // castle and a cage for each of 3 neighbours. Those that find no spot are left out.
    if (state_.sea.around(centre.x + 1, centre.y + 1, REACH).size() >= PEOPLED) return;
    for (int i = 0; i < 8; ++i) {
        placeNear(centre, {.oid = world::OBJECT_MONSTER_1, .lv = state_.random.between(1, 3 + i)});
    }
    for (const int oid : {world::OBJECT_METAL, world::OBJECT_OIL, world::OBJECT_METAL, world::OBJECT_OIL}) {
        const int lv = state_.random.between(1, 5);
        placeNear(centre, {.oid = oid, .lv = lv, .value = 20000LL * lv});
    }
    for (int i = 0; i < 3; ++i) placeNear(centre, {.oid = world::OBJECT_DRIFT_1, .lv = state_.random.between(1, 5)});
    placeNear(centre, {.oid = world::OBJECT_RUINS, .size = 3, .lv = state_.random.between(1, 10)});
    for (int i = 0; i < 3; ++i) addNeighbour(centre);
}

void Settlement::addNeighbour(world::Tile centre) {
    // Two less than REACH, because a 3 by 3 castle anchored 14 tiles out ends at 16.
    const auto spot = freeSpotNear(centre, REACH - 2, 3);
    if (!spot) return;
    Lord& lord = foundLord(state_.newId(), *spot, state_.random.between(3, 14), true);
    lord.user.lv = std::min(LevelRow::topLevel, lord.user.castleLevel + state_.random.between(0, 4));
    if (state_.random.between(0, 3) > 0) {
        Alliance& alliance = std::next(state_.alliances.begin(), state_.random.between(0, 2))->second;
        alliance.members.push_back(lord.user.uid);
        lord.user.aid = alliance.aid;
        // He is already in the list, so a size of 1 means he is the first and gets 5, the rank
        // settleVeteran() gives a leader.
        lord.user.alv = alliance.members.size() == 1 ? 5 : 1;
    }
    for (const auto& [aid, kind] : state_.rules.troops.rows()) {
        if (kind.level <= lord.user.castleLevel && state_.random.between(0, 2) == 0) {
            lord.army[aid] = state_.random.between(50, 400);
        }
    }
    // Power is worked out after the army is filled. The castle is then rewritten, since
    // foundLord() placed it before the alliance was set.
    lord.user.power = powerOf(state_, lord);
    *state_.sea.at(spot->x, spot->y) = castleOf(lord, *spot);

    // Each keeps a cage with a fish in it beside his castle.
    const int cageLevel = state_.random.between(1, 3);
    const CageRow* cage = state_.rules.cages.find(cageLevel);
    const int fid = 3001 + state_.random.between(0, 14);
    const std::int64_t now = state_.now();
    WorldObject kept{.oid = world::OBJECT_CAGE,
                     .size = 1,
                     .uid = lord.user.uid,
                     .lv = cageLevel,
                     .value = cage ? cage->life : 100,
                     .fish = CageFish{.fid = fid,
                                      .gain_time = now + state_.random.between(0, 3600),
                                      .feed_time = now + state_.random.between(600, 7200)}};
    // With a reach of 3, the ring that freeSpotNear() keeps open leaves only spots at offset -3 on
    // one axis or both. If none is found, the lord goes without a cage.
    if (const auto at = freeSpotNear(*spot, 3, 1)) {
        kept.x = at->x;
        kept.y = at->y;
        state_.sea.place(kept);
    }

    if (state_.random.between(0, 1) == 0) {
        const UserRecord& user = lord.user;
        state_.worldChat.push_back({{.head = user.head, .nick = user.nick, .content = state_.random.pick(SAYINGS)},
                                    user.uid,
                                    now - state_.random.between(60, 3600)});
        // The line is dated back but added at the end, so the chat has to be put in order of time
        // again.
        std::ranges::sort(state_.worldChat, {}, &ChatMessage::time);
    }

    // Some are out gathering.
    if (state_.random.between(0, 1) == 0) {
        // around() goes by tile id, so he takes the first resource that no fleet holds, which need
        // not be the nearest, and break keeps him to one march.
        for (const WorldObject& object : state_.sea.around(centre.x, centre.y, REACH)) {
            if (world::isResource(object.oid) && object.mid == 0) {
                sendFleet(lord, object);
                break;
            }
        }
    }
}

void Settlement::settleVeteran(Lord& lord) {
    // His own cages float beside the castle, one fish fed, one hungry.
    const std::int64_t now = state_.now();
    // These tiles lie within the ring that freeSpotNear() keeps open. If something covers one all
    // the same, place() refuses and that cage is missing.
    const std::array<world::Tile, 2> cages{
        {{lord.castle.x + 4, lord.castle.y + 1}, {lord.castle.x + 1, lord.castle.y + 4}}};
    int fid = 3002;
    for (const world::Tile at : cages) {
        const CageRow* row = state_.rules.cages.find(2);
        state_.sea.place(
            {.oid = world::OBJECT_CAGE,
             .x = at.x,
             .y = at.y,
             .size = 1,
             .uid = lord.user.uid,
             .lv = 2,
             .value = row ? row->life : 100,
             .fish = CageFish{.fid = fid, .gain_time = now - 600, .feed_time = now + (fid == 3002 ? 3600 : -60)}});
        fid += 5;
    }
    // He leads an alliance, which the lords round him without one have joined.
    const std::int64_t aid = state_.newId();
    Alliance& alliance = state_.alliances[aid];
    alliance = {.aid = aid,
                .name = "Admiralty of " + lord.user.nick.substr(0, lord.user.nick.find(' ')),
                .shortName = "ADM",
                .flag = 3,
                .members = {lord.user.uid}};
    lord.user.aid = aid;
    lord.user.alv = 5;
    for (auto& [uid, other] : state_.lords) {
        if (other.npc && other.user.aid == 0 && alliance.members.size() < 4) {
            other.user.aid = aid;
            // The size before he joins is his rank, so the three who can join get 1, 2 and 3.
            other.user.alv = static_cast<int>(alliance.members.size());
            alliance.members.push_back(uid);
            if (WorldObject* castle = state_.sea.at(other.castle.x, other.castle.y)) castle->aid = aid;
        }
    }
    if (WorldObject* castle = state_.sea.at(lord.castle.x, lord.castle.y)) castle->aid = aid;
    writePastMail(state_, lord);
}

void Settlement::sendFleet(Lord& lord, const WorldObject& target) {
    // Half of his first troops, as many as one march may carry.
    const BuildingRow* main = state_.rules.buildings.find(1);
    const std::int64_t limit = main ? main->paraAt(lord.user.castleLevel).value_or(0) : 0;
    // std::clamp needs an upper bound no lower than its lower one, so a limit of 0 must end here.
    // Below, 401 troops send 200, and a single one still sends 1.
    if (lord.army.empty() || limit <= 0) return;
    const auto& [aid, num] = *lord.army.begin();
    // A refused launch costs this lord his march; uncaught, it would break off the founding of the
    // player.
    try {
        (void)Fleets(state_).launch(lord, world::MARCH_TYPE_GATHER, {target.x, target.y},
                                    {{aid, std::clamp<std::int64_t>(num / 2, 1, limit)}});
    } catch (const Refusal&) {
        // Another fleet reached the point first; he stays at home.
    }
}

std::string Settlement::lordName() {
    constexpr std::array first{"Bram", "Corin", "Dara", "Edda", "Fenn", "Garet", "Hale",  "Isolde", "Jory",   "Kestra",
                               "Lorn", "Mira",  "Nils", "Orla", "Pell", "Quill", "Rowan", "Sable",  "Tamsin", "Ulric"};
    constexpr std::array second{"Saltmane",   "Reefborn", "Gullwright", "Stormhold", "Tidewell",
                                "Brinecliff", "Kelpmoor", "Driftwood",  "Harrowsea", "Oarsman"};
    return fmt::format("{} {}", state_.random.pick(first), state_.random.pick(second));
}

} // namespace vz
