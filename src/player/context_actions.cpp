/*
 * Offers the hero button prompts and carries out what a press starts. A SetAction call judges the
 * situation and hands g_ActBtn a priority, a sign, a callback and its argument; on a press the
 * callback checks anew, because hero or target may have changed since, and then starts his action,
 * in some cases with an enemy's half beside it. The Offer functions scan objArray and the enemy
 * manager's fires to choose a prompt, and the kick, fire and landing functions search the same
 * objects for the action itself. Sys.player is the shared state, where some prompts leave a target
 * point and an angle for the action.
 */
#include "player/context_actions.h"

#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_base.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "player/carry.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/fused_bomb.h"
#include "scenario/prompt/action_button.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"

namespace {

// The larger number outranks the smaller: a pick-up in front (8) beats one that is only near (7),
// and the ledge prompts (4) give way to all the others here.
constexpr eScePriority kMashPriority = 11;
constexpr eScePriority kEnemyPriority = 11;
constexpr eScePriority kFinishPriority = 10;
constexpr eScePriority kStampPriority = 10;
constexpr eScePriority kFrontPriority = 8;
constexpr eScePriority kNearPriority = 7;
constexpr eScePriority kLedgePriority = 4;

constexpr RoomId kConjureRoom = 0x608;
constexpr f32 kLedgeFacing = 1.309f;  // 75 degrees
// The jump down lands about this far beyond the edge, and only where the floor there lies at least kLeastDrop below
// his feet: his motion sinks him before it looks for the ground, so over a low wall on level ground it would carry him
// through the floor.
constexpr f32 kJumpReach = 1.1f;
constexpr f32 kLeastDrop = 0.5f;
constexpr f32 kDeepestDrop = 100;

// The paired types of the hero that the prompts start.
constexpr u32 kSeizeType = 39;
constexpr u32 kUnseatType = 22;
constexpr u32 kRushType = 28;
// The finisher of a summoned enemy, the last of the thirteen.
constexpr PlAction kBanishAction = static_cast<PlAction>(base::toNumber(PlAction::FirstFinisher) + 12);

// The boxes are in his own frame, z ahead and x to the side: a fire prompts from 0.8 behind him to
// 3 ahead and 1 to either side.
constexpr HeroBox kFireReach{{-1, -0.5f, -0.8f}, {1, 0.5f, 3}};
// It reaches far behind him, as he has leapt over the fire by then.
constexpr HeroBox kPutOutReach{{-32, -0.5f, -3}, {3, 0.5f, 3}};
constexpr f32 kLeapLandingReachSq = 12.25f;
constexpr HeroBox kKickPromptReach{{-0.5f, -0.5f, -0.5f}, {0.5f, 1.5f, 2.0f}};
constexpr HeroBox kKickReach{{-0.8f, -0.7f, -0.8f}, {0.8f, 2.0f, 2.5f}};
constexpr cVec kKickDirection{0, 0.3f, 0.3f};  // in his frame
constexpr s16 kKickSe = 281;

// Neither dead, busy, stopped by a hit nor held.
bool heroIsFree(bool mayBeHeld = false) {
    // A missing hero counts as not free, so a caller that got true may dereference Sys.player
    // without a test of its own; the callbacks and prompts below rely on that.
    const pl00* hero = Sys.player;
    return hero && hero->vital > 0 && !hero->ckBusy() && g_EmManage.slotWait <= 0 &&
           (mayBeHeld || !g_EmManage.CkPlCatched());
}

// A prompt's parameter is an object of the room. Ids alone say nothing of the class, so it is tested.
template <typename T>
T* argAs(void* arg) {
    // The pointer must hold the address of a cObj, as the first cast checks nothing. The second
    // gives null for an object of another class and for a null argument, which is why callers test
    // the result before use.
    return dynamic_cast<T*>(static_cast<cObj*>(arg));
}

void startAction(PlAction action, StateByte variant = {}, bool resetCamera = false) {
    pl00& hero = *Sys.player;
    hero.start(action, variant);
    if (resetCamera) {
        hero.clearMotionCam();
    }
}

template <PlAction kAction, bool kCamera = false>
void startOnPress(void* /*arg*/) {
    if (heroIsFree()) {
        startAction(kAction, {}, kCamera);
    }
}

void stamp(void* arg) {
    auto* enemy = argAs<cGameObj>(arg);
    if (!enemy || !heroIsFree()) {
        return;
    }
    pl00& hero = *Sys.player;
    hero.lockTarget = enemy;
    hero.lockTimer = 20;
    startAction(PlAction::Pummel, {}, true);
}

void takeItem(void* arg) {
    auto* item = argAs<cOmItem>(arg);
    // A held hero may take an item too, as with the prompt. The item can have been released
    // between the offer and the press, hence the flag test.
    if (item && heroIsFree(true) && !item->objFlag.has(ObjFlag::Released)) {
        item->setGet();
    }
}

void strikeBehind(void* arg) {
    if (argAs<cGameObj>(arg) && heroIsFree()) {
        startAction(PlAction::SpecialStrike);
    }
}

void turnAndStrikeBehind(void* arg) {
    auto* enemy = argAs<cGameObj>(arg);
    if (!enemy || !heroIsFree()) {
        return;
    }
    pl00& hero = *Sys.player;
    startAction(PlAction::SpecialStrike, 1);
    // The heading to the enemy plus half a turn is the one that puts it at his back. With the
    // enemy at heading 0 he ends at pi; the limit of kPi lets the whole turn happen at once.
    const f32 away = Adjust_theta(VecHeading(*hero.pos, *enemy->pos) + kPi);
    hero.rot.y = Adjust_theta(hero.rot.y + Turn_dest_dir(hero.rot.y, away, kPi));
}

void seize(void* arg) {
    auto* enemy = argAs<cEmBase>(arg);
    if (!enemy || !heroIsFree()) {
        return;
    }
    enemy->setAction(1, 28);
    Sys.player->setCatchAct(enemy, kSeizeType);
}

void unseat(void* arg) {
    auto* enemy = argAs<cEmBase>(arg);
    if (!enemy || !heroIsFree()) {
        return;
    }
    enemy->setAction(0, 93, 2);
    Sys.player->setCatchAct(enemy, kUnseatType);
}

bool facesWithin(const pl00& hero, const cVec& point, f32 limit) {
    return std::fabs(Turn_dest(*hero.pos, hero.rot.y, point, kPi)) <= limit;
}

// A summoned enemy close by, at his height and before him.
bool mayBanish(const cGameObj& enemy) {
    const pl00* hero = Sys.player;
    // The distance is squared, so 4 means 2 units on the ground plane. The prompt and the press
    // share this test, so an enemy that has moved off in between is not banished.
    return heroIsFree() && kelVu0MagnitudeSqXZ(*enemy.pos, *hero->pos) <= 4 &&
           std::fabs(enemy.pos->y - hero->pos->y) <= 0.5f && facesWithin(*hero, *enemy.pos, kPi / 4);
}

void banish(void* arg) {
    auto* enemy = argAs<cGameObj>(arg);
    if (!enemy || !mayBanish(*enemy)) {
        return;
    }
    Sys.player->catchPartner = enemy;
    startAction(kBanishAction);
}

void rush(void* arg) {
    auto* enemy = argAs<cGameObj>(arg);
    if (!enemy || !heroIsFree()) {
        return;
    }
    pl00& hero = *Sys.player;
    hero.lockTarget = enemy;
    hero.lockTimer = 20;
    hero.setCatchAct(enemy, kRushType);
}

// Finisher n sends the enemy into its damage action `enemyAction` and him into paired type n.
void finish(cEmBase& enemy, u32 type, u8 enemyAction) {
    enemy.mutekiTimer = 30;
    enemy.setAction(1, enemyAction);
    g_CollSolidManage.SetActive(&enemy, false);
    Sys.player->setCatchAct(&enemy, type);
}

template <u32 kType>
void finishOnPress(void* arg) {
    auto* enemy = argAs<cEmBase>(arg);
    if (!enemy || !heroIsFree()) {
        return;
    }
    // For type 34 alone, a fuse with 1 to 9 left goes back up to 10 before the crush begins: 3
    // becomes 10, while 0 and 12 stay as they are.
    constexpr u32 kCrush = 34;
    auto* fused = kType == kCrush ? dynamic_cast<cEm00*>(enemy) : nullptr;
    if (fused && fused->fuseTimer > 0 && fused->fuseTimer < 10) {
        fused->fuseTimer = 10;
    }
    // The four great finishers (35 to 38) have their enemy's half one action later.
    finish(*enemy, kType, static_cast<u8>(kType <= kCrush ? kType : kType + 1));
}

// An initializer_list only points at its elements. The rows stay valid because their lists are
// braced in place in objects of static storage; a list copied from a temporary would dangle.
struct FinishRow {
    std::initializer_list<u16> kinds;  // single kinds, and runs as first and last of a pair
    std::initializer_list<std::pair<u16, u16>> runs;
    eActType prompt;
    void (*onPress)(void*);
};

// clang-format off
const FinishRow kFinishes[] = {
    {{0x224}, {{0x205, 0x208}},                                         eActType::FinishLock,  finishOnPress<33>},
    {{0x209, 0x218, 0x241, 0x250, 0x251, 0x256, 0x275, 0x276, 0x27e},
              {{0x213, 0x215}, {0x217, 0x217}, {0x21f, 0x223}},        eActType::Rush,        rush},
    {{0x245, 0x247, 0x24f}, {{0x20a, 0x20e}},                          eActType::FinishHurl,  finishOnPress<31>},
    {{0x226}, {{0x20f, 0x211}, {0x270, 0x274}},                        eActType::FinishSlam,  finishOnPress<30>},
    {{0x225, 0x248, 0x249, 0x252, 0x25a},
              {{0x21a, 0x21e}, {0x22c, 0x22f}, {0x24c, 0x24e}},        eActType::FinishCrush, finishOnPress<34>},
    {{0x278, 0x279}, {},                                               eActType::FinishPair,  finishOnPress<32>},
    {{0x260}, {},                                                      eActType::Rush,        finishOnPress<35>},
    {{0x264}, {},                                                      eActType::Rush,        finishOnPress<36>},
    {{0x265}, {},                                                      eActType::Rush,        finishOnPress<37>},
    {{0x26a}, {},                                                      eActType::Rush,        finishOnPress<38>},
};
// clang-format on
constexpr FinishRow kPlainFinish{{}, {}, eActType::Finish, finishOnPress<29>};

// The kinds that a stun turns into a rush, by `stunPromptType`.
constexpr std::pair<u16, u16> kStunnedRuns[] = {{0x227, 0x22b}};
constexpr u16 kStunnedKinds[] = {0x23a, 0x243, 0x244, 0x24a, 0x24b, 0x25b};
constexpr u16 kTwinKind = 0x246;

bool matches(std::span<const u16> kinds, std::span<const std::pair<u16, u16>> runs, u16 kind) {
    return std::ranges::count(kinds, kind) ||
           std::ranges::any_of(runs, [&](const auto& run) { return kind >= run.first && kind <= run.second; });
}

void offer(eScePriority priority, eActType type, void (*onPress)(void*), void* arg,
           eActBtnType button = eActBtnType::Circle) {
    g_ActBtn.set(priority, type, button, onPress, arg);
}

void offerFinishByKind(cEmBase& enemy) {
    const u16 kind = enemy.kind;
    const bool stunnedRush = enemy.stunPromptType == 1;
    // These kinds stand in no row of kFinishes, so without this test a stunned one would get the
    // plain finisher instead of the rush.
    if (matches(kStunnedKinds, kStunnedRuns, kind)) {
        stunnedRush ? offer(kFinishPriority, eActType::Rush, rush, &enemy)
                    : offer(kFinishPriority, eActType::Finish, finishOnPress<29>, &enemy);
        return;
    }
    if (kind == kTwinKind) {
        if (!stunnedRush) {
            offer(kFinishPriority, eActType::FinishPair, finishOnPress<32>, &enemy);
        }
        offer(kFinishPriority, eActType::Rush, rush, &enemy);
        if (stunnedRush) {
            offer(kFinishPriority, eActType::Rush, rush, &enemy);
        }
        return;
    }
    // The first row that holds the kind decides, both ends of a run included: 0x20c lies in 0x20a
    // to 0x20e and gets FinishHurl with type 31. A kind in no row falls back to kPlainFinish, type
    // 29.
    const FinishRow* row = std::ranges::find_if(kFinishes, [&](const FinishRow& candidate) {
        return matches(std::span(candidate.kinds.begin(), candidate.kinds.size()),
                       std::span(candidate.runs.begin(), candidate.runs.size()), kind);
    });
    const FinishRow& chosen = row == std::end(kFinishes) ? kPlainFinish : *row;
    offer(kFinishPriority, chosen.prompt, chosen.onPress, &enemy);
}

// How far the finishing prompt reaches, squared; farther once it has been offered.
f32 finishReachSq(const cEmBase& enemy) {
    // The wider reach keeps the prompt from flickering at the border. An enemy of the default case
    // must be within 2 units to be offered and then keeps the prompt out to 3, because
    // SetActionFinish sets promptNear.
    const bool near = enemy.promptNear;
    switch (enemy.kind) {
        case 0x264:
        case 0x265: return near ? 49 : 25;
        case 0x26a: return near ? 144 : 100;
        default: return near ? 9 : 4;
    }
}

bool needsClearLine(u16 kind) {
    return kind != 0x260 && kind != 0x264 && kind != 0x265 && kind != 0x26a;
}

eScePriority pickUpPriority(const cVec& point) {
    return CkActionFront(point) ? kFrontPriority : kNearPriority;
}

// A bomb that lies free in the room, neither released, suspended nor held.
cOm60* freeBomb(cObj* object) {
    if (object->objId != OmId::HandBomb || object->objFlag.has(ObjFlag::Suspended | ObjFlag::Released)) {
        return nullptr;
    }
    auto* bomb = dynamic_cast<cOm60*>(object);
    return bomb && !bomb->ckParent() ? bomb : nullptr;
}

// A burning fire of the room, among the manager's two.
template <typename Test>
cOmbb* burningFire(Test&& fits) {
    // Takes the first fire by index that fits, not the nearest one. An empty slot or an object of
    // another class turns into null at the cast and is passed over.
    for (s32 index = 0; index < 2; ++index) {
        auto* fire = dynamic_cast<cOmbb*>(g_EmManage.GetFireObj(index));
        if (fire && fire->ckFire() && fits(*fire)) {
            return fire;
        }
    }
    return nullptr;
}

}  // namespace

bool CkActionFront(const cVec& point) {
    const pl00* hero = Sys.player;
    if (!hero) {
        return false;
    }
    const f32 distSq = kelVu0MagnitudeSqXZ(*hero->pos, point);
    // Distance is judged before facing: a point 0.6 directly behind him has 0.36 and counts as in
    // front, one at 1.2 (1.44) needs him turned towards it, and one at 1.5 (2.25) is out.
    if (distSq > 2) {
        return false;
    }
    return distSq < 0.5f || facesWithin(*hero, point, 0.261799f);
}

void SetActionBtn19() {
    // Skips heroIsFree, since a held hero would fail it. With no callback, a press starts nothing
    // through this prompt.
    g_ActBtn.set(kMashPriority, eActType::Struggle, eActBtnType::Struggle, nullptr, nullptr);
}

void SetActionBtn20() {
    g_ActBtn.set(kMashPriority, eActType::Pummel, eActBtnType::Pummel, nullptr, nullptr);
}

void SetActionItem(void* item) {
    auto* taken = argAs<cOmItem>(item);
    if (taken && heroIsFree(true)) {
        offer(pickUpPriority(*taken->pos), eActType::PickUp, takeItem, taken);
    }
}

void SetActionKickBomb() {
    if (heroIsFree()) {
        offer(kEnemyPriority, eActType::Kick, startOnPress<PlAction::Kick>, nullptr);
    }
}

void SetActionLeap() {
    if (heroIsFree()) {
        offer(kEnemyPriority, eActType::Stamp, startOnPress<PlAction::Leap>, nullptr);
    }
}

void SetActionStamp(cGameObj* enemy) {
    if (heroIsFree()) {
        offer(kStampPriority, eActType::Stamp, stamp, enemy);
    }
}

void SetActionWeapon(const cVec& position) {
    if (heroIsFree()) {
        offer(pickUpPriority(position), eActType::PickUp, startOnPress<PlAction::TakeWeapon, true>, nullptr);
    }
}

void SetActionConjure() {
    if (heroIsFree()) {
        offer(kNearPriority, eActType::PickUp, startOnPress<PlAction::Conjure, true>, nullptr);
    }
}

void SetActionWeaponDraw(const cVec& position) {
    if (heroIsFree()) {
        offer(pickUpPriority(position), eActType::PullOut, startOnPress<PlAction::DrawWeapon, true>, nullptr);
    }
}

void SetActionLift(const cVec& position) {
    if (heroIsFree()) {
        offer(pickUpPriority(position), eActType::Lift, startOnPress<PlAction::Lift, true>, nullptr);
    }
}

void SetActionBtn12A(void* enemy) {
    if (heroIsFree()) {
        offer(kEnemyPriority, eActType::Counter, strikeBehind, enemy);
    }
}

void SetActionBtn12C(void* enemy) {
    if (heroIsFree()) {
        offer(kEnemyPriority, eActType::Counter, turnAndStrikeBehind, enemy);
    }
}

void SetActionBtn12B(void* enemy) {
    if (heroIsFree()) {
        offer(kEnemyPriority, eActType::Counter, seize, enemy);
    }
}

void SetActionBtn33(void* enemy) {
    if (heroIsFree()) {
        offer(kEnemyPriority, eActType::Unseat, unseat, enemy);
    }
}

void SetActionBtn17(void* arg) {
    if (auto* enemy = argAs<cGameObj>(arg); enemy && mayBanish(*enemy)) {
        offer(kFinishPriority, eActType::Banish, banish, enemy);
    }
}

void SetActionJumpUp() {
    pl00* hero = Sys.player;
    cVec target;
    f32 angle = 0;
    if (!heroIsFree() || !g_SceAt.getJumpPointHit(*hero->pos, &target, &angle) ||
        std::fabs(Turn_dest_dir(hero->rot.y, angle, kPi)) > kLedgeFacing) {
        return;
    }
    // Both values are stored while the prompt is offered, since startOnPress hands nothing on.
    // SetActionJumpDown uses the same two fields.
    hero->lookTarget = target;
    hero->scriptParam = angle;
    offer(kLedgePriority, eActType::JumpUp, startOnPress<PlAction::ClimbUp>, nullptr);
}

namespace {

bool dropsBeyond(const cVec& edge, f32 heading, f32 feet) {
    cVec ahead;
    VecRotY(ahead, {0, 0, kJumpReach}, heading);
    // The probe starts 0.5 above his feet and runs 100 down. With his feet at 3, a floor at 2.4
    // counts as a drop and one at 2.6 does not; with no floor down to -96.5 the jump is refused.
    const cVec above{edge.x + ahead.x, feet + kLeastDrop, edge.z + ahead.z};
    cVec ground;
    return ChkLine(above, above - cVec{0, kDeepestDrop, 0},
                   {.hitPos = &ground, .categories = SurfaceCategory::Floor}) &&
           ground.y <= feet - kLeastDrop;
}

}  // namespace

void SetActionJumpDown() {
    pl00* hero = Sys.player;
    if (!heroIsFree()) {
        return;
    }
    cVec from, to;
    // The line runs half a unit above his feet from 0.5 behind him to 1 ahead, so a wall he
    // already presses against is still crossed.
    VecRotY(from, {0, 0.5f, -0.5f}, hero->rot.y);
    VecRotY(to, {0, 0.5f, 1.0f}, hero->rot.y);
    cVec hit, normal;
    AK_HIT_INFO* face = nullptr;
    u32 faces = 0;
    const LineQuery query{.hitPos = &hit,
                          .hitNormal = &normal,
                          .categories = SurfaceCategory::Wall,
                          .hits = std::span(&face, 1),
                          .hitCount = &faces};
    if (!ChkLine(*hero->pos + from, *hero->pos + to, query) || faces == 0 || !face ||
        !face->kind.has(SurfaceKind::Vaultable)) {
        return;
    }
    // The wall's normal points back at him, so its reverse is the way over: a normal of (0, 0, -1)
    // gives heading 0, along +z. The stored heading is thus square to the wall, however he is
    // turned.
    const f32 heading = kelVu0Atan2(-normal.x, -normal.z);
    if (!dropsBeyond(hit, heading, hero->pos->y)) {
        return;
    }
    cVec back;
    VecRotY(back, {0, 0, -0.5f}, heading);
    // Half a unit before the wall at his own height: for a wall at z 10 and heading 0 the point is
    // at 9.5, while dropsBeyond looked at 11.1.
    hero->lookTarget = {hit.x + back.x, hero->pos->y, hit.z + back.z};
    hero->scriptParam = heading;
    offer(kLedgePriority, eActType::JumpDown, startOnPress<PlAction::JumpDown>, nullptr);
}

void SetActionFinish(void* arg) {
    auto* enemy = argAs<cEmBase>(arg);
    const pl00* hero = Sys.player;
    if (!enemy || !heroIsFree()) {
        return;
    }
    const cVec& aim = *enemy->getLockOnPos();
    if (kelVu0MagnitudeSqXZ(aim, *hero->pos) > finishReachSq(*enemy) || std::fabs(hero->pos->y - aim.y) > 0.5f ||
        !facesWithin(*hero, aim, kPi / 4)) {
        return;
    }
    const cVec raise{0, 0.5f, 0};
    // Both ends are raised by 0.5 to keep the line off the floor; a hit means that something
    // stands between them. The four kinds exempt from this are those with finishers 35 to 38.
    if (needsClearLine(enemy->kind) && ChkLine(*hero->pos + raise, aim + raise)) {
        return;
    }
    enemy->promptNear = true;
    offerFinishByKind(*enemy);
}

bool OfferKickBombPrompt(pl00& hero) {
    if (hero.heldObject) {
        return false;
    }
    for (cObj* object : objArray) {
        cOm60* bomb = freeBomb(object);
        if (bomb && InHeroBox(hero, *bomb->pos, kKickPromptReach)) {
            SetActionKickBomb();
            return true;
        }
    }
    return false;
}

void OfferBombAndFirePrompts(pl00& hero) {
    if (hero.heldObject) {
        return;
    }
    OfferKickBombPrompt(hero);
    if (burningFire([&](const cOmbb& fire) { return InHeroBox(hero, fire.getFirePos(), kFireReach); })) {
        SetActionLeap();
    }
}

bool OfferRoomPrompt(pl00& hero) {
    if (Sys.currentRoom != kConjureRoom || hero.heldWeapon || hero.heldObject ||
        !g_SceAt.getHitPosOfId0d(*hero.pos, nullptr)) {
        return false;
    }
    SetActionConjure();
    return true;
}

void KickBombsAhead(pl00& hero) {
    cVec direction;
    VecRotY(direction, kKickDirection, hero.rot.y);
    for (cObj* object : objArray) {
        cOm60* bomb = freeBomb(object);
        // This box is larger than the prompt's on every side, 2.5 ahead against 2, so a bomb that
        // raised the prompt stays in reach if he shifts a little. All free bombs in it are thrown,
        // each with its own sound.
        if (bomb && InHeroBox(hero, *bomb->pos, kKickReach)) {
            bomb->setThrow(direction, 0);
            Snd.SeCall(eSeBlk::Core, kKickSe, hero);
        }
    }
}

void PutOutFireAhead(pl00& hero) {
    if (cOmbb* fire = burningFire([&](const cOmbb& f) { return InHeroBox(hero, f.getFirePos(), kPutOutReach); })) {
        fire->clearFire();
    }
}

cVec LeapLandingPoint(const pl00& hero) {
    // 12.25 is 3.5 squared. When no fire burns within that distance his own position comes back,
    // so the caller needs no test for a missing fire.
    const cOmbb* fire = burningFire(
        [&](const cOmbb& f) { return kelVu0MagnitudeSqXZ(f.getFirePos(), *hero.pos) <= kLeapLandingReachSq; });
    return fire ? fire->getFirePos() : *hero.pos;
}
