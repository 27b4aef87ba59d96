#pragma once

#include "protocol/MessageTable.h"

namespace vz::wire {

// Each area of messages adds its own to the table, in the source file that defines their fields.

void addLinkMessages(MessageTable& table, MessageTable::Side side);
void addWorldMessages(MessageTable& table, MessageTable::Side side);
void addCageMessages(MessageTable& table, MessageTable::Side side);
void addMarchMessages(MessageTable& table, MessageTable::Side side);
void addCastleMessages(MessageTable& table, MessageTable::Side side);
void addSocialMessages(MessageTable& table, MessageTable::Side side);
void addMailMessages(MessageTable& table, MessageTable::Side side);
void addProfileMessages(MessageTable& table, MessageTable::Side side);
void addMerchantMessages(MessageTable& table, MessageTable::Side side);

} // namespace vz::wire
