/*
 * Builds layout sets in memory, loads them through IDSys and checks what cIDBase makes of them:
 * decoding, resource lookup, parent links, animation tracks, drawing and the refusal of damaged
 * data. Elements are described in an ElementSet, which build() turns into bytes and installs; the
 * live works come from those bytes, so a later change to an element needs another build(). Values
 * and pictures are read after move() has advanced the layout by a frame. The last test drives
 * CustomIDWork on a bare cIDWork and needs none of this.
 */
#include "core/package.h"
#include "disc/formats/image_writer.h"
#include "ui/layout/custom_id_work.h"
#include "ui/layout/id_base.h"
#include "ui/layout/id_manager.h"
#include "ui/text/message.h"
#include "ui/ui_test.h"

namespace {

using disc::Element;
using disc::ElementSet;
using disc::Repeat;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr eIdData kSlot{2};

class LayoutTest : public UiTest {
protected:
    // Can be called again within a test: it replaces the slot's data, sets the layout up anew and
    // restarts its animation, so the next move is the first frame again.
    void build(const disc::Blob& bytes) {
        const disc::Blob white = disc::writeTim2(disc::Image(8, 8, disc::kWhite));
        // Set 0 is the one that initialize() asks for, and texture 2 the one that square() names.
        // Index 1 stays empty, which the texture test relies on.
        IDSys->setIDData(kSlot, loadBlob(disc::writeLayoutPackage({.sets = {{0, bytes}}, .textures = {{2, white}}})));
        layout.initialize(kSlot, 0);
        layout.restartAnim();
    }
    void build() { build(set.build()); }

    // The position is the centre: a square at (100, 100) covers 90 to 110 both ways. Callers keep
    // the reference while they add more elements.
    Element& square(f32 x, f32 y) { return set.sprite({2, kSlot}, x, y, 20, 20); }

    // A value of element 0 after each of the next moves.
    std::vector<f32> watch(f32 cIDWork::*value, int frames) {
        // Each value is read after its move, so the first one belongs to the first frame and not
        // to the state before it.
        std::vector<f32> values;
        for (; frames > 0; --frames) {
            layout.move();
            values.push_back(layout.work[0].*value);
        }
        return values;
    }

    // Taking a picture costs one move, so animations advance with every call.
    Picture draw() {
        layout.move();
        return drawFrame([this] { layout.trans(); });
    }

    ElementSet set;
    cIDBase layout;
};

// Pointwise also compares the lengths, so a missing or extra value fails too.
auto Near(std::vector<f32> values) {
    return Pointwise(FloatNear(1e-3f), values);
}

// The record is written by hand at literal offsets, so a field that shifts in the structure is
// noticed here. The last write, four bytes at 0x2dc, ends exactly at the record's 736 bytes.
TEST_F(LayoutTest, RecordFieldsLieAtTheirOffsets) {
    disc::Blob bytes(16 + 736);
    const Bytes file(bytes);
    // One write fills the header words at 0 and 4, the same two that the corruption test damages.
    file.write<u64>(0, 0x1'00504449);
    const Bytes record = file.from(16);
    record.write<u32>(0x00, 0x07ff0300);
    record.write<u32>(0x04, 0x80200000);
    record.write<f32>(0x0c, 12);
    record.write<f32>(0x18, 34);
    record.write<f32>(0x2c, 2);
    record.write<f32>(0x48, 0.5f);
    record.write<u32>(0x54, 0x00090102);
    record.write<s16>(0x5a, 7);
    record.write<u16>(0x65, 0x0103);
    record.write<s16>(0x278, 2);
    // Entries lie 12 bytes apart from 0x27c. Entry 0 keeps its zeros and entry 1 is filled at
    // 0x288 and 0x290; eight entries would end at 0x2dc, where the next field starts.
    record.write<f32>(0x27c + 12, 1);
    record.write<s16>(0x27c + 12 + 8, 1);
    record.write<u32>(0x2dc, 0x11223344);
    build(bytes);
    watch(&cIDWork::rot, 2);

    const cIDWork& work = *layout.getIDWork(7);
    EXPECT_EQ(std::tuple(work.localY, work.sizeY, work.scaleY, work.uRight), std::tuple(12, 34, 2, 0.5f));
    EXPECT_EQ(std::tuple(work.no, work.texNo, work.otPri, work.digits), std::tuple(3, 9, 7, 3));
    EXPECT_EQ(std::tuple(work.anchor, work.kind), std::tuple(IdAnchor::TopRight, IdKind::Number));
    EXPECT_EQ(work.color, 0x11223344u);
}

TEST_F(LayoutTest, MissingTexturesFallBackButAbsentOnesDoNot) {
    build();
    const Bytes fallback = PackageEntry(Sys.coreBin, 1);
    // Without this stop a null fallback would let the comparisons below pass for null results.
    ASSERT_TRUE(fallback);
    // An empty entry inside the package gives null, while the indices and slots in the loop give
    // the fallback texture.
    EXPECT_FALSE(IDSys->getTexAddr(kSlot, 1));
    EXPECT_NE(IDSys->getTexAddr(kSlot, 2), fallback);
    // The first pair spells out its type because the braced ones after it cannot be deduced.
    for (const auto& [slot, index] : {std::pair(kSlot, 0), {kSlot, 3}, {eIdData::None, 1}, {eIdData{200}, 1}}) {
        EXPECT_EQ(IDSys->getTexAddr(slot, index), fallback);
        EXPECT_FALSE(IDSys->getLayoutAddr(slot, index));
    }
}

TEST_F(LayoutTest, ThePoolIsAStackThatRoomReleaseCutsBack) {
    // What the pool held before the test; compactWork() has to come back to exactly this.
    const s32 resident = IDSys->workNum;
    // A block holds 1 to 127 works; the sizes on either side of that range are refused.
    EXPECT_FALSE(IDSys->allocWork(0, kSlot, 0));
    EXPECT_FALSE(IDSys->allocWork(128, kSlot, 0));
    const cIDWork* first = IDSys->allocWork(5, kSlot, 0);
    const cIDWork* second = IDSys->allocWork(7, kSlot, 1);
    // Only the top block can go, and only when the caller names the slot it was allocated for. The
    // first block is buried under the second, so it stays.
    EXPECT_FALSE(IDSys->freeWork(first, kSlot));
    EXPECT_FALSE(IDSys->freeWork(second, eIdData::Poker));
    EXPECT_TRUE(IDSys->freeWork(second, kSlot));

    const cIDWork* late = IDSys->allocWork(1, eIdData::System, 0);
    // A System block on top stops the cut. Once it is freed, the same call removes every block
    // that this test took for kSlot, the buried first one included.
    EXPECT_FALSE(IDSys->compactWork());
    IDSys->freeWork(late, eIdData::System);
    // Blocks of one work use up the 100 blocks long before the 640 works.
    while (IDSys->allocWork(1, kSlot, 0)) {
    }
    EXPECT_EQ(IDSys->blockNum, 100);
    EXPECT_TRUE(IDSys->compactWork());
    EXPECT_EQ(IDSys->workNum, resident);

    // Large blocks reach the other limit: six of at most 127 cover 640 works. When the pool is
    // full the size becomes 0, which is refused and ends the loop.
    while (IDSys->allocWork(std::min(127, 640 - IDSys->workNum), kSlot, 0)) {
    }
    EXPECT_EQ(IDSys->workNum, 640);
    EXPECT_FALSE(IDSys->allocWork(1, kSlot, 0));
}

TEST_F(LayoutTest, AMissingLocalFileFallsBackToUsEnglishAndThenToThePlainName) {
    mountDisc({{"id/a.idd", {1}},
               {"id/local/US/a_US.idd", {1}},
               {"id/local/GE/a_GE.idd", {1}},
               {"id/b.idd", {1}},
               {"id/local/US/c_US.idd", {1}}});
    const struct {
        const char* name;
        s8 language;
        std::string path;
        // The expected return value: true only where the path found is the one for the language
        // asked for. Language 0 takes the plain name without trying US, so "c" gets a path to a
        // file that is not there, and language 8 gets an empty path.
        bool own;
    } cases[] = {
        {"a", 4, "id/local/GE/a_GE.idd", true},
        {"a", 3, "id/local/US/a_US.idd", false},
        {"a", -1, "id/local/US/a_US.idd", true},
        {"a", 0, "id/a.idd", true},
        {"b", 7, "id/b.idd", false},
        {"b", 1, "id/b.idd", false},
        {"c", 0, "id/c.idd", false},
        {"a", 8, "", false},
    };
    for (const auto& each : cases) {
        cIDManager::FileName path;
        EXPECT_EQ(cIDManager::getLocalFileName(path, each.name, each.language), each.own) << each.path;
        EXPECT_EQ(path.data(), each.path);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirAncestors) {
    const Element& root = set.pivot(100, 100).turn(kHalfPi).scale(2, 3).color(0x40ff8040);
    square(10, 0).id(0).under(root).color(0x80ff8080);
    square(10, 0).id(1).under(root).with(IdFlag::IgnoresParentRotation | IdFlag::ScalesOffset | IdFlag::InheritsScale |
                                         IdFlag::OwnColor);
    build();
    // The offset goes to the live root, work 0, and moves both children: 100 + 5 = 105. The first
    // child's (10, 0) is turned by a quarter to (0, 10), giving (105, 110). The second ignores the
    // turn but scales its offset by 2, giving (125, 100).
    layout.work[0].offsetX = 5;
    layout.move();

    const cIDWork& turned = *layout.getIDWork(0);
    const cIDWork& scaled = *layout.getIDWork(1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{turned.dispX, turned.dispY, turned.dispRot, turned.dispScaleX}),
                Near({105, 110, kHalfPi, 1}));
    EXPECT_THAT((std::vector{scaled.dispX, scaled.dispY, scaled.dispRot, scaled.dispScaleY}), Near({125, 100, 0, 3}));
    EXPECT_EQ(turned.dispColor, 0x40ff8040u);
    EXPECT_EQ(scaled.dispColor, kPlainColor);
}

TEST_F(LayoutTest, ACycleIsCutAndASelfParentEndsTheLinking) {
    Element& a = square(0, 0);
    Element& b = square(0, 0).under(a);
    // The loop can only be closed once both elements exist.
    a.under(b);
    Element& own = square(0, 0);
    own.under(own);
    square(0, 0).under(a);
    build();
    layout.move();
    EXPECT_EQ(layout.work[0].parent, &layout.work[1]);
    // Work 0 is linked first, so the cycle is cut at work 1. Work 2 names itself and ends the
    // linking, which leaves work 3 without its otherwise valid parent.
    EXPECT_FALSE(layout.work[1].parent || layout.work[2].parent || layout.work[3].parent);
}

TEST_F(LayoutTest, KeyedTracksStartAtZeroAndThenStopOrLoop) {
    Element& element = square(50, 50).scaleTrack({{0, 1}, {2, 3}});
    build();
    // The first move gives 0 although the first key holds 1. The second lies halfway between 1 and
    // 3, and the third reaches the last key and stays.
    EXPECT_THAT(watch(&cIDWork::scaleY, 5), Near({0, 2, 3, 3, 3}));
    EXPECT_TRUE(layout.work[0].flags.has(IdFlag::ScaleStopped));

    element.turnTrack({{0, 0}, {2, 1}}, Repeat::Loop);
    // With a flat start and an end tangent of 1 over the span, the curve's middle is 0.5 - 1/8 =
    // 0.375 instead of the straight 0.5.
    element.record.rotKeys[0].tanOut = 0;
    build();
    EXPECT_THAT(watch(&cIDWork::rot, 5), Near({0, 0.375f, 1, 0, 0.375f}));
    layout.work[0].flags.set(IdFlag::Paused);
    // The flag is set at 0.375, yet the next move still arrives at 1; the value holds from there.
    EXPECT_THAT(watch(&cIDWork::rot, 2), Near({1, 1}));

    // The path is 30 + 10 = 40 long and takes 4 frames, so each frame covers 10 of its length
    // whatever the corner. From x 50 this gives 60, 70 and 80, and the last 10 go into y.
    element.pathTrack({{0, 0}, {30, 0}, {30, 10}}, IdPathMode::Straight, {{0, 0}, {4, 1}});
    build();
    EXPECT_THAT(watch(&cIDWork::localX, 5), Near({50, 60, 70, 80, 80}));
    EXPECT_EQ(layout.work[0].localY, 60);
}

TEST_F(LayoutTest, CellTracksWalkTheSheet) {
    const struct {
        IdCellMode mode;
        u8 wait;
        Repeat repeat;
        std::vector<f32> cells;
    } cases[] = {
        {IdCellMode::Forward, 2, Repeat::Once, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 0}},
        {IdCellMode::Reverse, 0, Repeat::Loop, {3, 2, 1, 0, 3, 2}},
        {IdCellMode::ForwardAndBack, 1, Repeat::Loop, {0, 1, 2, 3, 2, 1, 0, 1, 2}},
    };
    Element& element = square(0, 0);
    for (const auto& each : cases) {
        element.cellTrack(4, 1, each.wait, each.mode, each.repeat);
        build();
        std::vector<f32> cells = watch(&cIDWork::uLeft, static_cast<int>(each.cells.size()));
        // With four columns uLeft is a multiple of 0.25, which floats hold exactly, so the cells
        // can be compared for equality.
        std::ranges::for_each(cells, [](f32& left) { left *= 4; });
        EXPECT_EQ(cells, each.cells);
    }
}

TEST_F(LayoutTest, GroupsOrderTheDrawingAndParentsCanHideTheirChildren) {
    square(100, 100).color(0x80000080);
    square(110, 100).color(0x80008000).z(1);
    const Element& parent = square(200, 100).id(0).hidden();
    square(0, 50).under(parent);
    build();
    Picture shown = draw();
    EXPECT_THAT(shown.at(95, 100), IsColor(255, 0, 0, 1));
    // The squares overlap from x 100 to 110, and there the one with the higher z is on top.
    EXPECT_THAT(shown.at(105, 100), IsColor(0, 255, 0, 1));
    // Hiding a parent does not hide its child, which is drawn in full around (200, 150). That
    // takes the extra flag set next.
    EXPECT_EQ(countDrawn(shown, {180, 0}), 20 * 20);

    layout.getIDWork(0)->flags.set(IdFlag::HidesChildren);
    EXPECT_EQ(countDrawn(draw(), {180, 0}), 0);
    layout.getIDWork(0)->show();
    // The parent, shown again, keeps its 400 pixels above y 120, and the child below that line
    // disappears.
    layout.setDispFamily(0, false);
    shown = draw();
    EXPECT_EQ(countDrawn(shown, {180, 0, 512, 120}), 20 * 20);
    EXPECT_EQ(countDrawn(shown, {180, 120}), 0);
}

TEST_F(LayoutTest, AWindowElementOpensItsMessageOnceAndPlacesIt) {
    bindRoomTexts({{1, "{text-only}Placed{hold}"}});
    set.text(300, 200, 1).kind(IdKind::Window);
    build();
    layout.work[0].messNo = 0x1001;
    draw();
    // The second picture would open a second window if the element did not remember its first.
    draw();
    EXPECT_EQ(Message.countWindowGroup(0), 1);
    play(5);
    EXPECT_GT(countDrawn(picture(), {300, 200, 400, 245}), 200);
}

TEST_F(LayoutTest, ACorruptSetLeavesTheLayoutEmpty) {
    const std::function<void(Bytes)> faults[] = {
        [](Bytes file) { file.write<u8>(0, 'X'); },
        [](Bytes file) { file.write<u32>(4, 0xffffffff); },
        [](Bytes file) { file.write<f32>(16 + offsetof(cIDParam, sizeX), NAN); },
        [](Bytes file) { file.write<s16>(16 + offsetof(cIDParam, scaleKeyCount), 9); },
        [](Bytes file) { file.write<s16>(16 + offsetof(cIDParam, pathPointCount), -1); },
    };
    square(100, 100).id(0);
    for (const auto& fault : faults) {
        // The bytes are made afresh for each fault, so the damage does not add up.
        disc::Blob bytes = set.build();
        fault(bytes);
        build(bytes);
        // The calls on the empty layout have to be harmless too, and release() reports that there
        // was nothing to give back.
        layout.restartWorkAnim(layout.getIDWork(0));
        EXPECT_EQ(countDrawn(draw()), 0);
        EXPECT_FALSE(layout.release());
    }
}

TEST(CustomIdWork, RunsLinearAndSineTracks) {
    cIDWork work;
    work.scaleX = 2;
    CustomIDWork control;
    // A track set before Initialize() is dropped: offsetY is still 0 after the frames below.
    control.SetMoveOffsetPosY(0, 9, 1);
    control.Initialize(&work);
    const auto watch = [&](f32 cIDWork::*value, std::size_t frames) {
        std::vector<f32> values(frames);
        std::ranges::generate(values, [&] { return control.Main(), work.*value; });
        return values;
    };

    // 100 over 4 frames gives steps of 25, then the end value holds.
    control.SetMoveOffsetPosX(0, 100, 4);
    EXPECT_THAT(watch(&cIDWork::offsetX, 5), ElementsAre(25, 50, 75, 100, 100));
    EXPECT_EQ(work.offsetY, 0);
    control.SetMoveOffsetPosYSin(10, 90);
    // The angle grows by 90 degrees a frame. Its sine at 270 is -1, yet the offset is 10 again, so
    // the swing stays on one side.
    EXPECT_THAT(watch(&cIDWork::offsetY, 3), Near({10, 0, 10}));
    control.SetOffsetPosY(3);
    EXPECT_THAT(watch(&cIDWork::offsetY, 2), ElementsAre(3, 3));

    control.SetColorAnimNormal(0x10203040, 0);
    // The sine of 30 degrees is 0.5, so the first frame lies halfway from 0.6 to 1, at 0.8. The
    // colour above, given zero frames, arrives in that same frame.
    control.SetScaleAnimSin(0.6f, 1, 30);
    EXPECT_THAT(watch(&cIDWork::scaleY, 1), Near({0.8f}));
    EXPECT_EQ(work.color, 0x10203040u);
    control.ResetScaleAnim();
    // Both axes return to the scaleX that the work had at Initialize(), so scaleY becomes 2.
    EXPECT_THAT(watch(&cIDWork::scaleY, 1), ElementsAre(2));

    // The position move is started by writing its fields; it moves only the axes it names, and stops at its end.
    work.localY = 7;
    control.localMove = CustomIDWork::LocalTrack::Running | CustomIDWork::LocalTrack::MovesX;
    control.localFromX = 0;
    control.localToX = 10;
    // MovesY is not set, so this target has to be ignored.
    control.localToY = 99;
    control.localFrames = 2;
    EXPECT_THAT(watch(&cIDWork::localX, 3), ElementsAre(5, 10, 10));
    EXPECT_EQ(work.localY, 7);
    EXPECT_FALSE(control.localMove.has(CustomIDWork::LocalTrack::Running));
}

}  // namespace
