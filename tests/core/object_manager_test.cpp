/*
 * Takes objects through creation, frames, release and layer switches, and checks what is left in
 * the lists and on the heap. Objects come either from the game's factories or from addCounted,
 * which puts a counting object straight into the lists. A release does not destroy at once: the
 * object goes in a later walk, so the tests run frames or repeat ReleaseAllObj before they look at
 * the result. The counters belong to the test body and must outlive the objects that write to
 * them.
 */
#include "core/objects/object_manager.h"

#include "core/disc/data_manager.h"
#include "core/objects/scroll_layer.h"
#include "object/game_obj.h"
#include "object/placed/obj_simple.h"
#include "render/scroll_array.h"
#include "support/disc_test.h"

namespace {

struct Counts {
    int moves = 0;
    int draws = 0;
    int releases = 0;
    int destructions = 0;
};

struct Counted : cGameObj {
    explicit Counted(Counts& counts) : counts(counts) {}
    ~Counted() override { ++counts.destructions; }
    void move() override { ++counts.moves; }
    void Trans() override { ++counts.draws; }
    void Release() override { ++counts.releases; }

    Counts& counts;
};

class ObjectManagerTest : public DiscTest {
protected:
    // The only file on the disc: data id 0x301 finds its data in it, while 0x302 below finds
    // nothing.
    ObjectManagerTest() { mountDisc({{"om/om01.dat", disc::Blob(16, 1)}}); }

    cObj* create(cObj* (*factory)(eObjId, eObjId), eObjId id, eObjId dataId = kNoObjId) {
        cObj* object = nullptr;
        // The lambda writes through a captured reference, so the body must have finished by the
        // time runInTask returns.
        runInTask([&] { object = factory(id, dataId); });
        return object;
    }

    static Counted* addCounted(Counts& counts, eObjId id = 0x300) {
        auto* object = ObjHeap.create<Counted>(counts);
        object->setId(id);
        registObj(object);
        return object;
    }

    static void runFrames(int count) {
        while (count-- > 0) {
            MoveObj();
            ObjTrans();
            g_DataManager.move();
            g_EmdManager.move();
        }
    }
};

TEST_F(ObjectManagerTest, AReleasedObjectIsDestroyedInTheThirdWalkAndTheOthersKeepTheirOrder) {
    Counts gone, others;
    cObj* first = addCounted(others);
    cObj* middle = addCounted(gone);
    cObj* last = addCounted(others);
    const ObjRef<cObj> reference = middle;
    ReleaseObj(middle);
    // A repeated request must change nothing: Release still runs once, and the reference is empty
    // before any walk.
    ReleaseObj(middle);
    EXPECT_FALSE(reference);

    runFrames(2);
    EXPECT_EQ(gone.destructions, 0);
    runFrames(1);
    EXPECT_EQ(gone.destructions, 1);
    EXPECT_EQ(gone.releases, 1);
    EXPECT_EQ(gone.moves + gone.draws, 0);
    // Two remaining objects drawn in three frames.
    EXPECT_EQ(others.draws, 6);
    EXPECT_TRUE(std::ranges::equal(objArray, std::array{first, last}));
    EXPECT_TRUE(std::ranges::equal(objbaseArray, objArray));

    first->setSuspend(true);
    runFrames(1);
    // Six moves from the first three frames and one from last; the suspended first adds none.
    EXPECT_EQ(others.moves, 7);
    // No frames run here, so the repeated calls alone must bring both objects to their
    // destructors.
    for (int pass = 0; pass < 3; ++pass) {
        ReleaseAllObj();
    }
    EXPECT_EQ(others.destructions, 2);
    EXPECT_EQ(ObjHeap.usedBytes(), 0u);
}

TEST_F(ObjectManagerTest, TheFactoryGivesDataByIdAndTheDestructorReturnsThatReference) {
    cObj* viewer = create(CreateObj, 0xff01, 0x301);
    cObj* actor = create(CreateEventObj, 0x301, 0x302);
    ASSERT_TRUE(viewer && actor);
    EXPECT_TRUE(dynamic_cast<cObjSimple*>(actor));
    // The event object shares the pack of 0x301, its first id, although its second, 0x302, has no
    // file.
    EXPECT_TRUE(viewer->motionPack && viewer->motionPack == actor->motionPack);
    // The cast wraps the sum as the stored byte does, so 255 is followed by 0.
    EXPECT_EQ(static_cast<u8>(viewer->objSerial + 1), actor->objSerial);
    EXPECT_EQ(objbaseArray.SearchOM(0), nullptr) << "a simple object has no placement key";

    const cObj* effectModel = create(CreateObj, 0x500, 0x301);
    EXPECT_FALSE(effectModel->motionPack);
    EXPECT_EQ(effectModel->bufferHeap, &EffectHeap);

    ReleaseObj(viewer);
    runFrames(10);
    // The actor still holds a reference, so the data must survive the viewer; ten frames are well
    // past the third walk.
    EXPECT_FALSE(g_DataManager.isUnload(0x301));
    ReleaseObj(actor);
    runFrames(10);
    EXPECT_TRUE(g_DataManager.isUnload(0x301));
}

TEST_F(ObjectManagerTest, ARefusedCreationLeavesNothingBehind) {
    const u32 heapBefore = ObjHeap.usedBytes();
    EXPECT_FALSE(create(CreateObj, 0x102)) << "no class";
    EXPECT_FALSE(create(CreateObj, 0x1100, 0x302)) << "no file";
    EXPECT_FALSE(create(CreateObj, 0x1100, 0x700)) << "a kind without files";
    EXPECT_FALSE(create(CreateEventObj, 0x1100));
    Sys.debug.test.set(TestFlag::NoNewObjects);
    EXPECT_FALSE(create(CreateObj, 0x1100));
    // Clears the flag, so that the next refusal can only come from the list without room.
    Sys.debug = {};
    objbaseArray.free();
    EXPECT_FALSE(create(CreateObj, 0x1100)) << "a full list";
    EXPECT_EQ(objArray.size(), 0u);
    EXPECT_EQ(ObjHeap.usedBytes(), heapBefore);

    cObj* scenery = create(CreateObj, 0);
    ASSERT_TRUE(scenery) << "scenery has a list of its own";
    scrMoveArray.add(scenery);
    for (int pass = 0; pass < 3; ++pass) {
        ReleaseAllObj();
    }
    EXPECT_EQ(scrArray.size() + scrMoveArray.size(), 0u);
}

TEST_F(ObjectManagerTest, LayerSwitchesTouchOnlyTheirGroup) {
    Counts counts;
    cObj* wall = create(CreateObj, 0);
    cObj* floor = create(CreateObj, 0);
    cObj* crate = addCounted(counts, 0x400);
    cObj* enemy = addCounted(counts, 0x200);
    wall->displayGroup = crate->displayGroup = enemy->displayGroup = 37;
    const auto hidden = [](const cObj* object) { return object->objFlag.has(ObjFlag::Hidden); };

    displayScrollLayer(37, false);
    displayScrollLayer(256, false);
    displayOmLayer(37, false);
    EXPECT_TRUE(hidden(wall) && hidden(crate));
    EXPECT_FALSE(hidden(floor) || hidden(enemy));

    GroupBits saved;
    GetViewScrollIdAll(saved);
    // Bits count from the top of each word: group 37 is bit 5 of word 1, and 0x80000000 >> 5 is
    // 0x04000000. A set bit marks a hidden group.
    EXPECT_EQ(saved.words[1], 0x04000000u);
    // Both switches go against the saved state, so the restore has to hide one group and show
    // another.
    displayScrollLayer(37, true);
    displayScrollLayer(0, false);
    SetViewScrollIdAll(saved);
    EXPECT_TRUE(hidden(wall) && !hidden(floor));
}

}  // namespace
