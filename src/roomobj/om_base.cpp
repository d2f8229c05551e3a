/*
 * Carries a room object from placement to removal. `setOmParam` stores the record and `Initialize`
 * builds the model from the data pack; then each frame `moveCheck` clears the hit classes, and
 * `moveCommon` recalculates the parts if needed and releases an object that fell out of the world.
 * `checkDamage` only lowers `vital` and records the hit; it does not start the break. The flags in
 * `omStatus` and `omAttr` link the steps: once `releaseCollision` has marked the object dead,
 * drop, lock-on and prompt all refuse.
 */
#include "roomobj/om_base.h"

#include <algorithm>

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/prompt/action_button.h"
#include "scenario/save/room_save.h"
#include "ui/cockpit/cockpit.h"

namespace {

constexpr f32 kMaxHitVecDamage = 60;
constexpr eObjId kMiddleBossProp = 0x359;
constexpr f32 kPromptFacing = 1.309f;  // 75 degrees
constexpr eScePriority kPromptPriority = 3;

// Grabs, throws and the like, which never count as the hero's strong blows.
constexpr s16 kNotStrongKinds[] = {7, 8, 19, 21, 24, 28, 33, 34, 41, 42, 43, 49};
constexpr s16 kHeavyKinds[] = {8, 9, 10, 11, 28, 48, 82};
constexpr s16 kSpecialKinds[] = {46, 47};
constexpr s32 kStrongDamage = 11;

struct IdSpan {
    eObjId first;
    eObjId last;
};

constexpr IdSpan kDefaultDroppers[] = {
    {0x301, 0x302}, {0x309, 0x30c}, {0x325, 0x325}, {0x32a, 0x32c}, {0x32e, 0x32f}, {0x332, 0x332}, {0x33d, 0x33d},
    {0x33f, 0x345}, {0x347, 0x348}, {0x400, 0x402}, {0x410, 0x411}, {0x418, 0x41a}, {0x41f, 0x41f}, {0x42e, 0x42e},
};

// Chests and the fuse item lock on by their attribute, not by what they hold.
constexpr IdSpan kLockByAttr[] = {{0x3da, 0x3dd}, {0x3ea, 0x3ea}};

// Both ends belong to a span: {0x309, 0x30c} takes in 0x30c but not 0x30d.
bool inSpans(std::span<const IdSpan> spans, eObjId id) {
    return std::ranges::any_of(spans, [id](const IdSpan& span) { return id >= span.first && id <= span.last; });
}

bool isIn(std::span<const s16> kinds, s16 kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

cOmBase::cOmBase() {
    className = "cOmBase";
    dropItem = kNoObjId;
    prevPos = V0001;
}

// Takes the object out of each manager that may still refer to it. The damage entries go here,
// since `releaseCollision` does not release them.
cOmBase::~cOmBase() {
    setScrSollEnable(false);
    g_CollSolidManage.ReleaseUnit(this);
    ReleaseObj(this);
    g_DmgManage.ReleaseDamageByOwner(this);
}

bool cOmBase::isClip() {
    return Sys.objFlags2.has(HideFlag::RoomObjects) || cGameObj::isClip();
}

bool cOmBase::Initialize() {
    const Bytes model = SearchData(motionPack, "MD");
    Bytes textures = SearchData(motionPack, "TM3");
    bool rawTextures = false;
    // Looks for the textures under three tags in turn; only "T3L" marks them as raw. Finding none
    // is not a failure at this point, but a missing model is.
    if (!textures) {
        textures = SearchData(motionPack, "T3L");
        rawTextures = static_cast<bool>(textures);
    }
    if (!textures) {
        textures = SearchData(motionPack, "T32");
    }
    if (!model || !setupModel(model, textures, false, rawTextures)) {
        ReleaseObj(this);
        return false;
    }
    if (omParam && omParam->texChange != 0) {
        // The record counts from 1, with 0 for no exchange, so 3 selects index 2. This has to
        // follow `setupModel`, because `setTexChange` does nothing without `textureData`.
        setTexChange(omParam->texChange - 1u);
    }
    setRotationOrder(RotOrder::XYZ);
    objFlag2.set(ObjFlag2::LinearDistanceFade | ObjFlag2::OwnLights | ObjFlag2::TextureExchange);
    omAttr.set(OmAttr::OM_AT_KEEP_MOVING);
    motionEffectNo = -1;
    motionEffectErase = eEspEraseMode::Both;
    playSpeed = 1;
    if (objId == kMiddleBossProp && Cockpit) {
        Cockpit->middleBoss.entryObj(this);
    }
    return true;
}

void cOmBase::move() {
    if (moveCheck()) {
        moveCommon();
    }
}

void cOmBase::setPos(const cVec& position) {
    prevPos.setXYZ(position);
    pos->setXYZ(position);
    // `prevPos` moves along with the object, so `moveCommon` would see no change of position; the
    // flag is what gets the parts recalculated.
    omAttr.set(OmAttr::OM_AT_RECALC);
}

void cOmBase::setRot(const cVec& angles) {
    rot.setXYZ(angles);
    omAttr.set(OmAttr::OM_AT_RECALC);
}

bool cOmBase::setOmParam(const OMS_RECORD* record) {
    if (record) {
        // The record is copied, so the caller's need not live on.
        placement_ = *record;
        omParam = &placement_;
        if (record->dropValue != kOmsNoDrop) {
            dropItem = dropIdOf(record->dropValue);
        }
    }
    // Runs after the record is stored, because `Initialize` reads the texture exchange from
    // `omParam`. It also runs when there is no record.
    Initialize();
    return true;
}

s32 cOmBase::dropIdOf(u32 dropValue) {
    constexpr u32 kLowBand = 0x200;
    // Folds two id ranges into one number: 0x25 becomes 0x325 and 0x1ff becomes 0x4ff, while 0x200
    // starts again at 0x900. 0x2c3 becomes 0x9c3, which is `kDropNothing`.
    return static_cast<s32>(dropValue < kLowBand ? dropValue + 0x300 : dropValue + 0x700);
}

bool cOmBase::moveCheck() {
    if (Sys.objFlags.has(StopFlag::RoomObjects)) {
        return false;
    }
    // Not reached while room objects are halted, so the classes of the last hit last through the
    // halt.
    omHitClass.reset();
    return true;
}

void cOmBase::moveCommon() {
    // An object that has begun to break loses its exemption from being suspended, but not while
    // the event flag is set, so a break during an event can go on.
    if (omStatus.has(OmStatus::OM_ST_BREAKING) && !omAttr.has(OmAttr::OM_AT_KEEP_ON_BREAK) &&
        !Sys.eventFlags.has(EventFlag::EnemyAiOff)) {
        omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    }
    ScrollTexture(1);
    // Skips the work for objects at rest. The comparison is with the values stored at the end of
    // the last move, so a change made directly to `pos` or `rot` is noticed too.
    if (omAttr.has(OmAttr::OM_AT_RECALC | OmAttr::OM_AT_ALWAYS_CALC) || *pos != prevPos || rot != oldRot) {
        calcParts();
        omAttr.clear(OmAttr::OM_AT_RECALC);
    }
    prevPos.setXYZ(*pos);
    oldRot.setXYZ(rot);
    if (pos->y < kFallOutHeight) {
        dieCommon();
    }
}

// The classes add up: kind 11 with 20 damage from object 0x100 is both `HeroStrong` and `Heavy`,
// while kind 8 with the same blow is only `Heavy`. A hit without an attacker is never
// `HeroStrong`.
void cOmBase::classifyHit(const cDamageTake& take) {
    const s16 kind = take.attackKind;
    if (isIn(kSpecialKinds, kind)) {
        omHitClass.set(OmHitClass::Special);
    }
    const cGameObj* attacker = take.partner;
    const bool byHeroSide = attacker && attacker->objId >= 0x100 && attacker->objId <= 0x1fe;
    if (!isIn(kNotStrongKinds, kind) && byHeroSide && take.damage >= kStrongDamage) {
        omHitClass.set(OmHitClass::HeroStrong);
    }
    if (isIn(kHeavyKinds, kind)) {
        omHitClass.set(OmHitClass::Heavy);
    }
}

bool cOmBase::checkDamage(cDamageTake* take) {
    if (omAttr.has(OmAttr::OM_AT_NO_DAMAGE) || !take || !take->isHit()) {
        return false;
    }
    // Comes before the test for strong hits, which reads the classes. They stay set when that test
    // refuses the hit, so a class alone does not mean that damage was done.
    classifyHit(*take);
    if (omAttr.has(OmAttr::OM_AT_STRONG_ONLY) && !omHitClass.has(OmHitClass::Special | OmHitClass::HeroStrong)) {
        return false;
    }
    // Doubled only after the classes are set: a blow of 6 takes 12 in heat mode and is still not a
    // strong one.
    const s32 damage = g_HeatSys.heatMode ? take->damage * 2 : take->damage;
    // Computed in 32 bits and limited before the cast, so a huge blow cannot wrap round to a
    // positive value. `vital` may go below zero: 10 less 30 leaves -20.
    vital = static_cast<s16>(std::clamp<s32>(vital - damage, INT16_MIN, vitalMax));
    mutekiTimer = kHitCoolDown;
    // A vector of zero length is kept as it is, because it has no direction to normalise.
    const cVec direction = VecLength(take->hitVec) > 0 ? VecUnit(take->hitVec) : take->hitVec;
    hitVec.setXYZ(direction * static_cast<f32>(std::min<s32>(damage, kMaxHitVecDamage)));
    return true;
}

void cOmBase::setScrSollEnable(bool enable) {
    // Objects made by code have no group, and 0 must not switch an unnamed group of the level.
    if (collGroupName != 0) {
        g_CollScr.SetCollEnableId(collGroupName, enable);
    }
}

void cOmBase::releaseCollision() {
    if (!omAttr.has(OmAttr::OM_AT_KEEP_ON_BREAK) && !Sys.eventFlags.has(EventFlag::EnemyAiOff)) {
        omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    }
    g_RoomSave.setOmBreak(placementKey);
    setScrSollEnable(false);
    g_CollSolidManage.ReleaseUnit(this);
    // Must come before `OM_ST_DEAD` is set, since `canItemDrop` answers no for a dead object and
    // the item would be lost.
    itemDrop();
    omStatus.set(OmStatus::OM_ST_DEAD);
    omStatus.clear(OmStatus::OM_ST_CARRY);
}

void cOmBase::dieCommon() {
    ReleaseObj(this);
}

// `kDropNothing` rules out a drop even for ids that drop by default; `kNoObjId` leaves the choice
// to the id. Without a drop of its own, 0x332 drops and 0x333 does not.
bool cOmBase::canItemDrop() const {
    if (omStatus.has(OmStatus::OM_ST_DEAD) || dropItem == kDropNothing) {
        return false;
    }
    return dropItem != kNoObjId || dropsByDefault(objId);
}

bool cOmBase::dropsByDefault(eObjId id) {
    return inSpans(kDefaultDroppers, id);
}

void cOmBase::itemDrop() {
    if (omStatus.has(OmStatus::OM_ST_DROPPED)) {
        return;
    }
    // Set before the question whether anything drops, so the single attempt is used up even when
    // nothing comes of it.
    omStatus.set(OmStatus::OM_ST_DROPPED);
    if (canItemDrop()) {
        // For an object that drops by default, the id passed here is still `kNoObjId`.
        g_EmManage.CreateItem(*pos, static_cast<eObjId>(dropItem), DropSource::Object);
    }
}

bool cOmBase::canLockOn() const {
    if (omStatus.has(OmStatus::OM_ST_DEAD) || omAttr.has(OmAttr::OM_AT_NO_LOCKON)) {
        return false;
    }
    // Having something to drop is enough for a lock-on, without the attribute. The ids in
    // `kLockByAttr` skip this, so a full chest does not give itself away.
    if (canItemDrop() && !inSpans(kLockByAttr, objId)) {
        return true;
    }
    return omAttr.has(OmAttr::OM_AT_LOCKABLE);
}

void cOmBase::setTexChange(u32 index) {
    objFlag2.set(ObjFlag2::TextureExchange);
    const Bytes exchange = SearchData(motionPack, "TXE");
    if (exchange && textureData) {
        setTextureExchange(textureData, exchange, static_cast<s32>(index));
    }
}

void cOmBase::setMeshDispFromLayer(u32 layer, bool show) {
    setLayerDisplay(static_cast<s32>(layer), show);
}

void cOmBase::setMeshFadeFromLayer(u32 layer, bool fade) {
    for (MESH_WORK& mesh : meshes()) {
        if (mesh.layer == layer) {
            mesh.flags.set(MeshFlag::NoDistanceFade, !fade);
        }
    }
}

void cOmBase::setMeshColorFromLayer(u32 layer, f32 red, f32 green, f32 blue) {
    for (MESH_WORK& mesh : meshes()) {
        if (mesh.layer == layer) {
            // Keeps w, which `setMeshAlphaFromLayer` sets, so colour and alpha can be changed in
            // either order.
            mesh.colorFactor = {red, green, blue, mesh.colorFactor.w};
        }
    }
}

void cOmBase::setMeshAlphaFromLayer(u32 layer, f32 alpha) {
    for (MESH_WORK& mesh : meshes()) {
        if (mesh.layer == layer) {
            mesh.colorFactor.w = alpha;
        }
    }
}

void cOmBase::setActBtn(f32 range) {
    cGameObj* hero = Getplayer();
    if (omStatus.has(OmStatus::OM_ST_DEAD) || !hero) {
        return;
    }
    const cVec& heroPos = *hero->getPos();
    const cVec& aim = *getLockOnPos();
    // Compares squares, which spares a root. The distance runs to the lock-on point, which need
    // not be the object's origin.
    if (kelVu0LengthSq(aim - heroPos) < range * range && Dest_ck(heroPos, hero->rot.y, aim, kPromptFacing)) {
        g_ActBtn.set(kPromptPriority, eActType::Exposed, eActBtnType::Stick, nullptr, nullptr);
    }
}

void cOmBase::calcParabolaVector(cVec& out, const cVec& from, const cVec& to, f32 height, f32 gravity) {
    if (height <= 0 || gravity >= 0) {
        out.setXYZ(to - from);
        return;
    }
    // With a positive height the top lies above both ends, so both roots are of positive numbers
    // and the total time is not zero.
    const f32 apex = height + std::max(from.y, to.y);
    const f32 up = base::sqrt((apex - from.y) * -2 / gravity);
    const f32 down = base::sqrt((apex - to.y) * -2 / gravity);
    // Spreads the way over the frames up and down; the y written here is replaced on the next
    // line. For ends at equal height, 10 apart, with height 2 and gravity -0.04, each half takes
    // 10 frames, so the body moves 0.5 a frame along and starts upward at 0.4.
    out.setXYZ((to - from) * base::divide(1, up + down));
    out.y = base::sqrt(gravity * -2 * (apex - from.y));
}
