#pragma once

#include "protocol/ProfileMessages.h"

namespace vz {

class Stores;

// What the answers to purchases change in the stores.

/// Goods bought for gold or stone: the balance takes its new total and the bag gains the amount bought, which
/// the answer does not repeat.
void applyPurchase(Stores& stores, const BuyGoods& bought, const BuyGoods::Answer& answer);
void applyPurchase(Stores& stores, const BuyGoodsByStone& bought, const BuyGoodsByStone::Answer& answer);

} // namespace vz
