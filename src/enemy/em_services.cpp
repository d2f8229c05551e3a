// The countdowns and small registries that the hero, the enemies and room objects share, and the dark world.
#include "core/objects/object_list.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "enemy/enemy_effects.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "render/light/world_light.h"
#include "render/scroll_array.h"
#include "roomobj/om_base.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

constexpr s16 kWarningSe = 164;

constexpr eObjId kDemonKinds[] = {0x209, 0x220, 0x221, 0x222, 0x223, 0x260, 0x263, 0x266};
// Given to the lasting effect when darkness starts, so that `KillEffect` can find that same effect
// when it ends.
constexpr s32 kDarkWorldKey = 1;
constexpr s32 kDawnFrames = 60;
constexpr u32 kDayLights = 0;
constexpr u32 kDarkLights = 1;

// Two separate blocks: 0x45 and 0x4c belong, 0x46 to 0x4b do not.
bool isArenaRoom(RoomId room) {
    return (room >= 0x40 && room <= 0x45) || (room >= 0x4c && room <= 0x4f);
}

void showDarkWorld(bool dark, s32 fadeFrames) {
    if (dark) {
        SetEffect(eEffDataType::Core, EmEffect::DarkWorld, nullptr, nullptr, kDarkWorldKey);
    } else {
        SetEffect(eEffDataType::Core, EmEffect::DarkWorldEnd);
    }
    scrArray.darkened = dark;
    scrArray.fadeLength = scrArray.fadeCounter = fadeFrames;
}

}  // namespace

// The wait set here makes several big hits at the same moment share one effect.
void cEmManage::SetBigHitEffect() {
    if (!Sys.debug.has(DevelopFlag::NoBigHitEffect) && !CkBigHitEffWait()) {
        SetEffect(eEffDataType::Core, EmEffect::BigHit);
        SetBigHitEffWait(2);
    }
}

// Asking also claims the turn: a true answer starts a wait of 15, and others are refused until it
// has run out. Call it only when ready to act on the answer.
bool cEmManage::TryDieWait() {
    if (dieWait != 0) {
        return false;
    }
    dieWait = 15;
    return true;
}

// The newest alert replaces the old one, even if it is shorter, whereas `SetGroupWait` and its
// like keep the longer time.
void cEmManage::SetAlertPos(const cVec& point, s32 frames) {
    alertPos = point;
    alertTimer = frames;
}

bool cEmManage::UseCount() {
    return countDown(useCount);
}

void cEmManage::PlayWarnSe() {
    if (warnSeWait == 0) {
        warnSeWait = 150;
        Snd.SeCall(eSeBlk::Room, kWarningSe);
    }
}

// The chance grows with each refusal. With a range of 3, `needed` is at most 2, so a count of 2 is
// due for certain unless the one-in-four reset strikes first. A range of 0 or less is treated as
// 1, which avoids a division by zero.
bool cEmManage::CkRandomCount(s32 range) {
    const auto needed = static_cast<s32>(irand() % std::max(range, 1));
    if (irand() % 4 == 0) {
        randomCount = 0;
    }
    const bool due = randomCount >= needed;
    randomCount = static_cast<s8>(due ? 0 : randomCount + 1);
    return due;
}

void cEmManage::SetPlSurroundSide(const cVec& point) {
    const pl00* hero = Sys.player;
    const f32 distance = hero ? kelVu0MagnitudeXZ(*hero->pos, point) : 0;
    // Without a hero the distance is 0 and ends the method here, before `hero` is read.
    if (distance < 1.8f || distance > 5) {
        return;
    }
    const f32 turn = Turn_dest(*hero->pos, hero->rot.y, point, kPi);
    // Behind means more than 135 degrees off his facing, a side more than 45. A turn of 2.5 (143
    // degrees) marks the back, 1.0 (57 degrees) marks a side, and 0.5 marks nothing.
    if (std::fabs(turn) > 3 * kPi / 4) {
        surroundBack = 2;
    } else if (std::fabs(turn) > kPi / 4) {
        (turn > 0 ? surroundPosSide : surroundNegSide) = 2;
    }
}

void cEmManage::EntryFireObj(cOmBase* fire) {
    const auto empty = std::ranges::find_if(fireObjs, [](const cOmBase* taken) { return !taken; });
    // With both places held, a further fire is dropped silently.
    if (empty != fireObjs.end()) {
        *empty = fire;
    }
}

cOmBase* cEmManage::GetFireObj(s32 index) const {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    return static_cast<u32>(index) < fireObjs.size() ? fireObjs[index].get() : nullptr;
}

s32 getItemNumInRoom() {
    return static_cast<s32>(std::ranges::count_if(objbaseArray, [](const cObj* object) {
        const auto* roomObject = dynamic_cast<const cOmBase*>(object);
        return roomObject && roomObject->isItemId();
    }));
}

// The world is dark while a demon is about, unless the progress record forces it one way.
void cEmManage::DarkWorldMove() {
    const bool forcedOn = CoreSave.ckGameFlag(ProgressFlag::DarkWorld);
    if (forcedOn || CoreSave.ckGameFlag(ProgressFlag::UntilSceneEnd)) {
        // `exchange` stores the new state and gives the old, so effects and lights are touched
        // only on a change. If both flags are set, dark wins.
        if (std::exchange(darkWorld, forcedOn) != forcedOn) {
            showDarkWorld(darkWorld, 0);
            World_light_work.setLightPreset(darkWorld ? kDarkLights : kDayLights);
        }
        return;
    }
    if (Sys.eventFlags.has(EventFlag::Scene)) {
        // Clears the state without touching effects or lights. If a demon is still about after the
        // scene, this counts as a new change and the darkness is shown again.
        darkWorld = false;
        return;
    }

    const bool demons = !isArenaRoom(Sys.currentRoom) &&
                        findEnemy([](cEmBase& enemy) { return std::ranges::count(kDemonKinds, enemy.kind) != 0; });
    if (std::exchange(darkWorld, demons) == demons) {
        return;
    }
    if (demons) {
        showDarkWorld(true, 0);
        World_light_work.Light_curent_set(kDarkLights);
    } else {
        KillEffect(nullptr, kDarkWorldKey);
        showDarkWorld(false, kDawnFrames);
        // The lights take as long as the scenery's fade, so both finish together.
        World_light_work.startLightFade(kDayLights, kDawnFrames);
    }
}
