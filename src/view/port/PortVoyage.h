#pragma once

#include <functional>

namespace vz {

class Client;

/// Asks whether to send the merchant ship to the port at (x, y), at the water that the voyage costs; the ship
/// must lie still, and the confirmation needs the energy of a voyage. `sent` runs once the order is sent.
void askVoyage(Client& client, int x, int y, std::function<void()> sent = {});

} // namespace vz
