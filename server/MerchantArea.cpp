/*
 * Runs the merchant ship: voyages to ports, and buying and selling there for stone. Prices are not
 * stored but worked out from port, period and ware, so each request in a period arrives at the
 * same market, whichever lord asks. `Trade` gathers the port, market, ship and hold for a single
 * request. The last voyage stays on record after arrival and serves as the ship's position, which
 * trading and the next departure depend on.
 */
#include "config/SeaRules.h"
#include "protocol/MarchMessages.h"
#include "protocol/MerchantMessages.h"
#include "server/Areas.h"
#include "server/Purse.h"

#include <fmt/format.h>

namespace vz {

namespace {

/// How long a port's prices hold, before `--speed`.
constexpr std::int64_t PRICE_PERIOD = 3600;
/// How many wares each port offers in a period.
constexpr std::size_t WARES_OFFERED = 6;
/// The merchant ship's speed, as the march time counts it.
constexpr double SHIP_SPEED = 10;

/// A number that is the same for the same port, period and ware, and unlike for others.
std::uint64_t mix(std::uint64_t value) {
    // Unsigned arithmetic wraps, so the result is the same on each platform. Without this addition
    // an input of 0 would come out as 0.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Made for one request and holds only references, so it must not outlive the state or the lord.
class Trade {
public:
    Trade(GameState& state, Lord& lord) : state_(state), lord_(lord) {}

    const PortRow& port(int x, int y) const {
        const PortRow* row = state_.rules.ports.find(world::getId(x, y));
        if (!row) throw Refusal(Code::noTarget);
        return *row;
    }

    /// The prices of the port's current period: what it sells, from base price less 15% to more 15%, and what it
    /// pays for every ware, from less 10% to more 30%.
    PortMarket market(int x, int y) const {
        (void)port(x, y);
        const std::int64_t period = state_.duration(PRICE_PERIOD);
        // With a period of 3600 and the time at 10000, the index is 2 and the market ends at
        // 10800, the moment from which the index is 3.
        const std::int64_t index = state_.now() / period;
        // In the same period, the seeds of two ports differ by a multiple of the factor, so no two
        // ports share one.
        const auto seed =
            static_cast<std::uint64_t>(world::getId(x, y)) * 1'000'003ULL + static_cast<std::uint64_t>(index);
        PortMarket market{.end_time = (index + 1) * period};
        std::vector<const WareRow*> wares;
        for (const auto& [gid, ware] : state_.rules.wares.rows()) {
            wares.push_back(&ware);
            // The swing runs from 0 to 40, hence 90 to 130 per cent. A ware of price 200 with a
            // swing of 15 sells for 200 * 105 / 100 = 210. The names `selling` and `buying` are
            // from the player's side.
            const auto swing = static_cast<std::int64_t>(mix(seed * 64 + static_cast<std::uint64_t>(gid)) % 41);
            market.selling[gid] = ware.price * (90 + swing) / 100;
        }
        // Sorting by a hash serves as a shuffle that can be repeated: the first six make the
        // offer, and it stays the same all period. A random generator would change the offer
        // between showing it and buying from it.
        std::ranges::sort(wares, {}, [seed](const WareRow* ware) { return mix(seed ^ (0xabcdULL * ware->gid)); });
        wares.resize(std::min(wares.size(), WARES_OFFERED));
        // Back in order of goods id, so the list does not show the shuffled order.
        std::ranges::sort(wares, {}, &WareRow::gid);
        for (const WareRow* ware : wares) {
            // The swing runs from 0 to 30, hence 85 to 115 per cent. The other multiplier of the
            // seed gives a ware a different hash input here than for its selling price.
            const auto swing = static_cast<std::int64_t>(mix(seed * 128 + static_cast<std::uint64_t>(ware->gid)) % 31);
            market.buying.push_back({ware->gid, ware->price * (85 + swing) / 100});
        }
        return market;
    }

    // One id a lord, which is what limits him to one ship.
    [[nodiscard]] std::string voyageId() const { return fmt::format("uid_{}", lord_.user.uid); }

    /// Where the ship lies or sails to: its last port, or home.
    [[nodiscard]] const MerchantMarch* voyage() const {
        const auto found = state_.merchantMarches.find(voyageId());
        return found == state_.merchantMarches.end() ? nullptr : &found->second;
    }

    void requireInPort(int x, int y) const {
        const MerchantMarch* ship = voyage();
        // A ship under way already bears its destination, so the arrival time must be tested as
        // well. It is in port from `end_time` itself on. A lord who has never sailed is in no
        // port.
        if (!ship || ship->to_x != x || ship->to_y != y || ship->end_time > state_.now()) throw Refusal(Code::noTarget);
    }

    [[nodiscard]] std::int64_t load() const {
        std::int64_t sum = 0;
        for (const CargoEntry& entry : lord_.cargo) sum += entry.num;
        return sum;
    }

    [[nodiscard]] std::int64_t capacity() const {
        const ShipRow* ship = state_.rules.ships.find(lord_.user.castleLevel);
        // A castle level without a ship row carries nothing, so each purchase is refused.
        return ship ? ship->weight : 0;
    }

    // The pointer goes into the cargo vector and is lost when an entry is added or erased.
    CargoEntry* held(int gid) {
        const auto found = std::ranges::find(lord_.cargo, gid, &CargoEntry::gid);
        return found == lord_.cargo.end() ? nullptr : &*found;
    }

private:
    GameState& state_;
    Lord& lord_;
};

} // namespace

void addMerchantArea(Router& router, GameState& state) {
    router.on<GetPortMarket>([&state](Lord& lord, const GetPortMarket& ask) {
        return GetPortMarket::Answer{Trade(state, lord).market(ask.x, ask.y)};
    });
    router.on<MerchantGo>([&state](Lord& lord, const MerchantGo& go) {
        Trade trade(state, lord);
        (void)trade.port(go.x, go.y);
        const MerchantMarch* ship = trade.voyage();
        const std::int64_t now = state.now();
        if (ship && ship->end_time > now) throw Refusal(Code::badRequest);
        // The first voyage leaves from the castle, later ones from where the last one ended. The
        // tile is copied, since the record behind `ship` is overwritten below.
        const world::Tile from = ship ? world::Tile{ship->to_x, ship->to_y} : lord.castle;
        if (from.x == go.x && from.y == go.y) throw Refusal(Code::badRequest);
        if (lord.user.energy < sea::VOYAGE_ENERGY) throw Refusal(Code::notEnoughEnergy);
        const std::int64_t water = sea::voyageCost(from, {go.x, go.y}, trade.load());
        if (lord.user.water < water) throw Refusal(Code::notEnoughResources);
        // Water and energy are taken only after the last check, so a refused voyage costs nothing.
        lord.user.water -= water;
        lord.user.energy -= sea::VOYAGE_ENERGY;
        // A time that is already set is kept, so a further voyage does not move it.
        if (!lord.user.energy_time) lord.user.energy_time = now;
        const double distance = world::getDistance(from.x, from.y, go.x, go.y, 2);
        const MerchantMarch voyage{.uid = lord.user.uid,
                                   .from_x = from.x,
                                   .from_y = from.y,
                                   .to_x = go.x,
                                   .to_y = go.y,
                                   .begin_time = now,
                                   .end_time = now + state.duration(world::getMarchTime(distance, SHIP_SPEED)),
                                   .id = trade.voyageId()};
        // Replaces the finished voyage under the same id, and with it the ship's position.
        state.merchantMarches.insert_or_assign(voyage.id, voyage);
        state.push(lord.user.uid, MarchUpdated{voyage});
        return MerchantGo::Answer{lord.user.water, lord.user.energy, lord.user.energy_time, go.x, go.y};
    });
    router.on<BuyWares>([&state](Lord& lord, const BuyWares& buy) {
        Trade trade(state, lord);
        trade.requireInPort(buy.x, buy.y);
        // The request carries no price; it is worked out again here for the current period, which
        // may have changed since the client last asked.
        const PortMarket market = trade.market(buy.x, buy.y);
        const auto offer = std::ranges::find(market.buying, buy.gid, &WarePrice::gid);
        if (offer == market.buying.end() || buy.num < 1) throw Refusal(Code::badRequest);
        // Counted as the room left, so that no number a client sends can overflow the sum.
        if (buy.num > trade.capacity() - trade.load()) throw Refusal(Code::badRequest);
        // Comes before the hold is touched, so that a payment that throws leaves the cargo as it
        // was. The amount bought is already held to the ship's room here.
        pay(lord.user, {.stone = offer->price * buy.num});
        CargoEntry* entry = trade.held(buy.gid);
        // A new entry starts with 0 units at price 0, so the average below comes to the price just
        // paid. The total is at least 1, which keeps the division valid.
        if (!entry) entry = &lord.cargo.emplace_back(CargoEntry{buy.gid, 0, 0});
        // The hold keeps one price a ware: what its units cost on average, to the nearest unit.
        const std::int64_t total = entry->num + buy.num;
        // Adding half the total rounds to nearest: 10 units at 100 and 5 bought at 132 give (1000
        // + 660 + 7) / 15 = 111, where plain division would give 110. The old count is needed
        // here, so `num` is updated afterwards.
        entry->price = (entry->price * entry->num + offer->price * buy.num + total / 2) / total;
        entry->num = total;
        return BuyWares::Answer{lord.user.stone, buy.gid, entry->num, entry->price};
    });
    router.on<SellWares>([&state](Lord& lord, const SellWares& sell) {
        Trade trade(state, lord);
        trade.requireInPort(sell.x, sell.y);
        const PortMarket market = trade.market(sell.x, sell.y);
        CargoEntry* entry = trade.held(sell.gid);
        const auto price = market.selling.find(sell.gid);
        if (!entry || price == market.selling.end() || sell.num < 1 || sell.num > entry->num)
            throw Refusal(Code::badRequest);
        const std::int64_t gross = price->second * sell.num;
        // Rounded down, so the fraction stays with the seller: at a rate of 5, a gross of 210
        // would be taxed 10.
        const std::int64_t tax = gross * sea::SALE_TAX_PERCENT / 100;
        lord.user.stone += gross - tax;
        entry->num -= sell.num;
        // Copied because the erasure below may destroy the entry, while the answer still needs the
        // count.
        const std::int64_t left = entry->num;
        // A ware sold out leaves the hold altogether, so its old average price has no part in the
        // next purchase.
        if (left == 0) std::erase_if(lord.cargo, [](const CargoEntry& cargo) { return cargo.num == 0; });
        return SellWares::Answer{gross - tax, tax, sell.gid, left};
    });
}

} // namespace vz
