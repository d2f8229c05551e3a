// How the hero's blows reach the damage exchange: skills fill two attack sets, and the motion's hit windows arm five
// attack units from them.
#include "collision/damage/damage_manage.h"
#include "core/sys.h"
#include "enemy/enemy_ids.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

namespace {

// The values index both `kUnits` and `atkUnit`, so the order here, the rows of `kUnits` and the
// size of `atkUnit` must change together.
enum Unit : u8 { kBody, kHigh, kLow, kRear, kBox };

// The shape that a unit is created with. Arming later replaces the offset and the radius (for the
// box, the size), but pitch and length stay as given here: `kRear` keeps its length of 5 whatever
// radius a hit asks for.
struct UnitRow {
    cVec offset;
    f32 pitch = 0;
    f32 length = 0;
    f32 radius = 0;
};

constexpr UnitRow kUnits[] = {
    {.offset = {0, 0.5f, 0}, .length = 1.0f, .radius = 1.0f},
    {.offset = {0, 1.3f, 0.2f}, .pitch = kHalfPi, .length = 0.5f, .radius = 0.2f},
    {.offset = {0, 0.8f, 0.2f}, .pitch = kHalfPi, .length = 0.5f, .radius = 0.2f},
    {.offset = {0, 1.0f, -0.2f}, .pitch = -kHalfPi, .length = 5.0f, .radius = 0.3f},
    {.offset = {0, 1.3f, 0}},
};
// Only gives the box a size at creation; arming it sets the size from the hit's shape.
constexpr cVec kDefaultBoxSize{1.0f, 0.5f, 1.0f};

// Where a hit sends its victim.
enum class Throw : u8 { Forward, Outward, Backward };

// How one hit arms the units. A cylinder uses `radius` and ignores `size`; the box uses `size` and
// ignores `radius`.
struct HitShape {
    Unit unit = kHigh;
    f32 radius = 0;
    // Reads `unit`, so it must be declared after it. A row that names no offset gets that of its
    // unit: row 21 names only `kLow` and a radius, and so sits at {0, 0.8, 0.2}.
    cVec offset = kUnits[unit].offset;
    cVec size{};        // of the box
    f32 lowRadius = 0;  // the low cylinder is armed as well
    Throw direction = Throw::Forward;
};

// Indexed by `AtkSet::atkShape`, which skills fill from their hit data, so a row's position is its
// number: add new rows at the end.
constexpr HitShape kHitShapes[] = {
    // clang-format off
    /*  0 */ {.unit = kBox,  .offset = {0, 0.9f, 0.7f}, .size = {0.7f, 1.0f, 1.2f}},
    /*  1 */ {.unit = kBox,  .offset = {0, 0.5f, 0.7f}, .size = {1.8f, 1.5f, 1.8f}},
    /*  2 */ {.unit = kBox,  .offset = {0, 0, 0.7f},    .size = {1.8f, 0.8f, 1.8f}},
    /*  3 */ {.unit = kBox,  .offset = {0.1f, 0, 0.7f}, .size = {1.4f, 0.8f, 1.5f}},
    /*  4 */ {.unit = kHigh, .radius = 0.7f},
    /*  5 */ {.unit = kHigh, .radius = 0.7f},
    /*  6 */ {.unit = kHigh, .radius = 1.5f},
    /*  7 */ {.unit = kHigh, .radius = 0.7f},
    /*  8 */ {.unit = kHigh, .radius = 0.7f, .lowRadius = 0.5f},
    /*  9 */ {.unit = kBox,  .offset = {0, 0, 0.5f}, .size = {0.8f, 2.2f, 1.0f}},
    /* 10 */ {.unit = kBox,  .offset = {0, 0, 0.7f}, .size = {0.8f, 2.2f, 1.2f}},
    /* 11 */ {.unit = kBox,  .offset = {0, 0, 0.5f}, .size = {0.8f, 2.2f, 1.0f}},
    /* 12 */ {.unit = kBox,  .offset = {0, 0, 0.5f}, .size = {0.8f, 2.2f, 1.0f}},
    /* 13 */ {.unit = kHigh, .radius = 1.0f},
    /* 14 */ {.unit = kBody, .radius = 6.0f, .direction = Throw::Outward},
    /* 15 */ {.unit = kHigh, .radius = 1.0f},
    /* 16 */ {.unit = kBox,  .offset = {0, 0, 1.0f}, .size = {2.0f, 2.2f, 2.0f}},
    /* 17 */ {.unit = kBox,  .offset = {0, 0, 0.5f}, .size = {1.5f, 2.0f, 1.5f}},
    /* 18 */ {.unit = kRear, .radius = 1.0f},
    /* 19 */ {.unit = kHigh, .radius = 1.5f},
    /* 20 */ {.unit = kHigh, .radius = 0.5f, .offset = {0, 1.0f, 0.2f}},
    /* 21 */ {.unit = kLow,  .radius = 0.7f},
    /* 22 */ {.unit = kHigh, .radius = 0.3f, .offset = {0, 0.9f, 0.5f}},
    /* 23 */ {.unit = kBox,  .offset = {0, 0, 0}, .size = {2.0f, 2.0f, 2.0f}, .direction = Throw::Outward},
    /* 24 */ {.unit = kHigh, .radius = 1.2f, .offset = {0, 2.3f, 0.2f}},
    /* 25 */ {.unit = kHigh, .radius = 1.5f, .offset = {0, 2.6f, 0.2f}},
    /* 26 */ {.unit = kLow,  .radius = 0.4f, .offset = {0, 0.1f, 0.2f}},
    /* 27 */ {.unit = kBox,  .offset = {0, 0.9f, 0.7f}, .size = {0.7f, 1.0f, 1.2f}},
    /* 28 */ {.unit = kHigh, .radius = 0.5f},
    /* 29 */ {.unit = kHigh, .radius = 0.5f},
    /* 30 */ {.unit = kHigh, .radius = 0.7f, .lowRadius = 0.7f},
    /* 31 */ {.unit = kBox,  .offset = {0, 0, 1.2f}, .size = {1.2f, 2.2f, 2.5f}},
    /* 32 */ {.unit = kHigh, .radius = 1.5f, .offset = {0, 1.3f, 1.0f}},
    /* 33 */ {.unit = kBox,  .offset = {0, 1.0f, 1.5f}, .size = {0.5f, 1.0f, 3.0f}},
    /* 34 */ {.unit = kBox,  .offset = {0, 0, 2.0f},    .size = {1.0f, 2.0f, 4.0f}},
    /* 35 */ {.unit = kBox,  .offset = {0, 0, 1.2f},    .size = {0.8f, 2.2f, 2.5f}},
    /* 36 */ {.unit = kBox,  .offset = {0, 0, 1.2f},    .size = {0.8f, 2.2f, 2.5f}},
    /* 37 */ {.unit = kHigh, .radius = 0.8f, .offset = {0, 1.3f, -0.5f}, .direction = Throw::Backward},
    /* 38 */ {.unit = kBox,  .offset = {0, 0, 1.0f}, .size = {0.8f, 1.5f, 2.0f}},
    /* 39 */ {.unit = kHigh, .radius = 0.8f},
    // clang-format on
};

// Room objects that count as a landed hit.
constexpr eObjId kTargetObjects[] = {0x31f, 0x359, 0x35a, 0x35d, 0x3b3, 0x440};

// Outside Japan this skill staggers instead.
constexpr PL_SKILL kRegionalSkill = 53;
constexpr s32 kRegionalKind = 1;

// Fills a set from a skill's hit but carries over the power already in it, since the power comes
// from another table. The sound block is not named, so it falls back to its default,
// `eSeBlk::Core`.
void load(AtkSet& set, const SkillHit& hit) {
    set = {.atkPower = set.atkPower, .atkShape = hit.shape, .atkKind = hit.kind, .atkSeNo = hit.se};
}

}  // namespace

void pl00::setUpDamage() {
    dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Player);
    takeColl = AddHumanHurtSpheres(*dmgTake, *this);

    // Each unit gets a damage giver of its own, so several can be armed at once and each reports
    // its own partner to `ckAtkHit`. All start inactive, until `setAtkCollision` arms them.
    for (u32 index = 0; index < atkUnit.size(); ++index) {
        const UnitRow& row = kUnits[index];
        auto& [give, collision] = atkUnit[index];
        give = g_DmgManage.CreateDamageGive(DMG_KIND::Player, this);
        collision = index == kBox
                        ? give->AddDamageCollRectbox(worldMatrix, row.offset, {}, kDefaultBoxSize)
                        : give->AddDamageCollCylinder(worldMatrix, row.offset, {row.pitch}, row.length, row.radius);
        give->SetDamageCollActive(false);
    }
}

// Starts the combo's next skill and answers it. `comboStep` is advanced at the end, so while the
// skill runs it already points at the one to follow.
PL_SKILL pl00::nextComboSkill() {
    // Past the end of the list, `resetCombo` clears the list as well as the step. With a maximum
    // of 3, a call at step 3 therefore goes on with step 0 of list 0, not of the list just
    // finished.
    if (comboStep >= CoreSave.getComboMax(comboList)) {
        resetCombo();
    }
    const PL_SKILL skill = CoreSave.getCombo(comboList, comboStep);
    // Set for both windows alike; `load` leaves the power alone, so it survives `setSkillMotion`.
    atkSetA.atkPower = atkSetB.atkPower = pl_skill_power_tbl[ValidSkill(skill)][0];
    hitIndex = 0;
    hitActive = false;
    setSkillMotion(skill, false);
    ++comboStep;
    return skill;
}

void pl00::setSkillMotion(PL_SKILL skill, bool preview) {
    const SkillRow& row = kSkills[ValidSkill(skill)];
    atkFromHeat = false;
    load(atkSetA, row.setA);
    load(atkSetB, row.setB);
    // Has to follow both `load` calls, which overwrite the kind.
    if (skill == kRegionalSkill && Sys.language != Language::Japanese) {
        atkSetA.atkKind = atkSetB.atkKind = kRegionalKind;
    }
    // For this timer and the two below, a zero in the row means no change: a skill without a value
    // lets a running timer go on, while any other value replaces what is left, even if that was
    // longer.
    takeOffTimer = row.takeOff ? row.takeOff : takeOffTimer;
    hurtOffTimer = row.hurtOff ? row.hurtOff : hurtOffTimer;
    mutekiTimer = row.muteki ? row.muteki : mutekiTimer;

    // A preview never uses the heat sequence, and it starts without a blend.
    const bool heated = !preview && heatAuraState == HeatAura::Burning;
    const u32 blend = preview ? 0 : heated ? 5 : 7;
    playMotion({row.motion, heated ? row.heatSequence : row.sequence},
               {.blend = blend, .startFrame = static_cast<f32>(row.startFrame), .flags = MotionFlag::SeedRoot});
}

// Arms the units for the hit window that is open. With no window open it returns without switching
// anything off; that is left to `resetAtkCollision`.
void pl00::setAtkCollision() {
    if (!inWindow(PlWindow::HitA | PlWindow::HitB) || !atkUnit[kBox].give) {
        return;
    }
    // If both windows are open in the same frame, set A wins.
    const AtkSet& set = inWindow(PlWindow::HitA) ? atkSetA : atkSetB;
    // The cast turns a negative number into a huge one, so a single comparison catches both ends:
    // -1 and 40 both fall back to shape 0.
    const HitShape& shape = kHitShapes[static_cast<u32>(set.atkShape) < std::size(kHitShapes) ? set.atkShape : 0];

    const auto arm = [&](Unit unit, f32 radius, const cVec& offset) {
        auto& [give, collision] = atkUnit[unit];
        give->hitSeBlock = set.atkSeBlock;
        give->hitSeNo = set.atkSeNo;
        give->attackKind = static_cast<s16>(set.atkKind);
        // The scale is applied at arming and the fraction goes through `toInt`: a power of 40 at a
        // scale of 1.5 gives 60.
        give->damage = base::toInt(static_cast<f32>(set.atkPower) * powerScale);
        give->SetDamageCollActive(true);
        give->SetDamageCollOffset(offset);
        if (unit == kBox) {
            give->SetDamageCollShapeParam(shape.size);
        } else {
            give->SetDamageCollRadius(collision, radius);
        }
        // Forward passes his own rotation and Backward the same with the yaw turned by half a
        // circle and wrapped by `Adjust_theta`. Outward passes a zero vector instead of a heading.
        switch (shape.direction) {
            case Throw::Forward: give->SetDmgGiveHitVecDir(rot); break;
            case Throw::Outward: give->SetDmgGiveHitVec({}); break;
            case Throw::Backward: give->SetDmgGiveHitVecDir({rot.x, Adjust_theta(rot.y + kPi), rot.z}); break;
        }
    };
    arm(shape.unit, shape.radius, shape.offset);
    // The second unit carries the same damage, kind, sound and direction. Shape 8, for example,
    // arms the high cylinder with radius 0.7 and the low one with 0.5.
    if (shape.lowRadius > 0) {
        arm(kLow, shape.lowRadius, kUnits[kLow].offset);
    }
}

void pl00::resetAtkCollision() {
    for (auto& [give, collision] : atkUnit) {
        // Units have no giver until `setUpDamage` has run, so a call before that does nothing.
        if (give) {
            give->attackKind = 0;
            give->damage = 0;
            give->SetDamageCollActive(false);
            give->SetDamageCollRadius(collision, 0);
        }
    }
}

// Looks at the units in the order of `Unit`, and the first partner that decides ends the search.
// Partners of no interest, such as other room objects, are passed over.
bool pl00::ckAtkHit(bool any) const {
    for (const AtkUnit& unit : atkUnit) {
        const cGameObj* victim = unit.give ? unit.give->partner.get() : nullptr;
        if (!victim) {
            continue;
        }
        // Without `any`, touching a bystander answers false at once, and the remaining units are
        // not looked at.
        if (!any && (victim->kind == EmId::Bystander || victim->kind == EmId::StandingBystander)) {
            return false;
        }
        if (any || KindOf(victim->objId) == ObjKind::Enemy || std::ranges::count(kTargetObjects, victim->objId)) {
            return true;
        }
    }
    return false;
}
