/*
 * Keeps the three places that record membership in step: the alliance's member list, the lord's id
 * and rank, and the castle. Joining and leaving change the list first and then go through
 * `setAlliance`, which writes the lord and from him the castle. Code that sets a lord's `aid`
 * directly would leave the castle and the list behind.
 */
#include "server/Membership.h"

#include "core/Utf8.h"
#include "protocol/AllianceMessages.h"
#include "protocol/WorldMessages.h"
#include "server/Refusal.h"

#include <algorithm>
#include <cctype>

namespace vz {

namespace {

// Works byte by byte, so "Foo" and "FOO" compare equal, but letters of several bytes are not
// folded in the default C locale. The lambda takes an unsigned char because `std::tolower` is
// undefined for negative values.
std::string folded(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool isPlainName(std::string_view name) {
    std::size_t characters = 0;
    for (std::string_view rest = name; !rest.empty(); ++characters) {
        // `take` shortens `rest` by one character, so the limit counts characters and not bytes:
        // 20 letters of two bytes each still pass. A replacement mark written in the name itself
        // is refused like broken text.
        const char32_t c = utf8::take(rest);
        if (c == utf8::REPLACEMENT_MARK || c < 0x20 || c == 0x7F) return false;
    }
    const bool blank = std::ranges::all_of(name, [](unsigned char c) { return std::isspace(c) != 0; });
    return characters >= 1 && characters <= LONGEST_NAME && !blank;
}

/// Writes the lord's alliance onto his castle, and tells every player of it.
void flyOnCastle(GameState& state, const Lord& lord) {
    WorldObject* castle = state.sea.at(lord.castle.x, lord.castle.y);
    // The tile may be empty or hold an object of someone else, which must not get this lord's
    // alliance.
    if (castle == nullptr || castle->uid != lord.user.uid) return;
    castle->aid = lord.user.aid;
    state.pushToPlayers(WorldUpdated{castle->x, castle->y, *castle});
}

void setAlliance(GameState& state, Lord& lord, std::int64_t aid, int alv) {
    lord.user.aid = aid;
    lord.user.alv = alv;
    // Has to come last, as the castle copies the aid from the lord.
    flyOnCastle(state, lord);
}

} // namespace

Alliance& allianceOf(GameState& state, const Lord& lord) {
    const auto found = state.alliances.find(lord.user.aid);
    if (found == state.alliances.end()) throw Refusal(Code::noAlliance);
    return found->second;
}

bool isNameAvailable(const GameState& state, std::string_view name) {
    if (!isPlainName(name)) return false;
    const std::string wanted = folded(name);
    return std::ranges::none_of(state.alliances,
                                [&](const auto& entry) { return folded(entry.second.name) == wanted; });
}

void joinAlliance(GameState& state, Lord& lord, Alliance& alliance) {
    if (lord.user.aid != 0) throw Refusal(Code::inAlliance);
    if (alliance.members.size() >= MEMBER_LIMIT) throw Refusal(Code::allianceFull);
    alliance.members.push_back(lord.user.uid);
    // The size is read after the lord was added, so 1 means that he is the first member, and he
    // becomes leader.
    setAlliance(state, lord, alliance.aid, alliance.members.size() == 1 ? rank::LEADER : rank::MEMBER);
}

void leaveAlliance(GameState& state, Lord& lord) {
    if (const auto alliance = state.alliances.find(lord.user.aid); alliance != state.alliances.end()) {
        std::erase(alliance->second.members, lord.user.uid);
    }
    // Done even when no alliance is found, so a lord with a stale id is cleared too.
    setAlliance(state, lord, 0, 0);
}

void dismissAlliance(GameState& state, Alliance& alliance) {
    // Copied so that `erase` below is not handed a reference into the entry it destroys.
    const std::int64_t aid = alliance.aid;
    for (const std::int64_t uid : std::vector(alliance.members)) {
        Lord* member = state.findLord(uid);
        if (member == nullptr) continue;
        // Read before `setAlliance` sets the rank to 0, after which the leader could not be told
        // from the others.
        const bool leader = member->user.alv == rank::LEADER;
        setAlliance(state, *member, 0, 0);
        if (!leader && !member->npc) state.push(uid, BeKicked{});
    }
    state.alliances.erase(aid);
}

} // namespace vz
