// The main enemy as others see him from outside: a room module's calls through the script handle, the reaction his
// intake picks for each blow, the records his attacks arm, and the enemies and objects that he brings in.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "collision/damage/damage_unit.h"
#include "collision/shape/collision_unit.h"
#include "core/random.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em00/em00.h"
#include "enemy/em_wrap.h"
#include "enemy/rider/em6b.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

using DA = Em00DamageAction;
using DD = Em00DeathAction;

// The set number that place() gives the main enemy. It differs from the bystander's number so that
// both can stand in the room at once and a handle built on either number reaches exactly one of
// them; kNoSetNo serves as the third handle, on nobody.
constexpr u8 kEnemySet = 3;
constexpr u8 kBystanderSet = 4;

class EnemyCalls : public FightTest {
protected:
    // The kind argument goes into the spawn record's variant, while the record's own kind is fixed
    // at 0x201. The cast gives null when the spawn yields nothing or something other than a cEm00,
    // so a caller has to check the result before using it. He stands 5 ahead of the origin, turned
    // by half a circle, unless told otherwise.
    cEm00* place(eObjId kind = 0x200, const cVec& at = {0, 0, 5}, u32 flags = 0) {
        return dynamic_cast<cEm00*>(spawn({.kind = 0x201,
                                           .pos = at,
                                           .angle = kPi,
                                           .flags = Flags<EmSetFlag>::fromWord(flags),
                                           .variant = kind,
                                           .setNo = kEnemySet}));
    }

    // The cast to cEma2 matters: the bystander must be of another class than the main enemy, so
    // that a handle on his number finds a live enemy who cannot take the main enemy's calls. He
    // stands off to the side and keeps his own set number.
    cEma2* bystander() {
        return dynamic_cast<cEma2*>(
            spawn({.kind = 0x2a3, .pos = {-3, 0, 3}, .variant = 0x2a7, .setNo = kBystanderSet}));
    }
};

// A room module's call, made as a module makes it: through a handle on his set number. Each leaves the effect its
// check names; made through a handle on a bystander or on nobody, the same call leaves the main enemy as he was.
TEST_F(EnemyCalls, EachRoomCallThroughTheHandleHasItsEffect) {
    // One row is played three times, each time on a fresh enemy: before() sets him up, call() is
    // made through one of the handles, then effect() or untouched() judges him. The rows about
    // queries have an empty call, and their predicates ignore the enemy passed in and ask new
    // handles instead.
    struct Case {
        std::string name;
        std::function<void(cEm00&)> before;  // the state the call meets
        std::function<void(const cEmWrap&)> call;
        std::function<bool(const cEm00&)> effect;
        // Needed where "not the effect" is too weak a claim. For the order that only arms the
        // walk, the effect is Stand with a timer of 90; its negation would also hold if he had
        // left Stand, so the row asks for Stand with a timer of 0 outright. An empty function
        // tests false, which is how the loop knows to fall back on the negation.
        std::function<bool(const cEm00&)> untouched;  // what a call on nobody leaves (defaults to !effect)
    };
    // The lambdas below that capture by reference read this point when they run, not when the
    // table is built, so it has to stay declared before the table and unchanged through the loop.
    const cVec point{2, 0, -1};
    const Case cases[] = {
        {"alpha on", [](cEm00& e) { e.alphaMode = false; }, [](const cEmWrap& w) { w.setAlphaMode(true); },
         [](const cEm00& e) { return e.alphaMode && e.drawDistance == 600; }},
        {"alpha off",
         [](cEm00& e) {
             // Both halves of the mode are written by hand, so the 6000 expected afterwards must
             // come from the call. Through the other two handles the distance has to stay at 600.
             e.alphaMode = true;
             e.drawDistance = 600;
         },
         [](const cEmWrap& w) { w.setAlphaMode(false); },
         [](const cEm00& e) { return !e.alphaMode && e.drawDistance == 6000; }},
        {"lock off", [](cEm00& e) { e.emState2.clear(Em00State2::LockOff); },
         [](const cEmWrap& w) { w.setLockOff(true); },
         [](const cEm00& e) { return e.emState2.has(Em00State2::LockOff); }},
        {"lock on again", [](cEm00& e) { e.emState2.set(Em00State2::LockOff); },
         [](const cEmWrap& w) { w.setLockOff(false); },
         [](const cEm00& e) { return !e.emState2.has(Em00State2::LockOff); }},
        {"keep position", [](cEm00& e) { e.keepPos = V0001; }, [&](const cEmWrap& w) { w.SetKeepPos(point); },
         [&](const cEm00& e) { return e.keepPos.x == point.x && e.keepPos.y == point.y && e.keepPos.z == point.z; }},
        {"keep length", [](cEm00& e) { e.keepLength = 1; }, [](const cEmWrap& w) { w.SetKeepLength(7.5f); },
         [](const cEm00& e) { return e.keepLength == 7.5f; }},
        {"goto, started",
         [](cEm00& e) {
             // A known start: standing, with no walk time left. The effect then has to show the
             // new action at step 0 and the timer at exactly the 90 passed in, and a call on
             // nobody has to leave at least one of them unmet.
             e.setAction(Em00Action::Stand);
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Walk, true, 90); },
         [&](const cEm00& e) {
             // The target's height is not compared, just x and z. The last condition, more than 1
             // hit point, tells this walk from the order to leave for good, which cuts him down to
             // 1.
             return e.isIn(Em00Action::GotoPoint) && e.step.number() == 0 && e.gotoTimer == 90 &&
                    e.gotoType == EM00_GOTO_TYPE::Walk && e.gotoPos.x == point.x && e.gotoPos.z == point.z &&
                    e.vital > 1;
         }},
        {"goto, only armed",
         [](cEm00& e) {
             // The same order as in the row before but with its third argument false: the timer
             // takes the 90 while the action must stay Stand, so the start of the walk hangs on
             // that argument alone.
             e.setAction(Em00Action::Stand);
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Walk, false, 90); },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 90; },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 0; }},
        {"goto, leaving for good",
         [](cEm00& e) {
             // Alpha mode is switched on first so that the order to leave can be seen to end it.
             // Such an order also lowers both his hit points and their maximum to 1.
             e.alphaMode = true;
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Exit, true, 60); },
         [](const cEm00& e) {
             return e.isIn(Em00Action::GotoPoint) && !e.alphaMode && e.vital == 1 && e.vitalMax == 1;
         }},
        {"goto on one without hit points",
         [](cEm00& e) {
             // With no hit points the order must be refused altogether, so this row gives the same
             // condition for effect and untouched: whichever handle is used, he still stands and
             // the timer has not been armed.
             e.vital = 0;
             e.setAction(Em00Action::Stand);
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Walk, true, 90); },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 0; },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 0; }},
        {"walk ended", [](cEm00& e) { e.gotoTimer = 0; }, [](const cEmWrap&) {},
         [](const cEm00&) { return cEmWrap(kEnemySet).ckGoto(); },
         [](const cEm00&) { return !cEmWrap(kBystanderSet).ckGoto() && !cEmWrap(kNoSetNo).ckGoto(); }},
        {"walk running", [](cEm00& e) { e.gotoTimer = 0.5f; }, [](const cEmWrap&) {},
         [](const cEm00&) { return !cEmWrap(kEnemySet).ckGoto(); },
         [](const cEm00&) { return !cEmWrap(kBystanderSet).ckGoto(); }},
        {"engaged", [](cEm00& e) { e.emState.set(Em00State::Active); }, [](const cEmWrap&) {},
         [](const cEm00&) { return cEmWrap(kEnemySet).CkActive(); },
         [](const cEm00&) { return !cEmWrap(kBystanderSet).CkActive() && !cEmWrap(kNoSetNo).CkActive(); }},
        {"not engaged", [](cEm00& e) { e.emState.clear(Em00State::Active); }, [](const cEmWrap&) {},
         [](const cEm00&) { return !cEmWrap(kEnemySet).CkActive(); },
         [](const cEm00&) { return !cEmWrap(kEnemySet).CkActive(); }},
        {"freed from his post", [](cEm00& e) { e.setFlag() = Flags<EmSetFlag>::fromWord(0x10008001); },
         [](const cEmWrap& w) { w.clearNoMove(); }, [](const cEm00& e) { return e.setData.flags.word() == 0x1; },
         [](const cEm00& e) { return e.setData.flags.word() == 0x10008001; }},
    };
    // Placed once, before the loop, and not released by it, so the handle on his number finds him
    // in each pass. Without him that handle would merely repeat the case of nobody.
    ASSERT_NE(bystander(), nullptr);
    for (const Case& c : cases) {
        // Each row gets a new enemy for each handle, so a change made through one handle cannot be
        // mistaken for the effect of the next.
        for (const u8 handle : {kBystanderSet, kNoSetNo, kEnemySet}) {
            SCOPED_TRACE(c.name + " through set " + std::to_string(handle));
            // The enemy of the pass before still holds set number 3. He has to go before the next
            // is placed, or two would carry the number and the handle might resolve to the old
            // one; the check after placing makes sure it resolves to the new one.
            g_EmManage.ReleaseEm(cEmWrap(kEnemySet).resolve());
            cEm00* enemy = place();
            ASSERT_NE(enemy, nullptr);
            ASSERT_EQ(cEmWrap(kEnemySet).resolve(), enemy);
            c.before(*enemy);
            c.call(cEmWrap(handle));
            if (handle == kEnemySet) {
                EXPECT_TRUE(c.effect(*enemy));
            } else {
                // A filled untouched() replaces the plain negation here. For the query rows it
                // asks that neither the bystander nor nobody counts as having ended a walk or as
                // engaged, although the main enemy himself is in that state.
                EXPECT_TRUE(c.untouched ? c.untouched(*enemy) : !c.effect(*enemy));
            }
        }
    }
}

// The handle's freeing reaches the room's placement only for him: a call on nobody writes nothing.
TEST_F(EnemyCalls, AHandleOnNobodyFreesNothingInThePlacement) {
    // No enemy in this test has set number 7, yet the room's saved placement does. The two flag
    // bits are the ones that clearNoMove() removes from a live enemy in the table above, where
    // 0x10008001 becomes 0x1, so a write made on nobody's behalf would show in the word read back.
    EMS_RECORD record{.flags = Flags<EmSetFlag>::fromWord(0x10008000), .variant = 0x00, .kind = 0x01, .setNo = 7};
    g_RoomSave.setEmSetData(1, &record);
    cEmWrap(7).clearNoMove();
    const EM_SET_SAVE* placement = g_RoomSave.searchEmSetData(7);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->flags.word(), 0x10008000u);
}

// The calls a module makes on the enemy himself: the flags they raise, what the queries answer, and the actions
// they start even when he is reeling or dying.
TEST_F(EnemyCalls, TheEnemysOwnRoomCallsSetAndAnswer) {
    cEm00* enemy = place();
    ASSERT_NE(enemy, nullptr);

    enemy->setNoLost();
    EXPECT_TRUE(enemy->emState2.has(Em00State2::NoLost));

    enemy->setNeckMoveOff();
    EXPECT_TRUE(enemy->emState2.has(Em00State2::NeckOff));
    enemy->setNeckMoveOn();
    EXPECT_FALSE(enemy->emState2.has(Em00State2::NeckOff));

    // The query is driven through the bit itself, set and then cleared, so the answer is shown to
    // follow the flag in both directions and not some state that playing the dance would bring
    // along.
    enemy->emState2.set(Em00State2::BananaDance);
    EXPECT_TRUE(enemy->ckBananaDance());
    enemy->emState2.clear(Em00State2::BananaDance);
    EXPECT_FALSE(enemy->ckBananaDance());

    // Down: lying in his motion, unless he is in the vanishing death.
    struct Down {
        // The lying window, the mode and the action number are varied separately. An action number
        // has meaning only together with its mode, since each mode counts its own actions; that is
        // why the rows hold plain numbers taken from different enumerations.
        bool lying;
        EmMode mode;
        u8 action;
        bool down;
    };
    // The last two rows carry the rule: both have the lying window in a death mode, but Collapse
    // counts as down and Dying does not. The second row shows that standing without the window is
    // not enough.
    const Down downs[] = {
        {true, EmMode::Normal, base::toNumber(Em00Action::Stand), true},
        {false, EmMode::Normal, base::toNumber(Em00Action::Stand), false},
        {true, EmMode::Damage, base::toNumber(DA::KnockDown), true},
        {true, EmMode::Death, base::toNumber(DD::Collapse), true},
        {true, EmMode::Death, base::toNumber(DD::Dying), false},
    };
    for (const Down& d : downs) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(d.mode) << " action " << int{d.action});
        // Mode and action are written directly instead of through setAction(), so a row changes
        // these fields and the window flags and nothing else. The flags are emptied first because
        // the row before may have left the lying window open.
        enemy->mode = d.mode;
        enemy->action = d.action;
        enemy->motSeqFlag.reset();
        if (d.lying) {
            enemy->motSeqFlag.set(Em00Window::Lying);
        }
        EXPECT_EQ(enemy->ckDown(), d.down);
    }
    // The last row leaves the lying window set; it is taken away here so that the calls tested
    // further down meet an enemy who is not lying.
    enemy->motSeqFlag.reset();

    // The scene pose counts as the devil's event from its third step on.
    for (const u8 step : {0, 1, 2, 3}) {
        // The second argument is the step to enter at. Steps count from 0, so the third one is
        // number 2: entering at 0 or 1 must answer false, at 2 or 3 true.
        enemy->setAction(Em00Action::ScenePose, step);
        EXPECT_EQ(enemy->CkDevilEvent(), step >= 2) << int{step};
    }

    // The armour bit answers only for the armoured kind.
    for (const eObjId kind : {eObjId{0x211}, eObjId{0x200}}) {
        // Kind is overwritten on the living enemy, which keeps everything else equal between the
        // two passes. The answer needs both halves: the bit without kind 0x211 gives false, and so
        // does kind 0x211 once the bit is cleared.
        enemy->kind = kind;
        enemy->emState2.set(Em00State2::Armour);
        EXPECT_EQ(enemy->isEm11Armor(), kind == 0x211);
        enemy->emState2.clear(Em00State2::Armour);
        EXPECT_FALSE(enemy->isEm11Armor());
    }
    enemy->kind = 0x200;

    // Seated: on the point, at the angle, without start permission or power-up, placed as seated.
    enemy->emState.set(Em00State::StartOrder);
    // Start permission and a running power-up are given first so that the seating call has
    // something to take away; on an enemy without them the two checks below would pass even if it
    // did nothing.
    enemy->powerUpTimer = 40;
    enemy->setSitChair({1, 0, 2}, kHalfPi);
    EXPECT_TRUE(enemy->isIn(Em00Action::WaitPlaced));
    EXPECT_FALSE(enemy->emState.has(Em00State::StartOrder));
    EXPECT_EQ(enemy->powerUpTimer, 0);
    EXPECT_FLOAT_EQ(enemy->pos->x, 1);
    EXPECT_FLOAT_EQ(enemy->pos->z, 2);
    // The previous position must move along with the present one. Code that takes the difference
    // of the two as his movement, as the kick's hit vector does in a later test, would otherwise
    // read the seating as one long leap.
    EXPECT_FLOAT_EQ(enemy->prevPos.x, 1);
    EXPECT_FLOAT_EQ(enemy->prevPos.z, 2);
    EXPECT_FLOAT_EQ(enemy->rot.y, kHalfPi);
    EXPECT_EQ(enemy->setData.pattern, 5);

    // The action-starting calls overwrite a damage or death mode.
    struct Overwrite {
        // Both calls take no argument and return nothing, so one member pointer type holds either.
        // The step is listed because the two differ: one enters its action at step 4, the other at
        // step 0.
        void (cEm00::*call)();
        Em00Action action;
        u8 step;
    };
    const Overwrite overwrites[] = {
        {&cEm00::setR608EventEnd, Em00Action::LieStill, 4},
        {&cEm00::setEm65Separate, Em00Action::SetPassengerDown, 0},
    };
    for (const Overwrite& o : overwrites) {
        for (const bool dying : {false, true}) {
            SCOPED_TRACE(testing::Message() << base::toNumber(o.action) << (dying ? " dying" : " reeling"));
            // He enters the damage or death action at step 1, which neither call uses as its own
            // first step. A call that changed the action but left the step alone would therefore
            // be caught by the step check below.
            if (dying) {
                enemy->setAction(DD::Collapse, 1);
            } else {
                enemy->setAction(DA::FlinchLight, 1);
            }
            (enemy->*o.call)();
            EXPECT_EQ(enemy->mode, EmMode::Normal);
            EXPECT_TRUE(enemy->isIn(o.action));
            EXPECT_EQ(enemy->step.number(), o.step);
            EXPECT_EQ(enemy->subStep.number(), 0);
        }
    }
    enemy->setAction(DA::FlinchLight, 1);
    enemy->setSitChair({0, 0, 5}, 0);
    EXPECT_TRUE(enemy->isIn(Em00Action::WaitPlaced));
    enemy->setAction(DD::Collapse, 1);
    // An order to walk is refused to an enemy without hit points, as the table of handle calls
    // shows, so he is given some here. What is tested is that the death mode by itself does not
    // stop the order.
    enemy->vital = 5;
    enemy->setGoto({0, 0, 0}, EM00_GOTO_TYPE::Walk, 1, 30);
    EXPECT_TRUE(enemy->isIn(Em00Action::GotoPoint));
}

// Taking the sunglasses off enrages kind 0x256 for a time by the game's level; any other kind stays as he was.
TEST_F(EnemyCalls, TheSunglassesComeOffOnlyForTheirKind) {
    // The game level is shared by the whole program, so it is remembered here and put back after
    // the loop; tests that run later would otherwise meet level 5.
    const s32 levelBefore = CoreSave.getGameLevel();
    // Indexed by the game level, from 0 to 5: level 2 gives 450 and the three highest levels share
    // 600. A change to the loop's range needs a matching change in this table.
    const f32 rage[] = {300, 300, 450, 600, 600, 600};
    for (s32 level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        CoreSave.setGameLevel(level);
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place();
        ASSERT_NE(enemy, nullptr);
        // He is placed as kind 0x200 and renamed afterwards, so his model is not the one of kind
        // 0x256. That is why the glasses' mesh is looked up and may be missing.
        enemy->kind = 0x256;
        // Any value but 0 does here: for kind 0x256 the wait must be wiped to 0, while for the
        // other kind further down the same 9 must survive.
        enemy->rageWait = 9;
        enemy->setAction(Em00Action::Stand);
        // Fetched before the call, so the check afterwards looks at the mesh he was wearing. When
        // the model has no such mesh the pointer is null and only the rage itself is checked.
        MESH_WORK* glasses = enemy->getMeshPtr("z_05");
        enemy->offSunglass(false);
        EXPECT_TRUE(enemy->emState2.has(Em00State2::Rage));
        EXPECT_EQ(enemy->rageTimer, rage[level]);
        EXPECT_EQ(enemy->rageWait, 0);
        EXPECT_TRUE(enemy->isIn(Em00Action::RageStart));
        if (glasses) {
            EXPECT_TRUE(glasses->isHidden());
        }

        // The same enemy goes back to an ordinary kind with the rage, timer, wait and action of
        // the first half undone. Without this the leftovers of kind 0x256 would fail the checks
        // that nothing happened.
        enemy->kind = 0x200;
        enemy->emState2.clear(Em00State2::Rage);
        enemy->rageTimer = 0;
        enemy->rageWait = 9;
        enemy->setAction(Em00Action::Stand);
        enemy->offSunglass(true);
        EXPECT_FALSE(enemy->emState2.has(Em00State2::Rage));
        EXPECT_EQ(enemy->rageTimer, 0);
        EXPECT_EQ(enemy->rageWait, 9);
        EXPECT_TRUE(enemy->isIn(Em00Action::Stand));
    }
    CoreSave.setGameLevel(levelBefore);
}

// What the flags do once he runs: lock-off takes him out of the fight's targets, and with neck tracking off his
// head stays straight however the hero stands.
TEST_F(EnemyCalls, LockOffAndNeckOffTellInHisNextFrames) {
    cEm00* enemy = place(0x200, {3, 0, 3});
    ASSERT_NE(enemy, nullptr);
    cEmWrap handle(kEnemySet);
    handle.setLockOff(true);
    // The handle call only raises a flag; whether he counts as a combatant is worked out when he
    // next runs. One frame has to pass before each of the two checks.
    play(1);
    EXPECT_TRUE(enemy->notCombatant);
    handle.setLockOff(false);
    play(1);
    EXPECT_FALSE(enemy->notCombatant);

    // The head turns back by a little in each frame, and at once with tracking off.
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "neck off" : "neck on");
        if (off) {
            enemy->setNeckMoveOff();
        } else {
            enemy->setNeckMoveOn();
        }
        // One direct call of updateNeck() is one step of the turn back. The comparison with
        // exactly 0 is meant: with tracking on, 0.4 must not be used up in a single step, and with
        // tracking off the angle must be gone completely, not merely small.
        enemy->neckAngle = 0.4f;
        enemy->updateNeck();
        EXPECT_EQ(enemy->neckAngle == 0.0f, off);
    }
}

}  // namespace

namespace {

// One reaction: the mode, the action and its sub-step; "none" leaves him as the blow found him.
struct Reaction {
    // The defaults describe a normal action 0 and serve as filler for kNone. When none is set the
    // other three fields mean nothing, and the comparison looks at the state from before the blow
    // instead.
    EmMode mode = EmMode::Normal;
    u8 action = 0;
    u8 subStep = 0;
    bool none = false;
};

// These three helpers keep the tables below short. The sub-step is part of the answer and defaults
// to 0, so damage(7) and damage(7, 1) are different reactions and a blow that starts the wrong one
// of them fails.
Reaction damage(u8 action, u8 subStep = 0) {
    return {EmMode::Damage, action, subStep};
}
Reaction death(u8 action) {
    return {EmMode::Death, action, 0};
}
Reaction normal(u8 action, u8 subStep = 0) {
    return {EmMode::Normal, action, subStep};
}
constexpr Reaction kNone{.none = true};

// Countered: standing with the counter-hit window open.
enum class Posture { Standing, Lying, Airborne, Guarding, HeldDown, Dead, Countered };

bool in(s32 value, std::initializer_list<s32> values) {
    return std::ranges::find(values, value) != values.end();
}
// Both ends belong to the range: between(k, 0x20f, 0x211) holds for 0x20f, 0x210 and 0x211.
bool between(s32 value, s32 low, s32 high) {
    return value >= low && value <= high;
}

// The kind sets of the damage intake.
bool heavyKind(eObjId k) {
    return between(k, 0x20f, 0x211) || k == 0x226 || between(k, 0x270, 0x274);
}
bool giantKind(eObjId k) {
    // The three giants fall in different sets further down: 0x260 is also metal, while 0x264 and
    // 0x265 are not. Several rules name the latter two directly, because for them 0x260 behaves
    // like the other firm kinds.
    return in(k, {0x260, 0x264, 0x265});
}
bool metalKind(eObjId k) {
    return between(k, 0x20a, 0x20e) || k == 0x218 || between(k, 0x245, 0x247) || between(k, 0x24f, 0x251) ||
           k == 0x260 || between(k, 0x278, 0x279);
}
// Firm takes in the metal kinds and adds 0x220 to 0x223 and the two giants that are not metal, so
// each giant is firm. No heavy kind is, which means that a rule may ask for heavy and firm in
// either order.
bool firmKind(eObjId k) {
    return metalKind(k) || between(k, 0x220, 0x223) || k == 0x264 || k == 0x265;
}
// Narrower by one than the range inside firmKind(): 0x223 is firm but does not count as summoned,
// so it sways where 0x220 to 0x222 block.
bool summonedKind(eObjId k) {
    return between(k, 0x220, 0x222);
}
// Kinds that may roll out of a blow while lying on the toss of a coin, whatever the choosers say.
// Of the kinds tried below, 0x204, 0x208, 0x20c, 0x260 and 0x264 are among them; 0x200, 0x20f and
// 0x220 are not and need a willing chooser.
bool quickRiser(eObjId k) {
    return between(k, 0x204, 0x209) || between(k, 0x20b, 0x20d) || between(k, 0x210, 0x211) ||
           in(k, {0x213, 0x217, 0x21c, 0x21f, 0x224, 0x23a, 0x241, 0x256, 0x260, 0x27e}) || between(k, 0x226, 0x22f) ||
           between(k, 0x24a, 0x24b) || between(k, 0x24f, 0x252) || between(k, 0x25a, 0x25b) ||
           between(k, 0x264, 0x265) || between(k, 0x275, 0x276) || between(k, 0x278, 0x279);
}

// What a blow meets. With the choosers on, every chooser byte is at its most willing and every draw is 0, so each
// chance comes up; with them off the bytes are 0 and every draw is near the top of the range, so no chance does.
// A coin may fall either way: its reaction is one of two.
struct Blow {
    // Kind, toughness and head gear belong to the enemy, the other three to the situation. The
    // test copies toughness and head gear from the spawned enemy instead of assuming them for his
    // kind, so these rules hold for either value.
    eObjId kind;
    bool tough;
    bool headGear;
    Posture posture;
    bool choosers;
    s32 attack;
};

// The reactions the damage intake allows for a blow, written from its rules at game level 1, out of heat mode,
// with no stun and no wall behind him.
std::vector<Reaction> expectedReactions(const Blow& b) {
    // The order of the blocks below is the rule itself, since the first match returns. The grab
    // family comes first, then guard, hold, lying, airborne, an emptied enemy, the choosers, and
    // last the standing table. Attack 37 on a guarding enemy, for instance, is answered in the
    // first switch and does not reach the guard's lists; moving a block changes the expected
    // reactions.
    const eObjId k = b.kind;
    const s32 a = b.attack;
    const bool heavy = heavyKind(k);
    const bool giant = giantKind(k);
    const bool firm = firmKind(k);
    const bool held = b.posture == Posture::HeldDown;
    const bool lying = b.posture == Posture::Lying;
    const bool airborne = b.posture == Posture::Airborne;
    const bool on = b.choosers;
    const bool counter = b.posture == Posture::Countered;
    // An enemy in the Dead posture has 1 hit point when a blow of 5 arrives, so he is empty when
    // his reaction is picked. Attack 84 empties him in whatever posture it finds him, and attack
    // 37 clears this further down for one who is not tough.
    bool alive = b.posture != Posture::Dead && a != 84;
    const std::vector<Reaction> coin = {damage(1, 1), damage(0, 1)};

    // Attack 43 works on a lying enemy only. Anywhere else he stays as he was, even while guarding
    // or held; lying, he goes on to the lying table and gets damage action 19.
    if (a == 43 && !lying) {
        return {kNone};
    }
    // The grab and throw family, before any guard.
    switch (a) {
        case 30: return {damage(5)};
        case 31: return {damage(11)};
        case 32:
            if (held) {
                return {alive ? damage(22) : death(4)};
            }
            return {damage(11, 1)};
        case 33:
            if (held) {
                return {alive ? damage(22) : death(4)};
            }
            return {damage(19)};
        case 84:  // the crushing blow leaves the hold alone, and otherwise falls to his posture's table
            if (held) {
                return {death(4)};
            }
            break;
        case 34: return {held ? kNone : damage(21)};
        case 35:
            if (giant) {
                return coin;
            }
            return {damage(8, 6)};
        case 37:
            if (held) {
                return {kNone};
            }
            // This blow empties an enemy who is not tough, whatever he had left. A tough one with
            // points to spare is thrown, damage(11, 1); otherwise head gear decides between
            // actions 12 and 3. A tough enemy who was already at 1 point takes the second path
            // too.
            if (!b.tough) {
                alive = false;
            }
            if (alive) {
                return {damage(11, 1)};
            }
            return {damage(b.headGear ? 12 : 3)};
        case 38: return {damage(11, 1)};
        case 40:
            if (!alive) {  // he had no more than 1 point before it
                return {damage(3)};
            }
            return {heavy ? damage(15) : damage(1, 1)};
        case 28: return {k == 0x265 ? damage(4) : damage(8, 2)};
        case 29: return {damage(4)};
        case 39: return {damage(3)};
        case 36:
        case 44:
            if (heavy) {
                return {damage(8, 5)};
            }
            return coin;
        default: break;
    }
    if (b.posture == Posture::Guarding) {
        // These lists go through the guard whether or not the guard time is running, which is why
        // they stand before the question of the choosers. What they leave over is either countered
        // or taken on the guard.
        if (in(a, {3, 4, 45, 50, 52})) {
            return {damage(18)};
        }
        if (in(a, {9, 48, 82})) {
            return {damage(8, 2)};
        }
        if (a == 13) {
            return {damage(4)};
        }
        if (a == 51 || a == 53) {
            return {damage(heavy ? 4 : 3)};
        }
        if (a == 85) {
            return {damage(3, 2)};
        }
        // From the front: with the guard time running the counter is forced, unless the blow empties him (84 crushes
        // him to nothing): then he falls to it as if unguarded. Without the guard time the blow is taken on the guard.
        if (on) {
            return {a == 84 ? damage(19) : normal(70)};
        }
        return {normal(111)};
    }
    if (held) {
        // In the hold these blows lead to action 8; the rest lead to action 22. The grabs and
        // attack 84 are not seen here, as the first switch has already answered them for a held
        // enemy.
        if (in(a, {8, 9, 10, 11, 48, 82})) {
            return {damage(8)};
        }
        return {damage(22)};
    }
    if (lying) {
        // Collects the allowed outcomes, as an escape may come on top of the proper reaction.
        // Attack 17 on kind 0x204 allows damage(20) or damage(7, 1). On kind 0x200 there is no
        // coin: with the choosers on it must be damage(20), with them off damage(7, 1).
        std::vector<Reaction> escapes;
        // Attack 43 gives no chance to roll away, neither by the coin nor by a chooser, so its
        // single outcome is action 19.
        if (a != 43) {
            if (quickRiser(k)) {
                escapes.push_back(damage(20));  // a coin
            } else if (on) {
                return {damage(20)};
            }
        }
        // Adds the proper reaction behind a possible escape and hands back a copy of the list. It
        // changes the list it captured, so each path calls it once and returns at once.
        const auto with = [&](Reaction r) {
            escapes.push_back(r);
            return escapes;
        };
        // Takes the whole range 0x220 to 0x223 out again, which leaves the metal kinds and the
        // giants 0x264 and 0x265. For those, attacks 8 and 10 only make the lying body twist; the
        // others go on to the standing table with them.
        const bool firmNotSummoned = firm && !between(k, 0x220, 0x223);
        if (in(a, {2, 3, 4, 5, 7, 25, 42, 45, 46}) || (firmNotSummoned && (a == 8 || a == 10))) {
            // The twist changes neither mode nor action nor step, so it is expected as "unchanged"
            // and not as a reaction of its own.
            return with(kNone);  // the twist
        }
        if (in(a, {17, 22, 24})) {
            return with(damage(7, 1));
        }
        if (in(a, {18, 21, 23, 27})) {
            return with(damage(7));
        }
        if (a == 19 || a == 83) {
            return with(damage(10));
        }
        if (a == 20) {
            return with(damage(10, 1));
        }
        if (in(a, {43, 50, 52, 54})) {
            return with(damage(19));
        }
        if (a == 84) {
            return with(damage(19, 1));
        }
        // The rest as if standing, where no chooser takes a lying body.
        Blow standing = b;
        // The copy stands, so the call goes one level deep and cannot come back here. Its choosers
        // are switched off because counters, dodges, sways and blocks need a standing enemy.
        // Attack 9 on a quick riser ends as damage(20) or damage(8, 2). Attack 84 has returned
        // above, so the copy still counts as alive.
        standing.posture = Posture::Standing;
        standing.choosers = false;
        for (const Reaction& r : expectedReactions(standing)) {
            escapes.push_back(r);
        }
        return escapes;
    }
    if (airborne) {
        // Attacks 1 to 27 can be recovered from in the air except 12, 13 and 15, and 45 as well.
        // With the choosers on, those return here; the lists below are for the other attacks and
        // for choosers that are off. Attack 12 therefore gives damage(3) in both cases, and attack
        // 8 gives damage(8) only with them off.
        const bool recoverable = between(a, 1, 27) && !in(a, {12, 13, 15});
        if (on && (recoverable || a == 45)) {
            return {k == 0x260 ? normal(10) : damage(9)};
        }
        if (in(a, {1, 6, 12, 14, 15, 16, 25, 26, 42, 47, 51, 53})) {
            return {damage(3)};
        }
        if (a == 8) {
            return {damage(8)};
        }
        if (in(a, {9, 48, 82})) {
            return {damage(8, 2)};
        }
        if (a == 10 || a == 11) {
            return {damage(8, 3)};
        }
        if (a == 13) {
            return {damage(4)};
        }
        if (in(a, {17, 22, 24})) {
            return {damage(7, 1)};
        }
        if (in(a, {18, 21, 23, 27})) {
            return {damage(7)};
        }
        if (a == 19 || a == 83) {
            return {damage(10)};
        }
        if (a == 20) {
            return {damage(10, 1)};
        }
        if (a == 84) {
            return {damage(19)};
        }
        if (a == 85) {
            return {damage(3, 2)};
        }
        return {damage(8, 1)};
    }
    // Reached by an emptied enemy on his feet, and by attack 84 on one who is standing or open to
    // a counter hit. It stands before the choosers, so an enemy without points left does not
    // dodge. Only the seven light attacks start a death action here; the rest start a damage
    // action first.
    if (!alive) {
        if (in(a, {2, 3, 4, 5, 7, 45, 46})) {
            return {death(0)};
        }
        if (a == 8) {
            return {damage(8)};
        }
        if (in(a, {9, 48, 82})) {
            return {damage(8, 2)};
        }
        if (a == 10 || a == 11) {
            return {damage(8, 3)};
        }
        if (a == 13) {
            return {damage(4)};
        }
        if (in(a, {17, 22, 24})) {
            return {damage(7, 1)};
        }
        if (in(a, {18, 21, 23, 27})) {
            return {damage(7)};
        }
        if (a == 19 || a == 83) {
            return {damage(10)};
        }
        if (a == 20) {
            return {damage(10, 1)};
        }
        if (a == 84) {
            return {damage(19)};
        }
        if (a == 85) {
            return {damage(3, 2)};
        }
        return {damage(3)};
    }
    // Standing and alive: counter, dodge, sway and block, in that order, none while the window is open.
    if (on && !counter) {
        // Of attacks 1 to 27 only 11 and 16 are in none of these lists. Attack 11 goes on to the
        // air recovery further down, attack 16 to the standing table, even with each chooser
        // willing.
        if (in(a, {23, 24, 27})) {
            return {normal(70)};
        }
        if (in(a, {1, 3, 4, 8, 14, 17, 18, 25, 9, 10, 26})) {
            return {normal(112)};
        }
        if (in(a, {2, 5, 6, 7})) {
            return {normal(112, 1)};
        }
        if (a == 45) {
            // The one blow in this block with two answers: either the dodge or the sway may take
            // it, so both are accepted.
            return {normal(112), normal(10)};
        }
        if (in(a, {12, 13, 15, 19, 20, 21, 22})) {
            return {summonedKind(k) ? normal(18, 1) : normal(10)};
        }
    }
    // The sets are asked in order of weight: counter hit, giant, heavy, then firm or tough. Attack
    // 6 on a metal enemy gives action 1, on a giant 0, on a heavy kind 3. An enemy who is none of
    // these and not tough gets 3, except from attack 25, which gives 1.
    if (in(a, {1, 6, 14, 16, 25, 26})) {
        if (counter) {
            return {damage(giant ? 1 : 3)};
        }
        if (giant) {
            return {damage(in(a, {1, 14, 16}) ? 1 : 0)};
        }
        if (heavy) {
            return {damage(3)};
        }
        if (firm || a == 25 || b.tough) {
            return {damage(1)};
        }
        return {damage(3)};
    }
    if (a == 8) {
        // Giant 0x260 is left out on purpose of the rule: it goes on as a firm kind and gets
        // action 1, or damage(8, 2) when hit in the open window, while 0x264 and 0x265 get action
        // 0 in both cases.
        if (k == 0x264 || k == 0x265) {
            return {damage(0)};
        }
        if (counter) {
            return {damage(8, 2)};
        }
        return {damage(firm ? 1 : 8)};
    }
    if (in(a, {9, 48, 82})) {
        return {damage(8, 2)};
    }
    if (a == 10 || a == 11) {
        if (k == 0x264 || k == 0x265) {
            return {damage(0)};
        }
        // With the choosers on, attack 10 has been dodged further up, so in practice attack 11 is
        // what arrives here. The giants 0x264 and 0x265 are settled one step earlier and do not
        // recover.
        if (on && !counter) {  // an air recovery from the ground
            return {k == 0x260 ? normal(10) : damage(9)};
        }
        return {damage(8, 3)};
    }
    if (a == 12 || a == 15) {
        return {damage(giant ? 1 : counter ? 4 : 3)};
    }
    if (a == 13) {
        return {damage(giant ? 1 : 4)};
    }
    if (in(a, {17, 18, 21, 22})) {
        if (giant) {
            return {damage(0)};
        }
        // Heavy kinds, and others caught in the open window, fall to action 7, with sub-step 1 for
        // 17 and 22. The remaining enemies stay on their feet: 21 and 22 give the two forms of
        // action 2, and 17 and 18 give action 1.
        if (heavy || counter) {
            return {(a == 17 || a == 22) ? damage(7, 1) : damage(7)};
        }
        return {a == 22 ? damage(2, 1) : a == 21 ? damage(2) : damage(1)};
    }
    if (a == 19 || a == 20) {
        if (heavy) {
            return {damage(10)};
        }
        if (giant) {
            return {damage(0)};
        }
        // Sub-step 1 needs both the open window and attack 20. A heavy kind has returned above, so
        // for it attack 20 gives sub-step 0 even in the window.
        return {damage(10, counter && a == 20 ? 1 : 0)};
    }
    if (in(a, {23, 24, 27})) {
        if (giant) {
            return {damage(0)};
        }
        // Toughness counts only outside the window and for kinds that are not heavy: a tough enemy
        // gets action 2, the others are thrown into action 7. In both, attack 24 takes sub-step 1.
        if (heavy || !b.tough || counter) {
            return {a == 24 ? damage(7, 1) : damage(7)};
        }
        return {a == 24 ? damage(2, 1) : damage(2)};
    }
    if (in(a, {42, 49, 50, 52, 54})) {
        return {damage(heavy ? 3 : 1)};
    }
    if (a == 46) {
        return {damage(17)};
    }
    if (a == 47) {
        return {damage(firm ? 17 : 3)};
    }
    if (a == 51 || a == 53) {
        return {damage(heavy ? 4 : 3)};
    }
    if (a == 83) {
        return {damage(10)};
    }
    if (a == 84) {
        return {damage(19)};
    }
    if (a == 85) {
        return {damage(3, 2)};
    }
    // What no rule above has named, such as attacks 2 to 5 and 7. On an ordinary kind attack 3
    // gives action 1 and attack 7 gives action 0, but in the open window both give action 1.
    if (heavy) {
        return {damage(8, 4)};
    }
    return {damage(counter || between(a, 2, 5) ? 1 : 0)};
}

const char* postureName(Posture p) {
    // Indexed by the posture's place in its enumeration, so the names must stay in the same order.
    // A posture added there without a name here would read past the end of the array.
    constexpr const char* kNames[] = {"standing", "lying", "airborne", "guarding", "held down", "dead", "countered"};
    return kNames[static_cast<int>(p)];
}

}  // namespace

// Every attack kind on a plain, quick-rising, tough, metal, heavy, summoned and giant enemy, in each posture, with
// the choosers on and off, gets a reaction that the intake's rules allow.
TEST_F(EnemyCalls, EveryAttackKindGetsItsReactionInEveryPosture) {
    const s32 levelBefore = CoreSave.getGameLevel();
    CoreSave.setGameLevel(1);
    // Chosen so that each set of the intake is met by at least one kind. The two giants differ,
    // 0x260 being metal as well, and 0x220 is both firm and summoned.
    const eObjId kinds[] = {0x200, 0x204, 0x208, 0x20c, 0x20f, 0x220, 0x260, 0x264};
    const Posture postures[] = {Posture::Standing, Posture::Lying, Posture::Airborne, Posture::Guarding,
                                Posture::HeldDown, Posture::Dead,  Posture::Countered};
    const u32 drawsOn[16] = {};
    u32 drawsOff[16];
    std::ranges::fill(drawsOff, 0xfffffffdu);
    s32 checked = 0;
    for (const eObjId kind : kinds) {
        g_EmManage.ReleaseEmAll();
        play(1);
        // Here the kind under test goes into the spawn itself instead of being written over a
        // finished enemy, so toughness and head gear are those he was really set up with.
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x23b, .pos = {0, 0, 3}, .angle = kPi, .variant = kind}));
        ASSERT_NE(enemy, nullptr) << std::hex << kind;
        // One enemy takes all 7 * 2 * 85 = 1190 blows for his kind. His state as spawned is kept
        // here and put back before each blow, so that flags raised by one reaction do not change
        // the next.
        const auto state = enemy->emState;
        const auto state2 = enemy->emState2;
        for (const Posture posture : postures) {
            for (const bool on : {false, true}) {
                for (s32 attack = 1; attack <= 85; ++attack) {
                    SCOPED_TRACE(testing::Message() << std::hex << kind << std::dec << " " << postureName(posture)
                                                    << (on ? " choosers on" : " choosers off") << " attack " << attack);
                    CoreSave.setGameLevel(1);  // a broken guard earns points towards the next
                    enemy->emState = state;
                    enemy->emState2 = state2;
                    enemy->emState2.clear(Em00State2::Special);  // a helper's entrance mark would read as a fuse
                    enemy->motSeqFlag.reset();
                    // Refilled for each blow, since 5 points a time would add up over the round
                    // and turn living postures into dead ones. The timers, sums and counters below
                    // are cleared for the same reason: a field the intake reads and this block
                    // forgets would make the result depend on the blows before.
                    enemy->vital = enemy->vitalMax;
                    enemy->mutekiTimer = 0;
                    enemy->counterHitWait = 0;
                    enemy->guardBrokenTimer = enemy->callTimer = enemy->lyingTimer = enemy->fuseTimer = 0;
                    enemy->stunTimer = 0;
                    // This is the guard time that the expected reactions read as "choosers on":
                    // with 30 a guarding enemy counters, with 0 he takes the blow on his guard.
                    enemy->guardTimer = on ? 30 : 0;
                    enemy->damagePoint = enemy->dmgSumA = enemy->dmgSumB = enemy->guardCount = 0;
                    enemy->powerUpTimer = 0;
                    enemy->downHitCount = enemy->juggleCount = 0;
                    enemy->hitStreak = on ? 10 : 0;
                    // Multiplied into the chooser bytes below, so that a single switch turns each
                    // of them to 0 or to its own highest setting.
                    const u8 willing = on ? 1 : 0;
                    enemy->counterType = 2 * willing;
                    enemy->dodgeType = 3 * willing;
                    enemy->swayType = 3 * willing;
                    enemy->blockType = willing;
                    enemy->airRecoverType = 2 * willing;
                    // Has to come before the posture is applied, because the hold sets an action
                    // of its own. After it at most one thing is changed, so no posture carries a
                    // trace of another.
                    enemy->setAction(Em00Action::Stand);
                    switch (posture) {
                        case Posture::Lying: enemy->motSeqFlag.set(Em00Window::Lying); break;
                        case Posture::Airborne: enemy->motSeqFlag.set(Em00Window::Airborne); break;
                        case Posture::Guarding: enemy->emState.set(Em00State::Guarding); break;
                        // He is held at step 1, while a reaction begins at step 0. That lets the
                        // comparison tell a hold that was left alone from one that was started
                        // afresh.
                        case Posture::HeldDown: enemy->setAction(DA::Pinned, 1); break;
                        case Posture::Dead: enemy->vital = 1; break;
                        case Posture::Countered: enemy->callTimer = 30; break;  // calling, he is open
                        case Posture::Standing: break;
                    }
                    // Taken after the posture is applied and before the blow, so "unchanged" means
                    // exactly as this blow found him.
                    const EmMode modeBefore = enemy->mode.as<EmMode>();
                    const u8 actionBefore = enemy->action.number();
                    const u8 stepBefore = enemy->step.number();
                    const Blow blow{kind, enemy->tough, enemy->ckHeadGear(), posture, on, attack};
                    const std::vector<Reaction> allowed = expectedReactions(blow);

                    // A blow as the hit test would have left it: marked as landed, of the kind
                    // under test, worth 5 points and with no partner. ckDamage() is then called
                    // directly, without a frame in between that could move him on.
                    enemy->dmgTake->result.set(DamageResult::Hit);
                    enemy->dmgTake->attackKind = static_cast<s16>(attack);
                    enemy->dmgTake->damage = 5;
                    enemy->dmgTake->partner = nullptr;
                    // The scripted numbers are in force for this one call only. The empty list
                    // after it ends the script, so that the spawning of the next kind does not use
                    // up or depend on what was left of it.
                    ScriptRandomDraws(on ? std::span<const u32>(drawsOn) : std::span<const u32>(drawsOff));
                    enemy->ckDamage();
                    ScriptRandomDraws({});

                    const bool unchanged = enemy->mode == modeBefore && enemy->action.number() == actionBefore &&
                                           enemy->step.number() == stepBefore;
                    const bool matches = std::ranges::any_of(allowed, [&](const Reaction& r) {
                        if (r.none) {
                            return unchanged;
                        }
                        // The step must be 0 as well, which proves that the action was begun by
                        // this blow and did not merely happen to be the one he was in.
                        return enemy->mode == r.mode && enemy->action.number() == r.action &&
                               enemy->subStep.number() == r.subStep && enemy->step.number() == 0;
                    });
                    EXPECT_TRUE(matches) << "got mode " << static_cast<int>(enemy->mode.as<EmMode>()) << " action "
                                         << int{enemy->action.number()} << " sub " << int{enemy->subStep.number()}
                                         << "; first allowed mode " << static_cast<int>(allowed[0].mode) << " action "
                                         << int{allowed[0].action} << " sub " << int{allowed[0].subStep}
                                         << (allowed[0].none ? " (none)" : "");
                    ++checked;
                }
            }
        }
    }
    // 9520 blows. The count fails if a loop is cut short, a case in which the single checks would
    // pass simply by not being made.
    EXPECT_EQ(checked, 8 * 7 * 2 * 85);
    CoreSave.setGameLevel(levelBefore);
}

namespace {

enum class Record { Box, Sweep, Hand, Body };
enum class Aim { Facing, None, Turn15, Turn30 };

// Where a record's collision stands in the world and how large it is, once brought up to date.
struct Placed {
    // Stays false when the record has no collision at all, so a missing one reads the same as one
    // switched off, and the tests report it instead of following a null pointer.
    bool live = false;
    cVec at;
    cVec size;
    f32 radius = 0;
};

Placed placed(const Em00Give& unit) {
    Placed out;
    cCollisionUnit* coll = unit.give ? unit.give->GetDamageColl(unit.coll) : nullptr;
    if (!coll) {
        return out;
    }
    // The shape keeps its own place and size and has to be brought up to date first; read without
    // this, they may still be those from before the record was armed.
    coll->shape().update();
    out.live = coll->isLive();
    out.at = coll->shape().position();
    out.size = coll->shape().getSize();
    out.radius = coll->shape().getRadius();
    return out;
}

cVec inWorld(const cMatrix& frame, const cVec& local) {
    // The fourth component is 1 so that the frame's translation counts as well as its rotation.
    // With 0 the result would be a direction and not a place.
    return cVec{local.x, local.y, local.z, 1} * frame;
}

void expectNear(const cVec& got, const cVec& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

}  // namespace

// Each attack type arms its record at its offset, with its size and its hit vector; mirrored, the sides swap.
TEST_F(EnemyCalls, EachAttackTypeArmsItsRecordOffsetSizeAndAim) {
    // Away from the origin, so that an offset left in his own frame is noticed, and unturned, so
    // that subtracting his position from a part's place gives its offset directly. The part()
    // helper relies on this and would be wrong for a turned enemy.
    cEm00* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = {5, 0, 5}, .angle = 0, .variant = 0x200}));
    ASSERT_NE(enemy, nullptr);
    // Any value but 1 shows whether the scale is taken into account: 1 / 1.25 is 0.8, so a type
    // that kept the plain height of 1 would miss the expected place by far more than the
    // tolerance.
    enemy->scale.y = 1.25f;  // the heights are given for a body of height 1
    const f32 s = enemy->scale.y;
    const cVec at = *enemy->pos;
    // A part's place in his own frame (he faces +z unturned), at the height given, or at its own when none is.
    const auto part = [&](s32 number, std::optional<f32> height = {}) {
        // A part that the model lacks gives a zero offset, with the height still applied if one
        // was passed.
        const cParts* p = enemy->getPart(number);
        cVec local = p ? *p->pos - at : cVec{};
        if (height) {
            local.y = *height;
        }
        return local;
    };
    struct Type {
        s32 type;
        Record record;
        // A function and not a value, because the offsets tied to hands and feet must be read from
        // the parts at the moment of the check. Constant offsets are wrapped by fixed() to fit the
        // same column.
        std::function<cVec()> offset;
        cVec size;  // the box's; x is the radius of the others
        Aim aim;
        // The two sweep types are armed with the same damage of 8 as the rest, but their record
        // must end up with 0.
        bool harmless = false;
    };
    const auto fixed = [](cVec v) { return [v] { return v; }; };
    const cVec boxSetUp{0, 1.3f, 0};
    const std::vector<Type> types = {
        {0, Record::Box, fixed({0, 1 / s, 0.75f}), {0.7f, 1, 1}, Aim::Facing},
        {1, Record::Box, fixed(boxSetUp), {1, 0.5f, 1}, Aim::None},
        {2, Record::Box, fixed({0, 0.7f / s, 0.75f}), {0.7f, 1, 1}, Aim::Facing},
        {3, Record::Box, fixed({0, 0, 0.75f}), {0.5f, 1, 1}, Aim::Facing},
        {4, Record::Box, [&] { return part(14, 1 / s); }, {1.5f, 1, 1.5f}, Aim::Facing},
        {5, Record::Box, [&] { return part(8, 1 / s); }, {1.5f, 1, 1.5f}, Aim::Facing},
        {6, Record::Box, [&] { return part(24, 0.0f); }, {1.5f, 1, 1.5f}, Aim::Facing},
        {7, Record::Box, [&] { return part(20, 0.0f); }, {1.5f, 1, 1.5f}, Aim::Facing},
        {8, Record::Box, [&] { return part(24, 1 / s); }, {1.5f, 1, 1.5f}, Aim::Facing},
        {9, Record::Box, [&] { return part(20, 1 / s); }, {1.5f, 1, 1.5f}, Aim::Facing},
        {10, Record::Box, fixed({0, 0, 0.75f}), {0.7f, 2, 1}, Aim::Turn15},
        {11,
         Record::Box,
         [&] {
             // The height follows the root part, 1 below it, and falls back to 1 when there is no
             // such part.
             const cParts* root = enemy->getPart(0);
             return cVec{0.75f, root ? root->pos->y - at.y - 1 : 1, 0};
         },
         {1, 1, 1},
         Aim::Turn15},
        {12, Record::Box, fixed({0, 0.6f / s, 0}), {1, 0.5f, 1}, Aim::None},
        {13, Record::Box, fixed({0, 1 / s, 2}), {0.5f, 1, 2}, Aim::Facing},
        {14, Record::Box, fixed({0, 1 / s, 0.75f}), {0.7f, 1, 1}, Aim::Facing},
        {15, Record::Sweep, fixed({0, 0.3f, 0.75f}), {0.7f}, Aim::Facing, true},
        {16, Record::Sweep, fixed({0, 0.3f, 0.75f}), {1.0f}, Aim::Facing, true},
        {17, Record::Hand, fixed({0, 0.3f, 0.75f}), {0.5f}, Aim::Facing},
        {18, Record::Box, fixed({0, 0.5f / s, 0.75f}), {0.3f, 1, 2}, Aim::Facing},
        {19, Record::Box, fixed({0, 1 / s, 0.75f}), {2, 0.3f, 2}, Aim::Facing},
        {20, Record::Box, fixed({0, 0, 1.5f}), {0.5f, 2, 2}, Aim::Facing},
        {21, Record::Box, fixed({0, 0.5f / s, 2}), {2.5f, 0.5f, 2.5f}, Aim::Facing},
        {22, Record::Box, fixed({0, 1 / s, 1.5f}), {2, 1, 2.5f}, Aim::Facing},
        {23, Record::Box, fixed({0, 0.5f / s, 1.5f}), {2, 1, 2.5f}, Aim::Facing},
        {24, Record::Box, fixed({0, 1 / s, 2}), {0.5f, 1, 4}, Aim::Facing},
        {25, Record::Box, fixed({0, 1 / s, 0}), {3.5f, 1, 3.5f}, Aim::Facing},
        {26, Record::Box, fixed({0, 0, 1.5f}), {0.5f, 2, 2.5f}, Aim::Facing},
        {27, Record::Body, fixed({}), {2.0f}, Aim::None},
        {28, Record::Body, fixed({}), {1.5f}, Aim::None},
        {29, Record::Body, fixed({}), {3.0f}, Aim::None},
        {30, Record::Box, fixed({0, 0, 1.5f}), {2, 2, 3}, Aim::Facing},
        {31, Record::Box, fixed({0, 0, 0.9f}), {2, 2, 0.9f}, Aim::Facing},
        {32, Record::Box, fixed({0, 0, 1.3f}), {2, 2, 1.3f}, Aim::Facing},
        {33, Record::Box, fixed({0, 0, 4}), {4, 2, 4}, Aim::Facing},
        {34, Record::Body, fixed({}), {1.5f}, Aim::None},
        {35, Record::Box, fixed({0, 1 / s, 0}), {2, 1, 2}, Aim::None},
        {36, Record::Hand, fixed({0, 0.5f, -1}), {0.7f}, Aim::Facing},
        {37, Record::Box, fixed({0, 0.8f / s, 0}), {1.5f, 0.8f, 1.5f}, Aim::None},
        {38, Record::Box, fixed({0.5f, 0, 1}), {0.5f, 2, 1}, Aim::None},
        {39, Record::Box, fixed({-0.5f, 0, 1}), {0.5f, 2, 1}, Aim::None},
        {40, Record::Box, fixed({0, 0, 1}), {1, 2, 1}, Aim::None},
        {41, Record::Box, fixed({0, 1 / s, 0}), {2.2f, 1, 2.2f}, Aim::None},
        {42, Record::Box, fixed({0, 0, 0}), {2.2f, 2, 2.2f}, Aim::None},
        {43, Record::Box, fixed({0, 1 / s, 1.5f}), {1, 1, 3}, Aim::Facing},
        {44, Record::Box, fixed({0, 1 / s, 2.5f}), {1, 1, 4.5f}, Aim::Facing},
        {45, Record::Box, fixed({0, 0, 2.5f}), {1, 1, 4.5f}, Aim::Facing},
        {46, Record::Box, fixed({0, 1 / s, 0.75f}), {3, 0.3f, 3}, Aim::Facing},
        {47, Record::Box, fixed({0, 0, 1}), {1.5f, 1, 2}, Aim::Facing},
        {48, Record::Box, fixed({0, 1 / s, 0.75f}), {1.5f, 1, 1.5f}, Aim::Facing},
        {49, Record::Box, fixed({0, 0, 0.75f}), {1.5f, 1, 1.5f}, Aim::Facing},
        {50, Record::Box, fixed({0, 0, 0.75f}), {1.5f, 1, 1}, Aim::Turn30},
        {51, Record::Box, fixed({0, 0, 2}), {1, 2, 1}, Aim::Facing},
        {52, Record::Box, [&] { return part(5, 1 / s); }, {2, 2, 2}, Aim::Facing},
        {53, Record::Box, [&] { return part(5, 0.0f); }, {2, 2, 2}, Aim::Facing},
        {54, Record::Box, fixed({1, 0, 1}), {1, 2, 1.5f}, Aim::Facing},
        {55, Record::Box, fixed({0, 0, 0}), {3, 2, 3}, Aim::Facing},
        {56, Record::Box, fixed({0, 0, 2}), {1, 2, 1}, Aim::Facing},
        {57, Record::Box, fixed({0, 1 / s, 2}), {4, 2, 2}, Aim::Facing},
        {58, Record::Body, fixed({}), {3.5f}, Aim::None},
        {59, Record::Box, [&] { return part(16) * (1 / s); }, {2, 2, 2}, Aim::Facing},
        {60, Record::Box, fixed({0, 1 / s, 0.75f}), {0.7f, 1, 1}, Aim::Facing},
        {77, Record::Box, fixed({0, 1 / s, 0.75f}), {0.7f, 1, 1}, Aim::Facing},
    };
    // The box is handled after the switch, so the function returns a record on each path and the
    // box is also what a value outside the enumeration would get.
    const auto record = [&](Record r) -> Em00Give& {
        switch (r) {
            case Record::Sweep: return enemy->dmgGiveSweep;
            case Record::Hand: return enemy->dmgGiveHand;
            case Record::Body: return enemy->dmgGiveBody;
            case Record::Box: break;
        }
        return enemy->dmgGiveBox;
    };
    const auto arm = [&](s32 type, u32 draw) {
        // The collision armed by the pass before is switched off first. The check that the other
        // three records are not live depends on it.
        enemy->clearAtkCollision();
        enemy->powerUpTimer = 0;
        // A plain rate and no power-up, so that the 8 points passed below arrive in the record as
        // 8.
        enemy->atkRate = 1;
        enemy->motSeqFlag.reset();
        enemy->motSeqFlag.set(Em00Window::HitA);
        // The arguments come back in the checks below: damage 8, the attack type, attack kind 40,
        // and the hit sound as block 3, number 17. The HitA window has to be open before
        // setAtkCollision() for the set to be armed.
        enemy->setAtkParamA(8, type, 40, 3, 17);
        const u32 draws[] = {draw};
        ScriptRandomDraws(draws);
        enemy->setAtkCollision();
        ScriptRandomDraws({});
    };
    for (const Type& t : types) {
        // Two draws are enough because only the lowest bit counts: for the types that turn, draw 0
        // aims to one side and draw 1 to the other. For the remaining types both draws must give
        // the same vector.
        for (const u32 draw : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "type " << t.type << " draw " << draw);
            arm(t.type, draw);
            Em00Give& unit = record(t.record);
            const Placed got = placed(unit);
            EXPECT_TRUE(got.live);
            EXPECT_EQ(unit.give->attackKind, 40);
            EXPECT_EQ(unit.give->damage, t.harmless ? 0 : 8);
            expectNear(got.at, inWorld(enemy->worldMatrix, t.offset()), "offset");
            if (t.record == Record::Box) {
                expectNear(got.size, t.size, "size");
            } else {
                EXPECT_FLOAT_EQ(got.radius, t.size.x);
            }
            cVec aim;
            // The angles are 15 and 30 degrees in radians. The sign comes from the draw, so type
            // 50 with draw 1 expects his facing plus 0.5235988.
            const f32 turn = t.aim == Aim::Turn15 ? 0.2617994f : t.aim == Aim::Turn30 ? 0.5235988f : 0;
            if (t.aim != Aim::None) {
                VecRotVec(aim, V0011, {0, enemy->rot.y + (draw & 1 ? turn : -turn), 0});
            }
            expectNear(unit.give->hitVec, aim, "hit vector");
            // Every harmful record carries the set's hit sound; the others stay off.
            for (Em00Give* other :
                 {&enemy->dmgGiveHand, &enemy->dmgGiveSweep, &enemy->dmgGiveBody, &enemy->dmgGiveBox}) {
                EXPECT_EQ(other->give->hitSeBlock, eSeBlk{3});
                EXPECT_EQ(other->give->hitSeNo, 17);
                if (other != &unit) {
                    EXPECT_FALSE(placed(*other).live);
                }
            }
        }
    }

    // Mirrored, the hand, foot and knee types take the other side's part, and the side blow the other side.
    enemy->mirror = true;
    const struct {
        s32 type;
        std::function<cVec()> offset;
    } mirrored[] = {
        {4, [&] { return part(8, 1 / s); }},
        {5, [&] { return part(14, 1 / s); }},
        {6, [&] { return part(20, 0.0f); }},
        {7, [&] { return part(24, 0.0f); }},
        {8, [&] { return part(20, 1 / s); }},
        {9, [&] { return part(24, 1 / s); }},
        {11,
         [&] {
             const cParts* root = enemy->getPart(0);
             return cVec{-0.75f, root ? root->pos->y - at.y - 1 : 1, 0};
         }},
    };
    for (const auto& m : mirrored) {
        SCOPED_TRACE(testing::Message() << "mirrored type " << m.type);
        arm(m.type, 0);
        expectNear(placed(enemy->dmgGiveBox).at, inWorld(enemy->worldMatrix, m.offset()), "offset");
    }
    enemy->mirror = false;
}

// The kicks that hit other enemies and objects, and the harmless push: kind, power, offset, size, aim and sound.
TEST_F(EnemyCalls, KicksAndThePushArmTheirRecords) {
    cEm00* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = {5, 0, 5}, .angle = 0, .variant = 0x200}));
    ASSERT_NE(enemy, nullptr);
    struct Kick {
        s32 variant;
        s16 kind;
        s32 power;
        cVec offset, size;
    };
    // Variants 1 to 4 each have a record of their own. The numbers just outside, 0 and 5, are
    // listed to show that both get the same common one: kind 46, power 10, a box of 2 on each
    // side.
    const Kick kicks[] = {
        {1, 47, 20, {0, 0, 0}, {2, 2, 2}},          {2, 46, 1, {0, -2, 0}, {0.3f, 1, 0.3f}},
        {3, 47, 20, {0, 0, 0}, {2.5f, 2.5f, 2.5f}}, {4, 46, 1, {0, -0.5f, 0}, {1, 1.5f, 1}},
        {0, 46, 10, {0, 0, 0}, {2, 2, 2}},          {5, 46, 10, {0, 0, 0}, {2, 2, 2}},
    };
    const cVec moved{0.1f, 0, -0.2f};
    for (const Kick& k : kicks) {
        SCOPED_TRACE(k.variant);
        enemy->clearAtkCollision();
        // A sound is put in place beforehand because the kick must take it away; starting from
        // silence, the last two checks would prove nothing.
        enemy->dmgGivePl.give->hitSeBlock = eSeBlk{5};
        enemy->dmgGivePl.give->hitSeNo = 9;
        // The hit vector is the way he moved since the frame before, so the previous position is
        // set back by a known amount and that amount is expected in the record.
        enemy->prevPos = *enemy->pos - moved;
        enemy->setKickDamage(k.variant);
        const Placed got = placed(enemy->dmgGivePl);
        EXPECT_TRUE(got.live);
        EXPECT_EQ(enemy->dmgGivePl.give->attackKind, k.kind);
        EXPECT_EQ(enemy->dmgGivePl.give->damage, k.power);
        expectNear(got.at, inWorld(enemy->worldMatrix, k.offset), "offset");
        expectNear(got.size, k.size, "size");
        expectNear(enemy->dmgGivePl.give->hitVec, moved, "hit vector");
        EXPECT_EQ(enemy->dmgGivePl.give->hitSeBlock, kNoHitSe);
        EXPECT_EQ(enemy->dmgGivePl.give->hitSeNo, 0);
    }

    for (const eObjId kind : {eObjId{0x200}, eObjId{0x260}}) {
        SCOPED_TRACE(kind);
        enemy->kind = kind;
        enemy->clearAtkCollision();
        // An old direction and 30 points of damage are left in the record, as an earlier attack
        // would leave them. The push has to overwrite both with zero or it would not be harmless.
        enemy->dmgGiveBody.give->hitVec = {1, 0, 0};
        enemy->dmgGiveBody.give->damage = 30;
        enemy->setBodyDamage();
        const Placed got = placed(enemy->dmgGiveBody);
        EXPECT_TRUE(got.live);
        EXPECT_EQ(enemy->dmgGiveBody.give->attackKind, 73);
        EXPECT_EQ(enemy->dmgGiveBody.give->damage, 0);
        EXPECT_FLOAT_EQ(got.radius, kind == 0x260 ? 3.0f : 2.0f);
        expectNear(enemy->dmgGiveBody.give->hitVec, {}, "hit vector");
        EXPECT_EQ(enemy->dmgGiveBody.give->hitSeBlock, kNoHitSe);
    }
    enemy->kind = 0x200;
}

namespace {

// The spawn orders that the enemy handed to the manager, read from the enemies that came of them.
std::vector<SET_EM_DATA> ordersFrom(const cEmBase* parent) {
    // Reads the result and not the request: each enemy keeps the data he was spawned with, and his
    // parent link tells who asked for him. The list follows the manager's own order and is empty
    // when the parent has called nobody.
    std::vector<SET_EM_DATA> orders;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        if (&enemy != parent && enemy.parentEm.get() == parent) {
            orders.push_back(enemy.setData);
        }
    }
    return orders;
}

void expectOrder(const SET_EM_DATA& got, eObjId id, eObjId variant, const cVec& at, f32 angle, u32 flags, u8 param,
                 u8 pattern) {
    EXPECT_EQ(got.kind, id);
    EXPECT_EQ(got.variant, variant);
    expectNear(got.pos, at, "position");
    EXPECT_NEAR(got.angle, angle, 1e-4f);
    EXPECT_EQ(got.flags.word(), flags);
    EXPECT_EQ(got.param, param);
    EXPECT_EQ(got.pattern, pattern);
    // Called enemies carry no set number, so a room module's handle cannot reach them.
    EXPECT_EQ(got.setNo, kNoSetNo);
}

}  // namespace

// A copy, a reinforcement and a summoner's child each go to the manager with the record their tables give, and only
// as many as the rules allow.
TEST_F(EnemyCalls, ChildrenAndCopiesEnterWithTheirRecords) {
    const s32 levelBefore = CoreSave.getGameLevel();
    // Each case starts in an emptied room, since children of an earlier caller would count towards
    // the limits. The caller is spawned as kind 0x200 and renamed afterwards; null comes back when
    // the spawn fails.
    const auto caller = [&](eObjId kind, const cVec& at, f32 angle) {
        g_EmManage.ReleaseEmAll();
        play(1);
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x23b, .pos = at, .angle = angle, .variant = 0x200}));
        if (enemy) {
            enemy->kind = kind;
        }
        return enemy;
    };

    // Copies: the pattern carries their number, 1 to 4; any other number makes the first pattern.
    for (const s32 n : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "copy " << n);
        cEm00* source = caller(0x21f, {2, 0, 4}, 0.7f);
        ASSERT_NE(source, nullptr);
        runInTask([&] { source->entryEm1fCopy(n); });
        const auto orders = ordersFrom(source);
        ASSERT_EQ(orders.size(), 1u);
        // Copy 1 gives pattern 0x13 and copy 4 gives 0x16. The numbers 0 and 5, just outside the
        // range, both fall back to 0x12.
        const u8 pattern = static_cast<u8>(n >= 1 && n <= 4 ? 0x12 + n : 0x12);
        expectOrder(orders[0], 0x23b, 0x21f, *source->pos, source->rot.y, 0x40c0000, 0, pattern);
    }

    // Reinforcements: two fixed spots by kind, the alternate look always at level 5 and never at level 1; no more
    // than two at a time.
    struct Child {
        eObjId kind;
        s32 level;
        cVec at;
        f32 angle;
        u8 param;
    };
    // Levels 1 and 5 are the two where the look is not left to chance, so no draws need to be
    // scripted. The first and last rows differ in level alone, and with it in the parameter.
    const Child children[] = {
        {0x203, 1, {10.1f, 6.46f, -20.94f}, -1.2566371f, 0},
        {0x200, 1, {-12.02f, 5.862f, -24.78f}, 1.3089969f, 0},
        {0x203, 5, {10.1f, 6.46f, -20.94f}, -1.2566371f, 1},
    };
    for (const Child& c : children) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " at level " << c.level);
        cEm00* armoured = caller(0x211, {0, 0, 6}, 0);
        ASSERT_NE(armoured, nullptr);
        CoreSave.setGameLevel(c.level);
        runInTask([&] { armoured->entryEm11Child(c.kind); });
        auto orders = ordersFrom(armoured);
        ASSERT_EQ(orders.size(), 1u);
        expectOrder(orders[0], 0x23b, c.kind, c.at, c.angle, 0x4080000, c.param, 0);
        // Two more calls after the first make three in all, yet two children are counted: the
        // third is refused while the others live.
        runInTask([&] { armoured->entryEm11Child(c.kind); });
        runInTask([&] { armoured->entryEm11Child(c.kind); });
        EXPECT_EQ(ordersFrom(armoured).size(), 2u) << "two at a time";
    }
    CoreSave.setGameLevel(1);

    // The summoner's child comes 10 ahead and 10 up, facing him; while it lives he only waits again.
    cEm00* summoner = caller(0x278, {3, 0, 2}, 0.5f);
    ASSERT_NE(summoner, nullptr);
    // Set to 0 so that the 1800 found afterwards is known to have been written by this call.
    summoner->childTimer = 0;
    runInTask([&] { summoner->entryEm78Child(); });
    EXPECT_EQ(summoner->childTimer, 1800);
    auto orders = ordersFrom(summoner);
    ASSERT_EQ(orders.size(), 1u);
    // For a facing of 0.5 this is about (7.79, 10, 10.78). The child's angle is the summoner's
    // plus half a turn, brought back into range, so that he looks at his caller.
    const cVec ahead{3 + 10 * std::sin(0.5f), 10, 2 + 10 * std::cos(0.5f)};
    expectOrder(orders[0], 0x23b, 0x20f, ahead, Adjust_theta(0.5f + kPi), 0x4000000, 0, 13);
    // The second call must start the full wait again even though it brings nobody, because the
    // first child is still alive.
    summoner->childTimer = 0;
    runInTask([&] { summoner->entryEm78Child(); });
    EXPECT_EQ(summoner->childTimer, 1800);
    EXPECT_EQ(ordersFrom(summoner).size(), 1u);
    CoreSave.setGameLevel(levelBefore);
}

// A helper takes the place of the enemy who calls him: his spot, his facing, the flags given (late while he lies face
// up), and no more than the level allows unless forced.
TEST_F(EnemyCalls, AHelperEntersInTheCallersPlace) {
    const s32 levelBefore = CoreSave.getGameLevel();
    CoreSave.setGameLevel(1);
    // The helpers' data is in the room once one has been placed.
    ASSERT_NE(spawn({.kind = 0x220, .pos = {-6, 0, 6}, .variant = 0x220}), nullptr);
    g_EmManage.ReleaseEmAll();
    play(1);
    g_EmManage.useCount = 0;
    auto* summoner = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = {2, 0, 4}, .angle = 0.7f, .variant = 0x200}));
    ASSERT_NE(summoner, nullptr);
    summoner->emState.set(Em00State::MaySummon);
    summoner->motSeqFlag.reset();
    summoner->motSeqFlag.set(Em00Window::FaceUp);
    bool entered = false;
    // The caller lies face up, so the order is expected to carry 0x2000000 in place of the
    // 0x1000000 passed in.
    runInTask([&] { entered = summoner->entryHelperEm(0x1000000, false); });
    ASSERT_TRUE(entered);
    auto orders = ordersFrom(summoner);
    ASSERT_EQ(orders.size(), 1u);
    // In this room, below level 5, the helper is the first of the three.
    expectOrder(orders[0], 0x220, 0x220, *summoner->pos, summoner->rot.y, 0x2000000, 0, 0);
    EXPECT_EQ(g_EmManage.entryOrder, 7);
    EXPECT_FALSE(summoner->emState.has(Em00State::MaySummon));
    cCollisionUnit* hurt = summoner->dmgTake->GetDamageColl(summoner->takeColl[0]);
    ASSERT_NE(hurt, nullptr);
    EXPECT_FALSE(hurt->isLive()) << "the blow that called him lands no more";

    // One helper alive is the limit at level 1; forcing passes it; a helper himself calls none.
    summoner->emState.set(Em00State::MaySummon);
    runInTask([&] { entered = summoner->entryHelperEm(0, false); });
    EXPECT_FALSE(entered);
    runInTask([&] { entered = summoner->entryHelperEm(0, true); });
    EXPECT_TRUE(entered);
    EXPECT_EQ(ordersFrom(summoner).size(), 2u);
    CoreSave.setGameLevel(3);
    // Again granted before the call, for the same reason: two helpers are alive and level 3 must
    // refuse a third on their number alone.
    summoner->emState.set(Em00State::MaySummon);
    runInTask([&] { entered = summoner->entryHelperEm(0, false); });
    EXPECT_FALSE(entered) << "two alive reach the limit of level 3";
    for (cEmBase& enemy : g_EmManage.enemies()) {
        if (enemy.parentEm.get() == summoner) {
            // They are emptied but not released, so they are still among the manager's enemies and
            // still name him as parent. Only their lack of hit points can keep them out of the
            // count.
            enemy.vital = 0;  // the dead count against no limit
        }
    }
    // With nobody alive to fill the limit, his own kind is the one thing left that can forbid the
    // call. Changing it back to 0x200 and succeeding confirms that.
    summoner->kind = 0x220;
    runInTask([&] { entered = summoner->entryHelperEm(0, false); });
    EXPECT_FALSE(entered) << "a helper calls none";
    summoner->kind = 0x200;
    runInTask([&] { entered = summoner->entryHelperEm(0, false); });
    EXPECT_TRUE(entered);
    CoreSave.setGameLevel(levelBefore);
}

namespace {

class EnemyProps : public FightTest {
protected:
    EnemyProps() {
        disc::FileSet files = sampleFiles();
        // The mounted disc holds only the files under these three prefixes. A test of this fixture
        // that needs data from elsewhere has to add its prefix here.
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
    }

    // Spawned as kind 0x200 and renamed afterwards, unlike the helper of the same name in the
    // other fixture, which passes the kind to the spawn. The model and parts are therefore those
    // of 0x200 in these tests.
    cEm00* place(eObjId kind, const cVec& at = {0, 0, 4}) {
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = at, .angle = kPi, .variant = 0x200}));
        if (enemy) {
            enemy->kind = kind;
        }
        return enemy;
    }

    cOmWeapon* weapon(eObjId id, const cVec& at) {
        cOmWeapon* made = nullptr;
        // The pointer is captured by reference, so the task has to be finished when runInTask()
        // returns. It stays null if no object was made.
        runInTask([&] { made = SpawnProp<cOmWeapon>(id, at); });
        return made;
    }
};

constexpr f32 kDeg = kPi / 180;

}  // namespace

// The twin weapons and the carry poses hang on their part with their offset and turn.
TEST_F(EnemyProps, TwinWeaponsAndCarryPosesHangByTheirTables) {
    struct Hang {
        eObjId kind;
        s32 twinSide;  // -1: a carry pose
        s32 pose;
        u32 part;
        cVec offset;
        cVec degrees;
    };
    // Kinds 0x225 and 0x24d have their own twin offsets, while 0x200 shows the common ones, where
    // the two sides mirror each other in x and in turn. Poses 0 and 11 share one entry, and 4 to 7
    // sit on their part without offset or turn.
    const Hang hangs[] = {
        {0x225, 0, 0, 10, {-0.08f, -0.03f, 0}, {0, 0, 0}},
        {0x24d, 1, 0, 16, {0.08f, -0.03f, 0}, {0, 0, 180}},
        {0x200, 0, 0, 10, {-0.28f, -0.035f, 0.185f}, {0, -45, 0}},
        {0x200, 1, 0, 16, {0.28f, -0.035f, 0.185f}, {0, 45, 0}},
        {0x200, -1, 0, 2, {-0.36f, 0.43f, -0.17f}, {90, 0, 40}},
        {0x200, -1, 1, 16, {0.71f, -0.044f, -0.054f}, {0, -30, 0}},
        {0x200, -1, 2, 4, {0, 0.0975f, 0.019f}, {0, 0, 0}},
        {0x200, -1, 3, 10, {-0.2f, -0.1f, 0.08f}, {0, 155, 40}},
        {0x200, -1, 4, 4, {0, 0, 0}, {0, 0, 0}},
        {0x200, -1, 5, 2, {0, 0, 0}, {0, 0, 0}},
        {0x200, -1, 6, 4, {0, 0, 0}, {0, 0, 0}},
        {0x200, -1, 7, 2, {0, 0, 0}, {0, 0, 0}},
        {0x200, -1, 8, 2, {0.01f, 0.15f, -0.17f}, {90, 0, 35}},
        {0x200, -1, 9, 16, {0.435f, -0.037f, 0.297f}, {0, -45, -180}},
        {0x200, -1, 10, 16, {0.1f, -0.027f, 0.01f}, {0, 90, 0}},
        {0x200, -1, 11, 2, {-0.36f, 0.43f, -0.17f}, {90, 0, 40}},
    };
    for (const Hang& h : hangs) {
        SCOPED_TRACE(testing::Message() << std::hex << h.kind << std::dec << " side " << h.twinSide << " pose "
                                        << h.pose);
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place(h.kind);
        ASSERT_NE(enemy, nullptr);
        cOmWeapon* held = weapon(0x361, *enemy->pos);
        ASSERT_NE(held, nullptr);
        if (h.twinSide >= 0) {
            enemy->setTwinWeapon(held, h.twinSide);
        } else {
            enemy->setWeaponHold(held, h.pose);
        }
        EXPECT_EQ(held->holder.get(), enemy);
        EXPECT_EQ(held->holderPart, h.part);
        expectNear(held->holdPos, h.offset, "offset");
        // The table is written in degrees and the weapon holds radians, so 180 is compared as pi.
        expectNear(held->holdRot, h.degrees * kDeg, "turn");
    }
}

// Kind 0x211 raises eight rocks in a ring 6 below him and one under his feet; no other kind raises any.
TEST_F(EnemyProps, TheRockRingAndTheGroundRockRiseWhereTheirTablesSay) {
    cEm00* other = place(0x200, {4, 0, 4});
    ASSERT_NE(other, nullptr);
    // The refusal is tried first, on a kind that raises no rocks: the ring's slots and the ground
    // slot must all stay empty.
    runInTask([&] {
        other->createRocks();
        other->createGroundRock();
    });
    EXPECT_TRUE(std::ranges::none_of(other->rockObj, [](const auto& rock) { return bool(rock); }));
    EXPECT_FALSE(other->groundRock);

    cEm00* armoured = place(0x211, {0, 0, 4});
    ASSERT_NE(armoured, nullptr);
    // A draw of half the range picks the third rock and puts it on its ring point exactly.
    u32 draws[16];
    std::ranges::fill(draws, 0x80000000u);
    // Copied, because the places of the rocks are measured from where he stood when they were
    // made.
    const cVec at = *armoured->pos;
    runInTask([&] {
        ScriptRandomDraws(draws);
        armoured->createRocks();
        ScriptRandomDraws({});
    });
    constexpr f32 kRing[8][2] = {{0, 5},       {5, 0},        {-5, 0},       {0, -5},
                                 {3.5f, 3.5f}, {-3.5f, 3.5f}, {3.5f, -3.5f}, {-3.5f, -3.5f}};
    for (u32 i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        cOmWeapon* rock = armoured->rockObj[i];
        ASSERT_NE(rock, nullptr);
        const cVec want = at + cVec{kRing[i][0], -6, kRing[i][1]};
        // After the first three rocks the draws are no longer scripted, so the others may lie up
        // to 0.5 off their ring point in x and z. For the same reason their kind is not checked;
        // the height is exact for each of them. The first rock is expected at (0, -6, 9).
        const f32 jitter = i < 3 ? 1e-3f : 0.5f;  // the scripted draws cover the first three
        EXPECT_NEAR(rock->pos->x, want.x, jitter);
        EXPECT_NEAR(rock->pos->y, want.y, 1e-3f);
        EXPECT_NEAR(rock->pos->z, want.z, jitter);
        if (i < 3) {
            EXPECT_EQ(rock->objId, 0x3ba);
        }
        EXPECT_TRUE(rock->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::Circling));
        EXPECT_EQ(rock->orbitCentre.get(), armoured);
    }
    // A second ring takes the slots again.
    const ObjRef<cOmWeapon> first = armoured->rockObj[0];
    runInTask([&] { armoured->createRocks(); });
    EXPECT_NE(armoured->rockObj[0].get(), first.get());

    runInTask([&] { armoured->createGroundRock(); });
    cOmWeapon* ground = armoured->groundRock;
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->objId, 0x3b8);
    expectNear(*ground->pos, at - cVec{0, 0.6f, 0}, "ground rock");
    EXPECT_TRUE(ground->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::Hanging));
}

// A carried object is made only from the carry list, at his feet; the left arm launches from its part.
TEST_F(EnemyProps, CarriedObjectsComeFromTheirListAndTheLeftArmLaunches) {
    cEm00* enemy = place(0x275, {1, 0, 4});
    ASSERT_NE(enemy, nullptr);
    // Two ids from the list and two that are not on it; for the latter the call must return null
    // and make nothing.
    for (const eObjId id : {eObjId{0x361}, eObjId{0x364}, eObjId{0x371}, eObjId{0x3b7}}) {
        SCOPED_TRACE(id);
        cGameObj* made = nullptr;
        runInTask([&] { made = enemy->createHoldObj(id); });
        const bool listed = id == 0x361 || id == 0x3b7;
        EXPECT_EQ(made != nullptr, listed);
        if (made) {
            expectNear(*made->pos, *enemy->pos, "at his feet");
        }
    }

    cOmWeapon* shell = weapon(0x361, {6, 0, 6});
    ASSERT_NE(shell, nullptr);
    const cParts* arm = enemy->getPart(10);
    ASSERT_NE(arm, nullptr);
    // Copied before the launch, as the part's pointer shows wherever the part is at the time of
    // reading.
    const cVec from = *arm->pos;
    runInTask([&] { enemy->setHoldObjL(shell); });
    expectNear(*shell->pos, from, "from the left arm");
    EXPECT_TRUE(shell->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::Corkscrew));
    EXPECT_EQ(shell->target.get(), enemy);
    runInTask([&] { enemy->setHoldObjL(nullptr); });  // nothing to launch
}

// A walk order lets go of the weapon he was acting with: it sinks away and his slot is empty; without one the order
// drops nothing.
TEST_F(EnemyProps, AWalkOrderDropsTheActingWeapon) {
    cEm00* enemy = place(0x200);
    ASSERT_NE(enemy, nullptr);
    cOmWeapon* prop = weapon(0x361, *enemy->pos);
    ASSERT_NE(prop, nullptr);
    enemy->setWeaponHold(prop, 1);
    // The walk order looks at the weapon he acts with, and hanging it on him does not fill that
    // slot here, so it is set by hand. Both links have to be gone afterwards: his slot and the
    // weapon's holder.
    enemy->actWeapon = prop;
    enemy->setGoto({3, 0, 3}, EM00_GOTO_TYPE::Walk, 1, 60);
    EXPECT_FALSE(enemy->actWeapon);
    EXPECT_TRUE(prop->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::Sinking));
    EXPECT_FALSE(prop->holder) << "it hangs on him no more";
    // The second order meets an empty slot and must get by without a weapon to drop.
    enemy->setGoto({3, 0, 3}, EM00_GOTO_TYPE::Walk, 1, 60);
    EXPECT_FALSE(enemy->actWeapon);
}

// The final boss's shooting rider brings a helper out of his hand: just below the hand, facing as the boss does,
// of the kind drawn.
TEST_F(EnemyCalls, TheRidersChildComesOutOfHisHand) {
    // Placing one helper and releasing him again leaves the helpers' data loaded in the room, as
    // the test of the helpers above needs it too.
    ASSERT_NE(spawn({.kind = 0x220, .pos = {-6, 0, 6}, .variant = 0x220}), nullptr);
    g_EmManage.ReleaseEmAll();
    play(1);
    auto* boss = dynamic_cast<cEm00*>(spawn({.kind = 0x23b, .pos = {0, 0, 8}, .angle = 0.3f, .variant = 0x26a}));
    ASSERT_NE(boss, nullptr);
    cEm6b* rider = boss->rider6b;
    ASSERT_NE(rider, nullptr);
    const cParts* hand = rider->getPart(10);
    ASSERT_NE(hand, nullptr);
    const eObjId drawn[] = {0x220, 0x221, 0x222};
    for (u32 draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        // The children of earlier draws are not released, and others may name the boss as their
        // parent as well. The test therefore counts from what is there now and takes the last
        // entry as the new one.
        const std::size_t before = ordersFrom(boss).size();
        const u32 draws[] = {draw};
        runInTask([&] {
            ScriptRandomDraws(draws);
            boss->entryEm6aChild();
            ScriptRandomDraws({});
        });
        const auto orders = ordersFrom(boss);
        ASSERT_EQ(orders.size(), before + 1);
        // The small offset is turned with the hand, but the step of 1 down is taken after the
        // transform, so it is straight down in the world however the hand is held.
        const cVec at = cVec{0, 0.1f, 0.05f, 1} * hand->worldMatrix - cVec{0, 1, 0};
        expectOrder(orders.back(), 0x220, drawn[draw], at, boss->rot.y, 0, 0, 33);
    }
}
