#pragma once

#include "view/base/SceneBase.h"

#include <cstdint>
#include <string>

namespace vz {

class Client;

/// The game server's clock in UTC, the player's user id, and the grid of the settings table's entries, four to a
/// row, each opening its screen.
class SceneSetting : public SceneBase {
public:
    static constexpr std::size_t PER_ROW = 4;
    static constexpr double ROW_HEIGHT = 180;

    explicit SceneSetting(Client& client);

    /// " 2017-07-14 02:40:00" for one and a half billion seconds: a blank, then the date and time in UTC.
    [[nodiscard]] static std::string utcTime(std::int64_t seconds);

private:
    void open(const std::string& scene);

    Client& client_;
};

} // namespace vz
