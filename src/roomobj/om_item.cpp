/*
 * Runs dropped and placed items through a chain of steps: spawn, hop, wait for a blocking object,
 * lie, be taken, fade out. lying() decides how the hero takes an item: by touch, by a prompt, or
 * by opening it as a chest, which branches into the lid, the check of its content and the display.
 * grant() looks the id up in a table and pays out. Items not placed by the room keep a save slot
 * that move() refreshes on change and forget() deletes; placed ones are marked broken instead.
 */
#include "roomobj/om_item.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "object/model/model_format.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"
#include "ui/skill/skill_list.h"
#include "ui/text/message.h"

namespace {

constexpr f32 kSpin = 0.0872665f;      // 5 degrees a frame while it lies
constexpr f32 kTakenSpin = 0.523599f;  // 30 degrees a frame while it goes
constexpr f32 kTakenRise = 0.2f;
constexpr f32 kFadeStep = 0.02f;
// The fade stops here instead of at zero: from alpha 1 at 0.02 a frame it is reached after about
// 43 frames.
constexpr f32 kGoneAlpha = 0.15f;
constexpr f32 kLostHeight = -900;
constexpr s16 kSparkleFrames = 60;
constexpr eEffId kSparkleEffect = 27;
constexpr eEffId kExplosionEffect = 18;
constexpr f32 kHeatBoost = 120;
constexpr s16 kTakenSeLocked = 200;  // in the room block, while the hero hands something over

constexpr eScePriority kNearPriority = 8;
constexpr eScePriority kFarPriority = 7;

// Chests.
constexpr eObjId kFirstChest = 0x3da;
constexpr eObjId kLastChest = 0x3dd;
constexpr s16 kChestOpenSe = 251;
constexpr s16 kChestContentSe = 250;
constexpr f32 kLidKick = -0.174533f;
constexpr s16 kLidFrames = 15;
constexpr s16 kGrantFrame = 30;
constexpr s16 kChestEndFrame = 120;
constexpr u16 kChestMessage = 0x30f0;
constexpr s32 kLidPart = 1;
constexpr eObjId kReelDisplay = 0x3c6;
constexpr eObjId kOtherDisplay = 0x3c7;
constexpr eObjId kReelMoney = 0x3d2;
constexpr eObjId kSkillMoney = 0x3d7;
constexpr s32 kFirstReel = 0x900;
constexpr s32 kFirstOtherItem = 0x940;
constexpr s32 kBonusContent = 0x9c2;
constexpr s32 kFirstSkill = 0xa00;

constexpr eObjId kFuse = 0x3ed;
constexpr eObjId kCharm = 0x3ec;

// Converts implicitly from a single id, so lists can mix ids and ranges. Both ends are included.
struct Span {
    eObjId first, last;
    constexpr Span(eObjId id) : first(id), last(id) {}
    constexpr Span(eObjId a, eObjId b) : first(a), last(b) {}
    constexpr bool holds(eObjId id) const { return id >= first && id <= last; }
};

bool inAny(std::initializer_list<Span> spans, eObjId id) {
    return std::ranges::any_of(spans, [id](const Span& span) { return span.holds(id); });
}

// Items that come back to the hero when they fall out of the level, and that triggers may move.
bool isKeyItem(eObjId id) {
    return id == 0x3bc || id == 0x3d9 || id == 0x3e3;
}

bool isChest(eObjId id) {
    return id >= kFirstChest && id <= kLastChest;
}

bool takenByTouch(eObjId id) {
    // Walking into these takes them at once; other items lying about ask for the button first.
    return inAny({0x3bc, {0x3c2, 0x3c4}, 0x3cb, 0x3d2, {0x3d6, 0x3d9}, 0x3e3, kCharm, kFuse}, id);
}

enum class Grant : u8 {
    HealAll,
    HealShare,
    Money,
    Kyr,
    HeatBoost,
    KeyCard,
    Key,
    Pickup,
    PowerUp,
    Explode,
    Charm,
    Collected,
    Nothing
};

struct GrantRow {
    std::initializer_list<Span> ids;
    Grant grant;
    s32 amount;  // the share of vital in hundredths, the number of collectables, the money
    s32 money;   // instead of a heal at full vital, or beside collectables at their limit
    s16 se;      // in the core block
    // -1 means there is no second sound.
    s16 se2 = -1;
};

// clang-format off
const GrantRow kGrants[] = {
    {{0x3c0, 0x3c5, 0x3c9, {0x3ce, 0x3d0}, {0x3ee, 0x3ff}}, Grant::HealAll, 100, 1000, 220},
    {{0x3d1}, Grant::HealShare, 50, 500, 223},
    {{0x3c8}, Grant::HealShare, 30, 200, 210},
    {{0x3c1}, Grant::HealShare, 20, 100, 211},
    {{0x3c2}, Grant::Money, 1000, 0, 220},
    {{0x3c3}, Grant::Money, 500, 0, 222},
    {{0x3c4}, Grant::Money, 200, 0, 212},
    {{0x3d2}, Grant::Money, 3000, 0, 220},
    {{{0x3d3, 0x3d4}}, Grant::Money, 200, 0, 220},
    {{0x3d5}, Grant::Money, 1000, 0, 220},
    {{0x3d6}, Grant::Money, 200, 0, 212},
    {{0x3d7}, Grant::Money, 1000, 0, 222},
    {{0x3d8}, Grant::Money, 2000, 0, 220},
    {{0x3e0}, Grant::Kyr, 1, 300, 212},
    {{0x3e1}, Grant::Kyr, 2, 700, 223},
    {{0x3de}, Grant::Kyr, 3, 1500, 223},
    {{0x3e2}, Grant::HeatBoost, 1000, 0, 222},
    {{0x3e3}, Grant::KeyCard, 1, 0, 211},
    {{0x3d9}, Grant::Key, 1, 0, 211},
    {{{kFirstChest, kLastChest}}, Grant::Pickup, 1, 0, 220},
    {{0x3df}, Grant::PowerUp, 0, 0, 223, 252},
    {{kFuse}, Grant::Explode, 0, 0, 2},
    {{kCharm}, Grant::Charm, 0, 0, 248},
    {{0x3bc}, Grant::Nothing, 0, 0, 211},
    {{{0x3ca, 0x3cd}}, Grant::Collected, 0, 0, 223},
};
// clang-format on

const GrantRow* grantOf(eObjId id) {
    // The first row that holds the id wins, so a new row must not overlap an earlier one. An id in
    // no row still disappears when taken but gives nothing.
    for (const GrantRow& row : kGrants) {
        if (inAny(row.ids, id)) {
            return &row;
        }
    }
    return nullptr;
}

// Indexed by the id minus 0x3ca, so the order must match the ids 0x3ca to 0x3cd of the Collected
// row.
constexpr GameFlag2 kCollectedBits[] = {GameFlag2::Album0, GameFlag2::Album1, GameFlag2::Album2, GameFlag2::Album3};

void giveMoney(s32 amount, const cVec& at) {
    // Once the game has been cleared, money counts double: 500 becomes 1000. The full gain goes to
    // the save, while the number shown is capped at 65535 to fit its 16 bits.
    const s32 gain = CoreSave.getClearNum() != 0 ? amount * 2 : amount;
    CoreSave.addGold(gain, false);
    if (Cockpit) {
        Cockpit->getPoint.setData(at, static_cast<u16>(std::min(gain, 0xffff)), 0);
    }
}

void heal(pl00& hero, s32 amount) {
    // Added in 32 bits and capped before narrowing, so a large heal cannot wrap the 16-bit vital.
    hero.vital = static_cast<s16>(std::min<s32>(hero.vital + amount, hero.vitalMax));
}

bool heroIsFree(const pl00* hero) {
    return hero && hero->vital > 0;
}

void takeByPrompt(void* item) {
    // Checked again at the press, since the hero may have died after the prompt was offered.
    if (heroIsFree(Getplayer())) {
        static_cast<cOmItem*>(item)->setGet();
    }
}

void pressChest(void* item) {
    // Just leaves a mark; lying() does the opening the next time it gets that far.
    static_cast<cOmItem*>(item)->promptPressed = 1;
}

enum class Content : u8 { None, Reel, Skill, Bonus };

// 0x900 to 0x93f are reels, 0x940 to 0x9ff the bonus and 0xa00 to 0xaff skills. Anything else,
// including an unset value, is None.
Content contentOf(s32 content) {
    if (content >= kFirstReel && content < kFirstOtherItem) {
        return Content::Reel;
    }
    if (content >= kFirstOtherItem && content < kFirstSkill) {
        return Content::Bonus;  // the other items all stand for the bonus
    }
    if (content >= kFirstSkill && content <= 0xaff) {
        return Content::Skill;
    }
    return Content::None;
}

}  // namespace

bool cOmItem::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    gravity = kGravity;
    velocity = {0, kHop, 0};
    promptAct = kTouchAct;
    if (objId == 0x3bc) {
        scale = {4, 4, 4, 1};
    } else if (inAny({{0x3c2, 0x3c4}, {0x3d6, 0x3d8}}, objId)) {
        scale = {2, 2, 2, 1};
    } else if (isChest(objId)) {
        scale = {1.5f, 1.5f, 1.5f, 1};
        omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
        // An act other than kTouchAct is what sends lying() down the chest path.
        promptAct = base::toNumber(eActType::Open);
    } else if (objId == kFuse && !explosionGive) {
        // Made once, even if Initialize() runs again, and left inactive until grant() sets off the
        // explosion.
        explosionGive = g_DmgManage.CreateDamageGive(DMG_KIND::All, this);
        explosionGive->AddDamageCollSphere(worldMatrix, {}, 2.5f);
        explosionGive->attackKind = 82;
        explosionGive->damage = 80;
        explosionGive->SetDamageCollActive(false);
    }
    if (isKeyItem(objId)) {
        raderType = 1;
    }
    // FixedPos is the one flag that survives. LongRange has to be set after this call, or it is
    // lost.
    itemFlags = (itemFlags & ItemFlag::FixedPos) | ItemFlag::CheckSight;
    omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    // An item with a slot already, such as a restored one, must not be entered a second time, and
    // one placed by the room needs no slot.
    if (!omStatus.has(OmStatus::OM_ST_SET_ITEM) && saveSlot == 0) {
        const u8 flagByte = itemFlags.word();
        saveSlot = CoreSave.entrySaveItem(objId, pos, &rot, dropItem, &flagByte);
    }
    remember();
    return true;
}

// Keeps a copy of what was last saved, so that move() can tell whether the slot is out of date.
void cOmItem::remember() {
    savedContent = dropItem;
    savedFlags = itemFlags;
    savedPos = *pos;
    savedYaw = rot.y;
}

void cOmItem::setPos(const cVec& position) {
    cOmBase::setPos(position);
    if (saveSlot != 0 && !omStatus.has(OmStatus::OM_ST_SET_ITEM)) {
        const u8 flagByte = itemFlags.word();
        CoreSave.updateSaveItem(saveSlot, pos, &rot, dropItem, &flagByte);
        remember();
    }
}

void cOmItem::setFixPos(const cVec& position) {
    setPos(position);
    // The flag goes up after setPos() has saved, so the stored copy lacks it until the next move()
    // sees the difference and writes again.
    itemFlags.set(ItemFlag::FixedPos);
}

void cOmItem::setBlockObj(const char* name) {
    // Packed names hold eight characters, so a longer one is cut. Null removes the block.
    blockObjName = name ? PackName(std::string_view(name).substr(0, 8)) : 0;
}

void cOmItem::setHold(cGameObj* newHolder, s32 part, const cVec& offset, const cVec& angles) {
    holder = newHolder;
    holderPart = part;
    holdPos.setXYZ(offset);
    holdRot.setXYZ(angles);
    // A held item skips the hop. Its position is taken from the holder at once, so it does not
    // spend a frame at its old place.
    step = Step::Blocked;
    calcParentPos();
}

void cOmItem::clearParent() {
    holder = nullptr;
    // Back through Blocked, after which an item without FixedPos falls from where it was let go.
    step = Step::Blocked;
}

void cOmItem::calcParentPos() {
    const cGameObj* carrier = holder;
    if (!carrier) {
        return;
    }
    // Writes the position directly and bypasses the save in setPos(); the comparison in the next
    // move() picks the change up.
    pos->setXYZ(holdPos * carrier->partOrSelf(holderPart).worldMatrix);
}

bool cOmItem::ckGetEnable() const {
    return mode == Mode::Live &&
           (step == Step::Blocked || step == Step::Lying || step == Step::LieAgain || step == Step::Still);
}

void cOmItem::forget() {
    // A placed item is recorded as broken under its placement key. Other items lose their slot,
    // and zeroing saveSlot keeps move() from updating a deleted entry.
    if (omStatus.has(OmStatus::OM_ST_SET_ITEM)) {
        g_RoomSave.setOmBreak(placementKey);
    } else if (saveSlot != 0) {
        CoreSave.deleteSaveItem(saveSlot);
        saveSlot = 0;
    }
}

void cOmItem::setGet() {
    // Only the step changes here; the reward follows when move() next reaches grant(). The holder
    // is let go so the item can rise freely while it fades.
    setAction(Mode::Live, 0, Step::Taken);
    taken = 1;
    holder = nullptr;
    forget();
}

void cOmItem::move() {
    if (!moveCheck()) {
        return;
    }
    cVec moved;
    // The trigger shifts the item sideways; its height stays with the fall code.
    if (isKeyItem(objId) && g_SceAt.getHitPosOfId0b(*pos, &moved)) {
        pos->x = moved.x;
        pos->z = moved.z;
    }
    if (mode == Mode::Release) {
        dieCommon();
    } else {
        switch (step.as<Step>()) {
            case Step::Spawn: spawn(); break;
            case Step::Hop: hop(); break;
            case Step::Blocked: blocked(); break;
            case Step::Lying: lying(); break;
            case Step::Taken: grant(); break;
            case Step::FadeOut:
            case Step::ChestUsed: fadeOut(); break;
            case Step::LieAgain: lieAgain(); break;
            case Step::ChestOpen:
            case Step::ChestCheck: chest(); break;
            case Step::ContentRise:
            case Step::ContentGrant:
            case Step::ContentShow:
            case Step::ContentEnd: chestContent(); break;
            default: break;
        }
    }
    // grant() sets hidden, so the camera fade no longer runs while fadeOut() lowers the alpha.
    if (!hidden) {
        calcCamFade();
    }
    // Writes the slot when something differs from the last copy. The spin of a lying item changes
    // its yaw, so it counts as a difference too.
    if (saveSlot != 0 && !omStatus.has(OmStatus::OM_ST_SET_ITEM) &&
        (savedContent != dropItem || savedFlags != itemFlags || savedPos != *pos || savedYaw != rot.y)) {
        const u8 flagByte = itemFlags.word();
        CoreSave.updateSaveItem(saveSlot, pos, &rot, dropItem, &flagByte);
        remember();
    }
    calcParentPos();
    moveCommon();
}

void cOmItem::spawn() {
    if (itemFlags.has(ItemFlag::FixedPos)) {
        step = Step::Blocked;
        return;
    }
    // A random first delay keeps items that appear together from sparkling in step.
    sparkleTimer = static_cast<s16>(30 + irand() % 30);
    startHeight = pos->y;
    step = Step::Hop;
}

// Falls by its velocity and lands 0.5 above the ground once it is below `groundBelow`; true when it landed.
bool cOmItem::fall(f32 groundBelow) {
    *pos += velocity;
    velocity.y -= gravity;
    if (velocity.y > 0) {
        cVec ceiling;
        // While rising, the item is held 0.5 below a ceiling found up to 1 above it, and it cannot
        // land.
        if (ChkLine(*pos - cVec{0, 0.5f, 0}, *pos + cVec{0, 1, 0},
                    {.hitPos = &ceiling, .categories = SurfaceCategory::Ceiling})) {
            pos->y = ceiling.y - 0.5f;
        }
        return false;
    }
    // hop() passes the starting height, so the arc must come back below it before a floor is
    // looked for. lying() passes a huge limit and so looks at any height.
    if (pos->y >= groundBelow) {
        return false;
    }
    cVec ground;
    // The line starts 0.5 above the item, so a floor it has just sunk into is still found.
    const bool found = ChkLine(*pos + cVec{0, 0.5f, 0}, *pos - cVec{0, 1, 0},
                               {.hitPos = &ground, .categories = SurfaceCategory::Floor});
    if (found) {
        pos->y = ground.y + kRestHeight;
        // The next fall starts from rest. A lying item is thus settled anew on every call, and
        // drops again if its floor goes away.
        velocity.y = 0;
        return true;
    }
    return false;
}

void cOmItem::hop() {
    if (fall(startHeight)) {
        step = Step::Blocked;
        return;
    }
    // Down to this height the item is still falling; below it, it counts as lost.
    if (pos->y >= kLostHeight) {
        return;
    }
    const pl00* hero = Getplayer();
    // A lost key item returns to the hero and hops up again. Going through Spawn takes a new
    // starting height for that hop. Without a hero it is released like the rest.
    if (isKeyItem(objId) && hero) {
        pos->setXYZ(*hero->pos);
        velocity.y = 10 * gravity;
        step = Step::Spawn;
        return;
    }
    setAction(Mode::Release, 0);
}

void cOmItem::blocked() {
    if (blockObjName != 0) {
        cGameObj* found = objbaseArray.SearchOM(blockObjName);
        // The item stays out of reach while the named object stands. A name that finds nothing, or
        // something that is no room object, does not block.
        if (auto* box = dynamic_cast<cOmBase*>(found); box && !cScenario::isOmBreak(box)) {
            return;
        }
    }
    step = Step::Lying;
    velocity = {0, -gravity, 0};
}

bool cOmItem::heroInRange() const {
    const pl00* hero = Getplayer();
    if (!hero) {
        return false;
    }
    const cVec heroAt = *hero->pos + cVec{0, 0.5f, 0};
    // Squared ranges: 1 for the two special ids, 4 with LongRange and 2 otherwise. The special ids
    // ignore LongRange.
    const f32 range2 = objId == kCharm || objId == kFuse ? 1 : itemFlags.has(ItemFlag::LongRange) ? 16 : 4;
    if (kelVu0LengthSq(*pos - heroAt) >= range2) {
        return false;
    }
    // The line test comes last, after the cheaper distance check; a surface between item and hero
    // refuses the pick-up.
    return !itemFlags.has(ItemFlag::CheckSight) || !ChkLine(*pos, heroAt);
}

void cOmItem::offerPrompt(bool byTouch) {
    const pl00* hero = Getplayer();
    // Relies on the caller having found a hero, as lying() has by then.
    const f32 distance2 = kelVu0LengthSq(*pos - *hero->pos);
    // Close means within 0.5 in any direction, or within 2 and about 30 degrees of where the hero
    // faces. It raises the priority, so the item in front of him is preferred to one behind.
    const bool close = distance2 < 0.25f || (distance2 < 4 && Dest_ck(*hero->pos, hero->rot.y, *pos, 0.5236f));
    const eScePriority priority = close ? kNearPriority : kFarPriority;
    if (byTouch) {
        g_ActBtn.set(priority, eActType::PickUp, eActBtnType::Circle, takeByPrompt, this);
    } else {
        g_ActBtn.set(priority, static_cast<eActType>(promptAct), eActBtnType::Circle, pressChest, this);
    }
}

void cOmItem::lying() {
    // Fixed and held items keep their height; gravity would pull them off their place or holder.
    if (!itemFlags.has(ItemFlag::FixedPos) && !holder) {
        fall(base::kFloatLimit);
    }
    rot.y = Adjust_theta(rot.y + kSpin);
    // A dead hero stops the sparkle as well as the taking.
    const pl00* hero = Getplayer();
    if (hero && hero->vital <= 0) {
        return;
    }
    if (--sparkleTimer <= 0) {
        sparkleTimer = kSparkleFrames;
        SetEffectPos(eEffDataType::Core, kSparkleEffect, this, *pos);
    }
    // grant() sets focusId, so no further item can be taken until that focus is cleared elsewhere.
    if (!hero || Sys.focusId != SYS_WORK::kNoFocus || !heroInRange()) {
        return;
    }
    if (promptAct == kTouchAct) {
        // For ids on the touch list being in range is enough; the others wait for the button.
        takenByTouch(objId) ? setGet() : offerPrompt(true);
        return;
    }
    offerPrompt(false);
    if (!promptPressed) {
        return;
    }
    promptPressed = 0;
    // The chest turns towards the hero before its lid moves.
    rot.y = VecHeading(*pos, *hero->pos);
    Snd.SeCall(eSeBlk::Core, kChestOpenSe, *this);
    holder = nullptr;
    // Forgotten at the moment of opening, before the content is handed over, so an opened chest
    // does not come back even if the sequence is cut short.
    forget();
    if (dropItem != kNoObjId) {
        startChest();
        return;
    }
    // Empty: from now on it is an ordinary pick-up.
    promptAct = kTouchAct;
}

void cOmItem::grant() {
    hidden = 1;
    taken = 1;
    const GrantRow* row = grantOf(objId);
    pl00* hero = Getplayer();
    if (row && hero) {
        // Judged before any healing: at full vital a healing item turns into money.
        const bool full = hero->vital >= hero->vitalMax;
        switch (row->grant) {
            case Grant::HealAll: full ? giveMoney(row->money, *pos) : heal(*hero, hero->vitalMax); break;
            case Grant::HealShare:
                // Multiplied before dividing, in whole numbers: 30 percent of a maximum of 350 is
                // 105, and fractions are dropped.
                full ? giveMoney(row->money, *pos) : heal(*hero, hero->vitalMax * row->amount / 100);
                break;
            case Grant::Money: giveMoney(row->amount, *pos); break;
            case Grant::Kyr: {
                // Read before adding, so the money goes to a hero who was already at the limit,
                // not to one who reaches it with this item.
                const bool atLimit = CoreSave.getKyrItemNum() >= CoreSave.getReelItem();
                for (s32 count = 0; count < row->amount; ++count) {
                    CoreSave.addKyrItem(1);
                }
                if (atLimit) {
                    giveMoney(row->money, *pos);
                }
                break;
            }
            case Grant::HeatBoost:
                giveMoney(row->amount, *pos);
                g_HeatSys.AddHeatGage(kHeatBoost);
                break;
            case Grant::KeyCard: CoreSave.addKeyCardNum(row->amount); break;
            case Grant::Key: CoreSave.addKeyNum(row->amount); break;
            case Grant::Pickup: CoreSave.addPickupNum(0, row->amount); break;
            case Grant::PowerUp: hero->setPowerUp(); break;
            case Grant::Explode:
                if (explosionGive) {
                    explosionGive->SetDamageCollFlashActive(true, 3);
                }
                SetEffectPos(eEffDataType::Core, kExplosionEffect, nullptr, *pos);
                break;
            case Grant::Collected: Sys.gameFlags2.set(kCollectedBits[objId - 0x3ca]); break;
            case Grant::Charm:
            case Grant::Nothing: break;
        }
        // The two special ids keep their own sounds even while the hero's status flag would swap
        // in the room's sound.
        const bool own = objId == kCharm || objId == kFuse;
        if (!own && hero->ckStatusFlag12()) {
            Snd.SeCall(eSeBlk::Room, kTakenSeLocked, *hero);
        } else {
            // The charm picks 248 or 249 at random in place of its row's number.
            Snd.SeCall(eSeBlk::Core, objId == kCharm ? static_cast<s16>(248 + irand() % 2) : row->se, *hero);
        }
        if (row->se2 >= 0) {
            Snd.SeCall(eSeBlk::Core, row->se2, *hero);
        }
        if (objId == kCharm) {
            Snd.SeCall(eSeBlk::Room, 264, *hero);
        }
    }
    Sys.focusId = objId;
    // Five frames at 0.2 lift the item by 1 while it starts to fade.
    seqTimer = 5;
    step = Step::FadeOut;
}

void cOmItem::fadeOut() {
    rot.y = Adjust_theta(rot.y + kTakenSpin);
    // A used chest stops blocking the way as soon as it begins to fade.
    if (step == Step::ChestUsed) {
        setScrSollEnable(false);
    }
    // startChest's successor sets seqTimer to 0 for a used chest, so it fades where it stands.
    if (seqTimer > 0) {
        --seqTimer;
        pos->y += kTakenRise;
    }
    objFlag.set(ObjFlag::Translucent);
    // An alpha above 1 is cut first, so the fade shows from its first frame.
    alpha() = std::min(alpha(), 1.0f) - kFadeStep;
    if (alpha() <= kGoneAlpha) {
        objFlag.set(ObjFlag::Hidden);
        alpha() = 0;
        setAction(Mode::Release, 0);
    }
}

void cOmItem::lieAgain() {
    sparkleTimer = static_cast<s16>(30 + irand() % 30);
    // move() has no case for Still, so the item rests without spin or prompt, though ckGetEnable()
    // still reports it as available.
    step = Step::Still;
}

void cOmItem::startChest() {
    seqTimer = 0;
    // A model without a lid part skips the animation but runs through the same timing.
    if (cParts* lid = getPart(kLidPart)) {
        lid->rot.x = kLidKick;
    }
    step = Step::ChestOpen;
}

void cOmItem::chest() {
    ++seqTimer;
    if (step == Step::ChestOpen) {
        if (cParts* lid = getPart(kLidPart)) {
            // The lid goes from -10 to -90 degrees over 15 frames: at frame 3 the share is 0.2 and
            // the angle -26.
            const f32 share = std::min<f32>(seqTimer, kLidFrames) / kLidFrames;
            lid->rot.x = kLidKick + (-kHalfPi - kLidKick) * share;
        }
        if (seqTimer >= kLidFrames) {
            step = Step::ChestCheck;
        }
        return;
    }
    Snd.SeCall(eSeBlk::Core, kChestContentSe, *this);
    const Content content = contentOf(dropItem);
    // Content the hero already has is replaced by money, so a chest cannot teach the same thing
    // twice.
    const bool owned = (content == Content::Reel && CoreSave.ckKyrReel(dropItem - kFirstReel)) ||
                       (content == Content::Skill && CoreSave.getSkill(dropItem - kFirstSkill) >= 0);
    if (owned || content == Content::Bonus || content == Content::None) {
        // A separate money item drops out, worth 1000 for a known skill and 3000 in the other
        // cases, before any doubling.
        g_EmManage.CreateItem(*pos, content == Content::Skill ? kSkillMoney : kReelMoney, DropSource::Object);
        seqTimer = 0;
        step = Step::ChestUsed;
        return;
    }
    cObj* created = CreateObj(content == Content::Reel ? kReelDisplay : kOtherDisplay);
    auto* shown = dynamic_cast<cOmBase*>(created);
    // If the display cannot be made, the content is still granted; there is just nothing to see.
    if (shown && shown->Initialize()) {
        shown->setPos(*pos + cVec{0, 0.5f, 0});
        displayObj = shown;
    } else {
        ReleaseObj(created);
    }
    step = Step::ContentRise;
}

void cOmItem::chestContent() {
    ++seqTimer;
    if (cOmBase* shown = displayObj) {
        // seqTimer runs on from the opening, so the display starts at 0.6 above the chest at frame
        // 17 and stops at 1.5 from frame 35.
        shown->setPos(*pos + cVec{0, 0.5f + 0.05f * std::min<s16>(seqTimer - kLidFrames, 20), 0});
        shown->rot.y = Adjust_theta(shown->rot.y + kSpin);
    }
    // Granted once: moving on to ContentShow keeps later frames from repeating it. chest() let
    // just reels and skills through, so anything not a reel is a skill.
    if (step == Step::ContentRise && seqTimer >= kGrantFrame) {
        const Content content = contentOf(dropItem);
        if (content == Content::Reel) {
            CoreSave.setKyrReel(dropItem - kFirstReel);
        } else {
            SkillList.setSkill(static_cast<PL_SKILL>(dropItem - kFirstSkill), 1);
        }
        if (Cockpit) {
            // The low byte is the index within its group: 0x905 gives 5 and 0xa12 gives 0x12.
            Cockpit->scroll.OnScroll(static_cast<u16>(dropItem & 0xff), content == Content::Reel ? 0 : 1);
        }
        step = Step::ContentShow;
    }
    if (seqTimer >= kChestEndFrame) {
        // The display belongs to the chest, which has to release it before going itself.
        if (cOmBase* shown = displayObj) {
            ReleaseObj(shown);
        }
        displayObj = nullptr;
        Message.deleteMessNo(kChestMessage);
        setAction(Mode::Release, 0);
    }
}
