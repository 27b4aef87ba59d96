/*
 * Ties links to lords and turns incoming texts into packed deliveries. receive decodes a command,
 * has connect or the router answer it, and then sends out what has gathered in state_.pushes;
 * advance does the same for the clock's work. sessions_ leads from a link to its uid and
 * linkOfLord_ from the uid back to the link, and connect and closed keep the two in step. A uid of
 * 0 marks a link without a lord.
 */
#include "server/Game.h"

#include "protocol/Inflate.h"
#include "protocol/LinkMessages.h"
#include "server/Areas.h"
#include "server/Growth.h"
#include "server/IslandBuffs.h"
#include "server/Quests.h"

namespace vz {

namespace {

constexpr std::size_t FRAME_LIMIT = 65535;

} // namespace

Game::Game(const Rules& rules, const ServerOptions& options, Clock clock, Log& log)
    : log_(log), state_(rules, options, std::move(clock)), settlement_(state_), router_(state_),
      table_(MessageTable::Side::server), gateway_(state_, settlement_) {
    settlement_.foundWorld();
    for (const auto add : {addLoginArea, addWorldArea, addMarchArea, addBuildingArea, addTrainingArea, addHospitalArea,
                           addMailArea, addChatArea, addAllianceArea, addTaskArea, addCageArea, addRelocationArea,
                           addMerchantArea, addItemsArea, addBookmarkArea, addGoodsArea, addUserArea, addWellArea}) {
        add(router_, state_);
    }
}

Game::Outcome Game::receive(LinkId link, std::string_view text) {
    Outcome outcome;
    const auto command = table_.decode(text, log_);
    if (!command) {
        outcome.endLink = true;
        return outcome;
    }
    // A link seen for the first time gets a uid of 0 here, so anything but a connect ends it.
    std::int64_t& uid = sessions_[link];
    if (command->method == ConnectLink::method) {
        deliver(link, command->method, connect(link, *command, outcome.deliveries), outcome.deliveries);
    } else if (uid == 0) {
        log_.warn("{} before connect: the link ends", command->method.substr(0, 80));
        outcome.endLink = true;
        return outcome;
    } else if (command->method == Ping::method) {
        deliver(link, Pong::method, encode(Pong{}, state_.now()), outcome.deliveries);
    } else {
        Lord& lord = state_.lord(uid);
        refreshEnergy(state_, lord);
        deliver(link, command->method, router_.handle(lord, *command), outcome.deliveries);
        // Quests are checked once the command has done its work, and the pushes follow the answer
        // in the deliveries.
        updateQuests(state_, lord);
    }
    deliverPushes(outcome.deliveries);
    return outcome;
}

std::string Game::connect(LinkId link, const Incoming& command, std::vector<Delivery>& deliveries) {
    const auto now = state_.now();
    const auto* connect = command.as<ConnectLink>();
    if (!connect || connect->_uid <= 0)
        return encodeError(ConnectLink::method, static_cast<int>(Code::badRequest), now);
    const Lord* lord = state_.findLord(connect->_uid);
    if (lord && lord->npc) return encodeError(ConnectLink::method, static_cast<int>(Code::badRequest), now);
    if (!lord) {
        settlement_.foundPlayer(connect->_uid);
        // linkOfLord_ does not hold the new lord yet, so pushes made for him while he was founded
        // are dropped; those for connected lords stay.
        dropUnheardPushes();
    }

    // A lord is played on one link: the one that held him before is told to log in again.
    if (const auto held = linkOfLord_.find(connect->_uid); held != linkOfLord_.end() && held->second != link) {
        deliver(held->second, Reconnect::method, encode(Reconnect{}, now), deliveries);
        // The old link stays open without a lord, and its next message must be a connect.
        sessions_[held->second] = 0;
    }
    // A link that passes from one lord to another gives up the first, or his pushes would still go
    // to it.
    if (const std::int64_t previous = std::exchange(sessions_[link], connect->_uid);
        previous != 0 && previous != connect->_uid) {
        linkOfLord_.erase(previous);
    }
    linkOfLord_[connect->_uid] = link;
    return encodeAnswer<ConnectLink>({._connected = true}, now);
}

void Game::closed(LinkId link) {
    const auto session = sessions_.find(link);
    if (session == sessions_.end()) return;
    // The entry goes only if it still names this link, so closing an old link does not cut off a
    // lord who has moved to a new one.
    if (const auto held = linkOfLord_.find(session->second); held != linkOfLord_.end() && held->second == link) {
        linkOfLord_.erase(held);
    }
    sessions_.erase(session);
}

std::vector<Game::Delivery> Game::advance() {
    advanceMarches(state_);
    liftEndedShields(state_);
    // A lord without a link is passed over; his quests are checked when he next sends a command.
    for (const auto& [uid, link] : linkOfLord_) updateQuests(state_, state_.lord(uid));
    std::vector<Delivery> deliveries;
    deliverPushes(deliveries);
    return deliveries;
}

std::string Game::gateway(std::string_view method, std::string_view data) {
    // What a call pushes to players goes out with the clock's next step, on the links' own thread; what it
    // pushes to lords without a link is for nobody.
    std::string reply = gateway_.reply(method, data, log_);
    dropUnheardPushes();
    return reply;
}

void Game::deliver(LinkId link, std::string_view method, const std::string& text, std::vector<Delivery>& deliveries) {
    std::string payload = deflate(text);
    // The limit is held against the packed size. A text that is too long is replaced by an error
    // under the same method, so the client still hears of it.
    if (payload.size() > FRAME_LIMIT) {
        log_.warn("{}: the answer does not fit a frame ({} bytes packed)", method, payload.size());
        payload = deflate(encodeError(method, static_cast<int>(Code::answerTooLong), state_.now()));
    }
    deliveries.push_back({link, std::move(payload)});
}

void Game::dropUnheardPushes() {
    std::erase_if(state_.pushes, [this](const GameState::Push& push) { return !linkOfLord_.contains(push.uid); });
}

void Game::deliverPushes(std::vector<Delivery>& deliveries) {
    // The queue is swapped for an empty one first, so no push is sent twice; one whose lord has no
    // link is dropped.
    for (const GameState::Push& push : std::exchange(state_.pushes, {})) {
        if (const auto link = linkOfLord_.find(push.uid); link != linkOfLord_.end()) {
            deliver(link->second, push.method, push.text, deliveries);
        }
    }
}

} // namespace vz
