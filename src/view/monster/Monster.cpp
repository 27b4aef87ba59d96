/*
 * Builds an animated monster node from a small table of looks, giving null when the key or its
 * skeleton is missing.
 */
#include "view/monster/Monster.h"

#include "engine/Engine.h"
#include "engine/effect/Effects.h"

#include <array>
#include <string>

namespace vz::Monster {

namespace {

struct Look {
    int key;
    const char* name;
    double scale;
    std::array<const char*, 2> idle;
};

// Each idle entry has to name a clip of that row's skeleton, as get() may play either one.
constexpr std::array LOOKS{
    Look{1101, "zhangyuguai", 1, {"zhangyuguaidaiji1", "zhangyuguaidaiji2"}},
    Look{1102, "yuguai", 1, {"yuguaidaiji1", "yuguaidaiji2"}},
    Look{1103, "shuangtouguai", 1, {"shuangtouguaidaiji1", "shuangtouguaidaiji2"}},
};

} // namespace

std::unique_ptr<Node> get(Engine& engine, int key) {
    const auto* look = std::ranges::find(LOOKS, key, &Look::key);
    if (look == LOOKS.end()) return nullptr;
    // `name` is the stem of both files: key 1102 loads monster/yuguai.json and
    // monster/yuguai.atlas.
    const std::string base = std::string("monster/") + look->name;
    auto monster = engine.effects().skeleton(base + ".json", base + ".atlas");
    if (!monster) return nullptr;
    monster->play(engine.random().pick(look->idle), true);
    monster->setScale(look->scale);
    return monster;
}

} // namespace vz::Monster
