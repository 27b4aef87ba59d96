#pragma once

#include "protocol/ProfileMessages.h"

namespace vz {

class Stores;

// What the answers to purchases and to the use of goods change in the stores.

/// Goods bought for gold or stone: the balance takes its new total and the bag gains the amount bought, which
/// the answer does not repeat.
void applyPurchase(Stores& stores, const BuyGoods& bought, const BuyGoods::Answer& answer);
void applyPurchase(Stores& stores, const BuyGoodsByStone& bought, const BuyGoodsByStone::Answer& answer);

/// Goods used from the bag, or bought and used at once: the new count, the totals that they changed and the
/// island buff that they granted.
void applyUse(Stores& stores, const UseGoods::Answer& answer);
void applyUse(Stores& stores, const BuyAndUseGoods::Answer& answer);

} // namespace vz
