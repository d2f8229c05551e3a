// Which handler runs for each mode and action.
#include "player/pl00.h"

namespace {

using Handler = void (pl00::*)();

template <typename Action>
struct Row {
    // Each row names its own action, so rows may be listed in an order that differs from the enum.
    Action action;
    Handler handler;
};

// The handlers by action number; `missing` stands in wherever there is no row.
template <typename Action>
constexpr auto tableOf(Handler missing, std::initializer_list<Row<Action>> rows) {
    std::array<Handler, base::toNumber(Action::Count)> table{};
    // The fill comes before the rows so that it only shows through where no row writes. The array
    // has a slot for each number below Action::Count, and if two rows name the same action the
    // later one stays.
    table.fill(missing);
    for (const Row<Action>& row : rows) {
        table[base::toNumber(row.action)] = row.handler;
    }
    return table;
}

// Hands a run of actions that one table-driven handler serves to that handler.
template <typename Action, size_t N>
constexpr auto withRun(std::array<Handler, N> table, Action first, u32 count, Handler handler) {
    // Works on its own copy of the table and returns it, so the table passed in is unchanged. A
    // run that starts at 40 with a count of 3 fills slots 40, 41 and 42, replacing whatever rows
    // were there.
    for (u32 i = 0; i < count; ++i) {
        table[base::toNumber(first) + i] = handler;
    }
    return table;
}

}  // namespace

void pl00::runMode() {
    switch (mode.as<PlMode>()) {
        case PlMode::Normal: runNormalAction(); break;
        case PlMode::Damage: runDamageAction(); break;
        case PlMode::Death: runDeathAction(); break;
        // An idle hero runs no handler at all, so nothing here moves him on to another mode; that
        // has to come from outside the switch.
        case PlMode::Idle: break;
        case PlMode::Scenario: R0_scenario(); break;
        case PlMode::SubScreen: modeSubScreen(); break;
        case PlMode::Cannon: modeCannon(); break;
    }
}

// The tables are built at compile time, so a call costs only the lookup. Some handlers serve two
// actions, such as actTakeWeapon for TakeWeapon and Conjure, and have to tell them apart by the
// action number.
void pl00::runNormalAction() {
    using enum PlAction;
    // clang-format off
    static constexpr auto kTable = tableOf<PlAction>(&pl00::actNotBuilt, {
        {Stand,          &pl00::actStand},
        {Walk,           &pl00::actWalk},
        {Run,            &pl00::actRun},
        {BackWalk,       &pl00::actBackWalk},
        {StanceTurn,     &pl00::actStanceTurn},
        {FaceTarget,     &pl00::actFaceTarget},
        {Dodge,          &pl00::actDodge},
        {Evade,          &pl00::actEvade},
        {HeatStart,      &pl00::actHeatStart},
        {HeatEnd,        &pl00::actHeatEnd},
        {Taunt,          &pl00::actTaunt},
        {Combo,          &pl00::actCombo},
        {DashAttack,     &pl00::actDashAttack},
        {EvadeCounter,   &pl00::actEvadeCounter},
        {ChargeAttack,   &pl00::actChargeAttack},
        {ChargeFollowUp, &pl00::actChargeFollowUp},
        {UpwardStrike,   &pl00::actUpwardStrike},
        {Pummel,         &pl00::actPummel},
        {Kick,           &pl00::actKick},
        {Leap,           &pl00::actLeap},
        {WeaponAttack,   &pl00::actWeaponAttack},
        {WeaponThrow,    &pl00::actWeaponThrow},
        {ObjectThrow,    &pl00::actObjectThrow},
        {SpecialStrike,  &pl00::actSpecialStrike},
        {WalkToPoint,    &pl00::actWalkToPoint},
        {TakeWeapon,     &pl00::actTakeWeapon},
        {Conjure,        &pl00::actTakeWeapon},
        {DrawWeapon,     &pl00::actDrawWeapon},
        {Lift,           &pl00::actLift},
        {ClimbUp,        &pl00::actClimbUp},
        {JumpDown,       &pl00::actJumpDown},
        {Jump,           &pl00::actJump},
        {Ignition,       &pl00::actScriptedPose},
        {LookCliff,      &pl00::actScriptedPose},
        {PyramidIn,      &pl00::actPyramidIn},
        {PullStruggle,   &pl00::actPullStruggle},
        {EventPose,      &pl00::actEventPose},
        {HandOver,       &pl00::actHandOver},
        {Reel,           &pl00::actReel},
    });
    // clang-format on
    static constexpr auto kWithRuns = withRun(withRun(kTable, FirstReelMove, kReelMoveCount, &pl00::actReelMove),
                                              FirstFinisher, kFinisherCount, &pl00::actFinisher);
    // This must be the table with the runs laid over it. In kTable alone the reel moves and
    // finishers have no rows of their own and would end in actNotBuilt.
    runAction<pl00>(kWithRuns);
}

void pl00::runDamageAction() {
    using enum PlDamageAction;
    // clang-format off
    static constexpr auto kTable = tableOf<PlDamageAction>(&pl00::actNotBuilt, {
        {LightFlinch,  &pl00::dmgLightFlinch},
        {MediumFlinch, &pl00::dmgMediumFlinch},
        {Stagger,      &pl00::dmgStagger},
        {KnockDown,    &pl00::dmgKnockDown},
        {GetUp,        &pl00::dmgGetUp},
        {BigShock,     &pl00::dmgBigShock},
        {Dizzy,        &pl00::dmgDizzy},
        {LastFlinch,   &pl00::dmgLastFlinch},
    });
    // clang-format on
    static constexpr auto kWithRuns = withRun(kTable, FirstCaught, kCaughtCount, &pl00::dmgCaught);
    // This clean-up is repeated on each call, ahead of the handler. A damage handler therefore
    // starts with no lock target and no combo, and a lock taken during one call is gone at the
    // next.
    clearLockTarget();
    resetCombo();
    takeOffTimer = 0;
    hurtOffTimer = 0;
    dropThrowObj();
    runAction<pl00>(kWithRuns);
}

void pl00::runDeathAction() {
    static constexpr Handler kTable[] = {&pl00::dieCollapse, &pl00::dieKnockedDown};
    clearLockTarget();
    // Death lets go of everything, where damage drops only the object he is about to throw. Both
    // do so before the handler runs.
    dropAll();
    runAction<pl00>(kTable);
}
