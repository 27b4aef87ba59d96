/*
 * Carries a change of the player's alliance through the stores first, then unwinds the scenes and
 * redraws the map, so that what is drawn reads the new state.
 */
#include "view/alliance/AllianceMoves.h"

#include "engine/scene/Director.h"
#include "view/alliance/SceneUnion.h"
#include "view/base/Client.h"
#include "view/base/MapView.h"

#include <vector>

namespace vz {

namespace {

void redrawMap(Client& client) {
    if (MapView* map = client.map()) map->updateWorld();
}

/// The lines of an alliance that the player no longer belongs to are not his to read.
void forgetAllianceChat(Client& client) {
    client.stores().chat().setAllianceChatData(ChatChannel::FETCHED, {});
}

} // namespace

void enterAlliance(Client& client, std::int64_t aid) {
    client.stores().user().setAllianceId(aid);
    forgetAllianceChat(client);
    // The unwinding comes before the push, so SceneUnion lands on the root scene; its constructor
    // reads the id set above.
    client.director().popToRoot();
    redrawMap(client);
    client.director().push(std::make_unique<SceneUnion>(client));
}

void leaveAlliance(Client& client) {
    client.stores().user().setAllianceId(0);
    client.stores().alliance().setMembers(std::nullopt);
    forgetAllianceChat(client);
    client.director().popToRoot();
    redrawMap(client);
}

void takeMembers(Client& client, std::int64_t aid, std::span<const AllianceMember> members) {
    UserProxy& user = client.stores().user();
    client.stores().members().setData(members, user.getUid().value_or(0));
    // Zero needs its own test: leaveAlliance sets the player's id to 0, and the comparison alone
    // would then accept an aid of 0 as his.
    if (aid == 0 || aid != user.getAllianceId()) return;
    std::vector<std::int64_t> uids;
    for (const AllianceMember& member : members) uids.push_back(member.uid);
    client.stores().alliance().setMembers(std::move(uids));
    redrawMap(client);
}

} // namespace vz
