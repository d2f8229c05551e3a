/*
 * Times two parts of the collision code: one short line checked against a level's polygons, and
 * one round of pairing and damage among a packed crowd. Each benchmark resets the game state and
 * loads its own level before the timed loop, so only the queries or the two managers' Move() calls
 * are measured.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "collision/shape/collision_manager.h"
#include "support/game_test.h"
#include "support/level.h"

namespace {

// The room is a square of tiles, each with a floor and a wall, so that a larger one has the same density.
void ShortLineAmongPolygons(benchmark::State& state) {
    constexpr f32 kTile = 2;
    resetGameState();
    // The argument counts polygons, two to a tile: 200 gives 100 tiles, a square of 10 by 10 with
    // a side of 20.
    const f32 side = std::sqrt(state.range() / 2.0f) * kTile;
    disc::LevelCollision level;
    for (f32 x = 0; x < side; x += kTile) {
        for (f32 z = 0; z < side; z += kTile) {
            level.addFloor({x, 0, z}, {x + kTile, 0, z + kTile});
            level.addWall({x, 0, z}, {x + 1, 0, z}, 2);
        }
    }
    loadLevel(level);

    std::mt19937 random;
    std::uniform_real_distribution<f32> anywhere(0, side);
    for (auto _ : state) {
        // The line drops from height 1 to -0.5, so it meets the floor's plane two thirds of the
        // way along.
        const cVec start{anywhere(random), 1, anywhere(random)};
        benchmark::DoNotOptimize(ChkLine(start, start + cVec{0.5f, -1.5f, -1}));
    }
}
BENCHMARK(ShortLineAmongPolygons)->Arg(200)->Arg(20000);

// A brawl that fills the pool: fighters stand shoulder to shoulder, each with two attack and three hurt collisions.
void PairingAndExchange(benchmark::State& state) {
    resetGameState();
    disc::LevelCollision level;
    level.addRoom({{-2, 0, -2}, {12, 4, 12}});
    loadLevel(level);
    g_CollisionManager.Initialize();

    // Sized once and never grown, because the damage objects are given pointers to the fighters.
    std::vector<Dummy> fighters(cCollisionManager::kPoolSize / 5);
    for (int i = 0; Dummy & fighter : fighters) {
        // Rows hold nine, an odd number, so the sides alternate like a chessboard: fighter 10 is
        // an enemy, and 1, 9, 11 and 19 around it are players.
        const DMG_KIND side = i % 2 ? DMG_KIND::Player : DMG_KIND::Enemy;
        fighter.setPos({f32(i % 9), 0, f32(i / 9)});
        cDamageGive* const give = g_DmgManage.CreateDamageGive(side, &fighter);
        give->AddDamageCollSphere(fighter.worldMatrix, {0, 1.2f, 0.6f}, 0.3f);
        give->AddDamageCollCylinder(fighter.worldMatrix, {0, 0.5f, 0}, {kHalfPi, 0, 0}, 0.8f, 0.2f);
        cDamageTake* const take = g_DmgManage.CreateDamageTake(&fighter, side);
        take->AddDamageCollSphere(fighter.worldMatrix, {0, 1.6f, 0}, 0.25f);
        take->AddDamageCollCylinder(fighter.worldMatrix, {0, 0.8f, 0}, {}, 0.6f, 0.25f);
        take->AddDamageCollRectbox(fighter.worldMatrix, {}, {}, {0.5f, 0.8f, 0.3f});
        ++i;
    }
    for (auto _ : state) {
        g_CollisionManager.Move();
        g_DmgManage.Move();
    }
}
BENCHMARK(PairingAndExchange)->Unit(benchmark::kMicrosecond);

}  // namespace
