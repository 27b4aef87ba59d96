#pragma once

#include "view/base/PopupLayer.h"

#include <functional>
#include <memory>
#include <string_view>

namespace vz {

class Client;
class TextField;

/// Going to a tile by its coordinates: two number boxes that start at the given tile and hold what is typed to the
/// sea, and a confirmation that hands the tile on.
class PopupCoordinate : public PopupLayer {
public:
    using OnConfirm = std::function<void(int x, int y)>;

    [[nodiscard]] static std::unique_ptr<PopupCoordinate> create(Client& client, int x, int y, OnConfirm onConfirm);

    /// What a box holds once typed in: the whole number below what was typed, within the sea; text that is no
    /// number is 0.
    [[nodiscard]] static int cutCoordinate(std::string_view typed);

private:
    PopupCoordinate(Client& client, int x, int y, OnConfirm onConfirm);

    /// The box keeps only the coordinate that its text makes.
    static void holdToSea(TextField& box);
};

} // namespace vz
