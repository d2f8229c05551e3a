// Getting over the level (jumps to marked points, vaults, drops), the perches of the room-0x403 scene, the placed
// scenes, and the armour cycle of kind 0x211: rising, hovering between seven points, the rocks and the grab.
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em66.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"

namespace {

// Start values set up a motion and fall through to the value after them, which plays it. The
// actions below share these names as plain step numbers, so Crouch or Air often just means the
// first or second waiting phase.
enum class JumpStep : u8 { Start, Crouch, StartJump, Air, StartLand, Land, StartMore, More, StartLast, Last };

// The jump motions of each group: start, jump, vault and landing.
struct JumpRow {
    KindSet kinds;
    u32 start;
    u32 jump;
    u32 vault;
    u32 landing;
};

const JumpRow kJumpRows[] = {
    {{{0x205, 0x209}, 0x21f, 0x224, 0x241}, 1387, 1389, 1391, 1393},
    {{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, 0x24f, 0x278, 0x279}, 541, 543, 545, 547},
    {{{0x20f, 0x211}, 0x226, {0x270, 0x274}}, 852, 854, 856, 858},
    {Em00Kinds::kGroupW, 1087, 1089, 1091, 1093},
    {{0x223}, 2949, 2951, 2955, 2953},
    {{0x250, 0x251, 0x260}, 1621, 1623, 1625, 1627},
};
// Used for kinds that no row lists, so jumpRow() never comes back empty.
constexpr JumpRow kOtherJumps{{}, 61, 63, 65, 67};

const JumpRow& jumpRow(s32 kind) {
    for (const JumpRow& row : kJumpRows) {
        if (row.kinds.has(kind)) {
            return row;
        }
    }
    return kOtherJumps;
}

constexpr u32 kBlend = 10;
// 30 degrees to either side of the route.
constexpr f32 kHeadingLimit = 0.523599f;
// 45 degrees between his facing and the direction of the jump point.
constexpr f32 kJumpAngleLimit = 0.785398f;
// This is 1/136. A jump starts at 16 times its gravity and loses one gravity a frame, so it climbs
// 16 + 15 + ... + 1 = 136 gravities in all. Multiplying the wanted height by this gives the
// gravity that reaches it. The 16 in jumpToPoint() and this value must change together.
constexpr f32 kGravityPerDrop = 0.00735294f;
constexpr cVec kPerch{1.954f, 4.0f, -14.872f};
constexpr u8 kPlacedJump = 12;

// The seven points of kind 0x211's room (x, z), and where each leads.
constexpr f32 kHoverPoints[7][2] = {{-1.157f, -21.0f},   {-0.121f, -3.74f},  {-4.199f, -10.703f}, {-4.834f, -10.53f},
                                    {-0.943f, -37.747f}, {-5.98f, -32.094f}, {-4.968f, -31.884f}};
// Points 1 to 3 and 4 to 6 form two groups that lead to each other's members only through point 0.
// Its own row is not used, because armorHover() draws freely among the other six from there.
constexpr s16 kHoverNext[7][3] = {{0, 0, 0}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}, {0, 5, 6}, {0, 4, 6}, {0, 4, 5}};

cVec hoverPoint(s32 index) {
    // The height is left at 0, so callers compare on the flat or clear y themselves.
    return {kHoverPoints[index][0], 0, kHoverPoints[index][1]};
}

// The end of a crouched wait: a pause of 60 frames (by the play speed); true once it is over.
bool pauseOver(cEm00& enemy) {
    // Moves the step on by itself, so callers handle StartJump and Air in one branch and just call
    // this. The frame that starts the pause always returns false. At a play speed of 2 the pause
    // is 30 frames.
    if (enemy.step == JumpStep::StartJump) {
        enemy.actWorkF0 = 60;
        ++enemy.step;
        return false;
    }
    enemy.actWorkF0 -= enemy.playSpeed;
    return enemy.actWorkF0 <= 0;
}

// Over the edge at `from`, facing `angle`.
void vaultOverFrom(cEm00& enemy, const cVec& from, f32 angle) {
    // Position and angle go in before the action starts, because the vault's first step reads
    // both.
    enemy.wallHitPos = from;
    enemy.wallHitAngle = angle;
    enemy.setAction(Em00Action::VaultOver);
}

}  // namespace

// ---- The route checks

bool cEm00::headingAlongRoute() const {
    // Compares his facing with the line from his last position to the next path point, so one who
    // is turned away from his route does not jump.
    const f32 route = VecHeading(prevPos, pathPos);
    return std::fabs(Diff_theta(route, rot.y)) <= kHeadingLimit;
}

bool cEm00::ckJumpPoint() {
    const bool always = Em00Kinds::kSummoned.has(kind);
    // The cheap tests come first. Summoned kinds look on every call, the others on their own
    // frames alone.
    if ((!always && !isMyFrame()) || Sys.currentRoom == 0x100 || !headingAlongRoute()) {
        return false;
    }
    cVec target;
    f32 angle = 0;
    if (!g_SceAt.getJumpPointHit(*pos, &target, &angle) || std::fabs(Diff_theta(angle, rot.y)) > kJumpAngleLimit) {
        return false;
    }
    // Copied from the locals only after both tests have passed, so a refused point leaves the
    // stored target alone.
    wallHitPos = target;
    wallHitAngle = angle;
    setAction(Em00Action::JumpToPoint);
    return true;
}

bool cEm00::ckVaultJump() {
    const bool always = Em00Kinds::kSummoned.has(kind);
    if ((!always && !isMyFrame()) || !headingAlongRoute()) {
        return false;
    }
    // The probe runs level at a height of 0.5 from his middle to 0.8 units ahead.
    const cVec from = *pos + em00TurnY({0, 0.5f, 0}, rot.y);
    const cVec to = *pos + em00TurnY({0, 0.5f, 0.8f}, rot.y);
    cVec hit;
    cVec normal;
    AK_HIT_INFO info;
    AK_HIT_INFO* infos[] = {&info};
    u32 count = 0;
    const bool met = ChkLine(
        from, to,
        {.hitPos = &hit, .hitNormal = &normal, .categories = SurfaceCategory::Wall, .hits = infos, .hitCount = &count});
    // info is filled only when a hit is counted, so count is tested before its kind is read.
    if (!met || count == 0 || !info.kind.has(SurfaceKind::Vaultable)) {
        return false;
    }
    // The negated normal points into the wall. With a normal of (0, 0, -1) the angle is 0, facing
    // along z, and the start point lies 0.5 units short of the wall. vaultFrom() then draws him to
    // that spot while he climbs.
    wallHitAngle = kelVu0Atan2(-normal.x, -normal.z);
    wallHitPos = hit + em00TurnY({0, 0, -0.5f}, wallHitAngle);
    wallHitPos.y = pos->y;
    setAction(Em00Action::VaultOver);
    return true;
}

// ---- Shared pieces

// From the last position raised by 0.5 to this one; a hit puts him on the ground.
bool cEm00::groundSearch() {
    cVec ground;
    // Starting above the last position keeps the line from beginning in the floor, and running it
    // to the present one covers the whole frame's fall, so a fast drop does not pass through. Only
    // the height is corrected.
    const cVec from = prevPos + cVec{0, 0.5f, 0};
    if (!ChkLine(from, *pos, {.hitPos = &ground, .categories = SurfaceCategory::Floor})) {
        return false;
    }
    pos->y = ground.y;
    return true;
}

// Kinds 0x220 to 0x222 blink to `wallHitPos` instead of jumping. True at its end.
bool cEm00::blinkTo() {
    switch (step.number()) {
        case 0:
            playWords(1786, kBlend);
            playVoice(Em00Voice::Blink);
            ++step;
            [[fallthrough]];
        case 1:
            // Topped up in each frame of steps 1 and 2, so it cannot run out before he has
            // arrived.
            mutekiTimer = 3;
            if (advance()) {
                alpha() = 0;
                objFlag.set(ObjFlag::Translucent);
                rot.y = wallHitAngle;
                // A third of the way for each of three frames at normal speed. The last of them
                // snaps to the target, which removes rounding and any overshoot from play speed.
                actVec0 = (wallHitPos - *pos) * (1.0f / 3);
                actWorkF0 = 3;
                playVoice(Em00Voice::Vanish);
                step = 2;
            }
            return false;
        case 2:
            emState.set(Em00State::NoFade | Em00State::Reacting | Em00State::NoGround | Em00State::NoWalls);
            mutekiTimer = 3;
            *pos += actVec0 * playSpeed;
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0) {
                *pos = wallHitPos;
                playWords(1788, kBlend);
                step = 3;
            }
            return false;
        // Reappears over motion 1788, whose end is the end of the blink.
        default: fadeIn(); return advance();
    }
}

void cEm00::landingRest() {
    // Between 150 and 300, drawn anew for each landing that ends a vault.
    specialTimer = 150 + fRand0_1() * 150;
    think2();
}

// ---- 116 to 120

void cEm00::jumpToPoint() {
    using enum JumpStep;
    // A non-zero subStep marks a placed jump, which lands at the stored height instead of
    // searching for a floor.
    const bool placed = subStep != 0;
    if (placed) {
        mutekiTimer = 3;
    }
    if (Em00Kinds::kSummoned.has(kind)) {
        if (blinkTo()) {
            think2();
        }
        return;
    }
    const JumpRow& row = jumpRow(kind);
    // A placed jump flies and lands without the sequences of those motions; its start keeps its own.
    auto play = [&](u32 word) { playWords(placed ? MotionWords{word, 0} : MotionWords{word}, 3); };
    switch (step.as<JumpStep>()) {
        case Start:
            playWords(row.start, 3);
            ++step;
            [[fallthrough]];
        case Crouch:
            notCombatant = true;
            if (advance()) {
                step = StartJump;
            }
            break;
        case StartJump: {
            play(row.jump);
            // Aims 1.2 units short of the marked point, measured back along the direction of the
            // jump.
            const cVec target = wallHitPos + em00TurnY({0, 0, -1.2f}, wallHitAngle);
            actVec1 = target - *pos;
            // Never below a level target's pull, or he would rise for ever.
            const f32 g = std::max(actVec1.y + 0.5f, 0.5f) * kGravityPerDrop;
            // The peak lies 0.5 above the target. For a target 2 units up, g is 2.5/136, about
            // 0.0184, and the first speed about 0.294, which adds up to 2.5 at normal speed. For a
            // lower target the climb is just 0.5 and the rest is falling.
            actWorkF0 = g;
            actWorkF1 = 16 * g;
            // Height is handled by the speed above, so y is cleared here or the pull in Air would
            // lift him a second time.
            actVec1.y = 0;
            rot.y = wallHitAngle;
            ++step;
            [[fallthrough]];
        }
        case Air: {
            emState.set(Em00State::Reacting | Em00State::NoGround | Em00State::NoWalls);
            advanceMotionInPlace();
            pos->y += actWorkF1 * playSpeed;
            actWorkF1 -= actWorkF0 * playSpeed;
            // Covers a tenth of the remaining way each frame, fast at first and then easing in;
            // after ten frames about 35 percent is left.
            const cVec move = actVec1 * (0.1f * playSpeed);
            *pos += move;
            actVec1 -= move;
            addNullSpeed_Rotation();
            addNullSpeed(1.2f);
            // Landing is not tested while he rises, since the floor he has just left would end the
            // jump at once.
            if (actWorkF1 > 0) {
                notCombatant = true;
            } else if (placed ? pos->y < wallHitPos.y : groundSearch()) {
                if (placed) {
                    pos->y = wallHitPos.y;
                }
                step = StartLand;
            }
            break;
        }
        case StartLand:
            play(row.landing);
            ++step;
            [[fallthrough]];
        default:
            if (placed) {
                // Kept through the landing as well, so the ground and wall handling does not take
                // him off the placed spot.
                emState.set(Em00State::Reacting | Em00State::NoGround | Em00State::NoWalls);
            }
            if (advance()) {
                placed&& setData.pattern == kPlacedJump ? setAction(Em00Action::PerchWait) : think2();
            }
            break;
    }
}

void cEm00::vaultOver() {
    if (Em00Kinds::kSummoned.has(kind)) {
        // Done just once, before blinkTo() moves the step on. The search overwrites wallHitPos, so
        // repeating it would carry the target another 2 units further.
        if (step == 0) {
            cVec ground;
            const cVec from = wallHitPos + em00TurnY({0, 1, 2}, wallHitAngle);
            const cVec to = wallHitPos + em00TurnY({0, -30, 2}, wallHitAngle);
            // Looks for floor 2 units past the edge, from 1 above it to 30 below. Without a hit
            // the edge itself stays the target.
            if (ChkLine(from, to, {.hitPos = &ground, .categories = SurfaceCategory::Floor})) {
                wallHitPos = ground;
            }
        }
        if (blinkTo()) {
            think2();
        }
        return;
    }
    vaultFrom(jumpRow(kind).vault, jumpRow(kind).landing, false);
}

void cEm00::dropIn() {
    vaultFrom(269, 67, true);
}

void cEm00::vaultFrom(u32 vault, u32 landing, bool keepFacing) {
    using enum JumpStep;
    switch (step.as<JumpStep>()) {
        case Start:
            playWords(vault, 3);
            // The offset to the takeoff spot is worked off a tenth at a time on top of the
            // motion's own movement, so he lines up without a jump in position.
            actVec0 = wallHitPos - *pos;
            rot.y = wallHitAngle;
            actWorkF0 = 30;
            ++step;
            [[fallthrough]];
        case Crouch: {
            emState.set(Em00State::Reacting);
            setKickDamage(2);
            if (actWorkF0 > 0) {
                notCombatant = true;
                actWorkF0 -= playSpeed;
            }
            emState.set(Em00State::NoGround | Em00State::NoWalls);
            const cVec move = actVec0 * (0.1f * playSpeed);
            *pos += move;
            actVec0 -= move;
            const bool ended = advance();
            // The floor counts only from the cancel window on, so the ledge he starts from does
            // not end the vault. The motion's end is accepted as a landing even where no floor was
            // found. advance() is called on its own line so that it runs either way.
            if (ended || (inWindow(Em00Window::Cancel) && groundSearch())) {
                step = StartJump;
            }
            break;
        }
        case StartJump:
            SetKeepPos(*pos);
            playWords(landing, 3);
            if (keepFacing) {
                // Undoes any turning done by the drop motion, for the callers that want the stored
                // angle kept.
                rot.y = wallHitAngle;
            }
            ++step;
            [[fallthrough]];
        default: {
            const bool ended = advanceMotionInPlace();
            addNullSpeed_Rotation();
            addNullSpeed(1.5f);
            if (ended) {
                landingRest();
            }
            break;
        }
    }
}

void cEm00::waitThenVault() {
    using enum JumpStep;
    if (step == Crouch || step == Air) {
        emState.set(Em00State::NoGround | Em00State::NoWalls);
        mutekiTimer = 3;
    }
    switch (step.as<JumpStep>()) {
        case Start:
            playWords(1684, 3);
            actWorkS0 = 10;
            ++step;
            [[fallthrough]];
        case Crouch: {
            const bool ended = advanceMotionInPlace();
            addNullSpeed_Rotation();
            // Divides out the model's size: at a scale of 1.25 the forward movement is multiplied
            // by 0.8, so big and small ones cover the same ground.
            addNullSpeed(base::divide(1.0f, scale.z));
            if (ended) {
                step = StartJump;
            }
            break;
        }
        case StartJump:
            playWords(1596, 0, 10);
            actWorkS0 = 10;
            ++step;
            [[fallthrough]];
        default:
            advance();
            // A start order releases him at once. Otherwise he waits for ten frames with nobody
            // found, counted by noOneElseLeft().
            if (emState.has(Em00State::StartOrder) || noOneElseLeft()) {
                vaultOverFrom(*this, *pos, rot.y);
            }
            break;
    }
}

// Counts the frames in which no other combatant or lockable object is about.
bool cEm00::noOneElseLeft() {
    if (!g_EmManage.SearchTarget(*pos, rot.y, 100, kPi, this, SearchMode::VisibleSlope)) {
        // The count is not refilled when someone turns up again, so the ten frames need not follow
        // one another. The caller sets it before the first call.
        --actWorkS0;
    }
    return actWorkS0 <= 0;
}

void cEm00::perchWait() {
    using enum JumpStep;
    // These flags belong to the playing phases, so they first apply in the frame after Start,
    // which does not fall through.
    if (step == Crouch || step == Air) {
        mutekiTimer = 3;
        notCombatant = true;
        emState.set(Em00State::NoGround | Em00State::NoWalls);
        advance();
    }
    switch (step.as<JumpStep>()) {
        case Start:
            if (kind == 0x265) {
                setPassengerMotion(0);
                playWords(3528, kBlend);
            } else {
                playWords(kind == 0x26a ? 38u : em00MoveSet(kind).idle, kBlend);
            }
            ++step;
            break;
        case Crouch: {
            // An empty reference counts as not alive, so a partner who was never placed does not
            // keep anyone waiting.
            const auto alive = [](const ObjRef<cEm00>& other) { return other && other->vital >= 1; };
            bool waits = false;
            // Makes the release a chain: 0x208 holds until em20b is down, 0x21c until em208 is.
            // Other kinds go straight on to the pause, and a start order breaks the wait for all.
            if (kind == 0x208) {
                waits = alive(g_EmManage.em20b);
            } else if (kind == 0x21c) {
                waits = alive(g_EmManage.em208);
            }
            if (!waits || emState.has(Em00State::StartOrder)) {
                step = StartJump;
            }
            break;
        }
        default:
            if (pauseOver(*this)) {
                vaultOverFrom(*this, *pos, rot.y);
            }
            break;
    }
}

// ---- The room-0x403 scene

void cEm00::leapToPerch() {
    mutekiTimer = 3;
    if (enterStep(JumpStep::Start)) {
        playWords(1095, 3);
        wallHitPos = kPerch;
        wallHitAngle = 0;
        actVec0 = wallHitPos - *pos;
        actVec0.y = 0;
        actWorkF0 = 22;
        // One 22nd of the flat distance, added only while the airborne window is open. 22 such
        // frames at normal speed bring him to the perch. Height is not part of it.
        actVec1 = actVec0 * (1.0f / 22);
        // Both parts are negated, so he turns his back to the perch and leaps backward.
        actWorkF1 = kelVu0Atan2(-actVec0.x, -actVec0.z);
    }
    emState.set(Em00State::Reacting | Em00State::NoGround | Em00State::NoWalls);
    notCombatant = true;
    rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, actWorkF1, kPi / 8 * playSpeed));
    const bool ended = advanceMotionInPlace();
    if (inWindow(Em00Window::Airborne)) {
        *pos += actVec1 * playSpeed;
    }
    applyRoot();
    if (ended) {
        setAction(Em00Action::PerchWatch);
    }
}

void cEm00::perchWatch() {
    using enum JumpStep;
    mutekiTimer = 3;
    notCombatant = true;
    emState.set(Em00State::NoGround | Em00State::NoWalls);
    advance();
    switch (step.as<JumpStep>()) {
        case Start: {
            // Indexed by em00LevelIndex(), which has to stay within 0 to 4. The watch gets shorter
            // up to the third entry.
            constexpr f32 kWatch[] = {750, 600, 450, 450, 450};
            playWords(1066, kBlend);
            actWorkF0 = kWatch[em00LevelIndex()];
            ++step;
            break;
        }
        case Crouch: {
            rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, 0, kPi / 32 * playSpeed));
            actWorkF0 -= playSpeed;
            const auto gone = [](const ObjRef<cEm00>& other) { return !other || other->vital <= 0; };
            // Losing either partner ends the watch early, and an empty reference counts as lost.
            // The 60-frame pause still follows.
            if (actWorkF0 <= 0 || gone(g_EmManage.em20b) || gone(g_EmManage.em208) ||
                emState.has(Em00State::StartOrder)) {
                step = StartJump;
            }
            break;
        }
        default:
            if (pauseOver(*this)) {
                pairTimer = 300;
                // Starts from the fixed perch and angle 0, the facing he has been turned to during
                // the watch, not from wherever he has drifted.
                vaultOverFrom(*this, kPerch, 0);
            }
            break;
    }
}

// ---- The placed scenes

void cEm00::bringItem() {
    using enum JumpStep;
    // Runs ahead of the steps, so the reference is already dropped when they look at heldItem.
    if (cOmItem* item = heldItem.get(); item && item->objFlag.has(Flags<ObjFlag>::fromWord(0x80008000))) {
        heldItem = nullptr;
    }
    switch (step.as<JumpStep>()) {
        case Start:
            playWords(856, 0);
            // With a single point of vitality, the least damage is enough to bring him down.
            vital = vitalMax = 1;
            ++step;
            [[fallthrough]];
        case Crouch:
            emState.set(Em00State::Reacting | Em00State::NoGround | Em00State::NoWalls);
            setKickDamage(2);
            if (advance() || (inWindow(Em00Window::Cancel) && groundSearch())) {
                step = StartJump;
            }
            break;
        case StartJump:
            SetKeepPos(*pos);
            playWords(858, 3);
            ++step;
            [[fallthrough]];
        case Air:
            if (advance()) {
                step = StartLand;
            }
            break;
        case StartLand:
            playWords(887, 0);
            ++step;
            [[fallthrough]];
        case Land:
            // The window stays open for several frames, so heldItem doubles as the mark that the
            // item has been made. The cast gives null when creation fails or yields something
            // else, and then it is tried again.
            if (!heldItem && inWindow(Em00Window::HitA)) {
                auto* item = dynamic_cast<cOmItem*>(g_EmManage.CreateItem(*pos, 0x3d1, DropSource::Object));
                if (item) {
                    heldItem = item;
                    item->setHold(this, 10, {}, {});
                    item->setStep6();
                }
            }
            if (advance()) {
                step = StartMore;
            }
            break;
        case StartMore:
            playWords(889, 3);
            ++step;
            [[fallthrough]];
        case More: {
            emState.set(Em00State::NormalRan);
            const cEm00* chief = g_EmManage.em278.get();
            if (chief) {
                turnToward(*chief->pos, kPi / 32);
            }
            // Walks on until within 8 units of the chief. With no chief there is nobody to reach,
            // and he goes directly to the last motion.
            if (!chief || kelVu0MagnitudeSqXZ(*pos, *chief->pos) < 64) {
                step = StartLast;
            }
            advance();
            break;
        }
        case StartLast:
            playWords(891, 3);
            ++step;
            [[fallthrough]];
        default: advance(); break;
    }
}

void cEm00::perchThrow() {
    using enum JumpStep;
    bool ended = false;
    if (step == Crouch || step == Air) {
        turnToHero(kPi / 16);
        emState.set(Em00State::NoGround | Em00State::NoWalls);
        ended = advanceMotionInPlace();
    }
    switch (step.as<JumpStep>()) {
        case Start:
            playWords(1368, 0);
            actWorkF0 = 150;
            ++step;
            break;
        case Crouch:
            // The first 150 frames pass without a throw, whatever the distance. After them he
            // throws as soon as the hero is within 20 units. Each finished throw returns to Start,
            // so the wait comes again.
            if (actWorkF0 > 0) {
                actWorkF0 -= playSpeed;
            } else if (plDist2 < 400) {
                step = StartJump;
            }
            // In stage 5 he gives up the perch when the hero is within 20 units and less than 1.5
            // apart in height.
            if (StageOf(Sys.currentRoom) == 5 && plDist2 < 400 && std::fabs(heroPos().y - pos->y) < 1.5f) {
                think2();
                return;
            }
            break;
        case StartJump:
            playWords(1438, 0);
            // Each latch belongs to one window and is cleared for the new motion, so the two
            // knives leave once each, from parts 10 and 16.
            actWork2 = actWork3 = 0;
            ++step;
            break;
        default:
            if (ended) {
                step = Start;
            }
            break;
    }
    if (rises(Em00Window::HitA, actWork2)) {
        throwFromPart(kEm00Knife, 10);
    }
    if (rises(Em00Window::HitB, actWork3)) {
        throwFromPart(kEm00Knife, 16);
    }
}

void cEm00::posedLoop() {
    g_CollSolidManage.SetActive(this, false);
    emState.set(Em00State::Reacting | Em00State::NoGround | Em00State::NoWalls);
    switch (step.as<JumpStep>()) {
        case JumpStep::Start:
            playWords(253, kBlend, kind == 0x215 ? 25.0f : 0.0f);
            // Uses up the order. Left set, it would start motion 1750 again after every round.
            emState.clear(Em00State::StartOrder);
            ++step;
            [[fallthrough]];
        case JumpStep::Crouch:
            advance();
            if (gotoTimer > 0) {
                think2();
            } else if (emState.has(Em00State::StartOrder)) {
                step = JumpStep::StartJump;
            }
            break;
        case JumpStep::StartJump:
            playWords(1750, 3);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                step = JumpStep::Start;
            }
            break;
    }
}

// ---- The armour cycle of kind 0x211

void cEm00::armourFrame() {
    // Each armour action calls this first, so his solid body stays off and he is held clear of the
    // ground for the whole cycle.
    g_CollSolidManage.SetActive(this, false);
    emState.set(Em00State::NoGround);
}

void cEm00::bob() {
    // The sine is added to the height, not set as the height. From phase 0, at 10 degrees a frame,
    // he rises about 0.23 units and is back after 36 frames, without dipping below the start.
    // Breaking off midway leaves him a little high, which pullToHover() takes out later.
    pos->y += 0.02f * std::sin(actWorkF3) * playSpeed;
    actWorkF3 = Adjust_theta(actWorkF3 + 0.174533f * playSpeed);
}

void cEm00::pullToHover() {
    // Closes a tenth of the gap per call: a gap of 1 becomes 0.9, then 0.81. It is not scaled by
    // play speed.
    pos->y = pos->y * 0.9f + hoverHeight * 0.1f;
}

void cEm00::armorUp() {
    armourFrame();
    mutekiTimer = 3;
    if (enterStep(JumpStep::Start)) {
        constexpr f32 kArmourTimes[] = {450, 600, 750, 750, 900};
        playWords(2327, 3);
        // 45 frames at 0.0533 lift him about 2.4 units. After that the speed fades by a tenth a
        // frame, which adds at most about half a unit.
        actWorkF0 = 45;
        actWorkF1 = 0.0533333f;
        armorTime = kArmourTimes[em00LevelIndex()];
        createGroundRock();
        Snd.SeCall(eSeBlk::Core, 263, *this);
        SetEffect(eEffDataType::Enemy, static_cast<eEffId>(0x69), this, nullptr, 1);
        emState2.set(Em00State2::Armour);
    }
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
    } else {
        actWorkF1 *= 1 - 0.1f * playSpeed;
    }
    pos->y += actWorkF1 * playSpeed;
    if (advance()) {
        // The height reached here is what pullToHover() returns to for the rest of the cycle, so
        // it must be stored before the hover begins.
        hoverHeight = pos->y;
        setAction(Em00Action::ArmorHover);
    }
}

void cEm00::armorHover() {
    using enum JumpStep;
    armourFrame();
    switch (step.as<JumpStep>()) {
        case Start: {
            playWords(2329, 3);
            f32 nearest = 0;
            actWorkS3 = 0;
            for (s16 index = 0; index < 7; ++index) {
                const f32 d = kelVu0MagnitudeSqXZ(*pos, hoverPoint(index));
                // Point 0 seeds the search, so the starting value of nearest does not matter.
                // actWorkS3 ends up as the point he is leaving from.
                if (index == 0 || d < nearest) {
                    nearest = d;
                    actWorkS3 = index;
                }
            }
            actWorkF3 = 0;
            actWorkF0 = 15;
            ++step;
            [[fallthrough]];
        }
        case Crouch:
            bob();
            turnToHero(kPi / 32);
            advance();
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0) {
                step = StartJump;
            }
            break;
        case StartJump: {
            s16 next = actWorkS3 == 0 ? static_cast<s16>(irand() % 6 + 1) : kHoverNext[actWorkS3][irand() % 3];
            // From points 1 to 6 the flip sends him to 0 half the time, and the table's first
            // column adds a third of the rest. That makes 0 about two times in three and each
            // neighbour one in six.
            if (actWorkS3 != 0 && coinFlip()) {
                next = 0;
            }
            actWorkS2 = std::min<s16>(next, 6);
            actVec0 = hoverPoint(actWorkS2);
            cVec way = actVec0 - *pos;
            way.y = 0;
            const f32 length = VecLength(way);
            // Scaled to 0.3 units a frame on the flat. The 90 frames below therefore limit one
            // flight to about 27 units.
            actVec1 = way * base::divide(0.3f, length);
            actWorkF0 = 90;
            Snd.SeCall(eSeBlk::Enemy, 32, *this);
            Snd.SeCall(eSeBlk::Enemy, 36, *this);
            ++step;
            [[fallthrough]];
        }
        case Air:
            *pos += actVec1 * playSpeed;
            turnToward(actVec0, kPi / 16);
            advanceMotionInPlace();
            actWorkF0 -= playSpeed;
            // Arrival is taken as within 3 units, which leaves room for the slowing down that
            // follows.
            if (kelVu0MagnitudeSqXZ(*pos, actVec0) < 9 || actWorkF0 <= 0) {
                step = StartLand;
            } else {
                pullToHover();
                // Skips the armorTime test at the end, so armour that runs out in flight does not
                // drop him until the flight is over.
                return;
            }
            break;
        case StartLand: ++step; [[fallthrough]];
        default:
            bob();
            turnToHero(kPi / 32);
            *pos += actVec1 * playSpeed;
            actVec1 *= 1 - 0.1f * playSpeed;
            advanceMotionInPlace();
            // This is a speed of 0.02. Starting at 0.3 and losing a tenth a frame, he comes to
            // rest after about 26 frames.
            if (actVec1.x * actVec1.x + actVec1.z * actVec1.z < 0.0004f) {
                const bool free = heroAlive() && !g_EmManage.CkPlCatched() && !g_EmManage.CkPlSorry();
                // subStep counts the flights without an attack. After the first flight a flip
                // decides; after a later one he attacks for certain, provided the hero is free.
                if ((coinFlip() || subStep != 0) && free) {
                    // The grab needs a clear line and a won flip. In the other cases it is one of
                    // the two rock attacks.
                    if (ckLineOfSight() && coinFlip()) {
                        setAction(Em00Action::GrabDash);
                    } else {
                        setAction(coinFlip() ? Em00Action::RockVolley : Em00Action::RockRain);
                    }
                    return;
                }
                step = Start;
                subStep = static_cast<u8>(subStep.number() + 1);
            }
            break;
    }
    if (armorTime <= 0) {
        setAction(Em00Action::ArmorFall);
    }
}

// Turns toward the hero and plays; true at the end.
bool cEm00::hoverPlay() {
    bob();
    turnToHero(kPi / 32);
    return advance();
}

void cEm00::hoverWait(u32 motion, f32 frames) {
    // Takes up two step numbers: the even one starts the motion, the odd one waits. Callers must
    // list both cases and begin on an even number. The frames end the wait, not the motion.
    if (step.number() % 2 == 0) {
        playWords(motion, 3);
        actWorkF0 = frames;
        ++step;
        return;
    }
    hoverPlay();
    actWorkF0 -= playSpeed;
    if (actWorkF0 <= 0) {
        ++step;
    }
}

// Steps 0 and 1 of both volleys: the rocks rise from the ground as the motion's first hit window opens.
void cEm00::raiseRocks() {
    if (step == 0) {
        playWords(2333, 3);
        actWork0 = 1;
        actWorkF3 = 0;
        ++step;
    }
    // Asked before hoverPlay(), so the rocks are created before this frame can move on to step 2.
    if (rises(Em00Window::HitA, actWork0)) {
        createRocks();
    }
    if (hoverPlay()) {
        step = 2;
    }
}

void cEm00::rockVolley() {
    armourFrame();
    switch (step.number()) {
        case 0:
        case 1: raiseRocks(); break;
        case 2:
            hoverWait(2335, 90);
            // Number of rounds through steps 4 and 5. Step 2 runs once, so the count is not
            // refilled: the first round leaves 1 and repeats, the second leaves 0 and goes on to
            // the wait at step 6.
            actWorkS0 = 2;
            break;
        case 3: hoverWait(2335, 90); break;
        case 4:
        case 8:
            playWords(step == 4 ? 2337u : 2339u, 3);
            actWork0 = 0;
            ++step;
            [[fallthrough]];
        case 5:
        case 9: {
            const bool a = inWindow(Em00Window::HitA);
            const bool b = inWindow(Em00Window::HitB);
            // The latch is released only when both windows are closed, so an unbroken stretch of
            // open frames drops rocks once.
            if (!a && !b) {
                actWork0 = 0;
            } else if (actWork0 == 0) {
                actWork0 = 1;
                // In the final throw two rocks go together if both windows are open as the latch
                // is set.
                const u32 count = step == 9 && a && b ? 2 : 1;
                dropRocks(count, 0);
            }
            if (hoverPlay()) {
                if (step == 9) {
                    step = 10;
                } else {
                    step = --actWorkS0 > 0 ? 4 : 6;
                }
            }
            break;
        }
        case 6:
        case 7: hoverWait(2335, 45); break;
        case 10:
        case 11: hoverWait(2329, 45); break;
        default: setAction(Em00Action::ArmorHover); break;
    }
}

void cEm00::rockRain() {
    armourFrame();
    switch (step.number()) {
        case 0:
        case 1: raiseRocks(); break;
        case 2:
        case 3: hoverWait(2335, 90); break;
        case 4:
            playWords(2343, 3);
            actWorkF0 = 0;
            actWorkS0 = 0;
            ++step;
            [[fallthrough]];
        case 5:
            // While rocks are still to fall, an open window does not refill the count.
            if (inWindow(Em00Window::HitA | Em00Window::HitB) && actWorkS0 <= 0) {
                actWorkS0 = 8;
                actWorkF0 = 2;
            }
            rainRocks();
            if (hoverPlay()) {
                step = 6;
            }
            break;
        case 6:
            playWords(2335, 3);
            ++step;
            [[fallthrough]];
        case 7:
            rainRocks();
            hoverPlay();
            // The throwing motion may end before the rain does. This step keeps him hovering until
            // the last rock has gone.
            if (actWorkS0 == 0) {
                step = 8;
            }
            break;
        case 8:
            playWords(2345, 3);
            ++step;
            [[fallthrough]];
        case 9:
            if (hoverPlay()) {
                step = 10;
            }
            break;
        case 10:
        case 11: hoverWait(2329, 90); break;
        default: setAction(Em00Action::ArmorHover); break;
    }
}

void cEm00::rainRocks() {
    if (actWorkS0 == 0) {
        return;
    }
    actWorkF0 -= playSpeed;
    // With 8 rocks, a first delay of 2 and 20 between them, the rain lasts about 142 frames at
    // normal speed.
    if (actWorkF0 <= 0) {
        --actWorkS0;
        dropRocks(1, 1);
        actWorkF0 = 20;
    }
}

void cEm00::grabDash() {
    armourFrame();
    pullToHover();
    switch (step.number()) {
        case 0:
            playWords(2349, 3);
            ++step;
            [[fallthrough]];
        case 1:
            turnToHero(kPi / 16);
            if (advance()) {
                step = 2;
            }
            break;
        case 2:
            playWords(2353, 3);
            actWorkF0 = 0.05f;
            actWorkF1 = 150;
            ++step;
            [[fallthrough]];
        case 3:
            // Inside 8 units he no longer steers, so the dash goes on in a straight line past a
            // hero who moves aside.
            if (plDist2 > 64) {
                turnToHero(kPi / 32);
            }
            advanceMotionInPlace();
            // Gains 0.05 a frame and reaches its top of 0.3 in the fifth frame. The speed is
            // written between playing the motion and applyRoot(), so that the dash speed is what
            // moves him forward.
            actWorkF0 = std::min(actWorkF0 + 0.05f * playSpeed, 0.3f);
            nullSpeed.z = actWorkF0 * playSpeed;
            applyRoot();
            // A catch leads to step 6, the holding motion, and skips the slowing down of steps 4
            // and 5, which follow when the 150 frames pass without one.
            if (setPlayerCatchPos()) {
                Getplayer()->setCatchAct(this, 18);
                step = 6;
                break;
            }
            actWorkF1 -= playSpeed;
            if (actWorkF1 <= 0) {
                step = 4;
            }
            break;
        case 4:
            playWords(2355, 3);
            ++step;
            [[fallthrough]];
        case 5: {
            const bool ended = advanceMotionInPlace();
            actWorkF0 *= 1 - 0.1f * playSpeed;
            nullSpeed.z = actWorkF0 * playSpeed;
            applyRoot();
            if (ended) {
                setAction(Em00Action::ArmorHover);
            }
            break;
        }
        case 6:
            playWords(2351, 3);
            ++step;
            [[fallthrough]];
        default:
            turnToHero(kPi / 16);
            if (advance()) {
                setAction(Em00Action::ArmorHover);
            }
            break;
    }
}

void cEm00::armorFall() {
    armourFrame();
    if (enterStep(JumpStep::Start)) {
        playWords(2331, 3);
        armorTimer = 600;
        // Uses the same number 1 that armorUp() gave the effect, so the two have to match.
        KillEffect(this, 1, eEspEraseMode::Both);
        emState2.clear(Em00State2::Armour);
    }
    emState.set(Em00State::Reacting);
    setKickDamage(2);
    const bool ended = advance();
    if (inWindow(Em00Window::HitA)) {
        if (cOmWeapon* rock = groundRock.get()) {
            em00WeaponCall(rock, Em00WeaponCall::State16);
            // Clearing the reference makes the release happen once, although the window may stay
            // open for more frames.
            groundRock = nullptr;
        }
    }
    // Meeting the floor costs him 50 and throws him into the launch reaction. It is tested before
    // the motion's end, so a landing in the last frame still counts as one.
    if (groundSearch()) {
        addDamage(50, nullptr, false, false);
        setAction(Em00DamageAction::Launch, 2);
        return;
    }
    if (ended) {
        // No floor was met during the whole fall, so he dies by vanishing instead.
        vital = 0;
        setAction(kVanishDeathAction, 0, 1);
    }
}
