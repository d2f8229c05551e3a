// The main enemies in the sample rooms as a player meets them: who comes forward and who holds back, what each kind
// does, the scenes that belong to a room, and the hero's blows, followed frame by frame through the enemies' modes,
// actions and steps.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>

#include "core/objects/player_place.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "enemy/rider/em63.h"
#include "newcomer_fighter.h"
#include "platform/host/settings.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "rooms/r102.h"
#include "rooms/r103.h"
#include "rooms/r104.h"
#include "rooms/r403.h"
#include "rooms/r700.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"

namespace {

using A = Em00Action;
using D = Em00DamageAction;

// A mode and an action of that mode's table.
struct Act {
    EmMode mode = EmMode::Normal;
    u8 action = 0;

    constexpr Act(A normal) : action(base::toNumber(normal)) {}
    constexpr Act(D damage) : mode(EmMode::Damage), action(base::toNumber(damage)) {}
    static constexpr Act death(u8 action) { return {EmMode::Death, action}; }

    auto operator<=>(const Act&) const = default;

private:
    constexpr Act(EmMode mode, u8 action) : mode(mode), action(action) {}
};

std::ostream& operator<<(std::ostream& out, const Act& act) {
    constexpr const char* kModes[] = {"", "damage ", "death ", "idle ", "scenario "};
    return out << kModes[base::toNumber(act.mode) % std::size(kModes)] << static_cast<int>(act.action);
}

// What each main enemy of the room went through, by set number: the acts in the order of their first frame, and the
// highest point of each.
class FightLog {
public:
    void note() {
        for (const cEmBase& enemy : g_EmManage.enemies()) {
            if (!dynamic_cast<const cEm00*>(&enemy)) {
                continue;
            }
            Story& story = stories_[enemy.setNo];
            const Act now = enemy.mode == EmMode::Death ? Act::death(enemy.action.number()) : actOf(enemy);
            auto [at, first] = story.highest.try_emplace(now, enemy.pos->y);
            at->second = std::max(at->second, enemy.pos->y);
            story.steps[now].insert(enemy.step.number());
            if (first) {
                story.order.push_back(now);
            }
            story.kind = enemy.kind;
            kinds_.insert(enemy.kind);
        }
    }

    bool sawKind(s32 kind) const { return kinds_.contains(kind); }

    bool entered(u8 set, Act act) const {
        const auto story = stories_.find(set);
        return story != stories_.end() && story->second.highest.contains(act);
    }

    bool reached(u8 set, Act act, u8 step) const {
        const auto story = stories_.find(set);
        return story != stories_.end() && story->second.steps.contains(act) &&
               story->second.steps.at(act).contains(step);
    }

    // Answers -1000 for an act that it never saw.
    f32 highest(u8 set, Act act) const {
        const auto story = stories_.find(set);
        if (story == stories_.end() || !story->second.highest.contains(act)) {
            return -1000;
        }
        return story->second.highest.at(act);
    }

    std::string told(u8 set) const {
        std::ostringstream text;
        if (const auto story = stories_.find(set); story != stories_.end()) {
            text << "set " << static_cast<int>(set) << ", kind 0x" << std::hex << story->second.kind << std::dec << ":";
            for (const Act& act : story->second.order) {
                text << " " << act;
            }
        } else {
            text << "set " << static_cast<int>(set) << " never seen";
        }
        return text.str();
    }

private:
    static Act actOf(const cEmBase& enemy) {
        if (enemy.mode == EmMode::Damage) {
            return D{enemy.action.number()};
        }
        return A{enemy.action.number()};
    }

    struct Story {
        s32 kind = 0;
        std::vector<Act> order;
        std::map<Act, f32> highest;
        std::map<Act, std::set<u8>> steps;
    };
    std::map<u8, Story> stories_;
    std::set<s32> kinds_;
};

constexpr s8 kForward = 127;

// Runs `frames` and notes each; the stick is held forward for the first `walk`.
void watch(WholeGame& game, FightLog& log, int frames, int walk = 0) {
    for (int frame = 0; frame < frames; ++frame) {
        WholeGame::hold(frame < walk ? platform::ControllerInput{.leftY = kForward} : platform::ControllerInput{});
        game.run(1);
        log.note();
    }
    WholeGame::hold({});
}

// The hero comes to no harm, so that a run watches the enemies' moves and not his death.
void bootUnharmed(WholeGame& game) {
    platform::settings().debugBits[0] = base::toNumber(DebugFlag::NoDamage);
    game.boot(sampleFiles());
}

// The back lot's gang comes band by band; these fights want the whole of it there at once. It is called in as the
// room's script calls a band, from a task of the scenario.
void callInTheWholeGang(WholeGame& game) {
    constexpr auto callIn = [](void*) {
        for (u8 member = 0; member < backLot::kMemberCount; ++member) {
            g_EmSet.setEm(member);
        }
    };
    g_Sce->taskExec(callIn, nullptr, cScenario::kAnySlot);
    game.run(1);
}

struct Shows {
    u8 set;
    std::vector<Act> acts;
    f32 above = -100;     // each of them rises higher than this
    bool fights = false;  // and he attacks, charges, shoots or lunges at least once, whichever his draws choose
};

bool fought(const FightLog& log, u8 set) {
    for (u8 action = base::toNumber(A::AttackSingle); action <= base::toNumber(A::Hold100); ++action) {
        if (log.entered(set, A{action})) {
            return true;
        }
    }
    return false;
}

// The hero comes into a room at a place (a station that calls men in, or a door), walks ahead for a while and stands.
struct Scene {
    const char* what;
    RoomId room;
    cVec at;
    f32 yaw;
    int walk;
    int frames;
    std::vector<Shows> shows;
    std::optional<cVec> thenAt{};  // where he stands for the second half of the frames
};

void expectScene(WholeGame& game, const Scene& scene) {
    SCOPED_TRACE(scene.what);
    game.enterRoom(scene.room, scene.at, scene.yaw);
    FightLog log;
    if (scene.thenAt) {
        watch(game, log, scene.frames / 2, scene.walk);
        Getplayer()->setPos(*scene.thenAt);
        watch(game, log, scene.frames / 2, 0);
    } else {
        watch(game, log, scene.frames, scene.walk);
    }
    for (const Shows& shows : scene.shows) {
        for (const Act& act : shows.acts) {
            EXPECT_TRUE(log.entered(shows.set, act)) << act << " missing; " << log.told(shows.set);
            EXPECT_GT(log.highest(shows.set, act), shows.above) << act << "; " << log.told(shows.set);
        }
        if (shows.fights) {
            EXPECT_TRUE(fought(log, shows.set)) << log.told(shows.set);
        }
    }
}

// Each from power-on, so that one scene's course does not hang on those before it.
void expectScenes(std::span<const Scene> scenes) {
    for (const Scene& scene : scenes) {
        playWholeGame([&](WholeGame& game) {
            bootUnharmed(game);
            expectScene(game, scene);
        });
    }
}

}  // namespace

namespace {

constexpr cVec kHallDoor{-8, 0, 28.5f};

// Each wave of the sparring hall comes when the hero steps on its station: its men wake, and they fight (at level 1
// only the front man closes in at a time); the blinker closes in only by blinks.
TEST(EnemyFights, TheHallsWavesComeWhenCalledAndFight) {
    using namespace sparringHall;
    struct Wave {
        const char* what;
        std::span<const u8> members;
        Trigger station;
        int walk;
    };
    const Wave kWaves[] = {
        {"first wave", kWaveA, kWaveAStation, 0},
        {"second wave", kWaveB, kWaveBStation, 0},
        {"third wave", kWaveC, kWaveCStation, 40},
    };
    for (const Wave& wave : kWaves) {
        playWholeGame([&](WholeGame& game) {
            SCOPED_TRACE(wave.what);
            bootUnharmed(game);
            game.enterRoom(kRoom, kStations[wave.station], kPi);
            FightLog log;
            watch(game, log, 900, wave.walk);
            int fighters = 0;
            for (const u8 member : wave.members) {
                const bool woke = log.entered(member, A::Stand) || log.entered(member, A::TauntPose) ||
                                  log.entered(member, A::TurnAround);
                EXPECT_TRUE(woke) << log.told(member);
                fighters += fought(log, member);
            }
            EXPECT_GE(fighters, 1);
            if (wave.station == kWaveCStation) {
                EXPECT_TRUE(log.entered(kBlinker, A::BlinkStep)) << log.told(kBlinker);
            }
        });
    }
}

f32 distanceToHero(const cEmBase& enemy) {
    return std::sqrt(kelVu0MagnitudeSqXZ(*enemy.pos, *Sys.player->pos));
}

s32 livingOfKind(s32 kind) {
    s32 living = 0;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        living += enemy.kind == kind && enemy.vital > 0;
    }
    return living;
}

// The holds take their toll whatever the debug bit says: he is kept standing, so that the run sees what comes later.
void keepHeroStanding() {
    if (pl00* hero = Getplayer()) {
        hero->vital = hero->vitalMax;
    }
}

// The fourth wave fights together: the pair swings and throws the flyer, the partners charge two by two and leap
// into a column, the copier splits, the blinkers close in by blinks, and the bully kicks his victim again and again.
// The row in poses along the wall sleeps on, each at a frame of his own, and not in step.
TEST(EnemyFights, TheHallsFourthWaveFightsTogether) {
    using namespace sparringHall;
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, kWaveDPlace, 0);
        FightLog log;
        s32 mostCopiers = 0;
        int kicks = 0;
        bool flinching = false;
        std::map<u8, f32> poseFrames;
        for (int frame = 0; frame < 1500; ++frame) {
            keepHeroStanding();
            game.run(1);
            log.note();
            mostCopiers = std::max(mostCopiers, livingOfKind(0x21f));
            const cEmBase* victim = g_EmManage.GetEm(kBullied);
            const bool flinches = victim && victim->mode == EmMode::Damage;
            kicks += flinches && !flinching;
            flinching = flinches;
            if (frame != 20 && frame != 40) {
                continue;
            }
            // Three in one pose, and three in the other.
            std::set<std::pair<u32, f32>> distinct;
            for (const u8 poser : kPosers) {
                const cEmBase& enemy = *g_EmManage.GetEm(poser);
                EXPECT_NE(poseFrames[poser], enemy.motionFrame) << "the pose loops: " << static_cast<int>(poser);
                poseFrames[poser] = enemy.motionFrame;
                distinct.insert({enemy.setData.pattern, enemy.motionFrame});
            }
            EXPECT_EQ(distinct.size(), std::size(kPosers)) << "out of step";
        }
        const u8 base = log.entered(kSwinger, A::PairSwingBase) ? kSwinger : kFlyer;
        const u8 flyer = base == kSwinger ? kFlyer : kSwinger;
        EXPECT_TRUE(log.reached(base, A::PairSwingBase, 11)) << "the swing; " << log.told(base);
        EXPECT_TRUE(log.entered(flyer, A::PairSwingFlyer)) << log.told(flyer);
        // The two-man charge, and whichever two of the line attacks their draws choose.
        const auto partnersIn = [&](Act act) {
            int partners = 0;
            for (u8 partner = kPartnerFirst; partner <= kPartnerLeader; ++partner) {
                partners += log.entered(partner, act);
            }
            return partners;
        };
        std::string partners;
        for (u8 partner = kPartnerFirst; partner <= kPartnerLeader; ++partner) {
            partners += log.told(partner) + "\n";
        }
        EXPECT_GE(partnersIn(A::TwoManBase), 1) << partners;
        EXPECT_GE(partnersIn(A::TwoManRider), 1) << partners;
        EXPECT_GE(
            (partnersIn(A::FormationLeap) > 1) + (partnersIn(A::TowerCharge) > 1) + (partnersIn(A::ColumnLeap) > 1), 2)
            << partners;
        EXPECT_TRUE(log.entered(kCopier, A::SplitCopies)) << log.told(kCopier);
        EXPECT_GT(mostCopiers, 1) << "his copies";
        for (const u8 blinker : {kFader, kSwellBlinker}) {
            EXPECT_TRUE(log.entered(blinker, A::BlinkStep)) << log.told(blinker);
        }
        EXPECT_TRUE(log.entered(kBully, A::BullyCreature)) << log.told(kBully);
        EXPECT_GE(kicks, 10);
        for (const u8 poser : kPosers) {
            EXPECT_EQ(g_EmManage.GetEm(poser)->action, A::WaitPlaced) << log.told(poser);
        }
    });
}

// The masters wait at their stations; each fights in his own way.
TEST(EnemyFights, TheHallsMastersFightInTheirOwnWays) {
    using namespace sparringHall;
    const Scene kScenes[] = {
        {"armoured",
         kRoom,
         kStations[kArmouredStation],
         0,
         0,
         1500,
         {{kArmoured, {A::ArmorHover, A::ArmorFall, D::Launch}}, {kArmoured, {A::ArmorHover}, 4.5f}}},
        // He faces away from his station: the hero walks round in front of him.
        {"rager", kRoom, kStations[kRagerStation], 2.944f, 60, 800, {{kRager, {A::WaitPlaced}, -100, true}}},
        {"gunner", kRoom, kStations[kGunnerStation], 0, 0, 600, {{kGunner, {A::WaitPlaced}, -100, true}}},
        // He sees from a point ahead of him: the hero walks round to it.
        {"rider", kRoom, kStations[kRiderStation], 1.19f, 60, 400, {{kRider, {A::WaitPlaced}, -100, true}}},
        // He fights near the hero and far: halfway through, the hero stands off the ring. While his rider takes his
        // time over a volley he starts nothing else, so his moves take up to some three minutes to come round.
        {"ring master",
         kRoom,
         kStations[kRingStation],
         kPi,
         0,
         10800,
         {{kRingMaster,
           {A::RingIdle, A::RingCircle, A::RingVolley, A::RingLunge, A::ExposedRest, A::RingWarp, A::RingSweep,
            A::RingSummon}}},
         cVec{0, 0, 14}},
        {"rearmer", kRoom, kStations[kRearmStation], 0, 0, 700, {{kRearmer, {}, -100, true}}},
    };
    expectScenes(kScenes);
}

// How the hero of a long run plays a master: each needs something of him before his cycle comes.
enum class Plays {
    Fights,          // closes in and strikes
    StrikesAndGoes,  // strikes for a while, then runs off for a while
    KeepsAway,       // runs from him whenever he comes within 8
};

// The stick that sends the hero toward a point, as the camera shows it.
platform::ControllerInput toward(const cVec& point) {
    const cVec& hero = *Sys.player->pos;
    const cVec ahead = VecUnit(cVec{hero.x - pCamWork->position.x, 0, hero.z - pCamWork->position.z});
    const cVec way = VecUnit(cVec{point.x - hero.x, 0, point.z - hero.z});
    const f32 forward = ahead.x * way.x + ahead.z * way.z;
    const f32 right = ahead.x * way.z - ahead.z * way.x;
    return {.leftX = static_cast<s8>(120 * right), .leftY = static_cast<s8>(120 * forward)};
}

platform::ControllerInput heroAgainst(const cEmBase* master, Plays plays, int frame) {
    if (!master) {
        return {};
    }
    const f32 distance = distanceToHero(*master);
    const cVec away = *Sys.player->pos * 2 - *master->pos;
    if (plays == Plays::KeepsAway) {
        return distance < 8 ? toward(away) : platform::ControllerInput{};
    }
    if (plays == Plays::StrikesAndGoes && frame % 300 >= 180) {
        return toward(away);
    }
    // The hero who strikes and goes closes in nearer: a level-1 enemy's close range is 2.
    const f32 reach = plays == Plays::StrikesAndGoes ? 1.6f : 2.5f;
    platform::ControllerInput input = distance > reach ? toward(*master->pos) : platform::ControllerInput{};
    if (distance < reach + 0.3f && frame % 12 < 2) {
        input.buttons = (frame / 12) % 4 == 3 ? Button::Triangle : Button::Square;
    }
    return input;
}

// The masters' cycles that a hero who stands by never sees: the rager's rage comes at half his life and goes again;
// the rider master sets his passenger down at half his life (the hall's order), puts on his armour, stomps, sheds it
// and puts it on again; the rearmer launches only at a hero out of reach, loads again once he is empty, and takes his
// second load after a sway, which a hero striking from within his close range brings; the gunner's rider shoots from
// game level 2 on, at a hero more than 6 away.
TEST(EnemyFights, TheHallsMastersCyclesComeWhenTheHeroGivesThemCause) {
    using namespace sparringHall;
    struct Cycle {
        const char* what;
        u8 master;
        Trigger station;
        f32 yaw;
        s32 level;
        Plays plays;
        int frames;
        std::vector<Act> acts;
    };
    const Cycle kCycles[] = {
        {"rage", kRager, kRagerStation, 2.944f, 1, Plays::Fights, 4800, {A::RageStart, A::RageEnd}},
        {"armour",
         kRider,
         kRiderStation,
         1.19f,
         1,
         Plays::Fights,
         6000,
         {A::SetPassengerDown, A::ShedArmor, A::ArmorForm, A::ArmoredStomp}},
        {"rearm", kRearmer, kRearmStation, 0, 1, Plays::StrikesAndGoes, 4000, {A::LaunchVolley, A::RearmLoad}},
        {"gun", kGunner, kGunnerStation, kPi, 2, Plays::KeepsAway, 1200, {}},
    };
    for (const Cycle& cycle : kCycles) {
        playWholeGame([&](WholeGame& game) {
            SCOPED_TRACE(cycle.what);
            bootUnharmed(game);
            CoreSave.setGameLevel(cycle.level);
            game.enterRoom(kRoom, kStations[cycle.station], cycle.yaw);
            FightLog log;
            int shots = 0;
            bool shooting = false;
            for (int frame = 0; frame < cycle.frames; ++frame) {
                keepHeroStanding();
                const auto* master = dynamic_cast<const cEm00*>(g_EmManage.GetEm(cycle.master));
                WholeGame::hold(heroAgainst(master, cycle.plays, frame));
                game.run(1);
                log.note();
                const bool shoots = master && master->rider63 && master->rider63->action == cEm63::Action::Shoot;
                shots += shoots && !shooting;
                shooting = shoots;
            }
            WholeGame::hold({});
            for (const Act& act : cycle.acts) {
                EXPECT_TRUE(log.entered(cycle.master, act)) << act << "; " << log.told(cycle.master);
            }
            if (cycle.master == kGunner) {
                EXPECT_GE(shots, 2);
            }
        });
    }
}

// The scenes that the hall's placements and module start: the jump to the balcony and the vault down, the drill,
// the seated watcher and the teaser.
TEST(EnemyFights, TheHallsPlacedScenesPlayOut) {
    using namespace sparringHall;
    const Scene kDrillOrder{
        "drill mat",
        kRoom,
        kDrillMatPlace,
        0,
        0,
        400,
        {{kDrillFirst, {A::GotoPoint}}, {kDrillSecond, {A::GotoPoint}}, {kDrillThird, {A::GotoPoint}}}};
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, kHallDoor, kPi);
        FightLog log;
        watch(game, log, 400);
        for (const Act act : {A::JumpToPoint, A::PerchWait, A::VaultOver, A::RunToHero}) {
            EXPECT_TRUE(log.entered(kLedgeJumper, act)) << act << "; " << log.told(kLedgeJumper);
        }
        EXPECT_GT(log.highest(kLedgeJumper, A::PerchWait), kLedgeHeight - 0.1f) << "waits up on the balcony";
        EXPECT_TRUE(log.entered(kTeaser, A::TeaseCreature)) << log.told(kTeaser);
        EXPECT_GT(log.highest(kSeated, A::WaitPlaced), kBench.y - 0.1f) << "sits on the bench";
        for (const u8 member : kDrill) {
            EXPECT_TRUE(log.entered(member, A::WaitPlaced)) << log.told(member);
            EXPECT_FALSE(log.entered(member, A::GotoPoint)) << "not before the mat orders it";
        }
        expectScene(game, kDrillOrder);
    });
}

// The room-0x403 scene: the leader leaps up to the perch while his two men fight, watches and comes down.
TEST(EnemyFights, ThePerchsLeaderWatchesHisMenFromAbove) {
    using namespace perch;
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, {-2.5f, 0, 3.6f}, kPi);
        FightLog log;
        watch(game, log, 1000, 40);
        for (const Act act : {A::WaitPlaced, A::LeapToPerch, A::PerchWatch, A::VaultOver}) {
            EXPECT_TRUE(log.entered(kLeader, act)) << act << "; " << log.told(kLeader);
        }
        EXPECT_GT(log.highest(kLeader, A::PerchWatch), kPerchTop.y - 0.1f) << log.told(kLeader);
        EXPECT_TRUE(Cockpit->middleBoss.isShown()) << "the men's life shows on the middle boss's bar";
        EXPECT_TRUE(log.entered(kSecond, A::AttackSingle)) << log.told(kSecond);
        EXPECT_TRUE(log.entered(kFirst, A::AttackSingle)) << log.told(kFirst);
    });
}

// The sand pit's men come one at a time: the lurker waits under the sand from the start, and each of the others rises
// once the one before him is down. They dive under the sand and come up by the hero; the last, who strays into the
// sinking spot, goes down.
TEST(EnemyFights, TheSandPitsMenComeOneByOneBurrowAndTheSinkingSpotSwallowsTheLast) {
    using namespace sandPit;
    const std::vector<Act> kShows[kMemberCount] = {
        {A::SandBurrow},
        {A::SandBurrow},
        {},  // not placed: his turn passes to the next
        {A::SandAmbush},
        {A::RunToHero, A::SinkInSand, Act::death(2)},
    };
    std::vector<u8> placed;
    std::ranges::copy_if(kOneByOne, std::back_inserter(placed), [&](u8 member) { return !kShows[member].empty(); });
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, {0, 0, 0});
        for (std::size_t turn = 0; turn < placed.size(); ++turn) {
            const u8 member = placed[turn];
            SCOPED_TRACE(int{member});
            if (member == kStroller) {
                *Getplayer()->pos = kSinkingCentre + cVec{2.2f, 0, -3.3f};  // he runs to the hero across the spot
            }
            if (turn > 0) {
                cEmWrap(placed[turn - 1]).setDead();
            }
            FightLog log;
            watch(game, log, 400);
            for (const Act& act : kShows[member]) {
                EXPECT_TRUE(log.entered(member, act)) << act << " missing; " << log.told(member);
            }
            for (std::size_t later = turn + 1; later < placed.size(); ++later) {
                EXPECT_FALSE(g_EmManage.GetEm(placed[later])) << int{placed[later]} << " came too soon";
            }
            EXPECT_FALSE(g_EmManage.GetEm(kTunneller));
        }
    });
}

// Where a player heads for on the way to `goal`: straight out from the sinking spot while he is near its ring of
// stones, which tells him to keep out.
cVec clearOfTheSpot(const cVec& from, const cVec& goal) {
    using namespace sandPit;
    constexpr f32 kBerth = kSinkingRadius + 1.8f;
    const cVec off{from.x - kSinkingCentre.x, 0, from.z - kSinkingCentre.z};
    if (kelVu0LengthSq(off) >= kBerth * kBerth) {
        return goal;
    }
    return from + off;
}

// A newcomer at level 1 who closes in with combos, dodges back when a man beside him starts a blow and keeps out of
// the sinking spot, clears the sand pit, one door from the first yard, with life left.
TEST(EnemyFights, ANewcomerWhoCombosAndDodgesClearsTheSandPit) {
    using namespace sandPit;
    // Strikes every 6 frames, every fifth a heavy blow, and walks round the sinking spot.
    NewcomerFighter newcomer({.strikeEvery = 6,
                              .pressFrames = 1,
                              .heavyEvery = 5,
                              .wiggles = false,
                              .goal = [](const cVec& hero, const cVec& foe) { return clearOfTheSpot(hero, foe); }});
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        ASSERT_EQ(CoreSave.getGameLevel(), 1);
        game.enterRoom(kRoom, {-9.5f, 0, -4.5f}, kHalfPi);
        const pl00& hero = *Getplayer();
        int frame = 0;
        const auto cleared = [] {
            return std::ranges::all_of(kOneByOne, [](u8 member) { return cEmWrap(member).isDead(); });
        };
        for (; frame < 9000 && hero.vital > 0 && !cleared(); ++frame) {
            WholeGame::hold(newcomer.next(hero, mainEnemiesUp(), frame));
            game.run(1);
        }
        WholeGame::hold({});
        EXPECT_TRUE(cleared()) << "after " << frame << " frames";
        EXPECT_GT(hero.vital, hero.vitalMax / 5);
    });
}

// Each blow lands once: the grace after a hit outlasts the blow's hit window. A swimmer that bursts out of the sand
// under the hero, with its stage's strength, would otherwise take a fifth of his life twice over.
TEST(EnemyFights, ABlowThatBurstsOutOfTheSandLandsOnce) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(sandPit::kRoom, {0, 0, 0});
        for (const u8 swimmer : {sandPit::kBurrower, sandPit::kDigger, sandPit::kTunneller}) {
            g_EmSet.setEm(swimmer);
        }
        pl00& hero = *Getplayer();
        struct Blow {
            const cEmBase* by;
            u8 action;
            u8 step;
            int frame;
        };
        constexpr int kOneBlow = 10;  // frames: longer than any hit window
        std::vector<Blow> blows;
        s16 vital = hero.vital;
        bool burst = false;
        for (int frame = 0; frame < 600 && hero.vital > 0; ++frame) {
            game.run(1);
            for (const cEmBase& enemy : g_EmManage.enemies()) {
                burst |= enemy.action.as<A>() == A::SandBurrow && enemy.step.number() == 5;
            }
            if (hero.vital < vital) {
                const auto* by = dynamic_cast<const cEmBase*>(hero.dmgTake->partner.get());
                blows.push_back(by ? Blow{by, by->action.number(), by->step.number(), frame} : Blow{.frame = frame});
            }
            vital = hero.vital;
        }
        ASSERT_TRUE(burst) << "nobody burst out of the sand";
        ASSERT_FALSE(blows.empty()) << "the bursts hit nobody";
        for (std::size_t i = 1; i < blows.size(); ++i) {
            const Blow& last = blows[i - 1];
            EXPECT_FALSE(blows[i].by && blows[i].by == last.by && blows[i].action == last.action &&
                         blows[i].step == last.step && blows[i].frame - last.frame < kOneBlow)
                << "one blow landed twice: action " << int{last.action} << " step " << int{last.step};
        }
    });
}

}  // namespace

namespace {

s32 kills() {
    s32 all = 0;
    for (s32 level = 1; level <= static_cast<s32>(kGameLevelCount); ++level) {
        all += CoreSave.getKillEmNum(level);
    }
    return all;
}

// Three light blows and a heavy one, closing in.
void combo(WholeGame& game, FightLog& log) {
    constexpr s8 kCloseIn = 42;
    const auto frames = [&](const platform::ControllerInput& input, int count) {
        WholeGame::hold(input);
        for (int frame = 0; frame < count; ++frame) {
            game.run(1);
            log.note();
        }
    };
    for (const Button blow : {Button::Square, Button::Square, Button::Square, Button::Triangle}) {
        frames({.buttons = blow, .leftY = kCloseIn}, 2);
        frames({.leftY = kCloseIn}, 4);
    }
    frames({.leftY = kCloseIn}, 20);
    WholeGame::hold({});
}

// The hero's combos on the whole of the back lot's gang: they flinch, guard and strike back; the beaten collapse, die
// and go, each counted once; the one whom a room's module marks dies with the camera on him and leaves a helper in his
// place; and the dead stay dead when the hero comes back.
TEST(EnemyFights, TheHerosCombosFellTheGangOneByOne) {
    using namespace backLot;
    constexpr u8 kMarked = kBrawler;
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, {0, 0, -5});
        callInTheWholeGang(game);
        auto* marked = dynamic_cast<cEm00*>(g_EmManage.GetEm(kMarked));
        ASSERT_NE(marked, nullptr);
        marked->setDevilEventFlag();
        const s32 before = kills();
        FightLog log;
        for (int round = 0; round < 70; ++round) {
            combo(game, log);
        }
        for (const Act act : {Act{D::FlinchLight}, Act{D::FlinchHeavy}, Act::death(0), Act::death(2)}) {
            EXPECT_TRUE(log.entered(kLookout, act)) << act << "; " << log.told(kLookout);
        }
        std::string stories;
        for (u8 member = 0; member < kMemberCount; ++member) {
            if (isPlaced(member)) {
                stories += log.told(member) + "; ";
            }
        }
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(u8{0}, kMemberCount),
                                        [&](u8 member) { return log.entered(member, Act{A::Guard}); }))
            << "one of them guards; " << stories;
        EXPECT_TRUE(log.entered(kMarked, Act::death(3))) << log.told(kMarked);
        EXPECT_TRUE(log.sawKind(0x220)) << "the helper in his place";
        for (int frame = 0; frame < 200; ++frame) {  // the falling end their deaths
            game.run(1);
            log.note();
        }
        std::vector<u8> dead;
        for (u8 member = 0; member < kMemberCount; ++member) {
            // A boss who stays lying where he fell is down too.
            if (const cEmBase* enemy = g_EmManage.GetEm(member);
                isPlaced(member) && (!enemy || (member == kBoss && enemy->vital <= 0))) {
                EXPECT_TRUE(log.entered(member, Act::death(2))) << log.told(member);
                dead.push_back(member);
            }
        }
        ASSERT_GE(dead.size(), 3u);
        const s32 helpersBeaten = g_EmManage.GetEmNum(0x220) == 0 ? 1 : 0;  // he comes once, and counts too
        EXPECT_EQ(kills() - before, static_cast<s32>(dead.size()) + helpersBeaten) << "once each";

        game.enterRoom(street::kRoom);
        game.enterRoom(kRoom, {0, 0, -8});
        for (u8 member = 0; member < kMemberCount; ++member) {
            const bool wasDead = !isPlaced(member) || std::ranges::count(dead, member) != 0;
            EXPECT_EQ(g_EmManage.GetEm(member) == nullptr, wasDead) << static_cast<int>(member);
        }
    });
}

}  // namespace

namespace {

// At level 1 only the front man closes in on the hero who stands among the gang; the others hold their ring round
// him, and step back or aside as the fight moves.
TEST(EnemyFights, OnlyTheFrontRankClosesInAndTheOthersHoldTheirRing) {
    constexpr f32 kClose = 2.5f;
    constexpr f32 kRing = 3.5f;
    const int kAllButTwo =
        static_cast<int>(std::ranges::count_if(std::views::iota(u8{0}, backLot::kMemberCount), backLot::isPlaced)) - 2;
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        ASSERT_EQ(CoreSave.getGameLevel(), 1);
        game.enterRoom(backLot::kRoom, {0, 0, 4}, kPi);
        callInTheWholeGang(game);
        FightLog log;
        watch(game, log, 200);
        int mostClose = 0;
        int ringFrames = 0;
        constexpr int kFrames = 1200;
        for (int frame = 0; frame < kFrames; ++frame) {
            game.run(1);
            log.note();
            int close = 0;
            int ring = 0;
            for (const cEmBase& enemy : g_EmManage.enemies()) {
                if (!dynamic_cast<const cEm00*>(&enemy) || enemy.mode != EmMode::Normal) {
                    continue;
                }
                const f32 distance = distanceToHero(enemy);
                close += distance < kClose;
                ring += distance >= kRing;
            }
            mostClose = std::max(mostClose, close);
            ringFrames += ring >= kAllButTwo;
        }
        EXPECT_LE(mostClose, 2);
        EXPECT_GT(ringFrames, kFrames * 3 / 4);
        int steppedBack = 0;
        int sideStepped = 0;
        for (u8 member = 0; member < backLot::kMemberCount; ++member) {
            steppedBack += log.entered(member, A::StepBack);
            sideStepped += log.entered(member, A::SideStep);
        }
        EXPECT_GE(steppedBack, 1);
        EXPECT_GE(sideStepped, 1);
        EXPECT_GE(steppedBack + sideStepped, 3);
    });
}

}  // namespace

namespace {

// A row of the report's enemies at the cut.
struct Row {
    u8 set;
    Em00Action action;
    f32 above = -100;  // its height is more than this
    u8 orSet = 0;      // a partner who may take this part in its place
};

struct Cut {
    const char* what;
    const char* room;
    const char* input;
    u32 frames;
    std::vector<Row> rows;
    s32 copiedKind = 0;  // at least two of this kind, copies included
};

// The same station reached round the first wave's, by the door, so that the first wave stays out of sight.
constexpr const char* kRoundTheFirstWave =
    "0 -\n75 - -110 -20 0 0\n127 -\n147 - -80 80 0 0\n243 - -60 90 0 0\n267 - -10 110 0 0\n291 - 100 60 0 0\n"
    "315 - 0 110 0 0\n339 - -20 110 0 0\n435 - -30 110 0 0\n459 - -40 110 0 0\n483 - -50 100 0 0\n"
    "507 - -60 100 0 0\n531 - -60 90 0 0\n555 - -10 110 0 0\n579 - -20 110 0 0\n603 - -40 110 0 0\n"
    "627 - -80 80 0 0\n651 - -110 10 0 0\n675 - 90 70 0 0\n679 -\n";

constexpr const char* kToTheFourthWave =
    "0 - 0 127 0 0\n245 - 90 90 0 0\n249 - 0 127 0 0\n310 - -90 90 0 0\n315 - 0 127 0 0\n560 - -90 90 0 0\n"
    "585 - 0 127 0 0\n648 -\n";

// The program as a user's script runs it, cut at chosen frames: the report's enemy rows say what each is doing.
TEST(EnemyFights, TheReportShowsEachSceneAtItsFrame) {
    using namespace sparringHall;
    const Cut kCuts[] = {
        {"the back lot's lookout waits alone in the middle of the lot while the hero stands at the door",
         "104",
         "",
         450,
         {{backLot::kLookout, A::WaitPlaced}}},
        {"and comes once the hero walks towards him, and poses once his blow has landed",
         "104",
         "200 - 0 127 0 0\n240 -\n",
         450,
         {{backLot::kLookout, A::EndPose}}},
        {"the hall's jumper waits on the balcony",
         "103",
         "",
         330,
         {{kLedgeJumper, A::PerchWait, kLedgeHeight - 0.1f},
          {kSeated, A::WaitPlaced, kBench.y - 0.05f},
          {kTeaser, A::TeaseCreature},
          {kDrillFirst, A::WaitPlaced}}},
        {"and vaults down", "103", "", 400, {{kLedgeJumper, A::VaultOver}}},
        // Steered from the door down the west side to the fourth wave's station, standing there from frame 648.
        {"the fourth wave's blinker blinks and the bully kicks his victim",
         "103",
         kToTheFourthWave,
         800,
         {{kFader, A::BlinkStep}, {kBully, A::BullyCreature}}},
        {"the fourth wave's pair swings, two of the line charge as one and the copier has split",
         "103",
         kRoundTheFirstWave,
         1100,
         // The pair's two take the base's and the flyer's parts either way round, and the line's leader rides on
         // whichever partner the line puts under him.
         {{kSwinger, A::PairSwingBase, -100, kFlyer},
          {kFlyer, A::PairSwingFlyer, -100, kSwinger},
          {kPartnerFirst, A::TwoManBase, -100, kPartnerThird},
          {kPartnerLeader, A::TwoManRider, -100, kPartnerThird}},
         0x21f},
        {"the perch's leader watches from the top",
         "403",
         "250 - 0 127 0 0\n290 -\n",
         450,
         {{perch::kLeader, A::PerchWatch, perch::kPerchTop.y - 0.1f}}},
    };
    for (const Cut& cut : kCuts) {
        SCOPED_TRACE(cut.what);
        const ProgramRun run = runProgram(
            {.frames = cut.frames, .input = cut.input, .options = {"--room", cut.room, "--debug-bits", "0:8"}});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        for (const Row& row : cut.rows) {
            const auto& enemies = run.report["enemies"];
            const auto ofSet = [&](u8 set) {
                return std::ranges::find_if(enemies, [&](const nlohmann::json& enemy) { return enemy["set"] == set; });
            };
            auto found = ofSet(row.set);
            if (row.orSet != 0 && (found == enemies.end() || (*found)["action"] != base::toNumber(row.action))) {
                found = ofSet(row.orSet);
            }
            ASSERT_NE(found, enemies.end()) << "set " << static_cast<int>(row.set);
            EXPECT_EQ((*found)["mode"], 0) << *found;
            EXPECT_EQ((*found)["action"], base::toNumber(row.action)) << *found;
            EXPECT_GT((*found)["y"].get<f32>(), row.above) << *found;
        }
        if (cut.copiedKind != 0) {
            EXPECT_GE(
                std::ranges::count_if(run.report["enemies"],
                                      [&](const nlohmann::json& enemy) { return enemy["kind"] == cut.copiedKind; }),
                2);
        }
    }
}

}  // namespace

namespace {

// What the hero presses, from a frame of the round on, held until the next press; the round comes again and again.
struct Press {
    int at;
    platform::ControllerInput input;
};

constexpr s8 kIn = 42;
constexpr s8 kBack = -100;

// Three light blows and a heavy one, closing in.
const std::vector<Press> kString{{0, {.buttons = Button::Square, .leftY = kIn}},    {2, {.leftY = kIn}},
                                 {6, {.buttons = Button::Square, .leftY = kIn}},    {8, {.leftY = kIn}},
                                 {12, {.buttons = Button::Square, .leftY = kIn}},   {14, {.leftY = kIn}},
                                 {18, {.buttons = Button::Triangle, .leftY = kIn}}, {20, {.leftY = kIn}}};
// The back sweep.
const std::vector<Press> kSweep{{0, {.buttons = Button::Cross, .leftY = kBack}}, {2, {}}};
// The rising blow, and light blows after it while he is in the air.
const std::vector<Press> kLaunchAndFollow{{0, {.buttons = Button::Triangle, .leftY = kBack}},
                                          {2, {}},
                                          {20, {.buttons = Button::Square}},
                                          {22, {}},
                                          {30, {.buttons = Button::Square}},
                                          {32, {}},
                                          {40, {.buttons = Button::Square}},
                                          {42, {}}};

// What a foe of the gang went through in a round of blows.
struct Seen {
    f32 furthestAgainstWall = -100;  // z while thrown against the middle wall
    bool upAfterWall = false;
    int relaunches = 0;   // launched again while still in the air
    int mostJuggles = 0;  // the air hits in a row that his air recovery counts
    bool stunned = false;
    bool stars = false;
    bool prompt = false;
    bool guardBroken = false;
};

class Watcher {
public:
    void note(const cEm00& enemy) {
        Seen& seen = seen_[enemy.setNo];
        Last& last = last_[enemy.setNo];
        const bool launch = enemy.isIn(D::Launch);
        if (enemy.isIn(D::KnockFlat) && (enemy.step == 2 || enemy.step == 3)) {
            seen.furthestAgainstWall = std::max(seen.furthestAgainstWall, enemy.pos->z);
            last.wasAgainstWall = true;
        }
        if (last.wasAgainstWall && enemy.mode == EmMode::Normal && enemy.vital > 0) {
            seen.upAfterWall = true;
        }
        // A new launch starts the action again from its first step.
        if (launch && last.height > 0.3f && (!last.launch || enemy.step.number() < last.step)) {
            ++seen.relaunches;
        }
        seen.mostJuggles = std::max<int>(seen.mostJuggles, enemy.juggleCount);
        const bool stunned = enemy.isIn(D::Stun);
        seen.stunned |= stunned;
        seen.stars |= stunned && enemy.emState.has(Em00State::StunStars);
        seen.prompt |= stunned && enemy.promptNear;
        seen.guardBroken |= enemy.isIn(D::GuardBreak);
        last = {enemy.pos->y, launch, enemy.step.number(), last.wasAgainstWall};
    }

    const Seen& of(u8 set) { return seen_[set]; }

    bool any(bool Seen::*what) const {
        return std::ranges::any_of(seen_, [&](const auto& each) { return each.second.*what; });
    }

private:
    struct Last {
        f32 height = 0;
        bool launch = false;
        u8 step = 0;
        bool wasAgainstWall = false;
    };
    std::map<u8, Seen> seen_;
    std::map<u8, Last> last_;
};

enum class Blows : u8 { AgainstTheWall, GetsUpFromTheWall, Juggle, Stun, GuardBreak };

struct Round {
    Blows shows;
    cVec hero;  // facing north, with the lookout brought before him
    cVec foe;
    std::vector<Press> presses;
    int period;
    int frames;
    bool heat = false;
    bool wholeGang = false;  // else the first band, which is all that is there when he comes in
};

// Plays the round on the back lot's gang.
constexpr s16 kPlainManVital = 74;  // on the first stage

void playRound(WholeGame& game, const Round& round, Watcher& watcher, FightLog& log) {
    game.enterRoom(backLot::kRoom, round.hero);
    if (round.wholeGang) {
        callInTheWholeGang(game);
    }
    cEmBase& foe = *g_EmManage.GetEm(backLot::kLookout);
    *foe.pos = round.foe;
    // He takes the blows of a whole round: once the lot's module has lowered his hit points for a newcomer's first
    // fight, in its first frame, he gets a plain man's again.
    game.run(1);
    foe.vitalMax = foe.vital = kPlainManVital;
    for (int frame = 0; frame < round.frames; ++frame) {
        keepHeroStanding();
        if (round.heat) {
            g_HeatSys.SetHeatMode(true);
        }
        for (const Press& press : round.presses) {
            if (press.at == frame % round.period) {
                WholeGame::hold(press.input);
            }
        }
        // In heat he holds his guard up whenever he stands before the hero, so that the hero's blows meet it.
        auto* lookout = dynamic_cast<cEm00*>(g_EmManage.GetEm(backLot::kLookout));
        if (round.heat && lookout && lookout->mode == EmMode::Normal && !lookout->isIn(A::Guard) &&
            distanceToHero(*lookout) < 2) {
            lookout->setGuard(0);
        }
        game.run(1);
        log.note();
        for (const cEmBase& enemy : g_EmManage.enemies()) {
            if (const auto* em00 = dynamic_cast<const cEm00*>(&enemy)) {
                watcher.note(*em00);
            }
        }
    }
    WholeGame::hold({});
}

// The hero's blows on the back lot's gang: the back sweep knocks one flat against the middle wall, where he stops
// short of it however fast he flies, and he gets up; the rising blow launches one and the blows that follow launch
// him again in the air, each counted towards his air recovery; a string of blows stuns one, with stars over his
// head, and asks for the finishing prompt; and in heat the blows break a guard.
TEST(EnemyFights, TheHerosBlowsKnockIntoAWallJuggleStunAndBreakAGuard) {
    constexpr f32 kWallFace = 2;  // the middle wall's south face
    constexpr cVec kBeforeWall{-4, 0, -0.8f};
    constexpr cVec kAtWall{-4, 0, 0.6f};
    constexpr cVec kOpen{0, 0, -6};
    constexpr cVec kOpenFoe{0, 0, -4.8f};
    const Round kRounds[] = {
        // Swept again and again: the later sweeps catch him lying a step from the wall, and fly him fast.
        {Blows::AgainstTheWall, kBeforeWall, kAtWall, kSweep, 50, 600},
        {Blows::GetsUpFromTheWall, kBeforeWall, kAtWall, kSweep, 400, 400},
        {Blows::Juggle, kOpen, kOpenFoe, kLaunchAndFollow, 70, 600},
        {Blows::Stun, kOpen, kOpenFoe, kString, 46, 1200, false, true},
        {Blows::GuardBreak, kOpen, kOpenFoe, kString, 46, 600, true},
    };
    for (const Round& round : kRounds) {
        playWholeGame([&](WholeGame& game) {
            SCOPED_TRACE(static_cast<int>(round.shows));
            bootUnharmed(game);
            Watcher watcher;
            FightLog log;
            playRound(game, round, watcher, log);
            const Seen& lookout = watcher.of(backLot::kLookout);
            const std::string story = log.told(backLot::kLookout);
            switch (round.shows) {
                case Blows::AgainstTheWall:
                    EXPECT_GT(lookout.furthestAgainstWall, kWallFace - 0.6f) << "thrown as far as the wall; " << story;
                    EXPECT_LT(lookout.furthestAgainstWall, kWallFace - 0.3f) << "and stops short of it; " << story;
                    break;
                case Blows::GetsUpFromTheWall:
                    EXPECT_GT(lookout.furthestAgainstWall, kWallFace - 0.6f) << "thrown as far as the wall; " << story;
                    EXPECT_LT(lookout.furthestAgainstWall, kWallFace) << "and no further; " << story;
                    EXPECT_TRUE(lookout.upAfterWall) << story;
                    break;
                case Blows::Juggle:
                    EXPECT_TRUE(log.entered(backLot::kLookout, D::Launch)) << story;
                    EXPECT_GE(lookout.relaunches, 1) << story;
                    EXPECT_GE(lookout.mostJuggles, 1) << "the air blows count; " << story;
                    break;
                case Blows::Stun:
                    EXPECT_TRUE(watcher.any(&Seen::stunned));
                    EXPECT_TRUE(watcher.any(&Seen::stars));
                    EXPECT_TRUE(watcher.any(&Seen::prompt));
                    break;
                case Blows::GuardBreak: EXPECT_TRUE(lookout.guardBroken) << story; break;
            }
        });
    }
}

}  // namespace

namespace {

// A fuse lit on one of the gang burns down whatever he does: when it runs out he dies at once, as a fuse death,
// darkens to black, blows up and goes, counted once.
TEST(EnemyFights, ALitFuseDarkensAndBlowsUpOneOfTheGang) {
    constexpr f32 kFuse = 90;
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(backLot::kRoom, {0, 0, -8});
        game.run(30);
        const s32 before = kills();
        auto* lookout = dynamic_cast<cEm00*>(g_EmManage.GetEm(backLot::kLookout));
        ASSERT_TRUE(lookout);
        lookout->fuseTimer = kFuse;
        int burnt = 0;
        f32 darkest = 1;
        bool fuseDeath = false;
        while (g_EmManage.GetEm(backLot::kLookout) && burnt < 600) {
            keepHeroStanding();
            game.run(1);
            ++burnt;
            if (const auto* burning = dynamic_cast<const cEm00*>(g_EmManage.GetEm(backLot::kLookout))) {
                if (burnt < kFuse - 1) {
                    ASSERT_GT(burning->vital, 0) << "before the fuse is out, at " << burnt;
                }
                fuseDeath |= burning->mode == EmMode::Death && burning->action.number() == 2 &&
                             burning->emState2.has(Em00State2::Special);
                darkest = std::min(darkest, burning->color.x);
                if ((burnt == 100 || burnt == 106) && std::getenv("VELNORI_PICTURES")) {
                    savePicture(game.photograph(), burnt == 100 ? "fuse_dark" : "fuse_blast");
                    burnt += 3;
                }
            }
        }
        EXPECT_TRUE(fuseDeath);
        EXPECT_LE(burnt, kFuse + 120) << "gone soon after";
        EXPECT_LT(darkest, 0.1f) << "darkened";
        game.run(60);
        EXPECT_EQ(kills() - before, 1);
    });
}

}  // namespace

namespace {

// In the fuse yard a carrier, badly hurt and 5 paces off, lights his own fuse: the fuse's glow, a power-up that
// lasts, 90 frames of fuse, and the run at the hero, which brings him close. When the fuse is out he dies at once
// as a fuse death: he goes black, and his body blows up as an attack that hurts the hero; he goes, counted once.
TEST(EnemyFights, AHurtCarrierLightsHisOwnFuseRunsAtTheHeroAndBlowsUp) {
    constexpr RoomId kFuseYard = 0xf0e;
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kFuseYard, {0, 0, 0}, 0);
        game.run(20);
        const s32 before = kills();
        auto* carrier = dynamic_cast<cEm00*>(g_EmManage.GetEm(0));
        ASSERT_TRUE(carrier);
        ASSERT_EQ(carrier->kind, 0x249);
        carrier->vital = static_cast<s16>(carrier->vitalMax / 4);
        int frame = 0;
        // He lights it on one toss in two; one who has come in without it is set back at five paces to try again.
        for (; frame < 1200 && carrier->fuseTimer <= 0; ++frame) {
            keepHeroStanding();
            if (carrier->plDist2 < 16) {
                *carrier->pos = {0, 0, 5};
            }
            game.run(1);
        }
        ASSERT_GT(carrier->fuseTimer, 0) << "lit within " << frame;
        EXPECT_GT(carrier->fuseTimer, 85);
        EXPECT_TRUE(carrier->isIn(A::FuseRun));
        EXPECT_GT(carrier->powerUpTimer, 990);
        const pl00* hero = Getplayer();
        ASSERT_TRUE(hero);
        keepHeroStanding();
        const auto heroBefore = hero->vital;
        f32 closest = 100;
        int burnt = 0;
        bool fuseDeath = false;
        f32 darkest = 1;
        while (g_EmManage.GetEm(0) && burnt < 400) {
            game.run(1);
            ++burnt;
            const auto* burning = dynamic_cast<const cEm00*>(g_EmManage.GetEm(0));
            if (!burning) {
                break;
            }
            if (burning->mode == EmMode::Normal) {
                closest = std::min(closest, kelVu0MagnitudeXZ(*burning->pos, *hero->pos));
            }
            fuseDeath |= burning->mode == EmMode::Death && burning->action.number() == 2 &&
                         burning->emState2.has(Em00State2::Special);
            if (fuseDeath) {
                darkest = std::min(darkest, burning->color.x);
            }
            if (burnt == 95 && std::getenv("VELNORI_PICTURES")) {
                savePicture(game.photograph(), "carrier_blast");
            }
        }
        EXPECT_TRUE(fuseDeath);
        EXPECT_GE(burnt, 85) << "the fuse burns its time";
        EXPECT_LT(closest, 2.5f) << "he ran at the hero";
        EXPECT_LT(darkest, 0.05f);
        EXPECT_LT(hero->vital, heroBefore) << "the blast hurt the hero";
        EXPECT_FALSE(g_EmManage.GetEm(0)) << "gone";
        game.run(30);
        EXPECT_EQ(kills() - before, 1);
    });
}

}  // namespace
