// The sparring hall's masters and its drill over long runs, as a player meets them: the armoured hover's seven
// points, the rider master's armoured form and its leap and hop, every order of the drill mat, and what the screen
// shows of the blink, the hover and the ring.
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "core/objects/player_place.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "platform/host/settings.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "rooms/r103.h"
#include "scenario/scenario.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"

namespace {

using A = Em00Action;
using namespace sparringHall;

void bootUnharmed(WholeGame& game) {
    platform::settings().debugBits[0] = base::toNumber(DebugFlag::NoDamage);
    game.boot(sampleFiles());
}

// The holds take their toll whatever the debug bit says.
void keepHeroStanding() {
    if (pl00* hero = Getplayer()) {
        hero->vital = hero->vitalMax;
    }
}

const cEm00* master(u8 set) {
    return dynamic_cast<const cEm00*>(g_EmManage.GetEm(set));
}

// The normal actions of one man and the steps each reached, in the order of their first frame.
class Steps {
public:
    void note(const cEm00* enemy) {
        if (!enemy || enemy->mode != EmMode::Normal) {
            return;
        }
        const u8 action = enemy->action.number();
        if (!steps_.contains(action)) {
            order_.push_back(action);
        }
        steps_[action].insert(enemy->step.number());
    }

    bool entered(A action) const { return steps_.contains(base::toNumber(action)); }

    bool reached(A action, u8 step) const {
        return entered(action) && steps_.at(base::toNumber(action)).contains(step);
    }

    std::string told() const {
        std::ostringstream text;
        for (const u8 action : order_) {
            text << " " << static_cast<int>(action) << "[";
            for (const u8 step : steps_.at(action)) {
                text << " " << static_cast<int>(step);
            }
            text << " ]";
        }
        return text.str();
    }

private:
    std::vector<u8> order_;
    std::map<u8, std::set<u8>> steps_;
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

// Closes in on him and strikes.
platform::ControllerInput fightsHim(const cEmBase* enemy, int frame) {
    if (!enemy) {
        return {};
    }
    const f32 distance = kelVu0MagnitudeXZ(*enemy->pos, *Sys.player->pos);
    platform::ControllerInput input = distance > 2.5f ? toward(*enemy->pos) : platform::ControllerInput{};
    if (distance < 2.8f && frame % 12 < 2) {
        input.buttons = (frame / 12) % 4 == 3 ? Button::Triangle : Button::Square;
    }
    return input;
}

// Whether the camera, which looks over the hero, has the point ahead of it.
bool cameraLooksAt(const cVec& point) {
    const cVec& eye = pCamWork->position;
    const cVec ahead = VecUnit(cVec{Sys.player->pos->x - eye.x, 0, Sys.player->pos->z - eye.z});
    const cVec way = VecUnit(cVec{point.x - eye.x, 0, point.z - eye.z});
    return ahead.x * way.x + ahead.z * way.z > 0.95f;
}

bool picturesWanted() {
    return std::getenv("VELNORI_PICTURES") != nullptr;
}

}  // namespace

namespace {

// The armoured master rises, hovers from point to point of his seven, and comes down when his armour time runs out;
// over a long run each of the seven is a point he flies to. The point he makes for is the one his table leads to from
// where he stands.
TEST(HallMasters, TheArmouredHoverFliesToEachOfItsSevenPoints) {
    constexpr int kFrames = 16000;
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, kStations[kArmouredStation], 0);
        Steps steps;
        std::map<s16, int> flights;
        bool flying = false;
        bool pictured = !picturesWanted();
        f32 highest = 0;
        int facing = 0;  // frames the hero has come toward him, for the picture
        for (int frame = 0; frame < kFrames; ++frame) {
            keepHeroStanding();
            game.run(1);
            WholeGame::hold({});
            const cEm00* armoured = master(kArmoured);
            steps.note(armoured);
            const bool flies = armoured && armoured->isIn(A::ArmorHover) && armoured->step.number() == 3;
            if (flies && !flying) {
                ASSERT_GE(armoured->actWorkS2, 0);
                ASSERT_LT(armoured->actWorkS2, 7);
                ++flights[armoured->actWorkS2];
            }
            flying = flies;
            if (flies) {
                highest = std::max(highest, armoured->pos->y);
            }
            // For the picture he hovers high over the open floor south of the balcony, and the hero comes to stand
            // some paces off, facing him.
            const bool high =
                armoured && armoured->isIn(A::ArmorHover) && armoured->pos->y > 4.5f && armoured->pos->z < -18;
            if (!pictured && high && (facing < 30 || !cameraLooksAt(*armoured->pos))) {
                if (kelVu0MagnitudeXZ(*armoured->pos, *Sys.player->pos) > 9 || !cameraLooksAt(*armoured->pos)) {
                    WholeGame::hold(toward(*armoured->pos));
                }
                ++facing;
            } else if (!pictured && high && cameraLooksAt(*armoured->pos)) {
                savePicture(game.photograph(), "armoured_hover");
                pictured = true;
            }
        }
        std::ostringstream told;
        for (const auto& [point, count] : flights) {
            told << " " << point << ":" << count;
        }
        EXPECT_EQ(flights.size(), 7U) << "points flown to:" << told.str() << "; acts:" << steps.told();
        for (const A act : {A::ArmorUp, A::ArmorHover, A::ArmorFall}) {
            EXPECT_TRUE(steps.entered(act)) << static_cast<int>(base::toNumber(act)) << ";" << steps.told();
        }
        EXPECT_GT(highest, 4.5f) << "up in the air";
    });
}

// The rider master, fought down to half his life, sets his passenger down and takes his armoured form. He sees and
// measures from a point 14 ahead of him, so a hero who stands off about that far is where the form leaps at him.
// The lone hop has no starter of its own; started as a room module would start it, it aims, hops, slides and hands
// back.
TEST(HallMasters, TheRiderMastersArmouredFormHopsAndLeaps) {
    constexpr int kFrames = 9000;
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, kStations[kRiderStation], 1.19f);
        Steps steps;
        for (int frame = 0; frame < kFrames; ++frame) {
            keepHeroStanding();
            // Once he is armoured the hero stops striking and keeps 14.5 off.
            const cEm00* rider = master(kRider);
            if (rider && rider->emState2.has(Em00State2::ArmouredForm)) {
                const bool near = kelVu0MagnitudeXZ(*rider->pos, *Sys.player->pos) < 14.5f;
                WholeGame::hold(near ? toward(*Sys.player->pos * 2 - *rider->pos) : platform::ControllerInput{});
            } else {
                WholeGame::hold(fightsHim(rider, frame));
            }
            game.run(1);
            steps.note(master(kRider));
        }
        WholeGame::hold({});
        ASSERT_TRUE(master(kRider)) << steps.told();
        EXPECT_EQ(master(kRider)->kind, 0x265);
        EXPECT_TRUE(steps.entered(A::ArmorForm) || steps.entered(A::SetPassengerDown)) << steps.told();
        for (const A act : {A::ArmoredStomp, A::ArmoredLeap}) {
            EXPECT_TRUE(steps.entered(act)) << int{base::toNumber(act)} << ";" << steps.told();
        }

        // The lone hop, from his armoured form.
        auto* rider = const_cast<cEm00*>(master(kRider));
        ASSERT_TRUE(rider->emState2.has(Em00State2::ArmouredForm)) << steps.told();
        rider->setAction(A::ArmoredHop);
        const cVec from = *rider->pos;
        Steps hop;
        int frame = 0;
        for (; frame < 300 && rider->isIn(A::ArmoredHop); ++frame) {
            keepHeroStanding();
            game.run(1);
            hop.note(master(kRider));
        }
        // It aims on its first frame and is hopping by the end of it.
        for (u8 step = 1; step <= 3; ++step) {
            EXPECT_TRUE(hop.reached(A::ArmoredHop, step)) << int{step} << ";" << hop.told();
        }
        EXPECT_LT(frame, 300) << "the hop ends";
        EXPECT_GT(kelVu0MagnitudeXZ(from, *rider->pos), 0.5f) << "and has moved him";
    });
}

// Each step onto the drill mat orders the squad to the next points in the next manners; a hero who steps off and on
// three times has given every order of the mat, among them the run and the walk that wait at the point (4, 5), the
// provoking (9), the seat (10), the guard (11) and the straight walk that ignores the route (12), and each man walks
// each order he was given.
TEST(HallMasters, TheDrillMatGivesEachOfItsOrders) {
    constexpr cVec kOffTheMat{-20, 0, 24.5f};
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, kDrillMatPlace, 0);
        std::map<u8, std::set<s32>> walked;
        const auto stay = [&](int frames, const cVec* goal) {
            for (int frame = 0; frame < frames; ++frame) {
                keepHeroStanding();
                const bool there = !goal || kelVu0MagnitudeXZ(*goal, *Sys.player->pos) < 0.4f;
                WholeGame::hold(there ? platform::ControllerInput{} : toward(*goal));
                game.run(1);
                for (const u8 member : kDrill) {
                    if (const cEm00* man = master(member); man && man->isIn(A::GotoPoint)) {
                        walked[member].insert(base::toNumber(man->gotoType));
                    }
                }
            }
            WholeGame::hold({});
        };
        for (int round = 0; round < 3; ++round) {
            stay(round == 0 ? 360 : 120, round == 0 ? nullptr : &kDrillMatPlace);
            stay(240, nullptr);
            stay(120, &kOffTheMat);
        }
        std::set<s32> given;
        std::ostringstream told;
        for (const auto& [member, types] : walked) {
            told << " man " << int{member} << ":";
            for (const s32 type : types) {
                told << " " << type;
                given.insert(type);
            }
        }
        for (const s32 type : {1, 2, 3, 4, 5, 9, 10, 11, 12}) {
            EXPECT_TRUE(given.contains(type)) << "order " << type << ";" << told.str();
        }
        for (const u8 member : kDrill) {
            EXPECT_EQ(walked[member].size(), 3U) << "one order each step;" << told.str();
        }
    });
}

// The third wave's blinker closes in by blinks: he is gone while he moves, and fades back in over the frames he
// appears, whole again by the time he waits. The screen shows one blink as he goes and another as he comes back.
TEST(HallMasters, TheBlinkerFadesOutAndBackIn) {
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, kStations[kWaveCStation], kPi);
        int blinks = 0;
        int faded = 0;
        bool blinking = false;
        bool gonePictured = !picturesWanted();
        bool backPictured = !picturesWanted();
        for (int frame = 0; frame < 1500 && (blinks < 3 || !gonePictured || !backPictured); ++frame) {
            keepHeroStanding();
            WholeGame::hold(frame < 40 ? platform::ControllerInput{.leftY = 127} : platform::ControllerInput{});
            game.run(1);
            const cEm00* blinker = master(kBlinker);
            if (!blinker) {
                continue;
            }
            const bool blinks_ = blinker->isIn(A::BlinkStep);
            if (blinks_ && !blinking) {
                ++blinks;
            }
            blinking = blinks_;
            if (!blinks_) {
                continue;
            }
            const u8 step = blinker->step.number();
            if (step == 3) {
                EXPECT_EQ(blinker->alpha(), 0) << "gone while he moves";
                faded += blinker->alpha() == 0;
                if (!gonePictured) {
                    savePicture(game.photograph(), "blink_gone");
                    gonePictured = true;
                }
            } else if (step == 5 && blinker->alpha() < 0.5f && gonePictured && !backPictured && blinks > 1) {
                savePicture(game.photograph(), "blink_back");
                backPictured = true;
            } else if (step == 7) {
                EXPECT_EQ(blinker->alpha(), 1) << "whole again as he waits";
            }
        }
        WholeGame::hold({});
        EXPECT_GE(blinks, 3);
        EXPECT_GT(faded, 0);
    });
}

// The ring master circles his ring, 26 round the middle of the hall, once he has glided onto it; the screen shows him
// on it.
TEST(HallMasters, TheRingMasterCirclesOnHisRing) {
    playWholeGame([&](WholeGame& game) {
        bootUnharmed(game);
        game.enterRoom(kRoom, kStations[kRingStation], kPi);
        // Off the ring, where he circles to come round to the hero.
        ASSERT_TRUE(game.runUntil([] { return master(kRingMaster) != nullptr; }, 300));
        Getplayer()->setPos({0, 0, 14});
        int circling = 0;
        int inRow = 0;  // he glides onto the ring by a tenth of the way each frame
        bool pictured = !picturesWanted();
        for (int frame = 0; frame < 4000 && (circling < 60 || !pictured); ++frame) {
            keepHeroStanding();
            game.run(1);
            const cEm00* ring = master(kRingMaster);
            if (!ring || !ring->isIn(A::RingCircle)) {
                inRow = 0;
                continue;
            }
            if (++inRow < 45) {
                continue;
            }
            ++circling;
            EXPECT_NEAR(std::sqrt(ring->pos->x * ring->pos->x + ring->pos->z * ring->pos->z), 26, 0.5f);
            if (!pictured && cameraLooksAt(*ring->pos)) {
                savePicture(game.photograph(), "ring_circle");
                pictured = true;
            }
        }
        EXPECT_GE(circling, 60);
    });
}

// The man who stands by the balcony from the start is on the middle-boss bars at once; his bar shows only once the hero
// has come up to him, not from the door by which he comes in.
TEST(HallMasters, TheBarOfTheManByTheBalconyShowsAsTheHeroMeetsHim) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kRoom, {-8, 0, 28.5f}, kPi);
        game.run(30);
        const cEmBase* const jumper = g_EmManage.GetEm(kLedgeJumper);
        ASSERT_NE(jumper, nullptr);
        EXPECT_FALSE(Cockpit->middleBoss.isShown()) << "from the door";
        cScenario::moveObjPos(Sys.player, jumper->pos->x, 0, jumper->pos->z + 4, kPi);
        game.run(5);
        EXPECT_TRUE(Cockpit->middleBoss.isShown()) << "before him";
    });
}

}  // namespace
