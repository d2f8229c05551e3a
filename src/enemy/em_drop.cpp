// What enemies and breakable objects leave behind.
#include "core/disc/data_manager.h"
#include "core/objects/object_manager.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "game/game.h"
#include "player/pl00.h"
#include "roomobj/om_ids.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

// The requests above the object ids.
constexpr eObjId kFirstReelRequest = 0x900;
constexpr eObjId kLastReelRequest = 0x93f;
constexpr eObjId kEnemyRequest = 0x9c0;
constexpr eObjId kRichRandomRequest = 0x9c1;
constexpr eObjId kBonusRequest = 0x9c2;
constexpr eObjId kFirstSkillRequest = 0xa00;
constexpr eObjId kLastSkillRequest = 0xaff;

constexpr s16 kDropSe = 250;

// A draw below `upTo` gives the item.
struct Odds {
    // The bounds are cumulative, not separate chances: in the first table OneKyr spans 0.5 to
    // 0.85, which is 35%.
    f32 upTo;
    eObjId item;
};

using namespace OmId;
constexpr Odds kFirstDraw[] = {{0.5f, SmallHeal}, {0.85f, OneKyr}, {0.9f, HeatBoost}, {1, PowerUp}};
constexpr Odds kHealDraw[] = {{0.55f, SmallHeal}, {0.85f, MediumHeal}, {0.95f, LargeHeal}, {1, FullHeal}};
constexpr Odds kKyrDraw[] = {{0.75f, OneKyr}, {0.95f, TwoKyr}, {1, ThreeKyr}};

// By stage, from 1.
constexpr std::initializer_list<PL_SKILL> kStageSkills[] = {
    {7, 16, 23, 34, 47, 89}, {67, 71, 17, 86},     {36, 45, 56, 41, 40},   {21, 24, 90, 59, 55},
    {76, 79, 8, 106, 3},     {63, 18, 39, 48, 62}, {108, 91, 64, 75, 100}, {103, 104, 19, 73, 57},
};

// Which enemy a loaded package can supply when one drops in place of an item.
struct ItemEnemy {
    eObjId loadedKind;
    eObjId variant;
};

// Several loaded kinds share one variant, so the search goes by loadedKind and the variant is only
// the result.
constexpr ItemEnemy kItemEnemies[] = {{0x202, 0x20f}, {0x208, 0x20f}, {0x278, 0x20f}, {0x207, 0x210},
                                      {0x20d, 0x210}, {0x270, 0x210}, {0x21d, 0x226}, {0x276, 0x226}};

constexpr auto kItemEnemySetFlags = Flags<EmSetFlag>::fromWord(0x44000000);
constexpr u8 kItemEnemyPattern = 8;

eObjId draw(std::span<const Odds> table) {
    const f32 value = fRand0_1();
    // The first match wins and is dereferenced directly, so a table must ascend and its last bound
    // must lie above every value drawn.
    return std::ranges::find_if(table, [&](const Odds& odds) { return value < odds.upTo; })->item;
}

// A player who does well gets a full heal only half as often.
eObjId rationed(eObjId item) {
    return item == FullHeal && CoreSave.getGameLevel() >= 3 && coinFlip() ? LargeHeal : item;
}

bool isStruggling() {
    return Game.continueCount >= 4 && CoreSave.getGameDifficulty() != eDifficulty::Hard;
}

cGameObj* create(eObjId item) {
    cObj* object = CreateObj(item);
    auto* dropped = dynamic_cast<cGameObj*>(object);
    if (!dropped) {
        // An object of another class is given back here, so callers get either a usable item or
        // null.
        ReleaseObj(object);
    }
    return dropped;
}

cGameObj* place(cGameObj* item, const cVec& point) {
    if (!item) {
        return nullptr;
    }
    // The item is raised by half a unit and turned the way the player faces, or left at angle zero
    // without a player. The parts are calculated last because they depend on the position and
    // rotation set before.
    item->Initialize();
    item->setPos(point + cVec{0, 0.5f, 0});
    cVec angles = Sys.player ? Sys.player->rot : cVec{};
    if (item->objId == BlankItem) {
        angles.y = Adjust_theta(angles.y + kPi);
    }
    item->setRot(angles);
    item->calcParts();
    Snd.SeCall(eSeBlk::Core, kDropSe, *item);
    return item;
}

}  // namespace

// Folds ranges of requests into one object id each: 0x905 becomes ReelScroll and 0xa10 becomes
// SkillScroll. The enemy and rich random requests pass through unchanged, for CreateItem to
// handle.
eObjId cEmManage::ConvItemId(eObjId request) {
    if (request >= kFirstReelRequest && request <= kLastReelRequest) {
        return ReelScroll;
    }
    // This open-ended test works only while the skill requests are the highest range; ids beyond
    // its end give kNoObjId.
    if (request >= kFirstSkillRequest) {
        return request <= kLastSkillRequest ? SkillScroll : kNoObjId;
    }
    return request == kBonusRequest ? BonusScroll : request;
}

cGameObj* cEmManage::CreateItem(const cVec& point, eObjId request, DropSource source) {
    const eObjId item = rationed(ConvItemId(request));
    // The caller gets null here even when an enemy was entered.
    if (item == kEnemyRequest) {
        EntryItemEm(point);
        return nullptr;
    }

    cGameObj* dropped = nullptr;
    if (item == kNoObjId) {
        // A failed roll still has one chance in four of leaving money; otherwise nothing drops and
        // dropLuck stays raised for the next request.
        if (source != DropSource::Certain && !rollDropLuck()) {
            ++dropLuck;
            if (irand() % 4 != 0) {
                return nullptr;
            }
            dropped = create(source == DropSource::Object ? SmallMoney : EnemyMoney);
        }
        // Also reached after the consolation money, so the streak lasts only through requests that
        // left nothing at all.
        dropLuck = 0;
    } else if (item != kRichRandomRequest) {
        dropped = create(item);
        if (dropped && item >= ReelScroll && item <= BonusScroll) {
            // All scrolls of a type share one object id, so the item keeps the original request to
            // tell which one it is.
            dropped->dropItem = request;
        }
    }

    // Covers the random requests and also an item that could not be created. Only these random
    // picks update lastDropItem.
    if (!dropped) {
        lastDropItem = chooseRandomItem(point, request, source);
        dropped = create(lastDropItem);
    }
    return place(dropped, point);
}

// Every miss makes the next drop likelier.
bool cEmManage::rollDropLuck() {
    constexpr f32 kByLevel[] = {1.0f, 1.0f, 0.9f, 0.8f, 0.8f, 0.65f};
    const s32 chance =
        base::toInt(static_cast<f32>(dropLuck * 10) * kByLevel[std::clamp(CoreSave.getGameLevel(), 0, 5)]);
    const bool generous = isStruggling() || CoreSave.getGameDifficulty() == eDifficulty::Easy;
    // With dropLuck 0 the chance is 0, yet a roll of 0 still passes: 1 in 50, or 1 in 40 when
    // generous. With dropLuck 3 at level 3 it is 30 * 0.8 = 24, so 25 rolls of 50 pass.
    return static_cast<s32>(irand() % (generous ? 40 : 50)) <= chance;
}

eObjId cEmManage::chooseRandomItem(const cVec& point, eObjId request, DropSource source) const {
    eObjId item = draw(kFirstDraw);
    if (item == SmallHeal) {
        item = rationed(draw(kHealDraw));
    } else if (item == OneKyr) {
        item = draw(kKyrDraw);
    } else if (item == PowerUp && !SearchTarget(point, 0, 25, kPi, nullptr, SearchMode::ThroughWalls)) {
        item = coinFlip() ? OneKyr : MediumHeal;
    }

    // A second draw may override the first. A struggling player gets a fresh heal draw in 20% of
    // cases, without the rationing of full heals. For the others money takes over: 25% from
    // enemies, and from objects 15% medium and 5% large.
    const f32 replacement = fRand0_1();
    if (isStruggling()) {
        item = replacement >= 0.8f ? draw(kHealDraw) : item;
    } else if (source != DropSource::Object) {
        item = replacement < 0.75f ? item : request == kRichRandomRequest ? RichEnemyMoney : EnemyMoney;
    } else {
        item = replacement < 0.8f ? item : replacement < 0.95f ? MediumMoney : LargeMoney;
    }

    // Breaks up repeats of the last random drop. The coin may still land on the same heal, so two
    // equal heals in a row remain possible.
    if (item == lastDropItem) {
        return coinFlip() ? SmallHeal : MediumHeal;
    }
    return item;
}

eObjId cEmManage::GetSkillDropId() {
    // Six entries match the longest stage row; a longer row needs a bigger array.
    std::array<PL_SKILL, 6> missing{};
    u32 count = 0;
    // The subtraction is unsigned, so stage 0 wraps to a huge row and fails the bounds test.
    if (const u32 row = StageOf(Sys.currentRoom) - 1u; row < std::size(kStageSkills)) {
        for (const PL_SKILL skill : kStageSkills[row]) {
            if (CoreSave.getSkill(skill) < 0) {
                missing[count++] = skill;
            }
        }
    }
    // The result is a request, not an object id: skill 16 gives 0xa10, which ConvItemId later
    // turns into a SkillScroll. When no skill of the stage is left to find, money takes its place.
    return count == 0 ? LargeMoney : kFirstSkillRequest + missing[irand() % count];
}

// The first loaded package with a row decides, in load order. The order may be null when only the
// id is wanted, and it stays untouched if nothing matches.
eObjId cEmManage::GetEmVariantId(SET_EM_DATA* order) {
    for (s32 index = 0; index < g_EmdManager.getLoadedNum(); ++index) {
        const ItemEnemy* row =
            std::ranges::find(kItemEnemies, g_EmdManager.getLoadedObjId(index), &ItemEnemy::loadedKind);
        if (row == std::end(kItemEnemies)) {
            continue;
        }
        if (order) {
            order->kind = row->loadedKind;
            order->variant = row->variant;
        }
        return row->variant;
    }
    return kNoObjId;
}

void cEmManage::EntryItemEm(const cVec& point) {
    SET_EM_DATA order{.pos = point, .flags = kItemEnemySetFlags, .pattern = kItemEnemyPattern};
    if (Sys.player) {
        order.angle = VecHeading(point, *Sys.player->pos);
    }
    // The enemy starts out facing the player, but is entered only if a loaded package can supply
    // it.
    if (GetEmVariantId(&order) != kNoObjId) {
        EntryEm(&order);
    }
}
