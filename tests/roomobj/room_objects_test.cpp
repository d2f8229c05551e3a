/*
 * Runs the placed room objects frame by frame in a small simulated room and checks what placement,
 * damage, doors, glass, fixed scenery, throwables, weapons and items do. Real ids go through
 * CreateObj, while the door, gate, glass, scenery and crate bases are driven through small fixture
 * children that supply the sizes, vital and pieces a finished object would set up. Objects live on
 * a shared heap and in a global array, so a test holds an ObjRef wherever an object may vanish
 * while frames are played. The plain rule tests need no disc and use a bare object with nothing
 * but an id. Global state such as Sys, g_HeatSys, CoreSave and g_CollScr outlasts a single object,
 * which is why several tests put back what they set.
 */
#include <gmock/gmock.h>

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/level/scroll_solid.h"
#include "core/disc/data_manager.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "disc/formats/room_object_writer.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "object/model/model_format.h"
#include "player/heat.h"
#include "roomobj/om_common.h"
#include "roomobj/om_door.h"
#include "roomobj/om_door2.h"
#include "roomobj/om_glass.h"
#include "roomobj/om_item.h"
#include "roomobj/om_scrfix.h"
#include "roomobj/om_set_param.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// The hero's walled room with the room objects' packs on the disc.
class RoomObjects : public FightTest {
protected:
    // The scenario clears the taken-item word every frame; here nothing else does.
    bool playUntilFree(const std::function<bool()>& done, int frames) {
        // The word is cleared before each evaluation of the condition, so an item that found it
        // occupied in one frame gets another chance in the next.
        return playUntil(
            [&] {
                Sys.focusId = SYS_WORK::kNoFocus;
                return done();
            },
            frames);
    }
    // The result is read before the two extra frames, so it says whether the item was taken in
    // time, while a caller can check the granted gold or cards straight after the call.
    bool playUntilTaken(cOmItem* item, int frames) {
        const bool taken = playUntilFree([&] { return item->isGet(); }, frames);
        play(2);  // it grants in the frame after
        return taken;
    }

    // A file stays only if its path starts with one of the four prefixes. A test that needs a pack
    // from another folder must extend this list, or loading won't find it on the mounted disc.
    RoomObjects() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/") && !file.first.starts_with("ol/");
        });
        mountDisc(files);
    }

    // Creation runs inside a task because it may wait for a pack to load. The result is null if
    // the object isn't a T or if Initialize fails, and the position is set only after Initialize,
    // which therefore never sees it.
    template <typename T = cOmBase>
    T* make(eObjId id, const cVec& at) {
        T* made = nullptr;
        runInTask([&] {
            made = dynamic_cast<T*>(CreateObj(id));
            if (made && made->Initialize()) {
                made->setPos(at);
            } else {
                made = nullptr;
            }
        });
        return made;
    }

    // A model from a pack, for the fixture children.
    Bytes packOf(eObjId id) {
        Bytes pack;
        runInTask([&] { pack = g_DataManager.loadWait(id, RoomHeap, true); });
        return pack;
    }

    // Returns a copy of the pointers, so callers may release objects while they walk the result.
    // Released objects can still sit in the array for some frames and are skipped, as are empty
    // slots and objects of other kinds.
    std::vector<cOmBase*> roomObjects() {
        std::vector<cOmBase*> all;
        for (cObj* object : objbaseArray) {
            if (auto* roomObject = dynamic_cast<cOmBase*>(object); roomObject && !roomObject->isReleased()) {
                all.push_back(roomObject);
            }
        }
        return all;
    }

    // With several objects of one id the first in array order wins; null means that none is live.
    cOmBase* findId(eObjId id) {
        for (cOmBase* object : roomObjects()) {
            if (object->objId == id) {
                return object;
            }
        }
        return nullptr;
    }
};

// ---- Placement

TEST_F(RoomObjects, PlacementsOfEveryVersionBuildWhatTheyName) {
    // What differs between versions: where the records start, the draw distance the box ends up
    // with, and whether its break key survives the format.
    struct Case {
        u32 version;
        u32 recordsAt;
        s16 drawDistance;
        bool keyed;
    };
    for (const Case& c : {Case{0, 12, 1000, false}, Case{1, 12, 120, false}, Case{2, 16, 120, true}}) {
        SCOPED_TRACE(c.version);
        // Objects of the previous version go first, otherwise findId could return a leftover and
        // the checks would pass on the wrong object. The three frames give the releases time to
        // finish.
        for (cOmBase* object : roomObjects()) {
            ReleaseObj(object);
        }
        play(3);
        const std::vector<disc::RoomObject> records{
            {.objId = 0x315, .position = {1, 0, 2}, .drawDistance = 120.7f, .breakKey = "BOX", .collName = "BOXWALL"},
            {.objId = 0x321, .position = {-1, 0, 2}, .drawDistance = 0.0005f},
            {.objId = 0x3c5, .position = {0, 0.5f, 3}},
            {.objId = 0x3bc, .position = {0, 0.5f, 4}},
            {.objId = 0x352, .position = {2, 0, 2}},  // a gimmick, which the scenery's table builds
        };
        const std::vector<disc::RoomObject>& all = records;
        const disc::Blob chunk = disc::writeRoomObjects(all, c.version);
        // Each record takes 64 bytes after the header, so the five records make 12 + 320 = 332
        // bytes in versions 0 and 1 and 336 in version 2.
        ASSERT_EQ(chunk.size(), c.recordsAt + 64 * all.size());
        runInTask([&] { EXPECT_TRUE(cOmSetParam().setOmData(loadBlob(chunk))); });

        cOmBase* box = findId(0x315);
        ASSERT_NE(box, nullptr);
        EXPECT_THAT(*box->pos, IsAt({1, 0, 2}));
        // The 120.7 in the record is cut to 120, not rounded. Version 0 yields 1000 although the
        // same record was handed to the writer.
        EXPECT_EQ(box->drawDistance, c.drawDistance);
        // A distance as tiny as 0.0005 counts as not given and becomes the default of 1000;
        // cutting it to a whole number would have left 0.
        EXPECT_EQ(findId(0x321)->drawDistance, 1000);
        EXPECT_EQ(box->placementKey != 0, c.keyed);
        // 0x3c5 counts as an item id and 0x3bc doesn't, so only the first is marked as a placed
        // item and keeps its fixed position.
        EXPECT_TRUE(findId(0x3c5)->omStatus.has(OmStatus::OM_ST_SET_ITEM));
        EXPECT_TRUE(static_cast<cOmItem*>(findId(0x3c5))->itemFlags.has(ItemFlag::FixedPos));
        EXPECT_FALSE(findId(0x3bc)->omStatus.has(OmStatus::OM_ST_SET_ITEM));
        EXPECT_NE(findId(0x352), nullptr);
    }
}

TEST_F(RoomObjects, ABrokenKeyBuildsNothingAndATooLargeCountTakesOnlyTheRecords) {
    disc::Blob chunk = disc::writeRoomObjects({{.objId = 0x315, .breakKey = "GONE"}, {.objId = 0x321}});
    // The break is recorded under the packed form of the same name that the record carries, and it
    // has to be there before the data is set, since the key is looked up while the objects are
    // built.
    g_RoomSave.setOmBreak(PackName("GONE"));
    const u32 huge = 100000;
    // The record count is the four bytes at offset 4. With 100000 written there the reader has to
    // stop at the end of the data, after the two real records.
    std::memcpy(chunk.data() + 4, &huge, sizeof huge);
    runInTask([&] { EXPECT_TRUE(cOmSetParam().setOmData(loadBlob(chunk))); });
    EXPECT_EQ(findId(0x315), nullptr);
    EXPECT_NE(findId(0x321), nullptr);
    // One object in total: the record with the broken key built nothing, and nothing was made from
    // beyond the last record.
    EXPECT_EQ(roomObjects().size(), 1u);

    disc::Blob wrong = chunk;
    // A changed first byte makes the chunk unrecognisable, and an empty blob has no header at all;
    // both are refused with false.
    wrong[0] = 'X';
    runInTask([&] { EXPECT_FALSE(cOmSetParam().setOmData(loadBlob(wrong))); });
    runInTask([&] { EXPECT_FALSE(cOmSetParam().setOmData({})); });
}

// ---- The base's rules

struct Prop : cOmBase {
    // Only the id is set and Initialize is never called, so the rules can be checked without a
    // model, a pack or a registered object.
    explicit Prop(eObjId id) { setId(id); }
};

// The two neighbours mark the boundary between the ranges: 0x1ff gains 0x300 and 0x200 gains
// 0x700. The value for no drop is mapped to its own constant instead of being shifted.
TEST(RoomObjectRules, DropValuesBecomeDropIds) {
    EXPECT_EQ(cOmBase::dropIdOf(0x1ff), 0x4ff);
    EXPECT_EQ(cOmBase::dropIdOf(0x200), 0x900);
    EXPECT_EQ(cOmBase::dropIdOf(kOmsDropNothing), cOmBase::kDropNothing);
}

TEST(RoomObjectRules, WhoDropsAndWhoCanBeLockedOn) {
    struct Case {
        eObjId id;
        s32 drop;
        bool dead;
        Flags<OmAttr> attr;
        bool drops, locks;
    };
    // With kNoObjId the object's own id decides, so 0x325 drops and 0x326 doesn't. An explicit
    // drop id makes even 0x326 drop, and kDropNothing silences 0x325. Being able to drop also
    // makes an object lockable, the lockable attribute does so without a drop, and the no-lock-on
    // attribute takes the lock away but leaves the drop. Being dead overrules both answers, even
    // with the lockable attribute.
    const Case cases[] = {
        {0x325, kNoObjId, false, {}, true, true},
        {0x326, kNoObjId, false, {}, false, false},
        {0x326, kNoObjId, false, OmAttr::OM_AT_LOCKABLE, false, true},
        {0x326, 0x3c1, false, {}, true, true},
        {0x325, cOmBase::kDropNothing, false, {}, false, false},
        {0x325, kNoObjId, true, OmAttr::OM_AT_LOCKABLE, false, false},
        {0x325, kNoObjId, false, OmAttr::OM_AT_NO_LOCKON, true, false},
        {0x3da, 0x905, false, {}, true, false},  // a chest locks on by its attribute only
    };
    for (const Case& c : cases) {
        // A fresh object for each row keeps the flags of one case out of the next.
        Prop prop(c.id);
        prop.dropItem = c.drop;
        prop.omStatus.set(OmStatus::OM_ST_DEAD, c.dead);
        prop.omAttr.set(c.attr);
        EXPECT_EQ(prop.canItemDrop(), c.drops) << std::hex << c.id;
        EXPECT_EQ(prop.canLockOn(), c.locks) << std::hex << c.id;
    }
    Prop box(0x315);
    EXPECT_FALSE(box.isItemId());
    EXPECT_TRUE(Prop(0x3c5).isItemId());
    EXPECT_FALSE(Prop(0x3bc).isItemId());
}

TEST(RoomObjectRules, ParabolasReachTheirTopUnderGravity) {
    cVec out;
    // Without a height, or without gravity, there is no arc to solve, and the result is the plain
    // difference between the two points. This also avoids dividing by zero.
    cOmBase::calcParabolaVector(out, {0, 0, 0}, {4, 1, 0}, 0, -0.02f);
    EXPECT_THAT(out, IsAt({4, 1, 0}));
    cOmBase::calcParabolaVector(out, {0, 0, 0}, {4, 1, 0}, 2, 0);
    EXPECT_THAT(out, IsAt({4, 1, 0}));
    // With height 2 and gravity 0.02 the upward speed is sqrt(0.08), about 0.283. The rise takes
    // sqrt(200), about 14.1 frames, and the whole flight about 28.3, so x must be near 6 / 28.3 =
    // 0.212 per frame.
    cOmBase::calcParabolaVector(out, {0, 0, 0}, {6, 0, 0}, 2, -0.02f);
    EXPECT_NEAR(out.y, std::sqrt(2 * 2 * 0.02f), 1e-5f);
    // Up for sqrt(2h/g) frames and down as long: x covers the distance in both.
    EXPECT_NEAR(out.x * 2 * std::sqrt(2 * 2 / 0.02f), 6, 1e-3f);
}

class DamageRules : public GameTest {
protected:
    DamageRules() {
        hero.setId(0x100);
        prop.vital = prop.vitalMax = 100;
        // The heat state is global. It is reset here and again in the destructor, so that heat
        // mode switched on by one test can't double the damage in another.
        g_HeatSys = {};
    }
    ~DamageRules() override { g_HeatSys = {}; }

    // Fills a take as if a collision had just been found and passes it straight to checkDamage,
    // returning whether the damage was accepted.
    bool take(s32 damage, s16 kind, cGameObj* attacker, cVec direction = {0, 0, 1}) {
        cDamageTake hurt;
        hurt.result.set(DamageResult::Hit);
        hurt.damage = damage;
        hurt.attackKind = kind;
        hurt.partner = attacker;
        hurt.hitVec = direction;
        return prop.checkDamage(&hurt);
    }

    // Both attackers are the same bare type and differ only in their id, which is what lets the
    // damage rules tell the hero from an enemy.
    Prop hero{0x100};
    Prop enemy{0x200};
    Prop prop{0x315};
};

TEST_F(DamageRules, StrongOnlyTakesTheHerosHeavierBlowsAndSpecialKinds) {
    prop.omAttr.set(OmAttr::OM_AT_STRONG_ONLY);
    struct Case {
        s32 damage;
        s16 kind;
        cGameObj* by;
        bool taken;
        Flags<OmHitClass> classes;
    };
    // A blow of the hero counts as strong above 10, so 10 is refused and 11 accepted, unless it is
    // a grab. An enemy's 30 doesn't get through, yet its kind 46 does with only 5 damage. Kind 48
    // from the hero carries two classes at once.
    const Case cases[] = {
        {10, 1, &hero, false, {}},
        {11, 1, &hero, true, OmHitClass::HeroStrong},
        {11, 7, &hero, false, {}},  // a grab never counts as strong
        {30, 1, &enemy, false, {}},
        {5, 46, &enemy, true, OmHitClass::Special},
        {20, 48, &hero, true, OmHitClass::HeroStrong | OmHitClass::Heavy},
    };
    for (const Case& c : cases) {
        prop.vital = 100;
        // moveCheck clears the hit classes left by the previous case. Without it an earlier
        // HeroStrong could satisfy a later expectation.
        prop.moveCheck();
        EXPECT_EQ(take(c.damage, c.kind, c.by), c.taken) << c.damage << ' ' << c.kind;
        // Only the expected bits are compared; further classes may be set without failing, and for
        // the rows with an empty set this checks nothing.
        EXPECT_EQ(prop.omHitClass.word() & c.classes.word(), c.classes.word());
        EXPECT_EQ(prop.vital, c.taken ? 100 - c.damage : 100);
    }
}

TEST_F(DamageRules, TensionDoublesAndHealingStopsAtTheMaximum) {
    g_HeatSys.heatMode = true;
    // In heat mode 30 becomes 60, so the vital falls from 100 to 40. The hit vector is rescaled to
    // the damage dealt: its length of 5 turns into 60, the doubled value.
    EXPECT_TRUE(take(30, 1, &hero, {0, 0, 5}));
    EXPECT_EQ(prop.vital, 40);
    EXPECT_NEAR(VecLength(prop.hitVec), 60, 1e-4f);
    EXPECT_FLOAT_EQ(prop.mutekiTimer, 3);
    g_HeatSys.heatMode = false;
    // Negative damage heals. From 40 it would reach 540, but the vital is capped at vitalMax.
    EXPECT_TRUE(take(-500, 1, &hero));
    EXPECT_EQ(prop.vital, 100);

    prop.omAttr.set(OmAttr::OM_AT_NO_DAMAGE);
    EXPECT_FALSE(take(10, 1, &hero));
    EXPECT_FALSE(prop.checkDamage(nullptr));
}

// A prop that stands still leaves its parts alone; one that has moved has them recalculated, once.
TEST_F(RoomObjects, AStillPropRecalculatesNothingAndAMovedOneOnce) {
    cOmBase* prop = make(0x315, {3, 0, 3});
    ASSERT_NE(prop, nullptr);
    cParts* part = prop->getPart(0);
    ASSERT_NE(part, nullptr);
    // A few frames let the recalculation caused by the initial placement finish before the mark is
    // written.
    play(3);
    constexpr f32 kMark = 1234;  // no recalculation puts it there
    const auto marked = [&] { return part->worldMatrix[3].x == kMark; };
    // The mark overwrites the part's world position directly. Any recalculation replaces it, so
    // finding it intact after some frames proves that none took place.
    part->worldMatrix[3].x = kMark;
    play(5);
    EXPECT_TRUE(marked()) << "still";
    prop->pos->x += 1;
    play(1);
    EXPECT_FALSE(marked()) << "moved";
    // Marking the part again after the move shows that the recalculation isn't repeated once the
    // prop stands still at its new place.
    part->worldMatrix[3].x = kMark;
    play(5);
    EXPECT_TRUE(marked()) << "still again";
}

// ---- The sub-bases, with fixture children

struct TestDoor : cOmDoor {
    // The base comes first because partsCount is read below it, and cOmDoor::Initialize comes
    // last, when size, pieces, damage take and collision are in place. The pieces point into this
    // object's own array, so they live exactly as long as the door, and their count is limited to
    // the three slots whatever the model has.
    bool Initialize() override {
        if (!cOmBase::Initialize()) {
            return false;
        }
        vital = vitalMax = 30;
        doorSize = {1.2f, 2.2f, 0.1f};
        pieces = works.data();
        pieceCount = static_cast<s8>(std::min<u8>(partsCount, works.size()));
        dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
        dmgTake->AddDamageCollSphere(worldMatrix, {0, 1, 0}, 0.6f);
        setObjCollision();
        return cOmDoor::Initialize();
    }
    std::array<MoveWork, 3> works{};
};

template <typename T>
T* buildChild(RoomObjects& fixture, Bytes pack, eObjId id, const cVec& at) {
    T* child = ObjHeap.create<T>();
    child->setId(id);
    child->motionPack = pack;
    registObj(child);
    if (!child->Initialize()) {
        return nullptr;
    }
    child->setPos(at);
    (void)fixture;
    return child;
}

TEST_F(RoomObjects, ADoorOpensOnTheFifthPushAwayFromThePusherAndClosesBehindHim) {
    TestDoor* door = buildChild<TestDoor>(*this, packOf(0x361), 0x315, {0, 0, 3});
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->collBox, nullptr);
    play(1);
    // A touch has to be added anew for each frame. Four pushed frames leave the door shut and the
    // fifth opens it.
    const auto push = [&] { door->collBox->addTouched(hero); };
    for (int frame = 0; frame < 4; ++frame) {
        push();
        play(1);
    }
    EXPECT_FALSE(door->isOpen());
    push();
    play(1);
    EXPECT_TRUE(door->isOpen());
    playUntil([&] { return door->action == cOmDoor::IdleAction::Wait; }, 60);
    // 1.74533 radians are 100 degrees. The absolute value is taken because the sign of the swing
    // depends on the side the pusher stands on.
    EXPECT_NEAR(std::fabs(Diff_theta(door->rot.y, 0)), 1.74533f, 1e-4f);

    // Nobody is in the doorway: it swings back to where it was.
    hero->setPos({0, 0, -8});
    EXPECT_TRUE(playUntil([&] { return !door->isOpen() && door->action == cOmDoor::IdleAction::Wait; }, 60));
    EXPECT_NEAR(door->rot.y, 0, 1e-4f);

    // A locked door ignores setOpen entirely, so it doesn't even enter the open state.
    door->setLock(true);
    door->setOpen(eDoorOpenKind::Away, true);
    EXPECT_FALSE(door->isOpen());
    door->setLock(false);

    // The break is followed in stages: after 20 frames the door is dead, has lost its collision
    // box and its pieces fly; after 32 it is fading; within 20 more the object is gone. From then
    // on the raw pointer must not be used, only the reference.
    const ObjRef<cOmDoor> alive(door);
    door->setBreak();
    play(20);
    EXPECT_TRUE(door->omStatus.has(OmStatus::OM_ST_DEAD));
    EXPECT_EQ(door->collBox, nullptr);
    EXPECT_EQ(door->action, BreakTail::Pieces);
    play(12);
    EXPECT_EQ(door->action, BreakTail::Fade);
    EXPECT_LT(door->alpha(), 1);
    EXPECT_TRUE(playUntil([&] { return !alive; }, 20));
}

struct TestGate : cOmDoor2 {
    bool Initialize() override {
        if (!cOmBase::Initialize()) {
            return false;
        }
        doorSize = {3, 3, 0.3f};
        // The length is set before cOmDoor2::Initialize and is the height that an opened gate has
        // to reach.
        setOpenLength(4);
        setObjCollision();
        return cOmDoor2::Initialize();
    }
};

TEST_F(RoomObjects, AGateRisesByItsLengthAndDropsBackWithABounce) {
    TestGate* gate = buildChild<TestGate>(*this, packOf(0x315), 0x316, {0, 0, 5});
    ASSERT_NE(gate, nullptr);
    gate->setOpen();
    EXPECT_TRUE(playUntil([&] { return gate->isOpen(); }, 60));
    EXPECT_FLOAT_EQ(gate->pos->y, 4);
    // Changing the type of an open gate neither moves it nor closes it. The type is set back
    // before closing so that the gate comes down from 4 to 0.
    gate->setOpenType(cOmDoor2::eOpenType::Sink);
    EXPECT_FLOAT_EQ(gate->pos->y, 4);
    EXPECT_TRUE(gate->isOpen());
    gate->setOpenType(cOmDoor2::eOpenType::Rise);

    gate->setClose();
    bool bounced = false;
    f32 last = gate->pos->y;
    EXPECT_TRUE(playUntil(
        [&] {
            // A bounce is a frame in which the gate is higher than in the frame before while it
            // was already below 0.5, for instance 0.1 followed by 0.2. The old height must be
            // compared before it is overwritten.
            bounced |= gate->pos->y > last && last < 0.5f;
            last = gate->pos->y;
            return !gate->isOpen();
        },
        200));
    EXPECT_TRUE(bounced);
    EXPECT_FLOAT_EQ(gate->pos->y, 0);
}

struct TestPane : cOmGlass {
    bool Initialize() override {
        if (!cOmBase::Initialize()) {
            return false;
        }
        // The vital is ten times the single hit of the test, so the pane can't break by running
        // out of vital: the hit alone has to shatter it.
        vital = vitalMax = 10;
        dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
        return cOmGlass::Initialize();
    }
};

struct TestFixture : cOmScrfix {
    bool Initialize() override {
        if (!cOmBase::Initialize()) {
            return false;
        }
        // Three points of vital against blows of 1 make the third blow the breaking one.
        vital = vitalMax = 3;
        dmgTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
        pieces = works.data();
        pieceCount = static_cast<s8>(std::min<u8>(partsCount, works.size()));
        return cOmScrfix::Initialize();
    }
    std::array<MoveWork, 3> works{};
};

// A take that was hit this frame, without the exchange.
void hitOnce(cDamageTake* take, s32 damage) {
    take->result.set(DamageResult::Hit);
    take->damage = damage;
    take->attackKind = 1;
    take->hitVec = {0, 0, 1};
}

TEST_F(RoomObjects, APaneShattersOnAnyHitAndFixedSceneryOnItsThirdHit) {
    TestPane* pane = buildChild<TestPane>(*this, packOf(0x315), 0x315, {2, 0, 5});
    ASSERT_NE(pane, nullptr);
    const ObjRef<cOmGlass> paneAlive(pane);
    hitOnce(pane->dmgTake, 1);
    pane->move();
    EXPECT_TRUE(pane->omStatus.has(OmStatus::OM_ST_BREAKING));
    EXPECT_TRUE(playUntil([&] { return !paneAlive; }, 60));

    TestFixture* fixture = buildChild<TestFixture>(*this, packOf(0x361), 0x315, {-2, 0, -5});
    ASSERT_NE(fixture, nullptr);
    const ObjRef<cOmScrfix> alive(fixture);
    for (int blow = 1; blow <= 3; ++blow) {
        hitOnce(fixture->dmgTake, 1);
        fixture->move();
        EXPECT_EQ(fixture->omStatus.has(OmStatus::OM_ST_BREAKING), blow == 3) << blow;
        // The extra moves put time between the blows; a taken hit starts a mutekiTimer of 3. They
        // must not count as hits themselves, or the fixture would already be breaking at the
        // second blow.
        for (int frame = 0; frame < 4; ++frame) {
            fixture->move();
        }
    }
    // Row 3 of the world matrix holds the position. The model may have no second part, in which
    // case the flight isn't checked.
    const cVec start = fixture->getPart(1) ? fixture->getPart(1)->worldMatrix[3] : cVec{};
    play(6);
    if (fixture->getPart(1)) {
        EXPECT_NE(fixture->getPart(1)->worldMatrix[3], start) << "the pieces fly";
    }
    // Beyond the hero, where the camera sees it clear, the break tail fades it out by its own fade.
    EXPECT_TRUE(playUntil([&] { return !alive || fixture->action == BreakTail::Fade; }, 40));
    ASSERT_TRUE(alive);
    play(5);
    EXPECT_LT(fixture->alpha(), 1);
    EXPECT_TRUE(fixture->objFlag.has(ObjFlag::Translucent));
    EXPECT_TRUE(playUntil([&] { return !alive; }, 60));
}

struct TestCrate : cOmThrow {
    // Replaces the real break with a note, so the crate stays in place and can still be inspected
    // after its impact.
    void setBreak() override { broken = true; }
    void onLift() override { lifted = true; }
    bool broken = false;
    bool lifted = false;
};

TEST_F(RoomObjects, ALiftableIsCarriedAndFliesStraightBeforeItFalls) {
    TestCrate* crate = buildChild<TestCrate>(*this, packOf(0x315), 0x315, {0, 0, 2});
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(crate->canCarry());
    crate->SetParent(hero);
    play(2);
    EXPECT_TRUE(crate->lifted);
    EXPECT_THAT(*crate->pos, IsAt(*hero->pos));
    // Sets a known launch height, since the carried crate had been following the hero's own
    // position.
    crate->pos->setXYZ({0, 1.5f, 0});
    crate->SetThrow({0, 0, 0.2f});
    std::vector<f32> heights;
    for (int frame = 0; frame < 14; ++frame) {
        play(1);
        heights.push_back(crate->pos->y);
    }
    // Index 9 is the tenth frame: until then the crate keeps its height of 1.5 exactly. Gravity
    // shows between the eleventh and the fourteenth.
    EXPECT_FLOAT_EQ(heights[9], 1.5f);
    EXPECT_LT(heights[13], heights[10]);
    EXPECT_TRUE(playUntil([&] { return crate->broken; }, 120));
}

// A liftable that falls into water splashes once and goes at the end of its flight instead of breaking.
TEST_F(RoomObjects, ALiftableThatFallsIntoWaterSplashesAndVanishes) {
    Prop pool(0x315);
    pool.worldMatrix = ZeroMat;
    pool.pos->setXYZ({0, 0.8f, 2});
    // The board is turned by a quarter about x to lie flat as a water surface at height 0.8,
    // between the crate's start at 1.5 and the ground. It keeps a pointer to the matrix of the
    // local pool object, so it has to be deleted before that object goes out of scope at the end
    // of the test.
    cCollisionScrollBoard* water =
        g_CollScr.AddBoard(&pool, &pool.worldMatrix, {}, {-kHalfPi, 0, 0},
                           {.category = SurfaceCategory::Floor, .kind = SurfaceKind::Water}, 8, 8);
    ASSERT_NE(water, nullptr);
    // The pool isn't registered and no frame moves it, so the board is brought to its place by
    // hand.
    water->update();
    TestCrate* crate = buildChild<TestCrate>(*this, packOf(0x315), 0x315, {0, 0, 2});
    ASSERT_NE(crate, nullptr);
    const ObjRef<TestCrate> alive(crate);
    crate->SetParent(hero);
    play(2);
    crate->pos->setXYZ({0, 1.5f, 2});
    // The previous position moves along with the new one, otherwise the jump from the hero's hands
    // would look like a path travelled in one frame.
    crate->prevPos.setXYZ(*crate->pos);
    crate->SetFall();
    bool splashed = false;
    bool broken = false;
    EXPECT_TRUE(playUntil(
        [&] {
            // Both notes are copied out while the crate exists, because they vanish with it.
            if (alive) {
                splashed = splashed || crate->splashed;
                broken = broken || crate->broken;
            }
            return !alive;
        },
        150));
    EXPECT_TRUE(splashed);
    EXPECT_FALSE(broken);
    g_CollScr.DelSolid(water);
}

// ---- Weapons

TEST_F(RoomObjects, ALetGoWeaponHopsLandsAndLiesPickable) {
    cOmWeapon* club = make<cOmWeapon>(0x361, {0, 1, 3});
    ASSERT_NE(club, nullptr);
    club->setFall();
    bool rose = false;
    const f32 start = club->pos->y;
    EXPECT_TRUE(playUntil(
        [&] {
            // It has to climb above its starting height at some point before it lies down, which
            // tells a hop from a plain fall.
            rose |= club->pos->y > start;
            return club->step == cOmWeapon::FreeStep::Lie;
        },
        200));
    EXPECT_TRUE(rose);
    EXPECT_FLOAT_EQ(club->pos->y, cOmWeapon::kRestHeight);
    play(1);
    EXPECT_TRUE(club->ckGetEnable());

    // SetDamage returns true when the durability is used up. From 31 the first 30 leave 1 and give
    // false; the second 30 stop at 0 instead of going to -29 and give true.
    club->durability = 31;
    EXPECT_FALSE(club->SetDamage(30));
    EXPECT_EQ(club->durability, 1);
    EXPECT_TRUE(club->SetDamage(30));
    EXPECT_EQ(club->durability, 0);

    // In somebody's hand the weapon is no longer offered for picking up.
    club->setParent(hero, 2, {}, {});
    play(1);
    EXPECT_FALSE(club->ckGetEnable());
    EXPECT_TRUE(club->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::Held));
}

TEST_F(RoomObjects, TheHerosThrowArmsItsPowerAndAPointedWeaponFliesStraight) {
    struct Case {
        eObjId id;
        s32 amount;
        f32 speed;
    };
    // A rate of 1 leaves the hero's attack power unscaled, so the armed damage can be compared
    // with a fixed number for each weapon.
    hero->atkRate = 1;
    // The same throw of 0.3 keeps its speed for 0x361, while 0x36d flies half as fast again, at
    // 0.45. After 16 frames the first has sunk and the second is still at its launch height.
    for (const Case& c : {Case{0x361, 70, 0.3f}, Case{0x36d, 175, 0.45f}}) {
        cOmWeapon* weapon = make<cOmWeapon>(c.id, {0, 1.5f, -5});
        ASSERT_NE(weapon, nullptr);
        weapon->setThrowPL({0.3f, 0, 0});
        play(2);
        EXPECT_EQ(weapon->atkGive->damage, c.amount) << std::hex << c.id;
        EXPECT_NEAR(weapon->moveVec.x, c.speed, 1e-5f);
        play(14);
        if (c.id == 0x36d) {
            EXPECT_FLOAT_EQ(weapon->pos->y, 1.5f);
        } else {
            EXPECT_LT(weapon->pos->y, 1.5f);
        }
        ReleaseObj(weapon);
    }
    cOmWeapon* wall = make<cOmWeapon>(0x361, {10, 1, 0});
    wall->setThrowPL({0.5f, 0, 0});
    EXPECT_TRUE(playUntil([&] { return wall->action == cOmWeapon::Action::Free; }, 30));
    // Thrown from x 10 towards the wall, the weapon turns free and is left 0.8 short of 12, at
    // 11.2. The tolerance of 0.05 is far smaller than its speed of 0.5, so it must have been put
    // there and not merely stopped where it was.
    EXPECT_NEAR(wall->pos->x, 12 - 0.8f, 0.05f);
}

TEST_F(RoomObjects, TheLauncherCarriesItsShellAndTheEverlastingOneKeepsItsDurability) {
    cOmWeapon* launcher = make<cOmWeapon>(0x390, {0, 0.2f, 3});
    ASSERT_NE(launcher, nullptr);
    // The shell is an object of its own that is released together with the launcher, so it is held
    // by reference and can be seen to vanish.
    const ObjRef<cOmWeapon> shell = launcher->getShell();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->objId, 0x37c);
    // Damage of 500 leaves the durability at 999, also after a frame has passed.
    launcher->SetDamage(500);
    play(1);
    EXPECT_EQ(launcher->durability, 999);
    ReleaseObj(launcher);
    play(4);
    EXPECT_FALSE(shell);
}

// Every action of the weapon, started by its operation, with a bystander in each part; the bystander goes in
// mid-flight.
TEST_F(RoomObjects, EveryActionEndsOrRestsAndOutlivesItsCharacter) {
    using Action = cOmWeapon::Action;
    struct Run {
        const char* name;
        eObjId id;
        std::function<void(cOmWeapon&, cGameObj&)> start;
    };
    const std::vector<Run> runs{
        {"fall", 0x361, [](cOmWeapon& w, cGameObj&) { w.setFall(); }},
        {"held", 0x361, [](cOmWeapon&, cGameObj&) {}},
        {"own motion", 0x361, [](cOmWeapon& w, cGameObj&) { w.setState2(); }},
        {"throw", 0x367,
         [](cOmWeapon& w, cGameObj& by) {
             w.setThrow({0, 0, 0.3f}, &by);
         }},
        {"returning", 0x367,
         [](cOmWeapon& w, cGameObj& by) {
             w.setState4({0, 0, 0.3f}, &by);
         }},
        {"hero throw", 0x37b,
         [](cOmWeapon& w, cGameObj&) {
             w.setThrowPL({0, 0.1f, 0.3f});
         }},
        {"set A", 0x361, [](cOmWeapon& w, cGameObj&) { w.setState6_2(1); }},
        {"set B", 0x361, [](cOmWeapon& w, cGameObj&) { w.setState7_18(); }},
        {"one motion", 0x361, [](cOmWeapon& w, cGameObj&) { w.setState8(); }},
        {"swing back", 0x361, [](cOmWeapon& w, cGameObj&) { w.setState9(); }},
        {"wing", 0x361, [](cOmWeapon& w, cGameObj&) { w.setWing(); }},
        {"break", 0x3b8, [](cOmWeapon& w, cGameObj&) { w.SetBreak(); }},
        {"circle", 0x3b9, [](cOmWeapon& w, cGameObj& by) { w.setState12(&by); }},
        {"shot", 0x3b8, [](cOmWeapon& w, cGameObj&) { w.setState13(0); }},
        {"from above", 0x3ba, [](cOmWeapon& w, cGameObj&) { w.setState13(1); }},
        {"hang", 0x3b8, [](cOmWeapon& w, cGameObj& by) { w.setState15(&by); }},
        {"drop", 0x3b8, [](cOmWeapon& w, cGameObj&) { w.setState16(); }},
        {"missile", 0x37e,
         [](cOmWeapon& w, cGameObj& by) {
             w.setState17({0, 0, 0.1f}, &by);
         }},
        {"corkscrew", 0x37e,
         [](cOmWeapon& w, cGameObj& by) {
             w.setState18({0, 0, 0.1f}, &by);
         }},
        {"put away", 0x361, [](cOmWeapon& w, cGameObj&) { w.setPutPL(); }},
        {"toss", 0x361, [](cOmWeapon& w, cGameObj&) { w.setState20(); }},
        {"sink", 0x361, [](cOmWeapon& w, cGameObj&) { w.setState21(); }},
        {"slide", 0x42a, [](cOmWeapon&, cGameObj&) {}},
        {"wait", 0x382, [](cOmWeapon&, cGameObj&) {}},
    };
    for (const Run& run : runs) {
        for (const bool releaseCharacter : {false, true}) {
            SCOPED_TRACE(testing::Message() << run.name << (releaseCharacter ? ", its character gone" : ""));
            cEmBase* bystander = spawn({.kind = 0x2a5, .pos = {2, 0, 4}, .variant = 0x2a2});
            ASSERT_NE(bystander, nullptr);
            cOmWeapon* weapon = make<cOmWeapon>(run.id, {2, 1, 4});
            ASSERT_NE(weapon, nullptr) << std::hex << run.id;
            const ObjRef<cOmWeapon> alive(weapon);
            if (run.id != 0x42a && run.id != 0x382) {
                weapon->setParent(bystander, 2, {}, {});
            }
            run.start(*weapon, *bystander);
            bool settled = false;
            for (int frame = 0; frame < 800 && !settled; ++frame) {
                // Eight frames in, most flights are still under way. From here on the bystander
                // pointer is dead, which is why the clean-up at the end of the loop releases it
                // only in the other case.
                if (releaseCharacter && frame == 8) {
                    g_EmManage.ReleaseEm(bystander);
                    ReleaseObj(bystander);
                }
                play(1);
                // Checked before anything is read from the weapon; having vanished counts as a
                // proper end of the action.
                if (!alive) {
                    settled = true;
                    break;
                }
                ASSERT_TRUE(VecIsFinite(*weapon->pos));
                // States that may last forever and so count as an end without the weapon
                // vanishing. Some rest only from a certain step on: a free weapon once it lies, a
                // returning one at step 5, a circling or waiting one at step 1.
                const bool resting = (weapon->action == Action::Free && weapon->step >= cOmWeapon::FreeStep::Lie) ||
                                     weapon->action == Action::Held || weapon->action == Action::Broken ||
                                     weapon->action == Action::Hanging || weapon->action == Action::MotionSetA ||
                                     weapon->action == Action::MotionSetB || weapon->action == Action::HeldMotion ||
                                     weapon->action == Action::HeldMotion8 || weapon->action == Action::Wing ||
                                     (weapon->action == Action::Returning && weapon->step == 5) ||
                                     (weapon->action == Action::Circling && weapon->step == 1) ||
                                     (weapon->action == Action::WaitForHero && weapon->step == 1);
                // Resting counts only after frame 60. A weapon that is held from the first frame
                // therefore still lives through the release at frame 8 and many frames beyond it.
                settled = resting && frame > 60;
            }
            EXPECT_TRUE(settled);
            ReleaseObj(weapon);
            if (!releaseCharacter) {
                g_EmManage.ReleaseEm(bystander);
                ReleaseObj(bystander);
            }
            play(4);
        }
    }
}

// A drop, a toss without a partner and a sinking set up in their first frame and fly from the next one on, so that
// each lasts its whole flight.
TEST_F(RoomObjects, FallingThrowsSetUpInOneFrameAndThenFlyTheirWholeFlight) {
    struct Run {
        const char* name;
        // A member pointer is enough because both operations take no arguments.
        void (cOmWeapon::*start)();
        int flightFrames;
    };
    const Run runs[] = {
        {"sink", &cOmWeapon::setState21, 15},
        {"toss without partner", &cOmWeapon::setState20, 30},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        cOmWeapon* weapon = make<cOmWeapon>(0x361, {0, 30, 6});
        ASSERT_NE(weapon, nullptr);
        (weapon->*run.start)();
        const cVec start = *weapon->pos;
        play(1);
        EXPECT_EQ(*weapon->pos, start) << "the set-up frame moves nothing";
        // For the sink this makes 1 set-up frame and 14 of flight, still live, and the 15th flight
        // frame ends it; for the toss the last one is the 30th. A set-up that also moved the
        // weapon would end it one frame too early.
        play(run.flightFrames - 1);
        EXPECT_EQ(weapon->mode, cOmWeapon::Mode::Live);
        play(1);
        EXPECT_EQ(weapon->mode, cOmWeapon::Mode::Release);
        play(4);
    }

    cOmWeapon* rock = make<cOmWeapon>(0x3b8, {0, 30, 6});
    ASSERT_NE(rock, nullptr);
    rock->setState16();
    const cVec start = *rock->pos;
    play(1);
    EXPECT_EQ(*rock->pos, start);
    play(1);
    // The first moving frame already lowers it by 0.065, after a set-up frame that left the
    // position exactly alone.
    EXPECT_FLOAT_EQ(rock->pos->y, start.y - 0.065f);
    ReleaseObj(rock);
    play(4);
}

// ---- Items

TEST_F(RoomObjects, ItemsGiveMoneyHealthAndKeyCardsByTouchOrPrompt) {
    const s32 gold = CoreSave.getGold();
    cOmItem* money = make<cOmItem>(0x3c2, {0, 0.5f, 1});
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(playUntilTaken(money, 120));
    // Money is taken by touch alone, without a prompt.
    EXPECT_EQ(CoreSave.getGold(), gold + 1000);

    // A fifth of the vital at full vital is money instead.
    cOmItem* heal = make<cOmItem>(0x3c1, {0, 0.5f, 0.3f});
    ASSERT_NE(heal, nullptr);
    play(30);
    EXPECT_FALSE(heal->isGet()) << "it waits for its prompt";
    // Stands in for the accepted prompt; lying close to the hero for 30 frames wasn't enough.
    heal->setGet();
    play(3);
    // The 1100 are the 1000 from the money before plus 100 for the healing that the hero, at full
    // vital, had no use for.
    EXPECT_EQ(CoreSave.getGold(), gold + 1100);
    EXPECT_EQ(hero->vital, hero->vitalMax);

    const s32 cards = CoreSave.getKeyCardNum();
    cOmItem* card = make<cOmItem>(0x3e3, {0, 0.5f, -0.5f});
    EXPECT_TRUE(playUntilTaken(card, 120));
    EXPECT_EQ(CoreSave.getKeyCardNum(), cards + 1);
}

TEST_F(RoomObjects, ADroppedItemLandsHalfAboveTheGroundAndSpins) {
    cOmItem* item = make<cOmItem>(0x3d6, {6, 3, 6});
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(playUntil([&] { return item->step == cOmItem::Step::Lying; }, 200));
    // It falls from 3 and comes to rest at exactly kRestHeight, not merely near it.
    EXPECT_FLOAT_EQ(item->pos->y, cOmItem::kRestHeight);
    const f32 yaw = item->rot.y;
    play(2);
    EXPECT_NE(item->rot.y, yaw);
    // The spin goes on without end, so the yaw has to be wrapped. Every one of the 200 frames is
    // checked, since a single one outside plus or minus pi would show a missing wrap.
    for (int frame = 0; frame < 200; ++frame) {
        play(1);
        ASSERT_LE(std::fabs(item->rot.y), kPi);
    }
}

// While the hero is dead a lying item neither sparkles nor is taken; once he lives again it is.
TEST_F(RoomObjects, ALyingItemWaitsWhileTheHeroIsDead) {
    cOmItem* money = make<cOmItem>(0x3c2, {4, 0.5f, 4});
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(playUntilFree([&] { return money->step == cOmItem::Step::Lying; }, 200));
    const s16 vital = hero->vital;
    hero->vital = 0;
    // Places the hero's feet right under the item, within reach, so that being dead is the only
    // thing that keeps him from taking it.
    hero->setPos(*money->pos - cVec{0, 0.5f, 0});
    const s16 sparkle = money->sparkleTimer;
    // The item alone, so that nothing revives the hero meanwhile.
    runInTask([&] {
        for (int frame = 0; frame < 10; ++frame) {
            // Cleared by hand because move is called directly here, without playUntilFree; an
            // occupied word would otherwise be a second reason for the item to stay.
            Sys.focusId = SYS_WORK::kNoFocus;
            money->move();
        }
    });
    EXPECT_EQ(money->step, cOmItem::Step::Lying);
    EXPECT_EQ(money->sparkleTimer, sparkle);
    EXPECT_FALSE(money->isGet());
    hero->vital = vital;
    // The same hero at the same place now takes it within ten frames, which proves that he had
    // been in reach all along.
    EXPECT_TRUE(playUntilTaken(money, 10));
}

TEST_F(RoomObjects, AChestWhoseSkillIsKnownDropsMoneyAndAnotherGrantsItsReel) {
    CoreSave.setSkill(10, 1);
    cOmItem* known = make<cOmItem>(0x3db, {0, 0, 1.2f});
    ASSERT_NE(known, nullptr);
    // The low byte of the content matches what is stored: 0x0a is the skill 10 set above, and the
    // 0x905 further down leads to reel 5. As the skill is already known, money appears in its
    // place.
    known->dropItem = 0xa0a;
    // Set directly, in place of the hero's press of the button.
    known->promptPressed = 1;
    // The money that it drops loads its pack, which only a task may wait for.
    runInTask([&] { EXPECT_TRUE(playUntilFree([&] { return findId(0x3d7) != nullptr; }, 60)); });

    cOmItem* reel = make<cOmItem>(0x3da, {1, 0, 1.2f});
    ASSERT_NE(reel, nullptr);
    reel->dropItem = 0x905;
    reel->promptPressed = 1;
    const ObjRef<cOmItem> alive(reel);
    runInTask([&] {
        // The reel is recorded first and the chest disappears afterwards, so the two waits follow
        // in that order.
        EXPECT_TRUE(playUntilFree([&] { return CoreSave.ckKyrReel(5); }, 80));
        EXPECT_TRUE(playUntil([&] { return !alive; }, 150));
    });

    // An empty chest, once pressed, is an ordinary pick-up: it waits for its pick-up prompt.
    cOmItem* empty = make<cOmItem>(0x3dc, {-1, 0, 1.2f});
    ASSERT_NE(empty, nullptr);
    empty->promptPressed = 1;
    EXPECT_TRUE(playUntilFree([&] { return empty->promptAct == cOmItem::kTouchAct; }, 150));
    play(5);
    EXPECT_FALSE(empty->isGet());
}

}  // namespace

namespace {

TEST(RoomObjectRules, TheHaltBitStopsEveryMoveAndTheHideBitClipsThemAll) {
    Prop prop(0x315);
    prop.omHitClass.set(OmHitClass::Heavy);
    // The halt and hide bits sit in two separate global words. Each is cleared again after its
    // check, because Sys is shared and a bit left set would stop or hide the room objects of later
    // tests.
    Sys.objFlags.set(StopFlag::RoomObjects);
    EXPECT_FALSE(prop.moveCheck());
    EXPECT_TRUE(prop.omHitClass.has(OmHitClass::Heavy)) << "a halted object keeps what hit it";
    Sys.objFlags.clear(StopFlag::RoomObjects);
    EXPECT_TRUE(prop.moveCheck());
    EXPECT_TRUE(prop.omHitClass.none());

    Sys.objFlags2.set(HideFlag::RoomObjects);
    EXPECT_TRUE(prop.isClip());
    Sys.objFlags2.clear(HideFlag::RoomObjects);
}

}  // namespace
