/*
 * Mounts riders on the parts of an owner and plays frames to check that they stay there, act, aim,
 * shoot and come off. ownerAt builds the carrier from the test model, mount creates a rider and
 * attaches it, and the setters start actions that play carries on. Riders read their owner's
 * state, among it vital, facing and alpha, so the tests steer them by changing the owner.
 * RiderShots adds a disc with room objects, and shotsOf tells one rider's shots from another's.
 */
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/math/steering.h"
#include "roomobj/scenery/shot.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/game_test.h"
#include "support/program.h"
#include "support/test_figure.h"

namespace {

// An owner with many parts and no will, who stays where he is put.
struct Owner : cEm00 {
    // Poses him anew each frame, so that his parts follow wherever a test has put him; riders take
    // their place from those parts.
    void move() override { calcPose(); }
    void emptyHook() override {}
};

class Riders : public FightTest {
protected:
    Owner& ownerAt(const cVec& at, eObjId itsKind) {
        Owner& owner = *ObjHeap.create<Owner>();
        owner.setId(itsKind);
        owner.kind = itsKind;
        const Bytes package = loadBlob(TestFigure::package());
        owner.cModel::setupModel(SearchData(package, "MD"), SearchData(package, "TM3"));
        owner.setPos(at);
        owner.vital = owner.vitalMax = 100;
        // Must come after setPos: it brings the parts to the new position, where a rider mounted
        // next expects them.
        owner.calcPose();
        return owner;
    }

    template <typename Rider>
    ObjRef<Rider> mount(eObjId id, Owner& owner, s32 part) {
        Rider* rider = nullptr;
        runInTask([&] { rider = dynamic_cast<Rider*>(CreateObj(id)); });
        EXPECT_TRUE(rider && rider->Initialize()) << std::hex << id;
        // No offset is passed, so the rider sits exactly on the part, and the comparisons within
        // 1e-3 rely on that.
        rider->setParentPart(&owner, part, {}, {});
        return rider;
    }

    // Plays until the rider is back in its first action, or for that many frames.
    template <typename Rider>
    void settle(const ObjRef<Rider>& rider, int frames = 300) {
        playUntil([&] { return rider->inAction(EmMode::Normal, 0) && rider->step.number() == 1; }, frames);
    }
};

TEST_F(Riders, EveryRiderRunsEverySetterAndStaysOnItsOwner) {
    Owner& gunnerOwner = ownerAt({0, 0, 6}, 0x264);
    Owner& passengerOwner = ownerAt({3, 0, 6}, 0x265);
    Owner& shooterOwner = ownerAt({-3, 0, 6}, 0x26a);
    const ObjRef<cEm63> gunner = mount<cEm63>(0x263, gunnerOwner, 38);
    const ObjRef<cEm66> passenger = mount<cEm66>(0x266, passengerOwner, 32);
    const ObjRef<cEm6b> shooter = mount<cEm6b>(0x26b, shooterOwner, 16);
    const ObjRef<cEm6c> twin = mount<cEm6c>(0x26c, shooterOwner, 9);
    for (cEmRider* rider : {static_cast<cEmRider*>(gunner.get()), static_cast<cEmRider*>(passenger.get()),
                            static_cast<cEmRider*>(shooter.get()), static_cast<cEmRider*>(twin.get())}) {
        EXPECT_TRUE(rider->noLifeGauge && rider->notCombatant && rider->raderType == -1 && rider->vital == 1);
    }

    const std::function<void(cEm63&)> gunnerSetters[] = {
        [](cEm63& r) { r.setAct02(); },  [](cEm63& r) { r.setAct03(); },  [](cEm63& r) { r.setAct04(); },
        [](cEm63& r) { r.setAct05(1); }, [](cEm63& r) { r.setAct06(4); }, [](cEm63& r) { r.setAct07(2); },
        [](cEm63& r) { r.setAct08(3); }, [](cEm63& r) { r.setAct09(2); }, [](cEm63& r) { r.setAct10(1); },
    };
    // Each setter is called after 200 frames without asking whether the previous action has ended,
    // so it has to work from whatever is running.
    for (const auto& start : gunnerSetters) {
        start(*gunner);
        play(200);
        EXPECT_TRUE(VecIsFinite(*gunner->pos));
        EXPECT_THAT(*gunner->pos, IsAt(*gunnerOwner.getPart(38)->pos, 1e-3f));
    }
    const std::function<void(cEm6b&)> shooterSetters[] = {
        [](cEm6b& r) { r.setAct01(1); }, [](cEm6b& r) { r.setAct02(1); },     [](cEm6b& r) { r.setAct03(2, 1); },
        [](cEm6b& r) { r.setAct04(); },  [](cEm6b& r) { r.setAct05(); },      [](cEm6b& r) { r.setAct06(); },
        [](cEm6b& r) { r.setAct07(1); }, [](cEm6b& r) { r.setAct08(1); },     [](cEm6b& r) { r.setAct09(0); },
        [](cEm6b& r) { r.setAct10(2); }, [](cEm6b& r) { r.setAct11(); },      [](cEm6b& r) { r.setAct12(); },
        [](cEm6b& r) { r.setAct13(3); }, [](cEm6b& r) { r.setAct14(7); },     [](cEm6b& r) { r.setAct15(1); },
        [](cEm6b& r) { r.setAct16(2); }, [](cEm6b& r) { r.setAct17(0x102); },
    };
    for (const auto& start : shooterSetters) {
        start(*shooter);
        twin->setAct13(1);
        play(150);
        EXPECT_TRUE(VecIsFinite(*shooter->pos) && VecIsFinite(*twin->pos));
    }
    // Runs past both ends of the range. The cast keeps the comparison signed: against an unsigned
    // limit, -1 would become a huge number and the loop would not run at all.
    for (s32 type = -1; type <= static_cast<s32>(cEm66::kChainNodes) + 6; ++type) {
        passenger->setMotionType(type);
        play(3);
    }
    EXPECT_EQ(passenger->motionType, 0) << "a type of 50 or more plays type 0";
    EXPECT_THAT(*passenger->pos, IsAt(*passengerOwner.getPart(32)->pos, 1e-3f));

    // An owner that goes leaves his riders where they were, and a rider that goes leaves him untouched.
    gunner->setAct07(0);
    play(3);
    gunnerOwner.markReleased();
    twin->setAct09(1);
    play(3);
    ReleaseObj(twin);
    play(60);
    EXPECT_FALSE(gunner->parent);
    EXPECT_TRUE(VecIsFinite(gunner->partPos(0)));
    EXPECT_FALSE(twin);
}

TEST_F(Riders, TheGunnerShootsOnlyForALivingOwnerAndTauntsAtTheEasiestLevel) {
    Owner& owner = ownerAt({0, 0, 10}, 0x264);
    owner.rot.y = kPi;
    owner.calcPose();
    const ObjRef<cEm63> gunner = mount<cEm63>(0x263, owner, 38);
    // Given by hand, since Owner's move only poses him and does not measure how far away the hero
    // is.
    owner.plDist2 = 200;
    owner.vital = 0;
    bool shot = false;
    // Looks at every frame, because an action could begin and end within the 300 and be missed by
    // a single check afterwards.
    play(300, {}, [&] { shot |= gunner->inAction(EmMode::Normal, cEm63::Action::Shoot); });
    EXPECT_FALSE(shot) << "its owner is dead";

    owner.vital = 100;
    CoreSave.setGameLevel(1);
    bool taunted = false;
    play(300, {}, [&] {
        shot |= gunner->inAction(EmMode::Normal, cEm63::Action::Shoot);
        taunted |= gunner->inAction(EmMode::Normal, cEm63::Action::Taunt);
    });
    EXPECT_TRUE(taunted && !shot);

    CoreSave.setGameLevel(4);
    EXPECT_TRUE(playUntil([&] { return gunner->inAction(EmMode::Normal, cEm63::Action::Shoot); }, 600));
    play(1);
    EXPECT_TRUE(gunner->ckFlagBit0());
    // The wait stands at 450 after a shot and runs down, hence the tolerance of 2. raiseLimit
    // keeps the larger value: 100 changes nothing, while 900 replaces it and is compared exactly,
    // as no frame passes in between.
    EXPECT_NEAR(gunner->holdFireTimer, 450, 2);
    gunner->raiseLimit(100);
    EXPECT_NEAR(gunner->holdFireTimer, 450, 2) << "it never shortens the wait";
    gunner->raiseLimit(900);
    EXPECT_EQ(gunner->holdFireTimer, 900);
}

TEST_F(Riders, TheGunnerTurnsFromItsOwnersFacingTowardTheHeroWhileItAims) {
    Owner& owner = ownerAt({0, 0, 10}, 0x264);
    owner.rot.y = kPi;
    owner.calcPose();
    const ObjRef<cEm63> gunner = mount<cEm63>(0x263, owner, 38);
    gunner->raiseLimit(10000);  // it aims, but does not shoot
    hero->setPos({-6, 0, 4});
    // From {0, 0, 10} the hero lies 6 to the side and 6 along the owner's facing, so the wanted
    // turn is a quarter of pi, about 0.785. At pi / 64 a frame that takes 16 frames, well inside
    // the 60 played.
    const f32 wanted = Turn_dest(*owner.pos, owner.rot.y, *hero->pos, kPi);
    ASSERT_GT(std::fabs(wanted), 0.5f);
    play(1);
    EXPECT_NEAR(std::fabs(gunner->aimAngle), kPi / 64, 1e-4f) << "at its own rate";
    EXPECT_GT(gunner->aimAngle * wanted, 0) << "toward the hero";
    play(60);
    EXPECT_NEAR(gunner->aimAngle, wanted, 1e-3f);
    EXPECT_NEAR(gunner->getPart(0)->rot.y, gunner->aimAngle, 1e-5f);
    gunner->setAct09(0);  // a pose, in which it does not aim
    play(90);
    EXPECT_NEAR(gunner->aimAngle, 0, 1e-3f);
}

// With the room objects on the disc, so that shots are made.
class RiderShots : public Riders {
protected:
    RiderShots() {
        disc::FileSet files = sampleFiles();
        // Drops each file whose path begins with none of the three prefixes, so the new disc holds
        // only those groups.
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
        // The frames run outside the game's task, where no data is read: one shot made in a task keeps the shots'
        // data in memory for those that the riders make.
        runInTask([&] { keeper = dynamic_cast<cOmbe*>(CreateObj(OmId::Shot)); });
    }

    ObjRef<cOmbe> keeper;

    // Walks the whole object list and takes only shots whose owner is the given shooter, so
    // several riders can fire in one test.
    static std::vector<s32> shotsOf(const cGameObj* shooter) {
        std::vector<s32> types;
        for (const cObj* object : objArray) {
            const auto* shot = dynamic_cast<const cOmbe*>(object);
            if (shot && shot->shotOwner.get() == shooter) {
                types.push_back(shot->shotType);
            }
        }
        return types;
    }
};

TEST_F(RiderShots, TheGunnerAndTheShooterFireTheirOwnShots) {
    CoreSave.setGameLevel(4);
    Owner& gunnerOwner = ownerAt({0, 0, 10}, 0x264);
    gunnerOwner.rot.y = kPi;
    gunnerOwner.plDist2 = 200;
    gunnerOwner.calcPose();
    const ObjRef<cEm63> gunner = mount<cEm63>(0x263, gunnerOwner, 38);
    // No frame passes between finding a shot and reading its type, so it cannot have gone in the
    // meantime.
    EXPECT_TRUE(playUntil([&] { return !shotsOf(gunner.get()).empty(); }, 900));
    for (const s32 type : shotsOf(gunner.get())) {
        EXPECT_TRUE(type == 14 || type == 15) << type;
    }

    Owner& shooterOwner = ownerAt({-3, 0, 8}, 0x26a);
    const ObjRef<cEm6b> shooter = mount<cEm6b>(0x26b, shooterOwner, 16);
    shooter->setAct05();
    EXPECT_TRUE(playUntil([&] { return shotsOf(shooter.get()).size() >= 2; }, 300));
    for (const s32 type : shotsOf(shooter.get())) {
        EXPECT_EQ(type, 30);
    }
}

TEST_F(Riders, ShotsGoWhereTheyAreAimed) {
    // Equal points give a difference of length zero, which cannot be scaled to a unit vector, so
    // V0001 is the answer.
    EXPECT_EQ(cEm63::shotVelocity({1, 1, 1}, {1, 1, 1}, 0), V0001) << "no aim gives no direction";
    EXPECT_NEAR(kelVu0Length(cEm63::shotVelocity({}, {0, 0, 5}, 0)), 1.0f, 1e-5f);

    Owner& owner = ownerAt({0, 0, 8}, 0x26a);
    const ObjRef<cEm6b> shooter = mount<cEm6b>(0x26b, owner, 16);
    play(2);
    cVec left, right;
    // The pointer receives the point from which the shot starts. The two differ from the rider's
    // own position, so each expected direction is measured from its own start.
    const cVec a = shooter->shotVelocity(0, &left);
    const cVec b = shooter->shotVelocity(1, &right);
    const cVec target = *hero->pos + cVec{0, 1.3f, 0};
    cVec aside;
    // 0.4 to the side, turned by the heading from the rider to the hero, so that the two shots aim
    // at points 0.8 apart with the hero in the middle.
    VecRotY(aside, {0.4f, 0, 0}, VecHeading(shooter->partPos(0), target));
    EXPECT_THAT(VecUnit(a), IsAt(VecUnit(target + aside - left))) << "the pair straddles the hero";
    EXPECT_THAT(VecUnit(b), IsAt(VecUnit(target - aside - right)));
    EXPECT_NEAR(kelVu0Length(a), 1.5f, 1e-4f);
}

TEST_F(Riders, TheTwinsMoveAsMirrorImages) {
    Owner& owner = ownerAt({0, 0, 8}, 0x26a);
    const ObjRef<cEm6c> first = mount<cEm6c>(0x26c, owner, 9);
    const ObjRef<cEm6c> second = mount<cEm6c>(0x26c, owner, 14);
    second->setMirror();
    const auto mirrored = [](const cEm6c& twin) { return twin.motionPlayFlag.has(MotionFlag::Mirror); };
    first->setAct07(1);
    second->setAct07(1);
    play(2);
    EXPECT_TRUE(!mirrored(*first) && mirrored(*second)) << "action 7 is symmetric";
    // Equal data pointers show that both twins play one motion and only the flag mirrors it. For
    // action 5 the flag stays off, even after setMirror.
    EXPECT_EQ(first->motion.data.data(), second->motion.data.data());
    first->setAct05();
    second->setAct05();
    play(2);
    EXPECT_FALSE(mirrored(*second)) << "action 5 has motions of its own";
}

TEST_F(Riders, ThePassengerIsSetDownBehindItsOwnerAndWalksAway) {
    Owner& owner = ownerAt({2, 0, 4}, 0x265);
    owner.rot.y = kHalfPi;
    owner.calcPose();
    const ObjRef<cEm66> passenger = mount<cEm66>(0x266, owner, 32);
    // While it rides, the passenger takes over its owner's alpha; separate has to set it back to
    // 1.
    owner.alpha() = 0.5f;
    play(5);
    EXPECT_EQ(passenger->alpha(), 0.5f);
    passenger->separate(&owner);
    // The owner faces +x, so 1.6929 behind him runs along -x, and the spot is {0.3071, 0, 3.8027}.
    // It is checked before another frame is played, so separate itself must have put the passenger
    // there.
    EXPECT_THAT(*passenger->pos, IsAt({2 - 1.6929f, 0, 4 - 0.1973f}, 1e-3f));
    EXPECT_EQ(passenger->alpha(), 1);
    EXPECT_EQ(passenger->rot.y, owner.rot.y);
    play(60);
    EXPECT_GT(kelVu0MagnitudeXZ(*passenger->pos, {2 - 1.6929f, 0, 4 - 0.1973f}), 0.5f) << "it walks off";
    EXPECT_TRUE(passenger->inAction(EmMode::Normal, cEm66::Action::WalkOff));
}

}  // namespace
