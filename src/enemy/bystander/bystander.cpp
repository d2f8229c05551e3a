/*
 * Runs the body that civilians share: model set-up, one frame of life, damage, fading with
 * distance and simple actions. Each frame, move measures the distance to the hero, hands damage,
 * action and visibility to the derived class, then poses the body and settles it against the
 * world. The derived class can call the helpers here from those three hooks. The step tells an
 * action whether its set-up has run, and mutekiTimer holds off further hits.
 */
#include "enemy/bystander/bystander.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/appearance.h"
#include "enemy/em_manage.h"
#include "enemy/enemy_effects.h"
#include "enemy/roster_body.h"
#include "object/model/shadow.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

constexpr f32 kFarDistance = 30;
constexpr f32 kFadeStep = 0.1f;
constexpr s32 kDamageScale = 5;
constexpr s32 kTurnFrames = 10;

}  // namespace

cBystander::~cBystander() {
    killMotionEffect();
}

bool cBystander::isClip() {
    return RosterIsClip(*this);
}

void cBystander::Release() {
    g_CollSolidManage.ReleaseUnit(this);
}

bool cBystander::setUpModel(const SET_EM_DATA& order) {
    setData = order;
    kind = order.variant;
    const s32 index = GetEm00CharIndex(objId, order.variant);
    const Bytes textures = SearchData(motionPack, "TM3", index);
    return textures && setupModel(SearchData(motionPack, "MD", index), textures);
}

void cBystander::exchangeTextures(u32 packageWord, s32 set) {
    objFlag2.set(ObjFlag2::TextureExchange);
    setTextureExchange(textureData, PackageWord(motionPack, packageWord), set);
}

void cBystander::setUpBody() {
    raderType = 0;
    advanceMotionInPlace();
    calcPose();
    setRotationOrder(RotOrder::ZXY);
    KageInit(&kageWork, HUMAN_SHADOWLIST);

    dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    AddHumanHurtSpheres(*dmgTake, *this);
    CreateHumanBody(*this);
    gravity = kHumanGravity;
    hands.find(*this);
    hands.show(0, 0);
    farFade = true;
}

void cBystander::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    plDist2 = Sys.player ? kelVu0MagnitudeSqXZ(*pos, *Sys.player->pos) : base::kFloatLimit;
    receiveDamage();
    // Both flags and the solid state last for one frame, so an action that needs them otherwise
    // must set them in each act call.
    npcFlag.clear(NpcFlag::NoWalls | NpcFlag::NoGravity);
    setSolid(true);
    act();
    // The action may have released him, as fadeAway does; nothing after this may touch him then.
    if (isReleased()) {
        return;
    }
    objFlag.clear(ObjFlag::Hidden);
    updateVisibility();
    moveBody();
}

bool cBystander::isHit() const {
    return vital > 0 && dmgTake && dmgTake->isHit() && mutekiTimer <= 0;
}

bool cBystander::takeHit() {
    const cGameObj* attacker = dmgTake->partner;
    attackerPos = attacker ? std::optional(*attacker->pos) : std::nullopt;
    mutekiTimer = 3;
    // Clamped as a float before the cast, so heavy damage ends at 0 and cannot wrap the s16. With
    // vital 40, damage 6 leaves 10 and damage 9 leaves 0.
    vital = static_cast<s16>(base::clamp(vital - kDamageScale * static_cast<f32>(dmgTake->damage), 0, vitalMax));
    Snd.SeCall(eSeBlk::Core, CoreSe::Hit, *this);
    if (const cParts* head = getPart(kHumanHeadPart)) {
        SetEffectPos(eEffDataType::Enemy, EmEffect::BystanderHit, nullptr, *head->pos);
    }
    return vital > 0;
}

bool cBystander::isFar() const {
    return plDist2 > kFarDistance * kFarDistance && farFade && npcFlag.has(NpcFlag::MayFade) &&
           !npcFlag.has(NpcFlag::AlwaysOpaque);
}

void cBystander::fadeWithDistance() {
    constexpr f32 kFaintest = 0.15f;
    if (!isFar()) {
        distanceOpacity = std::min(distanceOpacity + kFadeStep, 1.0f);
    } else if ((distanceOpacity -= kFadeStep) <= kFaintest) {
        distanceOpacity = 0;
        objFlag.set(ObjFlag::Hidden);
    }
    // Falls at once with the distance, but rises by one step at a time, so an alpha lowered
    // elsewhere comes back gradually.
    alpha() = std::min(alpha() + kFadeStep, distanceOpacity);
    objFlag.set(ObjFlag::Translucent, alpha() > 0 && alpha() < 1);
}

void cBystander::moveBody() {
    if (isFar()) {
        setSolid(false);
        return;
    }
    SetSeqEffect();
    calcPose();
    if (isWoman()) {
        hair.swing(*this, kBystanderSwingPart, SwingPart::Kind::Bystander);
    }
    g_CollSolidManage.ChkHit(this);
    WalkOnGround(*this, gravity, fallSpeed, !npcFlag.has(NpcFlag::AlwaysOpaque | NpcFlag::NoWalls),
                 !npcFlag.has(NpcFlag::NoGravity));
    prevPos = *pos;
}

void cBystander::setSolid(bool solid) {
    g_CollSolidManage.SetActive(this, solid);
}

void cBystander::playVoice(s16 number) {
    Snd.SeCall(eSeBlk::Enemy, number, *this);
}

void cBystander::makeIntangible() {
    setSolid(false);
    mutekiTimer = 3;
}

bool cBystander::enter(StateByte setUpStep) {
    if (step != setUpStep) {
        return false;
    }
    ++step;
    return true;
}

// Takes him back to `workVec` after he was pushed aside.
void cBystander::driftToAnchor() {
    pos->x = base::lerp(pos->x, workVec.x, 0.01f);
    pos->z = base::lerp(pos->z, workVec.z, 0.01f);
}

void cBystander::recordDeath() {
    setDeadFlag();
    CoreSave.addKillNpcNum();
    playVoice(BystanderSe::Death);
}

// actWork0: frames left to turn to the attacker.
bool cBystander::flinch(std::span<const MotionWords> motions) {
    if (enter(Step::Start)) {
        // The coin flip picks entry 0 or 1, so the span needs at least two motions.
        playMotion(motions[coinFlip()], {.blend = 5});
        playVoice(BystanderSe::Hurt);
        actWork0 = kTurnFrames;
    }
    if (countDown(actWork0) && attackerPos) {
        SetTgtTurn(*attackerPos, playSpeed * kPi / 8);
    }
    return advanceMotionStraight();
}

bool cBystander::fallDead(MotionWords words) {
    // Repeated in each frame of the fall, because move makes him solid again.
    makeIntangible();
    if (enter(Step::Start)) {
        playMotion(words, {.blend = 5});
        recordDeath();
    }
    return advanceMotion();
}

// Unlike fallDead, this counts no kill and plays no voice. From full alpha it takes about ten
// frames. Since fadeWithDistance raises alpha by the same 0.1, it must not run in those frames or
// the fade would stall.
void cBystander::fadeAway() {
    mutekiTimer = 3;
    if (enter(Step::Start)) {
        setDeadFlag();
    }
    alpha() = std::max(alpha() - kFadeStep, 0.0f);
    if (alpha() == 0) {
        g_EmManage.ReleaseEm(this);
    }
}
