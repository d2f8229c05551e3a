#include <cmath>

#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "player/caught_steps.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"

namespace {

// A main enemy without body or package: every motion it asks for is absent and ends at once. Its frame does what the
// enemy's own update does before the handler: the frame bits, the angles and the distance to the hero.
class NormalActions : public FightTest {
protected:
    cEm00& enemyAt(s32 kind, const cVec& position) {
        cEm00& enemy = *RoomHeap.create<cEm00>();
        enemy.setId(static_cast<eObjId>(kind == 0x221 || kind == 0x222 ? 0x220 : kind));
        enemy.kind = kind;
        enemy.vital = enemy.vitalMax = 100;
        enemy.setPos(position);
        enemy.pathPos = *hero->pos;
        enemy.emState.set(Em00State::MayAttack);
        return enemy;
    }

    void frame(cEm00& enemy) {
        enemy.emState.clear(kEm00FrameState);
        enemy.emState2.clear(kEm00FrameState2);
        enemy.plAngle = Turn_dest(*enemy.pos, enemy.rot.y, *hero->pos, kPi);
        enemy.plAngleAbs = std::fabs(enemy.plAngle);
        enemy.plViewAngle = Turn_dest(*hero->pos, hero->rot.y, *enemy.pos, kPi);
        enemy.plViewAngleAbs = std::fabs(enemy.plViewAngle);
        enemy.plDist2 = kelVu0MagnitudeSqXZ(*enemy.pos, *hero->pos);
        enemy.pathPos = *hero->pos;
        enemy.move();
        ++Sys.frameCount;
    }

    static bool finite(const cVec& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

// Actions that wait by design: they rest in a step of their own until an order, the hero or the brain moves them.
constexpr Em00Action kResting[] = {
    Em00Action::Stand,     Em00Action::WaitPlaced, Em00Action::StayHome,  Em00Action::WatchWait,
    Em00Action::GuardPost, Em00Action::PostThrow,  Em00Action::FuseRun,   Em00Action::Lookout,
    Em00Action::SideStep,  Em00Action::WalkToHero, Em00Action::RunToHero, Em00Action::Hold92,
};

struct Entry {
    Em00Action action;
    u8 step = 0;
    u8 subStep = 0;
};

// Every built action at the entry steps and sub-steps that its starters use.
std::vector<Entry> entries() {
    std::vector<Entry> all;
    for (u32 number = 0; number < kEm00NormalActions; ++number) {
        if (kEm00NormalTable[number] == &Em00Normal::playKindIdle) {
            continue;
        }
        const auto action = static_cast<Em00Action>(number);
        all.push_back({action});
        all.push_back({action, 0, 1});
    }
    for (u8 step : {2, 4, 6}) {
        all.push_back({Em00Action::ScenePose, step});
    }
    all.push_back({Em00Action::SideStep, 0, 2});
    all.push_back({Em00Action::ThrowAndCatch, 4});
    all.push_back({Em00Action::DashCharge, 4});
    all.push_back({Em00Action::BlinkStep, 0, 1});
    all.push_back({Em00Action::Hold82, static_cast<u8>(CaughtStep::Second)});
    all.push_back({Em00Action::Hold93, static_cast<u8>(CaughtStep::Second)});
    return all;
}

TEST_F(NormalActions, EveryKindEntersEachActionAndLeavesItOrRests) {
    const std::vector<Entry> cases = entries();
    ASSERT_GT(cases.size(), 200u);
    for (s32 level : {1, 5}) {
        CoreSave.setGameLevel(level);
        for (eObjId kind : Em00Kinds::kAll) {
            for (const Entry& entry : cases) {
                SCOPED_TRACE(testing::Message()
                             << "level " << level << ", kind 0x" << std::hex << kind << std::dec << ", action "
                             << int(entry.action) << " at " << int(entry.step) << "/" << int(entry.subStep));
                cEm00& enemy = enemyAt(kind, {1.2f, 0, 1.2f});
                enemy.setAction(entry.action, entry.step, entry.subStep);
                bool left = false;
                for (int i = 0; i < 400 && !left; ++i) {
                    frame(enemy);
                    left = !enemy.isIn(entry.action);
                }
                const bool rests = std::ranges::find(kResting, entry.action) != std::end(kResting);
                EXPECT_TRUE(left || rests);
                EXPECT_TRUE(finite(*enemy.pos));
                EXPECT_TRUE(std::isfinite(enemy.rot.y));
                cHeap::destroy(&enemy);
            }
        }
    }
}

}  // namespace
