#pragma once

#include "config/Resources.h"
#include "protocol/Totals.h"
#include "protocol/UserRecords.h"
#include "server/Lord.h"

#include <cstdint>

namespace vz {

// Paying for things out of a lord's stores. Each payment checks first and takes after, so that a refused one
// takes nothing.

/// What the lord holds less of than the cost asks, resource by resource.
[[nodiscard]] Resources lacking(const UserRecord& user, const Resources& cost);

/// Takes the cost from his resources; refused when he lacks any of it.
void pay(UserRecord& user, const Resources& cost);

/// Takes what he has of the cost, and the gold for the rest plus `extraGold`; refused when the gold falls short.
void payWithGold(UserRecord& user, const Resources& cost, std::int64_t extraGold = 0);

/// Uses up one item of the bag, and gives how many are left; refused when there is none.
std::int64_t useItem(Counts& bag, int gid);

/// The new totals of his four resources and his gold, as answers bring them.
[[nodiscard]] Totals purseTotals(const UserRecord& user);

} // namespace vz
