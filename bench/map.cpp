// The sea map on a busy window: 150 objects round the centre and 10 fleets whose ways cross the screen. Prints the
// draw calls of a frame, the median frame while a finger drags the map, the frame that redraws the window after a
// fetch, the ratio of the dragging frame with 2,000 more fleets of others far off screen to the frame without them,
// and the nodes alive after a thousand jumps across the sea and back against those before, each as "name value".
#include "Bench.h"
#include "app/Received.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "protocol/WorldMessages.h"
#include "view/world/MarchLayer.h"
#include "view/world/SceneWorld.h"
#include "view/world/World.h"

#include <array>
#include <functional>

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int WARM_UP = 30;
constexpr int FRAMES = 200;
constexpr std::int64_t NOW = 1'800'000'000;
constexpr world::Tile HOME{400, 300};
constexpr int OBJECTS = 150;
constexpr int FLEETS = 10;
constexpr int FAR_FLEETS = 2'000;
constexpr int JUMPS = 1'000;

double median(const std::function<void(int)>& frame) {
    return medianMs(WARM_UP, FRAMES, frame);
}

/// Every kind of object that the sea shows, on a grid two tiles apart round the castle.
GetWorldObjects::Answer busyWindow() {
    constexpr std::array kinds{world::OBJECT_CASTLE,    world::OBJECT_CAGE, world::OBJECT_METAL,   world::OBJECT_OIL,
                               world::OBJECT_MONSTER_1, world::OBJECT_CAMP, world::OBJECT_DRIFT_1, world::OBJECT_RUINS};
    GetWorldObjects::Answer answer{.x = HOME.x, .y = HOME.y, .range = 14};
    for (int i = 0; answer.objects.size() < OBJECTS; ++i) {
        const int x = HOME.x - 13 + (i % 14) * 2;
        const int y = HOME.y - 13 + (i / 14) * 2;
        if (std::abs(x - HOME.x) < 3 && std::abs(y - HOME.y) < 3) continue;
        WorldObject object{.oid = kinds[static_cast<std::size_t>(i) % kinds.size()], .x = x, .y = y, .lv = 1 + i % 10};
        object.uid = object.oid == world::OBJECT_CASTLE || object.oid == world::OBJECT_CAGE ? 100 + i : 0;
        if (object.oid == world::OBJECT_CASTLE) object.nick = fmt::format("Lord {}", i);
        answer.objects.push_back(object);
    }
    return answer;
}

MarchRecord fleet(std::int64_t id, world::Tile from, world::Tile to) {
    return {.id = id,
            .uid = 5'000 + id,
            .type = 1,
            .action = 1,
            .from_x = from.x,
            .from_y = from.y,
            .to_x = to.x,
            .to_y = to.y,
            .begin_time = NOW - 100,
            .end_time = NOW + 3'600};
}

void heard(Client& client, const GetWorldObjects::Answer& answer) {
    client.stores().world().addObjects(answer.x, answer.y, answer.range, answer.objects);
    const Received received{&answer, nullptr};
    client.events().dispatch(typeid(GetWorldObjects::Answer), &received);
}

} // namespace

int main() {
    OfflineClient client("map", {640, 1136});
    Engine& engine = client.engine();
    Stores& stores = client->stores();
    stores.system().start(NOW);
    stores.user().setData(UserRecord{.uid = 1, .lv = 10, .food = 5'000});
    stores.world().setCastle(WorldObject{.oid = world::OBJECT_CASTLE, .x = HOME.x, .y = HOME.y, .size = 3, .uid = 1});
    auto& scene = engine.director().replace(std::make_unique<SceneWorld>(*client));
    auto& marches = scene.world().addLayer(std::make_unique<MarchLayer>(*client));
    engine.frame(FRAME);
    heard(*client, busyWindow());
    for (int i = 0; i < FLEETS; ++i) {
        marches.addMarch(fleet(i + 1, {HOME.x - 30, HOME.y - 5 + i}, {HOME.x + 30, HOME.y + 5 - i}));
    }
    engine.frame(FRAME);
    ScrollView& view = scene.scrollView();
    const auto drag = [&](int number) {
        const Vec2 offset = view.contentOffset();
        const double step = number % 120 < 60 ? 6 : -6;
        view.setContentOffset({offset.x + step, offset.y + step / 2});
        engine.frame(FRAME);
    };
    const double dragging = median(drag);
    const int drawCalls = engine.renderer().drawCalls();
    const GetWorldObjects::Answer window = busyWindow();
    const double refresh = median([&](int) {
        heard(*client, window);
        engine.frame(FRAME);
    });

    for (int i = 0; i < FAR_FLEETS; ++i) {
        const int row = i / 40;
        marches.addMarch(fleet(1'000 + i, {900 + i % 40, 900 + row}, {1'000 + i % 40, 1'100 - row}));
    }
    engine.frame(FRAME);
    const double crowded = median(drag);

    scene.jumpTo(HOME.x, HOME.y);
    engine.frame(FRAME);
    const std::size_t before = engine.director().nodeCount();
    for (int jump = 0; jump < JUMPS; ++jump) {
        scene.jumpTo(1'100, 1'100);
        engine.frame(FRAME);
        scene.jumpTo(HOME.x, HOME.y);
        engine.frame(FRAME);
    }
    engine.frame(FRAME);
    const std::size_t after = engine.director().nodeCount();

    fmt::print("map_draw_calls {}\nmap_cpu_ms {:.3f}\nmap_refresh_ms {:.3f}\nmarch_scaling {:.3f}\n", drawCalls,
               dragging, refresh, crowded / dragging);
    fmt::print("map_nodes_before_jumps {}\nmap_nodes_after_jumps {}\n", before, after);
    return 0;
}
