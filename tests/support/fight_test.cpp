/*
 * Puts a hero into a walled room and steps the fight by hand: each frame of `play` feeds the pad,
 * then runs collision, enemies, damage and objects in a fixed order. One reusable damage source
 * serves every `strike`; it is switched on just before a frame and off again within it. `hit`
 * bypasses that loop and writes a damage result straight into the enemy.
 */
#include "support/fight_test.h"

#include "collision/damage/damage_manage.h"
#include "collision/damage/damage_unit.h"
#include "collision/shape/collision_manager.h"
#include "core/objects/object_manager.h"
#include "core/task/task.h"
#include "enemy/em00/em00.h"
#include "enemy/placement.h"
#include "object/model/pools.h"
#include "player/heat.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/save/room_save.h"
#include "support/program.h"
#include "support/render_test.h"

FightTest::FightTest() {
    disc::FileSet files = sampleFiles();
    // Keeps only the files under "em/" and those that start with "pl/pl0", so the disc written for
    // each test stays small.
    std::erase_if(files,
                  [](const auto& file) { return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/"); });
    mountDisc(files);
    resetRendering();
    // Enough for a full house of enemies.
    PartsPoolInit(4096);
    MeshPoolInit(1024);

    disc::LevelCollision level;
    level.addRoom({{-12, 0, -12}, {12, 8, 12}});
    // The box spans -10 to -6 in x and z, so `kPlatform` at (-8, 2, -8) is the middle of its top
    // face.
    level.addBox({{-10, 0, -10}, {-6, kPlatform.y, -6}});
    loadLevel(level);
    g_CollisionManager.Initialize();

    Sys.currentRoom = 0x102;
    CoreSave.systemInit();
    CoreSave.gameInit();
    g_RoomSave.systemInit();
    g_RoomSave.setRoom(Sys.currentRoom);
    g_ActBtn.reset();
    g_HeatSys = {};
    g_HeatSys.Initialize();
    g_EmManage = {};
    g_EmSet = {};
    runInTask([&] {
        hero = static_cast<pl00*>(CreateObj(pl00::kObjId));
        hero->Initialize();
    });

    hazard_ = g_DmgManage.CreateDamageGive(DMG_KIND::Object, nullptr);
    hazard_->AddDamageCollSphere(hazardPlace_, {0, 1, 0}, 0.8f);
    hazard_->SetDamageCollActive(false);
    play(2);
}

void FightTest::play(int frames, const Input& input, const std::function<void()>& eachFrame) {
    for (; frames > 0; --frames) {
        PAD_PORT& port = Sys.pad.port[0];
        // `pressed` holds the buttons that are down now but were not in the last frame, so it must
        // be worked out before `buttons` is overwritten. Holding a button through `play(3)`
        // presses it in the first frame alone, and two `press` calls in a row with the same button
        // give one press, as no frame between them releases it.
        port.pressed = input.buttons.without(port.buttons);
        port.buttons = input.buttons;
        port.leftX = input.leftX;
        port.leftY = input.leftY;
        port.rightX = input.rightX;
        port.rightY = input.rightY;

        g_CollisionManager.Move();
        g_EmManage.Main();
        g_DmgManage.Move();
        // Comes after the damage pass, so a strike is live for one pass however many frames
        // follow.
        hazard_->SetDamageCollActive(false);
        MoveObj();
        beginFrame();
        ObjTrans();
        g_ActBtn.reset();
        if (eachFrame) {
            eachFrame();
        }
    }
}

bool FightTest::playUntil(const std::function<bool()>& done, int maxFrames) {
    for (; !done() && maxFrames > 0; --maxFrames) {
        play(1);
    }
    // Asked once more, so that a condition met in the very last frame still counts. `done` must
    // therefore bear being called again after it has answered true.
    return done();
}

void FightTest::strike(const cVec& point, s32 damage, s16 kind) {
    MtxInitTransVec(hazardPlace_, point);
    hazard_->damage = damage;
    hazard_->attackKind = kind;
    hazard_->SetDamageCollActive(true);
    play(1);
}

cEmBase* FightTest::spawn(const SET_EM_DATA& order) {
    cEmBase* enemy = nullptr;
    runInTask([&] { enemy = g_EmManage.EntryEm(&order); });
    return enemy;
}

bool FightTest::hit(cEm00& enemy, s16 attack, s32 damage) {
    // Zeroed at every call, so that nothing left from an earlier blow carries over into this one.
    enemy.swayType = enemy.dodgeType = enemy.blockType = enemy.counterType = enemy.airRecoverType = 0;
    enemy.mutekiTimer = 0;
    enemy.dmgTake->result.set(DamageResult::Hit);
    enemy.dmgTake->attackKind = attack;
    enemy.dmgTake->damage = damage;
    enemy.dmgTake->partner = nullptr;
    return enemy.ckDamage();
}
