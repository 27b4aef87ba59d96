#include "WorldStage.h"

#include "view/world/SceneWorld.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

struct WorldRequests : WorldStage {
    /// What was asked since the last look, less the map's own fetches of objects.
    std::vector<std::string> asked() {
        std::vector<std::string> methods = sentMethods();
        std::erase(methods, "World.getObjects");
        return methods;
    }
};

TEST_F(WorldRequests, TheMapAsksForWhatItShowsOnceAndTheWoundedOnceARun) {
    link();
    client.director().replace(std::make_unique<SceneWorld>(client));
    pilot.wait(Pilot::FRAME);
    EXPECT_THAT(asked(), testing::ElementsAre("March.getAll", "Mail.getUnread", "Hospital.getWounded",
                                              "World.getSavePoints", "Task.getTask", "Chat.getWorldLastChat"));
    answer(R"({"_method": "Hospital.getWounded", "wounded": [{"aid": 8001, "num": 12}]})");
    EXPECT_EQ(stores.heal().getTotalWoundedNum(), 12);

    // A fresh login makes a new map, which leaves the wounded to what the first one heard.
    client.director().replace(std::make_unique<SceneWorld>(client));
    pilot.wait(Pilot::FRAME);
    EXPECT_THAT(asked(), testing::Not(testing::Contains("Hospital.getWounded")));
}

} // namespace
} // namespace vz::test
