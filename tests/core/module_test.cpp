/*
 * Tests the loading of room modules and I/O modules, and the file names derived from ids. A probe
 * module is put on the disc under a room's name, linked through RelSys and called through the room
 * table, and the letters it leaves in probeCalls show which functions ran. Linking and unmapping
 * are separate steps: an unlinked module stays in memory until it is unloaded.
 */
#include <gmock/gmock.h>

#include "core/disc/file_names.h"
#include "core/disc/rel_sys.h"
#include "core/modules/probe.h"
#include "core/system/console.h"
#include "disc/formats/host_files.h"
#include "platform/loader/module_interface.h"
#include "platform/loader/module_loader.h"
#include "scenario/room_table.h"
#include "support/disc_test.h"
#include "support/program.h"

// Has external linkage, as the probe and the game flow tests use it too.
std::string probeCalls;

namespace {

constexpr char kProbePath[] = "dll/Release/r100.rel";

disc::Blob probeModule() {
    return disc::readHostFile(buildFolder() / "test-modules/probe.rel");
}

class ModuleTest : public DiscTest {
protected:
    ~ModuleTest() override {
        // Unlinking comes first, because the next call unmaps just those modules that are no
        // longer linked.
        RelSys.releaseAll();
        platform::unloadUnlinkedModules();
    }
};

TEST_F(ModuleTest, EveryLinkHasFreshStaticsAndUnlinkedCodeStaysUntilItIsUnloaded) {
    mountDisc({{kProbePath, probeModule()}});
    const u32 heapBefore = RoomHeap.usedBytes();
    const SceRoomEntry& entry = FindRoomEntry(0x100);
    probeCalls.clear();
    for (int link = 0; link < 3; ++link) {
        RelSys.linkRoom(0x100);
        ASSERT_TRUE(entry.PreInit && entry.Init && entry.Move);
        entry.PreInit();
        // Copied because unlinkRoom clears the table's entry. The code behind the pointer is still
        // mapped and can be called once more.
        const SceRoomEntry::Func stillMapped = entry.Move;
        RelSys.unlinkRoom();
        EXPECT_FALSE(entry.PreInit || entry.Init || entry.Move);
        stillMapped();
        // Unloading in the second pass makes the third link map the file anew, while the second
        // finds the old code still mapped.
        if (link == 1) {
            platform::unloadUnlinkedModules();
            EXPECT_EQ(platform::mappedModuleCount(), 0u);
        }
    }
    EXPECT_EQ(probeCalls, "PMPMPM");
    EXPECT_EQ(RoomHeap.usedBytes(), heapBefore);
}

TEST_F(ModuleTest, ABadImageIsRefusedWithOneLine) {
    const disc::Blob good = probeModule();
    disc::Blob otherVersion = good;
    const platform::ModuleStamp stamp;
    // The version follows the marker in the image, so adding one to the byte behind it makes an
    // otherwise good module that does not match.
    std::ranges::search(otherVersion, stamp.marker).end()[0] += 1;

    const std::pair<disc::Blob, const char*> cases[] = {
        {disc::Blob(4096, 'x'), "not a module"},
        {disc::Blob(good.begin(), good.begin() + good.size() / 3), "not a module"},
        {otherVersion, "built for module interface"},
    };
    for (const auto& [image, reason] : cases) {
        mountDisc({{kProbePath, image}});
        const u32 heapBefore = RoomHeap.usedBytes();
        testing::internal::CaptureStderr();
        RelSys.linkRoom(0x100);
        // The pattern allows a single newline at the end, so a second line of output would fail.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(std::string("velnori: ") + kProbePath + ": " + reason + "[^\n]*\n"));
        EXPECT_FALSE(FindRoomEntry(0x100).Init);
        EXPECT_EQ(RoomHeap.usedBytes(), heapBefore);
    }
}

TEST_F(ModuleTest, AnIoModuleComesFromThePackOrElseFromTheDisc) {
    disc::ByteWriter pack;
    // The third word is the number of entries. An entry is a 16-byte name and four words, the
    // first two being offset and size. The data begins at 16 + 2 * 32 = 80.
    pack.putAll(std::vector<u32>{0, 0, 2, 0});
    pack.putText("sio2man.irx", 16);
    pack.putAll(std::vector<u32>{80, 16, 0, 0});
    pack.putText("padman.irx", 16);
    // The pack ends at 96, and 80 + 17 is 97.
    pack.putAll(std::vector<u32>{80, 17, 0, 0});  // past the end, so the I/O processor refuses it
    pack.putZeros(16);
    classPS2 console;
    console.modulePack = loadBlob(pack.take());

    // The folder, the case and the ";1" are ignored when the pack is searched. A name that is not
    // in it is loaded from the disc without a message.
    const std::pair<const char*, const char*> cases[] = {
        {"cdrom0:\\MODULES\\SIO2MAN.IRX;1", ""},
        {"cdrom0:\\MODULES\\PADMAN.IRX;1", "iopload.cpp : sceSifAllocIopHeap Faild!\n"},
        {"cdrom0:\\MODULES\\OTHER.IRX;1", ""},
    };
    for (const auto& [path, message] : cases) {
        testing::internal::CaptureStdout();
        // The refused entry also returns a number of zero or more, so the failure can be seen in
        // the printed line alone.
        EXPECT_GE(console.loadModule(path), 0) << path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), message);
    }
}

TEST(FileNames, FollowTheIdsAndRooms) {
    // Room 0x43 uses the module of 0x40, while 0x146 has one of its own.
    EXPECT_STREQ(RoomModuleFileName(0x43).c_str(), "dll/Release/r040.rel");
    EXPECT_STREQ(RoomModuleFileName(0x146).c_str(), "dll/Release/r146.rel");
    EXPECT_STREQ(RoomModuleFileName(0xf05).c_str(), "dlltool/Release/rf05.rel");
    EXPECT_STREQ(RoomFileName(0xf03, Language::Korean).c_str(), "stf_ko/rf03.dat");
    // The high byte picks the folder and the low byte is the number in hex. An id of an unknown
    // group gives an empty name.
    EXPECT_STREQ(FileNameFromObjId(0x42a).c_str(), "ol/ol2a.dat");
    EXPECT_STREQ(FileNameFromObjId(0x1100).c_str(), "");
}

}  // namespace
