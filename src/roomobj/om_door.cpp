/*
 * Runs a hinged leaf as a small state machine. Each move() first turns the box's contacts into a
 * push count, then idles, pauses after a hit, breaks or dies by mode. While idle it waits or
 * turns: enough pushing calls setOpen, an empty doorway calls setClose, and turn() swings the yaw
 * to the stored open or closed angle. Damage is read in Idle, and a leaf with no vital left goes
 * through the shared break tail while its pieces fly, then dies.
 */
#include "roomobj/om_door.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "core/objects/player_place.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "player/pl00.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

constexpr f32 kTurnStep = 0.139626f;  // 8 degrees a frame
constexpr f32 kWideOpen = 1.74533f;   // 100 degrees
// 100 degrees, handed to Dest_ck as the tolerance around the doorway's direction.
constexpr f32 kDoorwayHalfAngle = 1.74533f;
constexpr f32 kDoorwayMargin = 0.7f;
constexpr eEffId kBreakEffect = 26;
constexpr s16 kBreakSe = 0;
constexpr s16 kTurnSe = 3;

// These turn a quarter round; the first two without a sound.
constexpr eObjId kQuietQuarterDoors[] = {0x314, 0x354};
// Turns 90 degrees like the quiet doors but still plays the turning sound, so it is kept out of
// their list.
constexpr eObjId kQuarterDoor = 0x420;

// Shared launch values; breakIntoPieces() copies them and fills in the speed from the hit.
constexpr PieceLaunch kDoorPieces{.speedSpread = {0.2f, 0.3f, 0.2f}, .spinSpread = 0.2f, .gravity = -0.02f};

bool isCharacter(eObjId id) {
    // Both ranges include their ends; 0x1ff lies between them and does not count.
    return (id >= 0x100 && id <= 0x1fe) || (id >= 0x200 && id <= 0x2ff);
}

bool isQuiet(eObjId id) {
    return std::ranges::find(kQuietQuarterDoors, id) != std::end(kQuietQuarterDoors);
}

}  // namespace

cOmDoor::~cOmDoor() {
    g_DmgManage.ReleaseDamageTake(dmgTake);
    releaseObjCollision();
}

bool cOmDoor::Initialize() {
    setMeshDispFromLayer(0, true);
    setMeshDispFromLayer(64, false);
    // pieceCount must be set before this call, because it bounds the parts that are held.
    HoldPieceParts(*this, 1, pieceCount, true);
    omAttr.set(OmAttr::OM_AT_DOOR);
    if (dmgTake) {
        dmgTake->flags.set(DamageFlag::ThroughWalls);
    }
    return true;
}

void cOmDoor::setObjCollision() {
    // Dropping the earlier box first lets this be called again, for instance after a size change,
    // without leaving two boxes in the level.
    releaseObjCollision();
    // The origin is the hinge at floor level, so the centre sits half a width along -x and half a
    // height up. A door of 1 by 2 by 0.1 gets its centre at (-0.5, 1, 0).
    collBox = AddObjBox(*this, {-0.5f * doorSize.x, 0.5f * doorSize.y, 0}, doorSize,
                        BoxFacesOf(GroundMaterial::None, SurfaceKind::Prop));
}

void cOmDoor::releaseObjCollision() {
    if (collBox) {
        g_CollScr.DelSolid(collBox);
        // Cleared so that the destructor finds nothing to delete after breaking() has already
        // released the box.
        collBox = nullptr;
    }
}

void cOmDoor::setBreak() {
    if (omStatus.has(OmStatus::OM_ST_DEAD)) {
        return;
    }
    // No hit supplies a direction here, so the leaf's own movement since the previous position
    // stands in for it when the pieces are launched.
    hitVec.setXYZ(*pos - prevPos);
    omStatus.set(OmStatus::OM_ST_BREAKING);
    setAction(Mode::Break, BreakTail::Start);
}

void cOmDoor::move() {
    if (!moveCheck()) {
        return;
    }
    // Contacts are read before the mode runs, so waitForPush() sees this frame's push count.
    if (!omStatus.has(OmStatus::OM_ST_DEAD)) {
        readContacts();
    }
    switch (mode.as<Mode>()) {
        case Mode::Idle: idle(); break;
        case Mode::HitPause: hitPause(); break;
        case Mode::Break: breaking(); break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

void cOmDoor::readContacts() {
    if (!collBox || collBox->touchedCount == 0) {
        // A frame without contact ends the push, so the frames counted towards opening have to be
        // consecutive in touch.
        pushCount = 0;
        pusher = nullptr;
        if (collBox) {
            collBox->clearTouched();
        }
        return;
    }
    // touchedCount may exceed what the array holds; the clamp keeps the loop inside it.
    const u32 count = std::min<u32>(collBox->touchedCount, collBox->touched.size());
    for (u32 index = 0; index < count; ++index) {
        cGameObj* contact = collBox->touched[index];
        if (contact && isCharacter(contact->objId)) {
            // The loop stops at the first character, so two characters pushing together still add
            // one per frame.
            ++pushCount;
            pusher = contact;
            break;
        }
    }
    // Contacts are emptied after reading, otherwise the same touch would count again next frame.
    collBox->clearTouched();
}

void cOmDoor::idle() {
    switch (action.as<IdleAction>()) {
        case IdleAction::Wait: waitForPush(); break;
        case IdleAction::Opening:
        case IdleAction::Closing: turn(); break;
    }
    // Damage is checked after the idle step and just while the mode is still Idle, so a mode
    // change made in that step is not overwritten.
    if (mode == Mode::Idle) {
        takeDamage();
    }
}

// radius2 is a squared distance, which saves a root. The const_cast is there because getPos() is
// called on a non-const object.
bool cOmDoor::blocksDoorway(const cGameObj& character, f32 radius2, f32 doorway) const {
    const cVec& where = *const_cast<cGameObj&>(character).getPos();
    return kelVu0LengthSq(where - *pos) < radius2 && Dest_ck(*pos, doorway, where, kDoorwayHalfAngle);
}

void cOmDoor::waitForPush() {
    if (!isOpen()) {
        cGameObj* pushing = pusher;
        if (pushing && pushCount >= kPushFrames) {
            // The signed angle from the leaf's normal (yaw minus 90 degrees) to the pusher tells
            // which side he stands on. The limit of pi leaves the angle uncut, and its sign picks
            // the direction of the swing.
            const f32 side = Turn_dest(*pos, rot.y - kHalfPi, *pushing->getPos(), kPi);
            setOpen(side >= 0 ? eDoorOpenKind::Away : eDoorOpenKind::Towards, false);
        }
        return;
    }
    // The reach is the leaf's width plus the margin: a door 1 wide is held open within 1.7,
    // compared as 2.89 squared.
    const f32 reach = doorSize.x + kDoorwayMargin;
    // Taken from closedAngle, since rot.y now holds the open angle and would point away from the
    // frame.
    const f32 doorway = Adjust_theta(closedAngle - kHalfPi);
    const cGameObj* hero = Getplayer();
    // Without a hero the enemies alone can hold the door open.
    bool blocked = hero && blocksDoorway(*hero, reach * reach, doorway);
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        blocked = blocked || blocksDoorway(enemy, reach * reach, doorway);
    }
    if (!blocked) {
        setClose(false);
    }
}

void cOmDoor::turn() {
    // The sound plays once, on the first frame of the turn; step then marks it as done.
    if (step == 0) {
        if (!isQuiet(objId)) {
            Snd.SeCall(eSeBlk::Room, kTurnSe, *this);
        }
        step = 1;
    }
    const f32 goal = Adjust_theta(action == IdleAction::Opening ? openAngle : closedAngle);
    // Limited to 8 degrees a frame: a 100-degree swing takes 12 full steps and a last one of 4, so
    // 13 frames.
    const f32 turning = Turn_dest_dir(rot.y, goal, kTurnStep);
    rot.y = Adjust_theta(rot.y + turning);
    // The difference is taken as an angle, so a goal near plus or minus pi still matches. Snapping
    // to the goal removes the rounding left by the steps.
    if (std::fabs(Diff_theta(goal, rot.y)) <= 1e-5f) {
        rot.y = goal;
        setAction(Mode::Idle, IdleAction::Wait);
    }
}

void cOmDoor::takeDamage() {
    if (!checkDamage(dmgTake)) {
        return;
    }
    if (vital > 0) {
        setAction(Mode::HitPause, 0);
        return;
    }
    omStatus.set(OmStatus::OM_ST_BREAKING);
    setAction(Mode::Break, BreakTail::Start);
}

void cOmDoor::hitPause() {
    // The first call both sets 15 and counts one down, so the pause ends on its 15th call.
    if (step == 0) {
        timer = kHitPauseFrames;
        step = 1;
    }
    if (--timer <= 0) {
        setAction(Mode::Idle, IdleAction::Wait);
    }
}

void cOmDoor::breaking() {
    // The first frame does all one-time work: effect, sound, switch of meshes and removal of
    // collision. StartBreakTail comes last and moves the action on, so none of it repeats.
    if (action == BreakTail::Start) {
        tagEFF_PARAM param;
        param.pos = *pos;
        if (omAttr.has(OmAttr::EventBreakEffect)) {
            param.flags = EffectFlag::EventTime;
        }
        SetEffect(eEffDataType::Core, kBreakEffect, nullptr, &param);
        Snd.SeCall(eSeBlk::Room, kBreakSe, *this);
        breakIntoPieces();
        releaseCollision();
        releaseObjCollision();
        StartBreakTail(*this, timer);
    } else if (MoveBreakTail(*this, timer)) {
        setAction(Mode::Die, 0);
    }
    // Outside the branches, so pieces already move in the frame that launches them. The clamp
    // keeps a negative pieceCount from becoming a huge span length.
    if (pieces) {
        MovePieces(*this, {pieces, static_cast<std::size_t>(std::max<s8>(pieceCount, 0))}, 1, pieceCount,
                   g_EmManage.GetSpeedRate());
    }
}

void cOmDoor::breakIntoPieces() {
    if (dmgTake) {
        // A leaf in pieces must not go on taking hits.
        dmgTake->SetDamageCollActive(false);
    }
    // Mesh 1 goes and mesh 0 stays; a model that lacks either passes over it.
    if (MESH_WORK* intact = meshCount > 1 ? getMeshPtr(1) : nullptr) {
        intact->setDisplay(false);
        intact->flags.set(MeshFlag::NoDistanceFade);
    }
    if (MESH_WORK* broken = meshCount > 0 ? getMeshPtr(0) : nullptr) {
        broken->setDisplay(true);
        broken->flags.set(MeshFlag::NoDistanceFade);
    }
    objFlag.set(ObjFlag::NeverClipped);
    // The parts are recalculated before LaunchPiece() uses them.
    RecalcPieceParts(*this, 1, pieceCount);
    if (!pieces) {
        return;
    }
    PieceLaunch launch = kDoorPieces;
    // The hit direction is scaled to a hundredth and a small lift is added: a hit vector of (0, 0,
    // 10) launches at (0, 0.02, 0.1).
    launch.speed = hitVec * 0.01f + cVec{0, 0.02f, 0};
    // Part 0 is skipped, yet the array is indexed by part number, so it needs pieceCount entries.
    for (s32 part = 1; part < pieceCount; ++part) {
        LaunchPiece(*this, part, pieces[part], launch);
    }
}

f32 cOmDoor::openStep() const {
    return isQuiet(objId) || objId == kQuarterDoor ? kHalfPi : kWideOpen;
}

void cOmDoor::setOpen(eDoorOpenKind kind, bool immediate) {
    if (isOpen() || doorFlags.has(DoorFlag::Locked) || mode == Mode::Break || mode == Mode::Die) {
        return;
    }
    // Stored before rot.y can change, because closing returns to this angle and the immediate
    // branch overwrites the yaw. From yaw 0, a wide door opens to -100 degrees for Away and +100
    // for Towards.
    closedAngle = rot.y;
    if (kind == eDoorOpenKind::Away) {
        openAngle = Adjust_theta(rot.y - openStep());
    } else if (kind == eDoorOpenKind::Towards) {
        openAngle = Adjust_theta(rot.y + openStep());
    }
    // Set when the swing begins, so isOpen() is already true during the turn and a second
    // setOpen() is ignored.
    doorFlags.set(DoorFlag::Open);
    if (immediate) {
        rot.y = openAngle;
        return;
    }
    setAction(Mode::Idle, IdleAction::Opening);
}

void cOmDoor::setClose(bool immediate) {
    if (!isOpen() || doorFlags.has(DoorFlag::Locked) || mode == Mode::Break || mode == Mode::Die) {
        return;
    }
    // Cleared at the start of the turn, so a closing door already counts as closed.
    doorFlags.clear(DoorFlag::Open);
    if (immediate) {
        rot.y = closedAngle;
        setAction(Mode::Idle, IdleAction::Wait);
        return;
    }
    setAction(Mode::Idle, IdleAction::Closing);
}
