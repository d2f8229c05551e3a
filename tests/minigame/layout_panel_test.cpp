/*
 * Tests how LayoutPanel binds its items to the elements of a loaded layout package and how it
 * behaves without one. The package is loaded into a slot first, the panel is built from one set of
 * that slot, and both are given back in the reverse order. The second test skips the mounting, so
 * the load and the build fail and the panel's calls have to do nothing.
 */
#include "minigame/layout_panel.h"

#include "core/package.h"
#include "ui/layout/id_manager.h"
#include "ui/ui_test.h"

namespace {

constexpr eIdData kSlot = eIdData::Blackjack;

class LayoutPanelTest : public UiTest {
protected:
    // A package whose set 1 has elements with ids 0 to 3 and one more without an id.
    void mountPackage() {
        disc::ElementSet set;
        for (int id = 0; id < 4; ++id) {
            set.sprite({}, 10.0f * id, 0, 8, 8).id(id);
        }
        set.sprite({}, 100, 0, 8, 8);
        disc::FileSet files = uiFiles();
        cIDManager::FileName path;
        cIDManager::getLocalFileName(path, "idpaneltest");
        files[path.data()] = disc::writeLayoutPackage({.sets = {{1, set.build()}}});
        mountDisc(files);
    }

    LayoutPackageFile file;
    // Six items against four ids, so that items 4 and 5 have no element to bind to.
    LayoutPanel<6> panel;
};

TEST_F(LayoutPanelTest, BindsItemsToElementIdsAndGivesTheElementsBack) {
    mountPackage();
    // Counted before the load, so that the comparison at the end shows whether each element has
    // been returned.
    const s32 before = IDSys->workNum;
    ASSERT_TRUE(file.load("idpaneltest", kSlot));
    ASSERT_TRUE(panel.build(kSlot, 1));
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(panel[id].work, panel.layout.getIDWork(id));
        EXPECT_FALSE(panel[id].work->missing());
    }
    EXPECT_TRUE(panel[5].work->missing());  // no such id: the dummy

    // A move to offset 30 in 3 frames has to arrive on the third call of move().
    panel[2].SetMoveOffsetPosX(0, 30, 3);
    for (int frame = 0; frame < 3; ++frame) {
        panel.move();
    }
    EXPECT_FLOAT_EQ(panel[2].work->offsetX, 30);
    panel.show(2, false);
    panel.show(99, false);  // ignored
    EXPECT_TRUE(panel[2].work->flags.has(IdFlag::DisplayOff));

    panel.release();
    file.release(true);
    EXPECT_EQ(IDSys->workNum, before);
    EXPECT_FALSE(IDSys->getLayoutAddr(kSlot, 2));
    // Release clears the items, so their work pointers must not be followed afterwards.
    EXPECT_EQ(panel[0].work, nullptr);
}

TEST_F(LayoutPanelTest, AMissingFileRegistersNothingAndThePanelStaysHarmless) {
    EXPECT_FALSE(file.load("idpaneltest", kSlot));
    EXPECT_FALSE(file);
    EXPECT_FALSE(panel.build(kSlot, 0));
    // None of these calls has an element to act on; they must neither crash nor need a check by
    // the caller.
    panel[3].SetNumber(12);
    panel.move();
    panel.draw();
    panel.release();
}

}  // namespace
