// The rules that turn a sequence's sound record into the sound that is heard.
#include "collision/level/hit_info.h"
#include "core/random.h"
#include "object/game_obj.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

constexpr eObjId kHeroId = 0x100;

struct Sound {
    eSeBlk block = eSeBlk::Core;
    s32 number = 0;
};

// A step or a landing, and what it becomes on the grounds that have a sound of their own.
constexpr std::array kSoundingGrounds{GroundMaterial::Wood, GroundMaterial::Iron, GroundMaterial::StoneTile,
                                      GroundMaterial::Carpet};

// The columns of `onGround` follow the order of `kSoundingGrounds`, so both must change together.
// `number` is the search key and also the result on any other ground.
struct GroundRow {
    s32 number;
    std::array<s32, 4> onGround;
    s32 inSoftCostume = 0;  // for the hero
};

// Each row replaces one recorded number. On iron, the second ground, 0x1e and 0x46 both become
// 0x55, while 0x4a becomes 0x57.
constexpr GroundRow kHeroSteps[] = {
    {.number = 0x1e, .onGround = {0x48, 0x55, 0x52, 0x4c}, .inSoftCostume = 0x109},
    {.number = 0x46, .onGround = {0x48, 0x55, 0x52, 0x4c}, .inSoftCostume = 0x109},
    {.number = 0x4a, .onGround = {0x4b, 0x57, 0x54, 0x4e}, .inSoftCostume = 0x10b},
};

constexpr GroundRow kEnemySteps[] = {
    {.number = 0xaa, .onGround = {0xac, 0xb9, 0xb6, 0xb0}},
    {.number = 0xae, .onGround = {0xaf, 0xbb, 0xb8, 0xb2}},
};

// Enemies whose steps are in their own bank.
constexpr s32 kOwnStep = 0x11;
constexpr s32 kKindsWithOwnStep[] = {0x20a, 0x20b, 0x20c, 0x20d, 0x20e, 0x218, 0x220, 0x221, 0x222, 0x223, 0x23b, 0x245,
                                     0x246, 0x247, 0x250, 0x251, 0x260, 0x264, 0x265, 0x275, 0x276, 0x278, 0x279};

constexpr s32 kSwing = 0x113;
constexpr s32 kBladeSwing = 0x114;
constexpr s32 kStrike = 0x111;
constexpr s32 kBladeStrike = 0x112;
constexpr s32 kHeavyStrike = 0x11d;

// Without `inRoomBank` the sound stays in the block that the record gave it; only the number
// changes.
struct WeaponRow {
    eObjId weapon;
    s32 number;
    bool inRoomBank = false;
};

constexpr WeaponRow kHeroSwings[] = {
    {.weapon = 0x362, .number = kBladeSwing},
    {.weapon = 0x379, .number = kBladeSwing},
    {.weapon = 0x375, .number = 0x145},
    {.weapon = 0x377, .number = 0x145},
    {.weapon = 0x378, .number = 0x145},
    {.weapon = 0x380, .number = 0x17},
    {.weapon = 0x3af, .number = 0xd5, .inRoomBank = true},
    {.weapon = 0x3b7, .number = 0x23, .inRoomBank = true},
};

constexpr WeaponRow kEnemySwings[] = {
    {.weapon = 0x362, .number = kBladeSwing},
    {.weapon = 0x379, .number = kBladeSwing},
    {.weapon = 0x380, .number = 0x83},
    {.weapon = 0x3b7, .number = 0x23, .inRoomBank = true},
};

constexpr WeaponRow kEnemyStrikes[] = {
    {.weapon = 0x362, .number = kBladeStrike},
    {.weapon = 0x363, .number = kHeavyStrike},
    {.weapon = 0x3b7, .number = kHeavyStrike},
    {.weapon = 0x380, .number = 0xea},
};

// Those whose sounds come from one of their parts.
struct SourceRow {
    // For an enemy this is matched with `Maker::kind`, for anything else with the object id.
    s32 kind;
    s32 part;
};

constexpr SourceRow kEnemySources[] = {{.kind = 0x26a, .part = 16}};
constexpr SourceRow kObjectSources[] = {{.kind = 0x350, .part = 1}, {.kind = 0x359, .part = 5}};

// A puppet may have a fighter's id without being one.
struct Maker {
    s32 kind = 0;
    u16 ground = 0;
    const cObj* weapon = nullptr;

    // An object that is no `cGameObj` has its id as kind, ground 0 and no weapon, so its swings
    // and strikes keep their recorded numbers.
    static Maker of(const cObjBase& object) {
        const auto* fighter = dynamic_cast<const cGameObj*>(&object);
        return fighter ? Maker{fighter->kind, fighter->groundMaterial, fighter->weaponInHand()} : Maker{object.objId};
    }
};

// `type_identity_t` leaves the key's type to be deduced from the column alone, so a key of another
// integer type converts to it. Callers that pass an array name `Row` themselves, because a span is
// not deduced from an array.
template <typename Row, typename Key>
const Row* findRow(std::span<const Row> rows, Key Row::*column, std::type_identity_t<Key> key) {
    const auto row = std::ranges::find(rows, key, column);
    return row == rows.end() ? nullptr : &*row;
}

s32 onGround(const GroundRow& row, u16 ground) {
    const auto column = std::ranges::find(kSoundingGrounds, GroundMaterial{ground});
    return column == kSoundingGrounds.end() ? row.number : row.onGround[column - kSoundingGrounds.begin()];
}

// `otherwise` also undoes a recorded variant: a `kBladeSwing` record with a weapon that has no row
// comes out as `kSwing`. Weapon 0x3b7 gives number 0x23 in the room block instead.
Sound withWeapon(Sound sound, const cObj& weapon, std::span<const WeaponRow> rows, s32 otherwise) {
    const WeaponRow* row = findRow(rows, &WeaponRow::weapon, weapon.objId);
    return {row && row->inRoomBank ? eSeBlk::Room : sound.block, row ? row->number : otherwise};
}

bool isSwing(const Sound& sound) {
    return sound.number == kSwing || sound.number == kBladeSwing;
}

bool isStrike(const Sound& sound) {
    return sound.number == kStrike || sound.number == kBladeStrike || sound.number == kHeavyStrike;
}

Sound forHero(Sound sound, const Maker& hero) {
    if (const auto* step = findRow<GroundRow>(kHeroSteps, &GroundRow::number, sound.number)) {
        // The costume goes before the ground: in costume 4 or 5, step 0x1e is 0x109 on every
        // material.
        const u8 costume = CoreSave.getCostumeNo();
        return {sound.block, costume == 4 || costume == 5 ? step->inSoftCostume : onGround(*step, hero.ground)};
    }
    // Empty hands leave a swing as it was recorded, without falling back to `kSwing`.
    return hero.weapon && isSwing(sound) ? withWeapon(sound, *hero.weapon, kHeroSwings, kSwing) : sound;
}

Sound forEnemy(Sound sound, const Maker& enemy, s32 soundBase) {
    if (const auto* step = findRow<GroundRow>(kEnemySteps, &GroundRow::number, sound.number)) {
        // These kinds sound the same on every ground. Their number counts from the object's own
        // base: a base of 0x40 gives 0x51.
        return std::ranges::count(kKindsWithOwnStep, enemy.kind) != 0
                   ? Sound{eSeBlk::Enemy, soundBase + kOwnStep}
                   : Sound{sound.block, onGround(*step, enemy.ground)};
    }
    if (enemy.weapon && isSwing(sound)) {
        return withWeapon(sound, *enemy.weapon, kEnemySwings, kSwing);
    }
    // A heavy strike with an unlisted weapon also falls back to `kStrike`.
    return enemy.weapon && isStrike(sound) ? withWeapon(sound, *enemy.weapon, kEnemyStrikes, kStrike) : sound;
}

cParts* sourcePart(const cObjBase& object, std::span<const SourceRow> rows, s32 kind) {
    const SourceRow* row = findRow(rows, &SourceRow::kind, kind);
    return row ? object.getPart(row->part) : nullptr;
}

}  // namespace

SeqSoundChoice ChooseSeqSound(const cObjBase& object, const SeqSound& record) {
    // Bits 4 and 5 are the high part of the number: block 0x20 with number 5 gives 5 + 256 * 2 =
    // 517. The block keeps the whole byte, those bits included.
    Sound sound{static_cast<eSeBlk>(record.block), record.number + 256 * (record.block >> 4 & 3)};
    if (KindOf(object.objId) == ObjKind::Enemy) {
        const Maker enemy = Maker::of(object);
        sound = forEnemy(sound, enemy, GetSeqSEBase(&object));
        // Tested after `forEnemy`, which may have changed the block. Core and room sounds stay
        // where they are; any other block gives way to the one that `EmSeCheck` returns for this
        // kind.
        const bool shared = sound.block == eSeBlk::Core || sound.block == eSeBlk::Room;
        return {shared ? sound.block : Snd.EmSeCheck(enemy.kind), static_cast<s16>(sound.number),
                sourcePart(object, kEnemySources, enemy.kind)};
    }
    if (object.objId == kHeroId) {
        sound = forHero(sound, Maker::of(object));
    }
    // The test for zero avoids a division by zero. The variant is added after the hero's
    // replacement, so it counts from the new number: step 0x1e on wood starts from 0x48.
    const s32 variant = record.variants != 0 ? Rnd() % record.variants : 0;
    return {sound.block, static_cast<s16>(sound.number + variant), sourcePart(object, kObjectSources, object.objId)};
}

void PlaySeqSound(cObjBase& object, const SeqSound& record) {
    if (const SeqSoundChoice choice = ChooseSeqSound(object, record); choice.block != eSeBlk::None) {
        Snd.SeCall(choice.block, choice.number, object, nullptr, choice.source);
    }
}
