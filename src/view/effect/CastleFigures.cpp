/*
 * Turns a facing number and a status or kind into a sprite that already plays its frames. Citizens
 * and soldiers look up a picture row and a mirror flag in a table, while the worker picks its row
 * by branches; each then fills in a FrameEffect, whose key finds the shared animation, and flips
 * the sprite by a negative horizontal scale. A combination without pictures gives an empty sprite
 * rather than null, so a caller can place the result unchecked.
 */
#include "view/effect/CastleFigures.h"

#include "view/effect/FrameEffect.h"

#include <fmt/format.h>

#include <array>

namespace vz {

namespace {

constexpr double CITIZEN_SCALE = 0.7;

/// The sheet row of a way of facing, and whether the row is drawn mirrored.
struct Row {
    // Stays -1 for a way outside the table, which the callers test before they format a picture
    // name.
    int row = -1;
    bool mirrored = false;
};

// Three drawn rows serve six ways: 4 to 6 reuse the rows of 3 to 1 mirrored, so way 5 is row 1
// flipped.
Row citizenRow(int dir) {
    constexpr std::array<Row, 6> rows{Row{0, false}, Row{1, false}, Row{2, false},
                                      Row{2, true},  Row{1, true},  Row{0, true}};
    return dir >= 1 && dir <= 6 ? rows[static_cast<std::size_t>(dir - 1)] : Row{};
}

// Rows count from 1 here, not from 0 as for citizens. Eight ways share three rows, so ways 4 and 5
// look the same, and so do 7 and 8.
Row soldierRow(int dir) {
    constexpr std::array<Row, 8> rows{Row{1, false}, Row{2, false}, Row{3, false}, Row{3, true},
                                      Row{3, true},  Row{2, true},  Row{1, true},  Row{1, true}};
    return dir >= 1 && dir <= 8 ? rows[static_cast<std::size_t>(dir - 1)] : Row{};
}

} // namespace

std::unique_ptr<Sprite> makeCitizen(Engine& engine, int dir, std::string_view status) {
    const Row row = citizenRow(dir);
    const bool moving = status == "move";
    if (row.row < 0 || (!moving && status != "stand")) return std::make_unique<Sprite>();
    // The doubled braces survive this first formatting as the slot for the frame number: moving
    // way 5 gives "rd_move_1_{:04d}.png", filled later with 0 to 7. The key holds the way, not the
    // row, so mirrored ways have cache entries of their own.
    const FrameEffect walk{.key = fmt::format("effect_role_{}{}", moving ? "move" : "stand", dir),
                           .sheet = "effect/citizens/rd_01.plist",
                           .frames = fmt::format("rd_{}_{}_{{:04d}}.png", moving ? "move" : "idle", row.row),
                           .first = 0,
                           .count = moving ? 8 : 3,
                           .delay = 0.15};
    auto citizen = walk.make(engine);
    citizen->setScale(row.mirrored ? -CITIZEN_SCALE : CITIZEN_SCALE, CITIZEN_SCALE);
    return citizen;
}

std::unique_ptr<Sprite> makeWorker(Engine& engine, int dir, std::string_view status) {
    constexpr double WORKER_SCALE = 0.7;
    // The key is made before the status is checked, but nothing enters the cache until make is
    // called below. Numbering starts at the default 0.
    FrameEffect builder{.key = fmt::format("effect_worker_{}{}", status, dir), .delay = 0.15};
    bool mirrored = false;
    if (status == "work" && (dir == 1 || dir == 2)) {
        // Both ways of working share one set of pictures. This string is not formatted here, so
        // its braces stay single.
        builder.frames = "effect/build/worker/work_1_{}.png";
        builder.count = 5;
        mirrored = dir == 2;
    } else if (status == "move" && dir >= 1 && dir <= 4) {
        // Odd ways take row 1 and even ways row 2, and from 3 on they are mirrored: way 3 is row 1
        // flipped, way 4 row 2 flipped.
        builder.frames = fmt::format("effect/build/worker/move_{}_{{}}.png", dir % 2 == 1 ? 1 : 2);
        builder.count = 6;
        mirrored = dir >= 3;
    } else if (status == "stand" && (dir == 1 || dir == 2)) {
        builder.frames = fmt::format("effect/build/worker/stand_{}_{{}}.png", dir);
        builder.count = 2;
    } else {
        return std::make_unique<Sprite>();
    }
    auto worker = builder.make(engine);
    worker->setScale(mirrored ? -WORKER_SCALE : WORKER_SCALE, WORKER_SCALE);
    return worker;
}

std::unique_ptr<Sprite> makeSleepSign(Engine& engine) {
    const FrameEffect sleep{
        .key = "effect_Sleep", .frames = "effect/sleep/sleep{}.png", .first = 1, .count = 10, .delay = 0.3};
    auto sign = sleep.make(engine);
    sign->setScale(0.4);
    return sign;
}

std::unique_ptr<Sprite> makeSoldier(Engine& engine, int bid, int dir) {
    const Row row = soldierRow(dir);
    if (row.row < 0 || bid < 2 || bid > 5) return std::make_unique<Sprite>();
    // The number of frames belongs to the picture set of each kind, so a changed set needs its
    // count changed here: 8 for kind 2, 9 for kind 5, 7 for kinds 3 and 4.
    const FrameEffect march{.key = fmt::format("effect_soldier{}_{}", bid, dir),
                            .frames = fmt::format("effect/soldier/{}/{}_{}_{{}}.png", bid, bid, row.row),
                            .first = 0,
                            .count = bid == 2   ? 8
                                     : bid == 5 ? 9
                                                : 7,
                            .delay = 0.1};
    auto soldier = march.make(engine);
    const double scale = bid == 2 ? 0.8 : 0.3;
    soldier->setScale(row.mirrored ? -scale : scale, scale);
    return soldier;
}

std::unique_ptr<Sprite> makeHealingSign(Engine& engine) {
    const FrameEffect heal{.key = "effect_hospital",
                           .sheet = "effect/build/r_p_jijia.plist",
                           .frames = "r_p_jijia_jiaxue_{:05d}.png",
                           .first = 0,
                           .count = 14,
                           .delay = 0.15};
    auto sign = heal.make(engine);
    sign->setScale(0.5);
    return sign;
}

std::unique_ptr<Sprite> makeUpgradeFlash(Engine& engine) {
    // Without the loop the action ends after 12 frames of 0.15 seconds, 1.8 in all; the sprite
    // itself is not removed by it.
    const FrameEffect flash{.key = "effect_BuildingUpgrade",
                            .frames = "effect/build/buildlvup/shengji_{:02d}.png",
                            .first = 1,
                            .count = 12,
                            .delay = 0.15,
                            .loop = false};
    return flash.make(engine);
}

} // namespace vz
