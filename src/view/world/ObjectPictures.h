#pragma once

#include "engine/scene/Node.h"
#include "protocol/WorldRecords.h"

#include <memory>
#include <optional>

namespace vz {

class Client;
class Fish;
class Stores;
class Sprite;

/// Makes the picture of each kind of sea object and the plate that names it. Knows nothing of where they go.
class ObjectPictures {
public:
    struct Drawing {
        std::unique_ptr<Node> picture;
        /// Null for the kinds that show no plate.
        std::unique_ptr<Node> plate;
        Vec2 plateOffset;
        /// The fish that swims in a stocked cage, on the picture.
        Fish* fish = nullptr;
    };

    explicit ObjectPictures(Client& client);

    /// Nothing for a kind, a level or a port that the tables do not know.
    [[nodiscard]] std::optional<Drawing> draw(const WorldObject& object);

private:
    [[nodiscard]] std::unique_ptr<Sprite> sprite(const std::string& picture, Vec2 anchor = {0.5, 0.5});
    [[nodiscard]] std::unique_ptr<Node> levelLabel(const std::string& text, double skew);

    [[nodiscard]] Drawing castle(const WorldObject& object);
    void dressOthersCastle(Sprite& castle, const WorldObject& object);
    void flyBirds(Node& flock);
    void burn(Sprite& castle, const WorldObject& object);
    [[nodiscard]] std::unique_ptr<Node> othersName(const WorldObject& object);
    [[nodiscard]] std::optional<Drawing> cage(const WorldObject& object);
    [[nodiscard]] Drawing resourcePoint(const WorldObject& object, const char* picture);
    [[nodiscard]] std::optional<Drawing> monster(const WorldObject& object);
    [[nodiscard]] std::optional<Drawing> port(const WorldObject& object);

    [[nodiscard]] bool isOwn(const WorldObject& object) const;
    [[nodiscard]] bool isAlly(const WorldObject& object) const;

    Client& client_;
    Stores& stores_;
};

} // namespace vz
