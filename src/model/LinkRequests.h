#pragma once

#include "app/Request.h"
#include "model/StoreRequests.h"

namespace vz {

/// The stores' own commands, sent over the game-server link.
class LinkRequests final : public StoreRequests {
public:
    explicit LinkRequests(Request& request) : request_(request) {}

    void send(const GetWorldPoint& command) override { request_.send(command); }
    void send(const GetWorldChats& command) override { request_.send(command); }
    void send(const GetAllianceChats& command) override { request_.send(command); }

private:
    Request& request_;
};

} // namespace vz
