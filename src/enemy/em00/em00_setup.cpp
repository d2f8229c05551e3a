// Making a main enemy of his placement: model, size, hit points, choosers, first action, bodies and what he carries.
#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "core/memory/heap.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/esp_sys.h"
#include "enemy/appearance.h"
#include "enemy/cloth/em_cloth.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "enemy/roster_body.h"
#include "game/demo_limit.h"
#include "object/human.h"
#include "object/math/matrix.h"
#include "object/model/mesh.h"
#include "object/model/shadow.h"
#include "player/heat.h"
#include "render/light/world_light.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

namespace {

using namespace Em00Kinds;

// Sizes the cloth block, the loop that constructs its nodes and the span handed to EmClothInit, so
// the three cannot disagree.
constexpr u32 kPenNodes = 44;
// Picked by the low three bits of the serial number, so the table must keep eight entries. Serial
// 10 gives 10 & 7 = 2, hence 1.06.
constexpr f32 kSerialScales[] = {1.04f, 1.07f, 1.06f, 1.1f, 1.08f, 1.1f, 1.05f, 1.09f};
// Hit points under the default rule, read through variantIndex: variant 3 reads entry 2, which is
// 118. Rows with the Range or Fixed rule replace the value.
constexpr s16 kCommonVital[] = {74, 96, 118, 148, 170, 192, 222, 244};
constexpr f32 kStageRates[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.9f, 2.1f, 2.3f, 2.5f};
// The extra hit points of bosses on stages 1 to 8: per reel item, and per point of the hero's heat.
constexpr s32 kExtraPerItem[] = {35, 45, 50, 60, 67, 75, 87, 100};
// Multiplied by the heat gauge in bossExtraVital and converted to whole points before the row's
// share is applied.
constexpr f32 kExtraPerHeat[] = {0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f};
constexpr u8 kFinalStage = 8;

// The variant's index into the tables of 8: a variant below 1 reads 1, one above 8 reads 8.
u32 variantIndex(u8 variant) {
    // The lower bound of 1 matters because the subtraction is unsigned: a variant of 0 would
    // otherwise wrap to a huge index. Variant 0 gives 0, 5 gives 4 and 12 gives 7.
    return std::clamp<u32>(variant, 1, 8) - 1;
}

// One row of the wait table. subStep is handed to setAction as its third argument, while the
// second is 0 for these rows.
struct WaitStart {
    u8 waitType;
    Em00Action action;
    u8 subStep;
};

// The first action of each wait type; any other type waits at the placement.
constexpr WaitStart kWaitStarts[] = {
    {1, Em00Action::WaitPlaced, 2},        {2, Em00Action::BullyCreature, 0},  {3, Em00Action::RestHeal, 0},
    {4, Em00Action::WaitPlaced, 1},        {5, Em00Action::WaitPlaced, 3},     {6, Em00Action::StayHome, 0},
    {8, Em00Action::Entrance, 0},          {10, Em00Action::DropIn, 0},        {11, Em00Action::WaitThenVault, 0},
    {12, Em00Action::JumpToPoint, 1},      {13, Em00Action::BringItem, 0},     {14, Em00Action::PerchThrow, 0},
    {15, Em00Action::PosedLoop, 0},        {16, Em00Action::PerchWatch, 0},    {17, Em00Action::SandAmbush, 0},
    {23, Em00Action::LieStill, 0},         {26, Em00Action::TeaseCreature, 0}, {27, Em00Action::StagedPerformance, 0},
    {28, Em00Action::DazedStart, 0},       {29, Em00Action::WeaponTwirl, 0},   {31, Em00Action::CameraEntrance, 0},
    {32, Em00Action::ScriptedEntrance, 0}, {33, Em00Action::FlyIn, 0},         {34, Em00Action::HiddenEntrance, 0},
    {35, Em00Action::WakeEntrance, 0},
};
constexpr u8 kLookoutWait = 7;
// Waits 18 to 22 mark a copy. The distance from 18 goes to setAction as a number from 0 to 4, so
// the two bounds must move together.
constexpr u8 kFirstCopyWait = 18;
constexpr u8 kLastCopyWait = 22;
constexpr s16 kCopyVital = 50;

// A weapon or object that the set-up puts in his hands.
struct SetUpWeapon {
    // The slot decides which member keeps the weapon and which call attaches it. pose is read for
    // Carry, Second and Third only; Twin and Hand ignore it.
    KindSet kinds;
    eObjId id;
    enum class Slot : u8 { Twin, Carry, Second, Third, Hand } slot;
    s32 pose = 0;
};

// takeWeapons goes through the whole table without stopping at a match, so a kind may stand in
// several rows. Kind 0x224 gets the twin pair 0x365 and also 0x375 in the third slot.
constexpr SetUpWeapon kSetUpWeapons[] = {
    {{0x205, 0x207, 0x224}, 0x365, SetUpWeapon::Slot::Twin},
    {{0x225, 0x24d}, 0x37d, SetUpWeapon::Slot::Twin},
    {{0x208}, 0x367, SetUpWeapon::Slot::Carry, 0},
    {{0x213}, 0x37a, SetUpWeapon::Slot::Second, 5},
    {{0x217}, 0x36f, SetUpWeapon::Slot::Second, 5},
    {{0x21b, 0x22d}, 0x37f, SetUpWeapon::Slot::Carry, 10},
    {{0x21e}, 0x36c, SetUpWeapon::Slot::Carry, 2},
    {{0x22f}, 0x370, SetUpWeapon::Slot::Carry, 2},
    {{0x260}, 0x374, SetUpWeapon::Slot::Carry, 7},
    {{0x276}, 0x36e, SetUpWeapon::Slot::Carry, 4},
    {{0x224}, 0x375, SetUpWeapon::Slot::Third, 8},
    {{0x209}, 0x377, SetUpWeapon::Slot::Hand},
    {{0x21f}, 0x378, SetUpWeapon::Slot::Hand},
    {{0x252}, 0x369, SetUpWeapon::Slot::Hand},
    {{0x223}, 0x36d, SetUpWeapon::Slot::Hand},
};
constexpr eObjId kStartWeapon = 0x380;
constexpr eObjId kEntranceScene = 0x42a;  // kind 0x209's entrance: it fades in, slides and fades out by itself

// Cloth props hung on a part.
struct Prop {
    eObjId kind;
    eObjId id;
    s32 part;
};
// The row number is also the index into attachObj, so reordering rows moves garments to other
// slots, and a new row needs a slot there.
constexpr Prop kProps[] = {
    {0x211, 0x212, 2}, {0x279, 0x27a, 2}, {0x252, 0x253, 2}, {0x256, 0x257, 17}, {0x27e, 0x27f, 17}};

// The meshes that the head gear or the wounded look show later.
struct HiddenMesh {
    KindSet kinds;
    const char* name;
};
constexpr HiddenMesh kHiddenAtStart[] = {
    {{0x201, 0x228}, "MOHI_01"}, {{0x204, 0x22b}, "eyeP2"}, {{0x240, 0x24a}, "visor_cut"}, {{{0x242, 0x244}}, "ben_01"},
    {{0x244}, "UP_AFRO"},        {{0x251}, "eye"},          {{0x265}, "armour_atk"},
};

// Gives the bonus that initEm adds to the base hit points, or 0 when the row has no share or the
// room belongs to stage 0. With variant 2, four items, a heat gauge of 50 and a share of 0.5: 45 *
// 4 + 50 * 1.0 = 230, halved to 115.
s32 bossExtraVital(const Em00KindRow& row, u8 variant) {
    if (row.bossExtraShare <= 0 || StageOf(Sys.currentRoom) == 0) {
        return 0;
    }
    const s32 items = CoreSave.getKyrItemNum();
    const u32 index = variantIndex(variant);
    // A single item counts as none; from two on, each one counts, the first included.
    const s32 extra =
        kExtraPerItem[index] * (items > 1 ? items : 0) + base::toInt(g_HeatSys.heatGage * kExtraPerHeat[index]);
    return static_cast<s32>(static_cast<f32>(extra) * row.bossExtraShare);
}

bool freePlay() {
    return CoreSave.ckArenaBattle();
}

}  // namespace

// Returns false when model or texture data is missing or the base class refuses them, and initEm
// then gives up. It may change kind, so whatever reads kindRow() afterwards sees the row of the
// new kind.
bool cEm00::setupModel() {
    const s32 index = GetEm00CharIndex(objId, kind);
    const Bytes model = SearchData(motionPack, "MD", index);
    const Bytes textures = SearchData(motionPack, "TM3", index);
    if (!model || !textures) {
        return false;
    }
    // A look bit may arrive in the placement's flags or in its param; joining the two lets the
    // tests below accept either.
    const u32 look = setData.flags.word() | setData.param;
    // index was worked out before this switch, so the model and textures still come from the kind
    // that was ordered. Only the exchanged texture set and later look-ups by kind follow the new
    // one.
    if ((look & base::toNumber(Em00SetFlag::AltLookA)) && em00AltKind(kind) != kind) {
        kind = em00AltKind(kind);
    }
    if (!cModel::setupModel(model, textures)) {
        return false;
    }
    const auto exchange = [&](s32 set) {
        objFlag2.set(ObjFlag2::TextureExchange);
        setTextureExchange(textureData, SearchData(motionPack, "TXE", 0), set);
    };
    // setData still holds the ordered variant, so a difference here means that the switch to the
    // alternative kind took place above.
    if (kind != setData.variant) {
        exchange(0);
    } else if (kind == 0x25a) {
        if (look & base::toNumber(Em00SetFlag::AltLookA)) {
            exchange(0);
        }
        if (look & base::toNumber(Em00SetFlag::AltLookB)) {
            exchange(1);
        }
    } else if (EmId::isPartner(kind)) {
        // Each set bit rewrites kind and exchanges the textures, so with several bits the highest
        // decides. Bit 1 alone gives FirstPartner + 2 and texture set 1.
        for (u32 bit = 0; bit < 3; ++bit) {
            if (look & (1u << bit)) {
                kind = EmId::FirstPartner + 1 + bit;
                exchange(static_cast<s32>(bit));
            }
        }
    }
    return true;
}

// Runs before setupModel in initEm, so it uses the row of the ordered kind. effectIds receives
// only types whose registration succeeded, which is what lets releaseData give back exactly those.
void cEm00::registData() {
    const Em00KindRow& row = kindRow();
    effectIds = {};
    if (kSummoned.has(objId) || row.effectId == 0) {
        return;
    }
    // The pack's first block under the row's type, and for the kinds that have one the second under their own.
    const s32 types[] = {row.effectId, row.secondEffect ? 88 + (kind & 0xff) : 0};
    // A type of 0 means there is nothing to register and its slot stays 0. For a kind with a
    // second effect the type comes from the low byte of the kind: one ending in 0x1c gives 88 + 28
    // = 116.
    for (u32 i = 0; i < effectIds.size(); ++i) {
        const Bytes block = types[i] != 0 ? SearchData(motionPack, "EFF", i) : Bytes{};
        if (!block.empty() && EspSys.effDataRegist(eEffDataType{types[i]}, block)) {
            effectIds[i] = types[i];
        }
    }
}

// Each slot is zeroed as its type is released, so a second call finds nothing to release.
void cEm00::releaseData() {
    for (s32& type : effectIds) {
        if (type != 0) {
            EspSys.effDataRelease(eEffDataType{std::exchange(type, 0)});
        }
    }
}

// Needs the final kind, hence its place after setupModel. penInfo stays null for kinds without
// cloth and when the room heap has no space; the set-up goes on in both cases.
void cEm00::initCloth() {
    penInfo = nullptr;
    if (!kCloth.has(kind)) {
        return;
    }
    penInfo = static_cast<PEN_INFO*>(RoomHeap.alloc(sizeof(PEN_INFO) * kPenNodes, 16));
    if (!penInfo) {
        return;
    }
    for (u32 i = 0; i < kPenNodes; ++i) {
        // The heap hands out raw memory, so each node is constructed in place before EmClothInit
        // uses the block.
        new (&penInfo[i]) PEN_INFO();
    }
    EmClothInit(static_cast<eObjId>(kind), this, std::span(penInfo, kPenNodes), &clothInfo);
}

// Clears the pointer while freeing, which makes repeated calls and calls for kinds without cloth
// harmless.
void cEm00::freePenInfo() {
    if (penInfo) {
        RoomHeap.free(std::exchange(penInfo, nullptr));
    }
}

// The order of steps matters: setupModel settles kind, the serial number picks the size, the size
// scales the hurt spheres, and chooseFirstAction sets the flag that marks copies before the
// manager, choosers and gauges ask for it. Returns false if the model or the unit that takes
// damage cannot be made.
bool cEm00::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    setData = order;
    kind = order.variant;
    appearVariant = StageOf(Sys.currentRoom);
    // Free play and the extra game take the strength level from the manager instead of the room's
    // stage. Later tests on stage still look at the room itself.
    if (freePlay() || g_Sce->extraGame) {
        appearVariant = g_EmManage.appearStage;
    }
    registData();
    if (!setupModel()) {
        return false;
    }
    cEmBase::initEm(order, parent);
    setData.setNo = order.setNo;
    setNo = order.setNo;
    setRotationOrder(RotOrder::ZXY);
    SetSeqSEBase(this, kindRow().voiceBase);
    thinkSlot = static_cast<u32>(g_EmManage.NextSerialNo());
    const Em00KindRow& row = kindRow();
    const u8 stage = StageOf(Sys.currentRoom);

    // Size.
    const f32 serialScale = objId == 0x204 ? 1.0f : kSerialScales[thinkSlot & 7];
    // A positive scale in the row wins over the one drawn from the serial number. Kind 0x21c on
    // the final stage overrides both.
    f32 size = row.scale > 0 ? row.scale : serialScale;
    if (kind == 0x21c && stage == kFinalStage) {
        size = 1.15f;
    }
    scale = {size, size, size, 1};
    initCloth();

    // Hit points.
    heatDmgType = 0;
    const u32 variant = variantIndex(appearVariant);
    s32 hitPoints = kCommonVital[variant];
    // Spreads the hit points evenly over the eight variants: index 0 gives vitalFirst and index 7
    // gives vitalLast. From 500 to 1200, index 3 gives 500 + 700 * 3 / 7 = 800 before the half is
    // added for rounding.
    if (row.vitalRule == Em00Vital::Range) {
        hitPoints =
            base::toInt(row.vitalFirst + (row.vitalLast - row.vitalFirst) * static_cast<f32>(variant) / 7 + 0.5f);
    } else if (row.vitalRule == Em00Vital::Fixed) {
        hitPoints = kind == 0x208 && appearVariant == 4 ? 1050 : row.vitalFirst;
        heatDmgType = 1;
    }
    tough = row.tough;
    // Added ahead of the difficulty step, so Easy also cuts the boss bonus. Under the Fixed rule
    // the bonus comes on top of the fixed number.
    hitPoints += bossExtraVital(row, appearVariant);
    if (!freePlay()) {
        const eDifficulty difficulty = CoreSave.getGameDifficulty();
        // Easy keeps eight tenths, rounded down: 118 * 8 / 10 = 94. Hard adds a flat 20, which
        // weighs more on weak enemies than on bosses. Free play skips both.
        if (difficulty == eDifficulty::Easy) {
            hitPoints = hitPoints * 8 / 10;
        } else if (difficulty == eDifficulty::Hard) {
            hitPoints += 20;
        }
    }
    // Replaces the result of the steps above, bonus and difficulty included.
    if (Em00DemoRoom()) {
        hitPoints = g_Show.bossVital;
    }
    // The total is capped at 32767 before it is narrowed to 16 bits; a larger sum would not fit
    // and could turn negative.
    vitalMax = vital = static_cast<s16>(std::min(hitPoints, 0x7fff));
    mutekiTimer = 5;

    // The body exists before the first action, which may switch it off.
    createBody();
    chooseFirstAction();
    playMotion(firstMotion(), {.flags = getMotFlag()});
    advanceMotionInPlace();
    calcPose();

    // Partners and the manager's records.
    if (EmId::isPartner(kind)) {
        g_EmManage.SetPartnerSlot(this);
    }
    // Must follow chooseFirstAction, which sets the Special flag that keeps a copy from being
    // recorded as the source.
    recordInManager();
    wallRadius = kind == EmId::BossC ? 2.5f : 0.4f;

    // Markers and looks.
    raderType = row.radar;
    if (kind == 0x21c && stage == kFinalStage) {
        raderType = 3;
    }
    if (kHelpers.has(kind)) {
        lifeGaugeType = LifeGauge::Type::Trail;
    }
    if (kind == EmId::Armoured) {
        emState2.set(Em00State2::Armour);
    }
    setAlphaMode(false);
    tintFade = 1;
    // The row must grant the right to summon at all; after that either the manager's count or the
    // placement's flag is enough. NoSummon is tested afterwards and so beats both.
    if (row.summonRight && (g_EmManage.CkRandomCount(row.summonPacing) || hasSetFlag(Em00SetFlag::MaySummon))) {
        emState.set(Em00State::MaySummon);
    }
    if (hasSetFlag(Em00SetFlag::NoSummon)) {
        emState.clear(Em00State::MaySummon);
    }
    findMeshes();
    takeWeapons();
    attachProps();

    // Timers and choosers.
    const auto firstWait = [] { return 150 + fRand0_1() * 150; };
    specialTimer = firstWait();
    catchWaitA = firstWait();
    catchWaitB = firstWait();
    if (kind == EmId::BossB || kind == EmId::BossC) {
        specialTimer = 0;
    } else if (kind == EmId::FinalBoss) {
        specialTimer = 90;
    }
    ammoCount = kind == 0x275 || kind == 0x276 ? 4 : 0;
    swayType = row.swayType;
    airRecoverType = row.airRecoverType;
    dodgeType = row.dodgeType;
    powerUpType = row.powerUpType;
    blockType = row.blockType;
    counterType = row.counterType;
    // A splitter with the Special flag, which chooseFirstAction sets for waits 18 to 22. Such a
    // copy loses its special choosers here, has its attack rate set to 1.0 below and gets no boss
    // gauge.
    const bool copy = kind == EmId::Splitter && emState2.has(Em00State2::Special);
    if (copy) {
        swayType = airRecoverType = dodgeType = powerUpType = blockType = counterType = 0;
    }
    // Clears the same choosers as for a copy except powerUpType, which keeps the row's value.
    if (kind == 0x218 && Sys.currentRoom == 0x001) {
        swayType = airRecoverType = dodgeType = blockType = counterType = 0;
    }
    if (row.noLost || (Sys.currentRoom >= 0x803 && Sys.currentRoom <= 0x805)) {
        setNoLost();
    }

    // Attack strength.
    atkRate = row.atkRate * (row.atkByStage ? kStageRates[variant] : 1.0f);
    // From here on later tests override earlier ones, so their order is part of the result. A
    // 0x256 in room 0x801 ends at 1.0, not 1.5, and a 0x250 in room 0x45 ends at 1.0 whatever was
    // set before.
    if (kind == 0x256 && stage == kFinalStage) {
        atkRate = 1.5f;
    }
    if (Sys.currentRoom == 0x801 || copy) {
        atkRate = 1.0f;
    }
    if (stage == 0) {
        atkRate = kind == 0x250 || kind == 0x251 ? 2.3f : kind == 0x252 ? 5.7f : atkRate;
    }
    if (Sys.currentRoom == 0x45 && kind == 0x250) {
        atkRate = 1.0f;
    }

    enterGauges(copy);
    if (!createDamageUnits()) {
        return false;
    }
    if (kind == EmId::Armoured) {
        createGroundRock();
    }
    fallSpeed = 0;
    gravity = kHumanGravity;
    childTimer = 0;
    dmgSumA = dmgSumB = 0;
    dropItem = kNoObjId;
    // The lowest random bit chooses between the two drops; rows without coinDrop keep kNoObjId.
    if (row.coinDrop) {
        dropItem = (irand() & 1) ? 0x3c3 : 0x9c1;
    }
    if (kind == EmId::FinalBoss) {
        kageFlag.clear(KageFlag::Off);
        World_light_work.Init_SatanLight(this);
    }
    KageInit(&kageWork, HUMAN_SHADOWLIST);

    // Records where he stands and faces once the first action has been chosen.
    keepPos = *pos;
    startAngle = rot.y;
    keepLength = 30;
    armorTime = 450;
    rageWait = 300;
    notCombatant = false;
    armorTimer = rageTimer = lyingTimer = slopeSink = fuseTimer = fuseBeepTimer = formTimer = 0;
    splashDone = false;
    flinchStreak = 0;
    specialWait = 0;
    hitStreak = static_cast<u8>(irand() % 3);
    if (kind == EmId::FinalBoss) {
        specialWait = 300;
        specialTimer = 2700;
    }
    return true;
}

// The first matching case wins. Special kinds are tested before the wait type, so for them a wait
// listed in kWaitStarts may have no effect. The solid body must already exist, since several
// branches switch it off.
void cEm00::chooseFirstAction() {
    const u8 wait = setType();
    if (kind == EmId::Armoured) {
        hoverHeight = pos->y;
        setAction(Em00Action::ArmorHover);
        return;
    }
    if (kind == EmId::Indestructible) {
        setAction(Em00Action::FrozenPose);
        return;
    }
    if (kind == EmId::FinalBoss) {
        setAction(Em00Action::TauntPose);
        SetEffect(eEffDataType{194}, 12, this);
        return;
    }
    if (kind == 0x275) {
        setAction(wait == 1 ? Em00Action::StandingPose : Em00Action::Stand);
        return;
    }
    if (kHelpers.has(kind)) {
        // Helpers get the flag and then, unless one of the two waits below matches, go on to the
        // general cases like the others.
        emState2.set(Em00State2::Special);
        if (kSummoned.has(kind) && wait == 33) {
            // He starts off the ground, so ground and wall checks and his solid body are switched
            // off before the flight begins.
            emState.set(Em00State::NoGround | Em00State::NoWalls);
            g_CollSolidManage.SetActive(this, false);
            setAction(Em00Action::FlyIn);
            return;
        }
        if (kind == EmId::GiantDemon && wait == 30) {
            setAction(Em00Action::Stand);
            return;
        }
    }
    // Wait 30 skips this entrance and, having no row in kWaitStarts, ends in WaitPlaced. In free
    // play the wait type is looked up as usual.
    if (kind == EmId::HeavyDemon && !freePlay() && wait != 30) {
        Snd.SeCall(eSeBlk::Core, 5, *this);
        g_CollSolidManage.SetActive(this, false);
        // Replaces the 5 that initEm stored shortly before, so the protection lasts longer during
        // this entrance.
        mutekiTimer = 15;
        startFadeIn();
        setAction(Em00Action::ScenePose, 6);
        cVec ahead;
        // Turns the forward axis by his heading, which puts the scene one unit in front of him: at
        // angle 0 that is pos + (0, 0, 1).
        VecRotY(ahead, {0, 0, 1}, rot.y);
        if (cGameObj* scene = SpawnProp<cGameObj>(kEntranceScene, *pos + ahead)) {
            scene->rot.y = rot.y;  // it slides across his way
        }
        return;
    }
    // Wait 20 passes 20 - 18 = 2 as the copy's number. The fixed 50 hit points replace what initEm
    // worked out, and its solid body is off from the start.
    if (wait >= kFirstCopyWait && wait <= kLastCopyWait) {
        setAction(Em00Action::SplitCopies, 2, wait - kFirstCopyWait);
        vital = vitalMax = kCopyVital;
        g_CollSolidManage.SetActive(this, false);
        emState2.set(Em00State2::Special | Em00State2::DropDone);
        return;
    }
    if (wait == kLookoutWait) {
        setAction(kind == 0x20d ? Em00Action::Lookout : Em00Action::PostThrow);
        return;
    }
    // A linear search by wait type. Wait 7 and waits 18 to 22 are dealt with above and have no
    // rows here.
    const auto* start = std::ranges::find(kWaitStarts, wait, &WaitStart::waitType);
    if (start != std::end(kWaitStarts)) {
        setAction(start->action, 0, start->subStep);
        if (wait == 12) {
            // The ledge that a placed jumper leaps up to, in room coordinates.
            wallHitPos = {kind == 0x208 ? 2.154f : -2.47f, 4.5f, -10};
            wallHitAngle = 0;
        }
        return;
    }
    setAction(Em00Action::WaitPlaced);
}

MotionWords cEm00::firstMotion() const {
    return Em00Word(heldWeapon ? kEm00WeaponMoves.idle : em00MoveSet(kind).idle);
}

// Keeps one pointer per recorded kind, so a second enemy of the same kind replaces the first.
// Other kinds leave the manager's pointers alone.
void cEm00::recordInManager() {
    const bool copy = kind == EmId::Splitter && emState2.has(Em00State2::Special);
    switch (kind) {
        case 0x208: g_EmManage.em208 = this; break;
        case 0x20b: g_EmManage.em20b = this; break;
        case 0x21c: g_EmManage.em21c = this; break;
        case 0x214: g_EmManage.pairA = this; break;
        case 0x215: g_EmManage.pairB = this; break;
        case 0x278: g_EmManage.em278 = this; break;
        case 0x275: g_EmManage.em275 = this; break;
        case 0x264: g_EmManage.em264 = this; break;
        case EmId::Splitter:
            // A copy must not overwrite the pointer to the enemy it was split from.
            if (!copy) {
                g_EmManage.em21fSource = this;
            }
            break;
        default: break;
    }
}

// The unit has to be created first, because the spheres are added to it. Large bosses get several
// spheres to cover their length; the others get one with the radius from their row.
void cEm00::createBody() {
    g_CollSolidManage.CreateUnit(this, cCollisionSolidManage::ePRIORITY::Fighter, 0.2f);
    if (kind == EmId::BossB) {
        g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 1.4f, 0}, 1.4f);
        g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 1.0f, -1.2f}, 1.0f);
    } else if (kind == EmId::BossC) {
        g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, 0}, 1.8f);
        // Four spheres 0.6 apart trail behind the large one. setEm65Collision later rebuilds the
        // body with only the first two of them.
        for (const f32 z : {-0.8f, -1.4f, -2.0f, -2.6f}) {
            g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, z}, 1.0f);
        }
    } else if (kind == EmId::FinalBoss) {
        for (const f32 x : {-0.1f, 0.1f}) {
            g_CollSolidManage.CreateSphere(this, worldMatrix, {x, 0.05f, 0}, 0.1f);
        }
    } else {
        g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, 0}, kindRow().solidRadius);
    }
}

void cEm00::findMeshes() {
    constexpr const char* kHands[] = {"RH_00", "RH_01", "RH_02", "LH_00", "LH_01", "LH_02"};
    for (u32 i = 0; i < handMesh.size(); ++i) {
        handMesh[i] = getMeshPtr(kHands[i]);
    }
    headMesh = getMeshPtr("HD_00");
    headMipMesh = getMeshPtr("HD_00_mip");
    bareHeadMesh = getMeshPtr("HD_01");
    // The look-up uses another mesh name for kind 0x20b. The pointer is then kept for three kinds
    // only, so for the rest a null bodyMesh is normal.
    bodyMesh = getMeshPtr(kind == 0x20b ? "niku" : "body");
    if (kind != 0x20b && kind != 0x250 && kind != 0x251) {
        bodyMesh = nullptr;
    }
    noseMesh = getMeshPtr("z_hana");
    // Either mesh may be absent from a model, hence the null test before hiding it.
    for (MESH_WORK* hidden : {bareHeadMesh, getMeshPtr("z_hana_m")}) {
        if (hidden) {
            hidden->setDisplay(false);
        }
    }
    // The scan does not stop at a match, so a kind listed in two rows has both meshes hidden.
    for (const HiddenMesh& mesh : kHiddenAtStart) {
        if (mesh.kinds.has(kind)) {
            if (MESH_WORK* found = getMeshPtr(mesh.name)) {
                found->setDisplay(false);
            }
        }
    }
}

void cEm00::takeWeapons() {
    if (hasSetFlag(Em00SetFlag::StartWithWeapon) && !heldWeapon) {
        if (auto* weapon = dynamic_cast<cOmWeapon*>(createHoldObj(kStartWeapon))) {
            setWeaponHand(weapon, kStartWeapon);
        }
    }
    for (const SetUpWeapon& entry : kSetUpWeapons) {
        if (!entry.kinds.has(kind)) {
            continue;
        }
        // Weapon 0x37f is not created when he already has a special weapon.
        if (entry.slot == SetUpWeapon::Slot::Carry && entry.id == 0x37f && specialWeapon) {
            continue;
        }
        auto* weapon = dynamic_cast<cOmWeapon*>(createHoldObj(entry.id));
        if (!weapon) {
            continue;
        }
        switch (entry.slot) {
            case SetUpWeapon::Slot::Twin:
                setTwinWeapon(weapon, 0);
                twinWeapon0 = weapon;
                // The second weapon is a separate object and may fail by itself; he then keeps
                // only the first and twinWeapon1 is not set here.
                if (auto* second = dynamic_cast<cOmWeapon*>(createHoldObj(entry.id))) {
                    setTwinWeapon(second, 1);
                    twinWeapon1 = second;
                }
                break;
            case SetUpWeapon::Slot::Carry:
                carryObj = weapon;
                setWeaponHold(weapon, entry.pose);
                if (kind == EmId::BossA) {
                    weapon->setWing();
                }
                break;
            case SetUpWeapon::Slot::Second:
                weapon2 = weapon;
                setWeaponHold(weapon, entry.pose);
                weapon->setState7();
                break;
            case SetUpWeapon::Slot::Third:
                weapon3 = weapon;
                setWeaponHold(weapon, entry.pose);
                break;
            case SetUpWeapon::Slot::Hand: setWeaponHand(weapon, entry.id); break;
        }
    }
    swellScale = 4;
}

// Creates, initialises and places a prop or rider; one that fails is released again and the slot stays empty.
template <typename T>
T* cEm00::spawnAttached(eObjId id) {
    cObj* object = CreateObj(id);
    auto* attached = dynamic_cast<T*>(object);
    if (!attached || !attached->Initialize()) {
        // The object may exist although the cast or its initialisation failed, so it is released
        // through the plain pointer and not through the cast one.
        if (object) {
            ReleaseObj(object);
        }
        return nullptr;
    }
    // T need not be a type with a position, as with the plain cObj spawned for kind 0x252, so this
    // is asked at run time.
    if (auto* placed = dynamic_cast<cGameObj*>(attached)) {
        placed->setPos(*pos);
    }
    return attached;
}

void cEm00::attachProps() {
    for (u32 i = 0; i < std::size(kProps); ++i) {
        const Prop& prop = kProps[i];
        if (prop.kind != kind) {
            continue;
        }
        // The same kind wears another garment when its object id is 0x258: 0x259 instead of the
        // row's 0x257.
        const eObjId id = kind == 0x256 && objId == 0x258 ? 0x259 : prop.id;
        if (auto* garment = spawnAttached<cEmGarment>(id)) {
            garment->SetParent(this, static_cast<u32>(prop.part));
            attachObj[i] = garment;
        }
    }
    if (kind == 0x252) {
        extraObj = spawnAttached<cObj>(0x103);
    }
    // Fills the slot only after the rider has been made and hung on its part. It returns null on
    // failure, so the caller can tell whether there is a rider to adjust.
    const auto ride = [&]<typename Rider>(ObjRef<Rider>& slot, eObjId id, s32 part) {
        if (Rider* rider = spawnAttached<Rider>(id)) {
            rider->setParentPart(this, part, {}, {});
            slot = rider;
            return rider;
        }
        return static_cast<Rider*>(nullptr);
    };
    if (kind == EmId::BossB) {
        ride(rider63, 0x263, 38);
    } else if (kind == EmId::BossC) {
        ride(rider66, 0x266, 32);
    } else if (kind == EmId::FinalBoss) {
        ride(rider6b, 0x26b, 16);
        ride(rider6c[0], 0x26c, 9);
        if (cEm6c* second = ride(rider6c[1], 0x26c, 14)) {
            second->setMirror();
        }
    }
}

// The tests are independent, so one enemy can enter more than one gauge. bossGauge is set even
// when there is no cockpit, whereas noLifeGauge is set only once the middle boss gauge has taken
// him.
void cEm00::enterGauges(bool copy) {
    const Em00KindRow& row = kindRow();
    const u8 stage = StageOf(Sys.currentRoom);
    bool middleBoss = row.gauge == Em00Gauge::MiddleBoss;
    // For this kind the stage overrides the row: middle boss on stage 8 and on no other.
    if (kind == 0x21c) {
        middleBoss = stage == kFinalStage;
    }
    if (kind == EmId::Splitter) {
        middleBoss = !copy;
        bossGauge = !copy;
    }
    if (middleBoss && Cockpit) {
        Cockpit->middleBoss.entryObj(this);
        noLifeGauge = true;
    }
    if (row.gauge == Em00Gauge::Boss || (kind == 0x250 && Sys.currentRoom != 0x504)) {
        if (Cockpit) {
            Cockpit->bossBar.target = this;
        }
        bossGauge = true;
    }
    if (row.gauge == Em00Gauge::LargeBoss) {
        if (Cockpit) {
            Cockpit->lastBossBar.target = this;
        }
        bossGauge = true;
    }
}

// Only a missing take unit makes the set-up fail. A give unit that cannot be created stays null,
// so code that uses one has to test it first.
bool cEm00::createDamageUnits() {
    dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    if (!dmgTake) {
        return false;
    }
    // Marks the slots as empty before addHurtSpheres fills those whose body part exists.
    takeColl.fill(kNoDamageColl);
    addHurtSpheres();
    const auto create = [&](Em00Give& unit, DMG_KIND side) {
        unit.give = g_DmgManage.CreateDamageGive(side, this);
        return unit.give != nullptr;
    };
    if (create(dmgGiveHand, DMG_KIND::Enemy)) {
        dmgGiveHand.coll = dmgGiveHand.give->AddDamageCollSphere(worldMatrix, {0, 1.3f, 0.75f}, 0.5f);
    }
    if (create(dmgGiveSweep, DMG_KIND::Enemy)) {
        dmgGiveSweep.coll =
            dmgGiveSweep.give->AddDamageCollCylinder(worldMatrix, {0, 1.3f, 0.75f}, {kPi / 2, 0, 0}, 2.0f, 0.5f);
    }
    if (create(dmgGiveBody, DMG_KIND::Enemy)) {
        dmgGiveBody.coll = dmgGiveBody.give->AddDamageCollSphere(worldMatrix, {}, 1.2f);
    }
    if (create(dmgGiveBox, DMG_KIND::Enemy)) {
        dmgGiveBox.coll = dmgGiveBox.give->AddDamageCollRectbox(worldMatrix, {0, 1.3f, 0}, {}, {1, 0.5f, 1});
    }
    if (create(dmgGivePl, DMG_KIND::Player)) {
        dmgGivePl.coll = dmgGivePl.give->AddDamageCollRectbox(worldMatrix, {}, {}, {1, 0.5f, 1});
    }
    // The attack shapes start switched off, so merely standing near him does no damage through
    // them.
    for (Em00Give* unit : {&dmgGiveHand, &dmgGiveSweep, &dmgGiveBody, &dmgGiveBox, &dmgGivePl}) {
        if (unit->give) {
            unit->give->SetDamageCollActive(false);
        }
    }
    return true;
}

// The row's body type chooses the sphere list, and the place in that list becomes the index in
// takeColl, so the order of entries matters. Needs dmgTake and the final scale.
void cEm00::addHurtSpheres() {
    struct Sphere {
        s32 part;
        f32 radius;
        cVec offset;
    };
    // The first two of the common body are the main pair, which a hit can switch off for a while.
    constexpr Sphere kCommon[] = {{2, 0.8f, {}}, {1, 0.5f, {}}, {4, 0.5f, {}}};
    constexpr Sphere kEm264[] = {{37, 0.5f, {}}, {2, 1.2f, {}}, {4, 0.8f, {}}, {1, 1.0f, {}}};
    constexpr Sphere kEm265[] = {{2, 0.7f, {}}, {19, 0.8f, {}}, {32, 0.7f, {}}, {4, 0.6f, {}}, {1, 0.6f, {}}};
    constexpr Sphere kEm26A[] = {{16, 0.15f, {}}, {9, 0.14f, {}}, {14, 0.14f, {}}, {2, 0.15f, {}}};
    std::span<const Sphere> spheres = kCommon;
    switch (kindRow().hurtBody) {
        case Em00HurtBody::Em264: spheres = kEm264; break;
        case Em00HurtBody::Em265: spheres = kEm265; break;
        case Em00HurtBody::Em26A: spheres = kEm26A; break;
        case Em00HurtBody::Common: break;
    }
    // Bounded by the slots of takeColl as well as by the list. A missing part leaves its own slot
    // empty without shifting the others. Radii grow with the enemy: 0.8 at scale 1.15 becomes
    // 0.92.
    for (u32 i = 0; i < spheres.size() && i < kHurtSpheres; ++i) {
        if (const cParts* part = getPart(spheres[i].part)) {
            takeColl[i] =
                dmgTake->AddDamageCollSphere(part->worldMatrix, spheres[i].offset, spheres[i].radius * scale.z);
        }
    }
}

// Swaps the body for a shorter one: two trailing spheres instead of four, and three hurt spheres
// instead of the row's list. Other kinds are left untouched.
void cEm00::setEm65Collision() {
    if (kind != EmId::BossC) {
        return;
    }
    if (dmgTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(dmgTake, nullptr));
    }
    // The old handles belong to the unit just released, so they are cleared before new ones are
    // stored. Slots from 3 up stay empty afterwards.
    takeColl.fill(kNoDamageColl);
    g_CollSolidManage.ReleaseUnit(this);
    g_CollSolidManage.CreateUnit(this, cCollisionSolidManage::ePRIORITY::Fighter, 0.2f);
    g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, 0}, 1.8f);
    g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, -0.8f}, 1.0f);
    g_CollSolidManage.CreateSphere(this, worldMatrix, {0, 0.5f, -1.4f}, 1.0f);
    dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Enemy);
    // Without a new take unit the solid body is already in place, but he has no hurt spheres.
    if (!dmgTake) {
        return;
    }
    const auto add = [&](u32 slot, s32 partNumber, const cVec& offset, f32 factor) {
        if (const cParts* part = getPart(partNumber)) {
            takeColl[slot] = dmgTake->AddDamageCollSphere(part->worldMatrix, offset, scale.z * factor);
        }
    };
    add(0, 2, {0, -0.3f, 0}, 0.7f);
    add(1, 19, {0, -0.3f, 0.4f}, 0.8f);
    add(2, 32, {}, 0.7f);
}
