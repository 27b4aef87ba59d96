#pragma once

#include "protocol/ChatMessages.h"
#include "protocol/WorldMessages.h"

namespace vz {

/// The commands that the stores send of themselves; the request layer sends them, and their answers come back
/// through the push handler.
class StoreRequests {
public:
    virtual void send(const GetWorldPoint& command) = 0;
    virtual void send(const GetWorldChats& command) = 0;
    virtual void send(const GetAllianceChats& command) = 0;

protected:
    ~StoreRequests() = default;
};

} // namespace vz
