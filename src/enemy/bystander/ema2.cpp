// The bystander's set-up, frame update and damage intake, and what room scripts tell him.
#include "enemy/bystander/ema2.h"

#include "collision/damage/damage_unit.h"
#include "collision/level/level_query.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "roomobj/om_ids.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fire_source.h"
#include "sound/snd.h"

namespace {

// The variant becomes the action's sub-step, from which hide() takes its pose. Rows are looked up
// by the number of a StartType, so their order must follow that enum.
struct StartRow {
    cEma2::Action action;
    MotionWords motion;
    u8 variant = 0;
};

using enum cEma2::Action;

// By cEma2::StartType.
constexpr StartRow kStarts[] = {
    {Cower, Ema2Motion::Cower},
    {Hide, Ema2Motion::HidingPoses[0], 0},
    {Hide, Ema2Motion::HidingPoses[1], 1},
    {Hide, Ema2Motion::HidingPoses[2], 2},
    {Hide, Ema2Motion::HidingPoses[3], 3},
    {Cower, Ema2Motion::Cower, 1},
    {Poisoned, Ema2Motion::Poisoned},
    {CryForHelp, Ema2Motion::CryForHelp},
    {Errand, Ema2Motion::Stand},
    {Struggle, Ema2Motion::Struggle},
    {Hide, Ema2Motion::HidingPoses[4], 4},
    {StruggleUnhurt, Ema2Motion::Struggle},
    {Captive, Ema2Motion::Captive},
    {Stand, Ema2Motion::Stand},
    {Watch, Ema2Motion::Stand},
    {Pose, Ema2Motion::Stand},
};

constexpr f32 kEnemyMemoryFrames = 150;
constexpr u32 kOtherClothesParam = 0x1;
constexpr RoomId kStrongBlowRoom = 0x501;

// Each package's sound bank holds three voices.
s32 voiceBaseOf(eObjId objId, eObjId kind) {
    // In package 0x2a3, kind 0x2a6 starts at 25 and 0x2a7 at 50; in other packages 0x2a3 starts at
    // 25 and 0x2a4 at 50. The remaining kinds use the first voice, at 0.
    const eObjId secondVoice = objId == 0x2a3 ? 0x2a6 : 0x2a3;
    return kind == secondVoice ? 25 : kind == secondVoice + 1 ? 50 : 0;
}

// Stage 1 gives 500, stage 3 gives 700 and stage 8 gives 1200; a number outside 1 to 8 falls back
// to 500.
s16 vitalOfStage(u8 stage) {
    return stage >= 1 && stage <= 8 ? 400 + 100 * stage : 500;
}

eObjId randomGift() {
    using namespace OmId;
    // Of 16 equal draws, 7 are small, 6 medium, 2 large and 1 full. A second draw then replaces
    // one gift in eight with money, so a full heal comes up 7 times in 128.
    const u32 draw = irand() % 16;
    const eObjId gift = draw < 7 ? SmallHeal : draw < 13 ? MediumHeal : draw < 15 ? LargeHeal : FullHeal;
    return irand() % 8 == 0 ? LargeMoney : gift;
}

// The hero's own kinds of attack, except those of thrown things.
bool isDeliberate(s32 attackKind) {
    return attackKind >= 1 && attackKind <= 54 && attackKind != 36 && attackKind != 40;
}

bool isClearToHero(const cVec& from, f32 height) {
    // Both ends of the line are raised by the same height, so that it does not run along the
    // floor. Without a player the answer is false.
    const cVec up{0, height, 0};
    return Sys.player && !ChkLine(from + up, *Sys.player->pos + up,
                                  {.categories = SurfaceCategory::Wall,
                                   .ignore = SurfaceKind::SoundPasses | SurfaceKind::SeeThrough});
}

}  // namespace

cEma2::~cEma2() {
    if (heldItem) {
        heldItem->releaseParent();
    }
    cEma2::Release();
}

void cEma2::Release() {
    cBystander::Release();
    // The reference is emptied before the prop dies, so a second call, such as the destructor's
    // after an explicit Release(), finds nothing left to end.
    if (cOmWeapon* prop = std::exchange(weapon, nullptr)) {
        prop->dieCommon();
    }
}

bool cEma2::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    SetSeqSEBase(this, voiceBaseOf(objId, order.variant));
    if (!setUpModel(order)) {
        return false;
    }
    if (kind == EmId::WomanA && (order.param & kOtherClothesParam) != 0) {
        exchangeTextures(Ema2Motion::kTextureExchangeWord, 0);
    }
    cEmBase::initEm(order, parent);
    // This has to come before applyStartType(), which replaces the stage's value with 200 for an
    // errand.
    vital = vitalMax = vitalOfStage(StageOf(Sys.currentRoom));
    // A pattern beyond the table becomes Cower, which keeps the lookup in applyStartType() within
    // bounds.
    startType = order.pattern < std::size(kStarts) ? StartType{order.pattern} : StartType::Cower;
    applyStartType();
    setUpBody();

    // Home is the place where he was set until SetEscPos() moves it. A cowering bystander who
    // rises without having been given another home is therefore already there and goes straight to
    // idle().
    escPos = *pos;
    rearmScream();
    dropItem = randomGift();
    if (order.flags.has(kHostileSetFlag)) {
        npcFlag.set(NpcFlag::Hostile);
    }
    // He starts as if an enemy had just been near, so a blow from the hero in the first 150 frames
    // does not turn him hostile.
    enemyNearTimer = kEnemyMemoryFrames;
    return true;
}

void cEma2::applyStartType() {
    const StartRow& row = kStarts[base::toNumber(startType)];
    setAction(EmMode::Normal, row.action, {}, row.variant);
    // The types numbered below Errand pass 1 here and the later ones, HideE among them, pass 0, so
    // inserting or moving a StartType changes more than the table lookup.
    setMotionInfo(this, PackageWord(motionPack, row.motion.motion), PackageWord(motionPack, row.motion.sequence), 0,
                  startType < StartType::Errand ? 1 : 0, 0);
    if (startType == StartType::Errand) {
        vital = vitalMax = 200;
        setMeshDisplay("z_mask00", false);
        setMeshDisplay("z_mask01", false);
    } else if (startType == StartType::Struggle) {
        // The first cry and the first crackle both come after 30 frames; from then on struggle()
        // sets its own intervals.
        actWorkF0 = actWorkF1 = 30;
        holdProp();
    } else if (startType == StartType::Watch) {
        // Once he has ducked, this flag holds him in cower(), which returns before it considers
        // leaving.
        npcFlag.set(NpcFlag::Hostile);
    }
}

void cEma2::holdProp() {
    constexpr eEffId kStruggleEffect = 2;
    // The cast gives null if the object is not a weapon, and he then struggles without a prop. The
    // reference is kept so that Release() can end the prop.
    weapon = dynamic_cast<cOmWeapon*>(CreateObj(OmId::StruggleProp));
    if (weapon) {
        weapon->Initialize();
        weapon->setPos(*pos);
        weapon->setRot({});
        weapon->setParent(this, 2, {-0.1f, 0.05f, 0}, {0, 0.6f, 0});
    }
    SetEffect(eEffDataType::Room, kStruggleEffect, this);
}

void cEma2::act() {
    // Crouching and the IK switch last for one frame: they are cleared here and set again by the
    // actions that need them, so runMode() must come afterwards.
    npcFlag.clear(NpcFlag::Crouching);
    countDown(screamTimer, playSpeed);
    countDown(enemyNearTimer, playSpeed);
    // Each sighting refills the timer, so it reaches 0 only after 150 frames of play time without
    // an enemy near.
    if (isEnemyNear()) {
        enemyNearTimer = kEnemyMemoryFrames;
    }
    ikFlag.clear(IkFlag::Off);
    runMode();
}

void cEma2::updateVisibility() {
    if (!inAction(EmMode::Death, DeathAction::Fade)) {
        fadeWithDistance();
        // Not while he fades away, or he would never be released.
        if (npcFlag.has(NpcFlag::AlwaysOpaque)) {
            alpha() = 1;
            objFlag.clear(ObjFlag::Translucent);
        }
    }
    // Coming last, a request to hide also holds for a bystander who is kept opaque or is fading
    // away.
    if (hideReq) {
        objFlag.set(ObjFlag::Hidden);
    }
}

void cEma2::runMode() {
    using Handler = void (cEma2::*)();
    // The three tables are indexed by Action, DamageAction and DeathAction, so each must keep the
    // order of its enum. Both falls share die(), which tells them apart by the action.
    static constexpr Handler kActions[] = {
        &cEma2::idle,     &cEma2::stand,      &cEma2::cower,  &cEma2::hide,     &cEma2::goHome,
        &cEma2::poisoned, &cEma2::cryForHelp, &cEma2::errand, &cEma2::struggle, &cEma2::struggleUnhurt,
        &cEma2::captive,  &cEma2::watch,      &cEma2::pose,
    };
    static constexpr Handler kDamageActions[] = {&cEma2::flinchStanding, &cEma2::flinchCrouched};
    static constexpr Handler kDeathActions[] = {&cEma2::die, &cEma2::die, &cEma2::fadeAway};

    if (mode == EmMode::Normal) {
        runAction<cEma2>(kActions);
        calcCamFade();
    } else if (mode == EmMode::Damage) {
        runAction<cEma2>(kDamageActions);
        calcCamFade();
    } else if (mode == EmMode::Death) {
        // On his first frame of death he lets go of a gift that nobody has taken. Emptying the
        // reference makes this happen once.
        if (cOmItem* gift = std::exchange(heldItem, nullptr); gift && !gift->isGet()) {
            gift->releaseParent();
        }
        runAction<cEma2>(kDeathActions);
    }
}

void cEma2::receiveDamage() {
    if (!isHit()) {
        return;
    }
    const cGameObj* attacker = dmgTake->partner;
    const bool deliberate = isDeliberate(dmgTake->attackKind);
    // He blames the hero only if no enemy was near lately. With an enemy seen 100 frames ago the
    // timer still stands at 50, and even a deliberate blow is forgiven.
    if (enemyNearTimer <= 0 && (deliberate || (attacker && attacker->objId == pl00::kObjId))) {
        npcFlag.set(NpcFlag::Hostile);
    }
    const bool survives = takeHit();
    // An enemy's blow is tested first, so it gives 8 frames whatever its attack kind.
    mutekiTimer = attacker && KindOf(attacker->objId) == ObjKind::Enemy ? 8 : deliberate ? 3 : 15;
    // The motion's crouched window counts even for a deadly blow, but the Crouching flag counts
    // only if he survives.
    startReaction(inWindow(BystanderWindow::Crouched) || (survives && npcFlag.has(NpcFlag::Crouching)), false);
}

// This path bypasses takeHit() and does not look at mutekiTimer. A blow costs 1, or ten times the
// hero's attack rate in the one special room, so a rate of 1.5 costs 15. Someone already dead is
// left alone, or his death would start again.
void cEma2::setDamage() {
    if (vital < 1) {
        return;
    }
    Snd.SeCall(eSeBlk::Core, CoreSe::Blast, *this);
    vital -= Sys.currentRoom == kStrongBlowRoom && Sys.player ? base::toInt<s16>(Sys.player->atkRate * 10) : 1;
    attackerPos.reset();
    startReaction(inWindow(BystanderWindow::Crouched) || npcFlag.has(NpcFlag::Crouching), true);
}

// A crouched flinch with sub-step 1 is silent.
void cEma2::startReaction(bool crouched, bool silent) {
    if (vital <= 0) {
        setAction(EmMode::Death, crouched ? DeathAction::CrouchedFall : DeathAction::Fall);
    } else if (crouched) {
        setAction(EmMode::Damage, DamageAction::CrouchedFlinch, {}, silent);
    } else {
        // The standing flinch takes no sub-step, so a request for silence has no effect on it.
        setAction(EmMode::Damage, DamageAction::Flinch);
    }
}

void cEma2::SetPoison() {
    setAction(EmMode::Normal, Poisoned);
}

void cEma2::SetPoisonDie() {
    // The mode stays Normal; poisoned() itself empties his vitality and records the death at this
    // step.
    setAction(EmMode::Normal, Poisoned, PoisonStep::StartDying);
}

void cEma2::gotoSwitch(const cVec& point) {
    // Nothing starts here. The waiting step of runToSwitch() looks for the flag, and the flinches
    // use it to return to the errand.
    switchPos = point;
    npcFlag.set(NpcFlag::ErrandOrdered);
}

void cEma2::setStruggleHit() {
    if (inAction(EmMode::Normal, Struggle)) {
        step = StruggleStep::StartHit;
    }
}

void cEma2::setPlMotion(f32 blend, f32 startFrame) {
    if (Sys.player) {
        Sys.player->playMotionFrom(motionPack, Ema2Motion::HeroKissed,
                                   {.blend = base::toInt<u32>(blend), .startFrame = startFrame});
    }
}

// A true answer changes his state, so ask only when the catch will really follow. The hero must be
// alive, vulnerable and in a clear line.
bool cEma2::ckCatchPlayer() {
    const pl00* hero = Sys.player;
    if (!hero || hero->mutekiTimer > 0 || Sys.gameFlags.has(GameFlag::GameOver) || hero->vital <= 0 ||
        !isClearToHero(*pos, 0.5f)) {
        return false;
    }
    mutekiTimer = 30;
    setSolid(false);
    return true;
}

bool cEma2::ckSeePlayer() const {
    return isClearToHero(*pos, 1);
}

bool cEma2::ckAnyFire() {
    return std::ranges::any_of(g_EmManage.fireObjs, [](const cOmBase* object) {
        const auto* fire = dynamic_cast<const cOmbb*>(object);
        return fire && fire->ckFire();
    });
}

bool cEma2::isEnemyNear() const {
    return g_EmManage.SearchTarget(*pos, rot.y, 10, kPi, nullptr, SearchMode::ThroughWalls) != nullptr;
}

void cEma2::rearmScream() {
    screamTimer = 90 + 90 * fRand0_1();
}
