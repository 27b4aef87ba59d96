// The object cache of the sea: a look-up must cost the same however many objects are cached, and a window fetch
// must cost by its window, not by the cache. Look-ups are measured as the object layer makes them, every tile of
// the view in turn, and at tiles picked at random, where a large cache also pays for the memory it spans.
#include "model/WorldProxy.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace vz;

/// `count` one-tile objects on distinct tiles, spread over the whole sea.
WorldProxy filled(std::int64_t count, std::vector<world::Tile>& tiles) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, world::WORLD_SIZE - 1);
    WorldProxy world;
    while (static_cast<std::int64_t>(world.cachedTiles()) < count) {
        const world::Tile tile{coordinate(random), coordinate(random)};
        if (world.getObject(tile.x, tile.y) != nullptr) continue;
        world.addObject({.oid = world::OBJECT_METAL, .x = tile.x, .y = tile.y});
        tiles.push_back(tile);
    }
    return world;
}

void lookUp(benchmark::State& state) {
    std::vector<world::Tile> tiles;
    const WorldProxy world = filled(state.range(0), tiles);
    std::size_t next = 0;
    for (auto _ : state) {
        const world::Tile& tile = tiles[next++ % tiles.size()];
        benchmark::DoNotOptimize(world.getObject(tile.x, tile.y));
    }
}

/// Every tile of a view of 25 by 25 tiles, the view moving across the sea.
void lookUpView(benchmark::State& state) {
    std::vector<world::Tile> tiles;
    const WorldProxy world = filled(state.range(0), tiles);
    constexpr int side = 25;
    int centre = side;
    for (auto _ : state) {
        for (int y = centre - side / 2; y <= centre + side / 2; ++y) {
            for (int x = centre - side / 2; x <= centre + side / 2; ++x)
                benchmark::DoNotOptimize(world.getObject(x, y));
        }
        centre = centre + side < world::WORLD_SIZE - side ? centre + side : side;
    }
}

void fetchWindow(benchmark::State& state) {
    std::vector<world::Tile> tiles;
    WorldProxy world = filled(state.range(0), tiles);
    constexpr int centre = 600;
    constexpr int range = 12;
    std::vector<WorldObject> window;
    for (int y = centre - range; y <= centre + range; y += 3) {
        for (int x = centre - range; x <= centre + range; x += 3) window.push_back({.oid = 1101, .x = x, .y = y});
    }
    for (auto _ : state) world.addObjects(centre, centre, range, window);
    benchmark::DoNotOptimize(world.cachedTiles());
}

} // namespace

BENCHMARK(lookUp)->Arg(100)->Arg(100'000);
BENCHMARK(lookUpView)->Arg(100)->Arg(100'000);
BENCHMARK(fetchWindow)->Arg(100)->Arg(100'000);
BENCHMARK_MAIN();
