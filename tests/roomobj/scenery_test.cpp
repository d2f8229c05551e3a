/*
 * Places scenery objects by id in the hero's room, strikes them with one movable damage sphere and
 * checks how they react, break and disappear. The fixture creates objects inside a task, and its
 * hit helpers move the sphere, switch it on for one frame and let the cool-down pass. Tests read
 * modes and flags through the object's pointer, and hold an ObjRef where they must see it
 * released. One test walks the row tables, while the others cover objects with behaviour of their
 * own, such as the jar, scaffold, crate and crusher.
 */
#include <gtest/gtest.h>

#include "collision/damage/damage_manage.h"
#include "core/disc/data_manager.h"
#include "core/memory/heap.h"
#include "core/objects/object_manager.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/breakables.h"
#include "roomobj/scenery/crusher.h"
#include "roomobj/scenery/structures.h"
#include "roomobj/scenery/thin_members.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// The hero's room with the scenery's packs on the disc, and a blow of the hero's side that lands where it is told.
class NumberedScenery : public FightTest {
protected:
    static constexpr cVec kSpot{0, 0, 4};

    NumberedScenery() {
        disc::FileSet files = sampleFiles();
        // Items are left off: a drop would wait for its pack, which only a task may.
        std::erase_if(files, [](const auto& file) {
            // The predicate returns true for files to drop. Names compare as strings, so "om/om71"
            // stays because '7' sorts before 'b', while "om/ombc" and whatever sorts after it
            // goes.
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   (!file.first.starts_with("om/om") || file.first >= "om/ombc");
        });
        mountDisc(files);
        blow_ = g_DmgManage.CreateDamageGive(DMG_KIND::Player, nullptr);
        // The sphere is tied to blowPlace_, and the hit helpers aim it by rewriting that matrix.
        // Its centre lies 0.6 above the point, so a blow aimed at y 0 covers -0.2 to 1.4.
        blow_->AddDamageCollSphere(blowPlace_, {0, 0.6f, 0}, 0.8f);
        blow_->SetDamageCollActive(false);
    }

    // The position is set before Initialize, so set-up code can already use it. The result is null
    // when either creation or Initialize fails, and callers assert on that.
    cOmBase* place(eObjId id, const cVec& at = kSpot) {
        cOmBase* object = nullptr;
        runInTask([&] {
            object = static_cast<cOmBase*>(CreateObj(id));
            if (object) {
                object->setPos(at);
                if (!object->Initialize()) {
                    object = nullptr;
                }
            }
        });
        return object;
    }

    // For the two classes that the factory leaves out: one built by hand on the jar's model.
    template <typename T>
    T* buildOnJarModel(eObjId id) {
        // Does by hand what the factory would do: the id, the pack and the registration have to be
        // in place before Initialize runs. The load waits, so it has to happen inside the task.
        T* object = nullptr;
        runInTask([&] {
            object = ObjHeap.create<T>();
            object->setId(id);
            object->motionPack = g_DataManager.loadWait(0x301, RoomHeap, true);
            registObj(object);
            object->setPos(kSpot);
            if (!object->Initialize()) {
                object = nullptr;
            }
        });
        return object;
    }

    // One blow, and the frames that the object's cool-down needs before the next one counts.
    void hit(const cVec& point, s32 damage, s16 kind = 1) {
        MtxInitTransVec(blowPlace_, point);
        strikeOnce(damage, kind);
        // With the active frame in strikeOnce, one hit takes five frames in all. Tests that must
        // look at the very next frame call strikeOnce instead.
        play(4);
    }

    // The amount and kind are written before the collision goes live, and it is live for exactly
    // one frame, so one call cannot land twice.
    void strikeOnce(s32 damage, s16 kind = 1) {
        blow_->damage = damage;
        blow_->attackKind = kind;
        blow_->SetDamageCollActive(true);
        play(1);
        blow_->SetDamageCollActive(false);
    }

    cMatrix& blowPlace() { return blowPlace_; }

    // Blows of `damage` until the object breaks; the number it took, or 0 when `limit` did not break it.
    int hitsToBreak(cOmBase& object, s32 damage, int limit) {
        for (int blows = 1; blows <= limit; ++blows) {
            // The position is read anew for each blow, so the sphere follows an object that moves.
            // The flag is read only after the blow's five frames, so the object has to outlive
            // them.
            hit(*object.pos, damage);
            if (object.omStatus.has(OmStatus::OM_ST_BREAKING)) {
                return blows;
            }
        }
        return 0;
    }

    // Starts at part 1, so an object with a single part gives an empty list. Row 3 of a world
    // matrix holds the translation.
    static std::vector<cVec> piecePlaces(const cOmBase& object) {
        std::vector<cVec> places;
        for (s32 part = 1; part < object.partsCount; ++part) {
            places.push_back(object.getPart(part)->worldMatrix[3]);
        }
        return places;
    }

private:
    cDamageGive* blow_ = nullptr;
    cMatrix blowPlace_;
};

struct Expected {
    eObjId id;
    int hits;  // of 10 points; 0: never breaks by hits
    s8 pieces;
};

std::vector<Expected> everyMember() {
    std::vector<Expected> all;
    for (const ThinRow& row : kThinRows) {
        const bool unbreakable = row.attr.has(OmAttr::OM_AT_NO_DAMAGE);
        // Blows of 10 are rounded up: a vital of 50 gives 59 / 10 = 5, and 41 gives 50 / 10 = 5 as
        // well. Glass breaks at the first blow whatever its vital, and a row marked as taking no
        // damage is expected to survive.
        const int hits = unbreakable ? 0 : row.base == SceneryBase::Glass ? 1 : (row.vital + 9) / 10;
        all.push_back({row.id, hits, row.pieces});
    }
    for (const BreakableRow& row : kBreakableRows) {
        // 0x310 ignores hits and breaks only through setBreak(), which a separate test covers.
        all.push_back({row.id, row.id == 0x310 ? 0 : 1, row.pieces});
    }
    return all;
}

TEST_F(NumberedScenery, EachMemberBreaksAfterItsVitalBurstsAndGoes) {
    for (const Expected& each : everyMember()) {
        SCOPED_TRACE(testing::Message() << std::hex << each.id);
        cOmBase* const object = place(each.id);
        ASSERT_NE(object, nullptr);
        const ObjRef<cOmBase> alive(object);
        // Eight blows are the limit, enough for a vital of 80. An unbreakable member takes all
        // eight and has to return 0.
        EXPECT_EQ(hitsToBreak(*object, 10, 8), each.hits);
        if (each.hits == 0) {
            // Nothing else would remove an unbreakable member, and the next one is placed on the
            // same spot.
            ReleaseObj(object);
            play(3);
            continue;
        }
        EXPECT_TRUE(object->omStatus.has(OmStatus::OM_ST_DEAD)) << "its collision went at once";
        play(1);
        // With a single part both lists would be empty and so equal, which would fail the check
        // below for no good reason.
        if (each.pieces > 2 && object->partsCount > 1) {
            const std::vector<cVec> start = piecePlaces(*object);
            play(6);
            EXPECT_NE(piecePlaces(*object), start) << "the pieces fly";
        }
        // Only the ObjRef is read here, because the raw pointer must not be used once the object
        // is released.
        EXPECT_TRUE(playUntil([&] { return !alive; }, 90)) << "gone after the fade";
    }
}

TEST_F(NumberedScenery, AThrownJarBurstsWhereItLandsAlongItsFlight) {
    auto* const jar = static_cast<cOm01*>(place(0x301, {0, 0, 2}));
    ASSERT_NE(jar, nullptr);
    const ObjRef<cOmBase> alive(jar);
    jar->SetParent(hero);
    play(2);
    EXPECT_TRUE(jar->omStatus.has(OmStatus::NoTarget)) << "a carried jar takes no hits";
    jar->SetThrow({0, 0, 0.3f});
    // A copy, not a reference, since the jar's own position changes during the flight.
    const cVec start = *jar->pos;
    ASSERT_TRUE(playUntil([&] { return jar->omStatus.has(OmStatus::OM_ST_BREAKING); }, 200)) << "it lands and breaks";
    EXPECT_GT(jar->pos->z, start.z + 1.0f) << "it flew forward first";
    // Absolute values are summed so that travel in either direction along x or z counts. Height is
    // left out.
    EXPECT_GT(std::abs(jar->hitVec.x) + std::abs(jar->hitVec.z), 0.0f)
        << "the pieces burst with the last frame's travel";
    EXPECT_TRUE(playUntil([&] { return !alive; }, 120));
}

TEST_F(NumberedScenery, AHitThatLeavesVitalOnlyStartsTheReaction) {
    cOmBase* const pot = place(0x349);  // vital 50
    ASSERT_NE(pot, nullptr);
    hit(*pot->pos, 20);
    EXPECT_EQ(pot->vital, 30);
    EXPECT_FALSE(pot->omStatus.has(OmStatus::OM_ST_BREAKING));
    // The first blow left 50 - 20 = 30. Two more take it to 10 and then to -10, so the second one
    // breaks it.
    EXPECT_EQ(hitsToBreak(*pot, 20, 3), 2);
}

TEST_F(NumberedScenery, TheExplosiveWobblesUnderHitsAndOnlyABreakSetsItOff) {
    auto* const barrel = static_cast<cOm10*>(place(0x310, {0, 0, 1.5f}));
    ASSERT_NE(barrel, nullptr);
    for (int blow = 0; blow < 10; ++blow) {
        hit(*barrel->pos, 10);
    }
    play(10);
    EXPECT_FALSE(barrel->omStatus.has(OmStatus::OM_ST_BREAKING));
    EXPECT_EQ(barrel->mode, BreakableState::Mode::Wait);
    // The wobble has to end at exactly 0, not merely near it, or small remains would add up over
    // many hits.
    EXPECT_EQ(barrel->rot.x, 0);

    const s16 before = hero->vital;
    // Breaks the barrel directly, without going through damage, which the ten blows above showed
    // to have no effect.
    barrel->setBreak();
    play(3);
    EXPECT_TRUE(barrel->omStatus.has(OmStatus::OM_ST_DEAD));
    EXPECT_LT(hero->vital, before) << "the blast reaches the hero 1.5 away";
}

TEST_F(NumberedScenery, TheUnplacedMembersBreakWithoutPiecesOrGoOnlyWhenSent) {
    auto* const big = buildOnJarModel<cOm15>(0x315);
    ASSERT_NE(big, nullptr);
    const ObjRef<cOmBase> bigAlive(big);
    EXPECT_EQ(hitsToBreak(*big, 10, 3), 1);
    EXPECT_TRUE(big->omStatus.has(OmStatus::OM_ST_DEAD));
    EXPECT_TRUE(playUntil([&] { return !bigAlive; }, 90)) << "gone after the fade";

    auto* const stand = buildOnJarModel<cOm21>(0x321);
    ASSERT_NE(stand, nullptr);
    const ObjRef<cOmBase> standAlive(stand);
    play(30);
    EXPECT_TRUE(standAlive) << "mode 0 only waits";
    // Changing the mode is the only thing that sends this object away. The 30 frames before it
    // show that time alone does not.
    stand->setAction(cOm21::Mode::Gone, 0);
    EXPECT_TRUE(playUntil([&] { return !standAlive; }, 10));
}

TEST_F(NumberedScenery, TheSizeVariantPaneScalesItsModelToTheChosenSize) {
    // Size 2 has a width of 0.9, so the scale of 1.0 below shows that the base size was taken and
    // not this one.
    EXPECT_EQ(cOm24::sizeOf(2).x, 0.9f);
    cOmBase* const pane = place(0x324);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->scale.x, 1.0f) << "without a placement it takes the base size";
}

// Looks at the half-open range from first up to but not including end, so (6, 9) means pieces 6, 7
// and 8. Both bounds have to lie within the span.
bool anyFlying(const std::span<const MoveWork> pieces, s32 first, s32 end) {
    return std::any_of(pieces.begin() + first, pieces.begin() + end, [](const MoveWork& work) { return work.active; });
}

TEST_F(NumberedScenery, ALegTakesTwoBlowsAndTheScaffoldComesDownInTwoWaves) {
    auto* const scaffold = static_cast<cOmStructure*>(place(0x311, {0, 0, 0}));
    ASSERT_NE(scaffold, nullptr);
    const LegBox& leg2 = scaffold->row.legs[2];
    // The scaffold stands at the origin without rotation, so a leg's offset is also its place in
    // the world.
    const cVec atLeg = leg2.offset + cVec{0, 0, 0};
    hit(atLeg, 1);
    EXPECT_EQ(scaffold->mode, cOmStructure::Mode::Hit) << "one blow of 1 only shakes it";
    // Lets the shake pass before the second blow, so that the blow counts.
    play(15);
    // Under the top, between the second and the third leg of the row.
    hero->setPos({leg2.offset.x, 0, (scaffold->row.legs[1].offset.z + leg2.offset.z) / 2});
    const s16 before = hero->vital;
    MtxInitTransVec(blowPlace(), atLeg);
    // hit() would play four more frames, and the checks below need the moment when only the first
    // group of pieces is in the air.
    strikeOnce(1);
    ASSERT_EQ(scaffold->mode, cOmStructure::Mode::Collapse);
    play(1);
    const std::span<const MoveWork> pieces = scaffold->pieces;
    EXPECT_TRUE(anyFlying(pieces, 6, 9)) << "the broken leg's group bursts at once";
    EXPECT_FALSE(anyFlying(pieces, 0, 6) || anyFlying(pieces, 9, 20));
    play(scaffold->row.fallFrames + 1);
    // The other groups start only after the fall time, so the two waves are told apart by looking
    // before and after it.
    EXPECT_TRUE(anyFlying(pieces, 0, 6) && anyFlying(pieces, 9, 12) && anyFlying(pieces, 12, 20));
    play(scaffold->row.settleFrames);
    EXPECT_LT(hero->vital, before) << "the falling top hurt the hero under it";
}

TEST_F(NumberedScenery, TheHarmlessStructureHurtsNobody) {
    auto* const shelf = static_cast<cOmStructure*>(place(0x347, {0, 0, 0}));
    ASSERT_NE(shelf, nullptr);
    const s16 before = hero->vital;
    // One blow of 2 does at once what takes two blows of 1 on the scaffold, so this leg breaks
    // straight away.
    hit(shelf->row.legs[0].offset, 2);
    ASSERT_EQ(shelf->mode, cOmStructure::Mode::Collapse);
    play(60);
    EXPECT_EQ(hero->vital, before);
}

TEST_F(NumberedScenery, TheCrateMakesOneItemAtItsFirstBreakAndGoesAtItsSecond) {
    auto* const crate = static_cast<cOm2d*>(place(0x32d));
    ASSERT_NE(crate, nullptr);
    const ObjRef<cOmBase> alive(crate);
    g_EmManage.dropLuck = 10;  // a request without an id spends the luck, and only that request
    hit(*crate->pos, 10);
    // The first break only moves the crate to its next stage. It returns to waiting, still alive,
    // and can be hit again.
    EXPECT_EQ(crate->stage, 1);
    EXPECT_EQ(crate->mode, cOm2d::Mode::Wait);
    EXPECT_FALSE(crate->omStatus.has(OmStatus::OM_ST_DEAD));
    EXPECT_EQ(g_EmManage.dropLuck, 0) << "the enemy manager was asked for an item of its choice";
    hit(*crate->pos, 10);
    EXPECT_TRUE(crate->omStatus.has(OmStatus::OM_ST_DEAD));
    EXPECT_TRUE(playUntil([&] { return !alive; }, 90));
}

TEST_F(NumberedScenery, TheCrusherHuntsInsideItsRangeStrikesAndBreaksUnderDamage) {
    auto* const crusher = static_cast<cOm1f*>(place(0x31f, {0, 0, 0}));
    ASSERT_NE(crusher, nullptr);
    crusher->changeSetType(cOm1f::Hunting);
    crusher->setMoveRange(-3, 3, -3, 3);
    crusher->setHomePos({2, 0, 2});
    play(10);
    EXPECT_EQ(crusher->mode, cOm1f::Mode::Idle) << "it waits for its start";

    // The hero is put inside the range of -3 to 3 on both axes but away from the home position, so
    // the crusher has to travel to reach him.
    hero->setPos({1.5f, 0, -1.0f});
    crusher->setStart();
    // Returns a copy of the trolley's current place, read again at each call because the part
    // moves.
    const auto trolley = [&] { return crusher->getPart(cOm1f::kTrolley)->worldMatrix[3]; };
    ASSERT_TRUE(playUntil([&] { return crusher->action == cOm1f::ActiveAction::Attack; }, 130));
    // The distance is squared and ignores height, so it is compared with the squared limit. The
    // extra 0.1 allows for movement in the last frame.
    EXPECT_LT(kelVu0MagnitudeSqXZ(trolley(), *hero->pos), cOm1f::kNear2 + 0.1f) << "it stopped over the hero";
    bool blowLive = false;
    ASSERT_TRUE(playUntil(
        [&] {
            // headDown is 1 during only part of the attack, so the predicate, which runs between
            // frames, collects it along the way.
            blowLive |= crusher->headDown == 1;
            return crusher->step == cOm1f::AttackStep::Rest;
        },
        60));
    EXPECT_TRUE(blowLive);

    for (int blow = 0; blow < 12 && crusher->mode == cOm1f::Mode::Active; ++blow) {
        // Aims at the head where it is now, since it moves with the trolley. The loop gives at
        // most 12 x 10 = 120 points and stops as soon as the mode changes.
        hit(crusher->getPart(cOm1f::kHead)->worldMatrix[3], 10);
    }
    EXPECT_EQ(crusher->mode, cOm1f::Mode::Destroyed) << "120 points of damage destroy it";
    // Waits out both phases of the destruction, with two frames to spare for the changes of mode.
    play(cOm1f::kWreckFrames + cOm1f::kSettleFrames + 2);
    EXPECT_EQ(crusher->mode, cOm1f::Mode::Idle) << "the wreck stays";
}

}  // namespace
