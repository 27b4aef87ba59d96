/*
 * Keeps the seats for one kind of event and gives each dispatch its own sorted list, so that
 * handlers may subscribe or cancel while it is being walked.
 */
#include "engine/base/Audience.h"

#include <algorithm>
#include <cstdint>

namespace vz {

Subscription Audience::admit(std::shared_ptr<Seat> seat) {
    // Ended seats are cleared out only when the vector would have to grow, which spares a full
    // pass at each admission; until then `present` skips them.
    if (seats_.size() == seats_.capacity()) std::erase_if(seats_, [](const auto& old) { return old->ended; });
    return Subscription(seats_.emplace_back(std::move(seat)));
}

std::vector<std::shared_ptr<Audience::Seat>> Audience::present() const {
    std::vector<std::pair<std::vector<std::size_t>, std::shared_ptr<Seat>>> ranked;
    for (const auto& seat : seats_) {
        // Keys compare element by element, so {0, 2} comes before {0, 1} in the descending sort,
        // and SIZE_MAX puts seats without an owner in front. Equal keys keep the order of
        // subscription.
        if (seat->hears()) ranked.emplace_back(seat->owner ? seat->owner->drawingOrder() : std::vector{SIZE_MAX}, seat);
    }
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<std::shared_ptr<Seat>> seats;
    seats.reserve(ranked.size());
    for (auto& [order, seat] : ranked) seats.push_back(std::move(seat));
    return seats;
}

} // namespace vz
