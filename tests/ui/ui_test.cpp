/*
 * Prepares the shared managers for tests of flat screens, steps them frame by frame and reads back
 * what was drawn. The constructor loads the system data first and binds the managers to it last.
 * After that, play() and playUntil() run frames, and picture() and countDrawn() examine the
 * result. All of it works on globals, so the destructor has to unbind them again.
 */
#include "ui/ui_test.h"

#include "core/disc/file_names.h"
#include "core/input/pad.h"
#include "core/package.h"
#include "game/boot.h"
#include "player/heat.h"
#include "scenario/progress/core_save.h"
#include "support/program.h"
#include "ui/cockpit/cockpit.h"
#include "ui/layout/id_manager.h"
#include "ui/text/font.h"
#include "ui/text/message.h"

const disc::FileSet& UiTest::uiFiles() {
    // Filtered once and then shared by all tests, so callers that want fewer files must copy the
    // set first.
    static const disc::FileSet files = [] {
        disc::FileSet all = sampleFiles();
        std::erase_if(
            all, [](const auto& file) { return !file.first.starts_with("id/") && !file.first.starts_with("etc/"); });
        return all;
    }();
    return files;
}

UiTest::UiTest() {
    disc::FileSet layoutFiles = uiFiles();
    std::erase_if(layoutFiles, [](const auto& file) { return !file.first.starts_with("id/"); });
    // Only the layouts go on the mounted disc. The two files from "etc/" are loaded straight into
    // Sys below.
    mountDisc(layoutFiles);
    resetRendering();
    Sys.bgColor = kBackground;
    Sys.currentRoom = 0x100;
    Sys.coreBin = loadBlob(uiFiles().at("etc/core.bin"));
    Sys.langBin = loadBlob(uiFiles().at("etc/core_usa.bin"));
    PadTextFastKey = Key::Square;
    CoreSave.systemInit();
    CoreSave.gameInit();
    g_HeatSys = {};
    g_HeatSys.Initialize();
    bindSystemData();
}

// The managers must not keep pointers into this test's heaps.
UiTest::~UiTest() {
    // The order matters: binding again after the packages are cleared makes the managers take up
    // the empty ones.
    Sys.langBin = Sys.roomPackage = {};
    bindSystemData();
}

void UiTest::bindSystemData() {
    LayoutSystemInit();
    Font.systemInit();
    Message.systemInit();
    // Starts the object afresh in its existing storage, without running a destructor on the old
    // one.
    std::construct_at(Cockpit);
    Cockpit->systemInit();
    Cockpit->roomInit();
}

void UiTest::bindRoomTexts(const disc::MessageTexts& texts) {
    Message.bindBank(MessBank::Room, loadBlob(disc::writeMessageBank(texts)));
}

void UiTest::play(int frames, Flags<Key> pressed) {
    for (; frames > 0; --frames) {
        // The exchange hands over the keys once and leaves an empty set, so from the second frame
        // on nothing is pressed.
        Sys.pad.key.keysPressed = std::exchange(pressed, {});
        beginFrame();
        Font.move();
        Message.move();
        Cockpit->move();
        Message.trans();
        Cockpit->trans();
    }
}

int UiTest::playUntil(const std::function<bool()>& done, int maxFrames) {
    int frames = 0;
    for (; !done() && frames < maxFrames; ++frames) {
        play(1);
    }
    EXPECT_TRUE(done()) << "after " << maxFrames << " frames";
    return frames;
}

Picture UiTest::picture(const std::string& name) {
    // The frame must be kicked before its picture can be read.
    kickFrame();
    const Picture drawn = drawnPicture();
    if (!name.empty()) {
        savePicture(drawn, "ui_" + name);
    }
    return drawn;
}

int UiTest::countDrawn(const Picture& shown, const Region& region) {
    int count = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            // The mask drops the top byte, so only the three colour bytes are compared. Right and
            // bottom are exclusive: the default region covers 512 * 448 = 229376 pixels.
            count += (shown.at(x, y) & 0xffffff) != kBackground ? 1 : 0;
        }
    }
    return count;
}
