/*
 * Tests the path lookup, the read queue, the package cache and the enemy sounds against small
 * archives written to the test's own disc folder. A test mounts its files first, then asks the
 * global managers for them and compares bytes, request states and heap use. The cache and sound
 * tests step the managers by hand, because a released package is freed some frames later and not
 * at once.
 */
#include "support/disc_test.h"

#include <random>

#include "core/disc/data_manager.h"
#include "core/disc/dir.h"
#include "core/disc/file_names.h"
#include "core/task/task.h"
#include "disc/formats/host_files.h"
#include "platform/disc/archive.h"
#include "support/audio_test.h"

namespace {

using disc::Blob;

class FileTableTest : public DiscTest {
protected:
    // The table is the archive's sole entry, so lookups can be tried on bytes that the normal
    // writer would not produce. Dir has to be opened again after the write to read the new table.
    void mountTable(const Blob& table) {
        disc::writeHostFile(discFolder / kArchiveName, disc::writeArchive({table}));
        Dir.open();
    }
};

TEST_F(FileTableTest, ReadsAnArchiveAndATableWrittenByHand) {
    // clang-format off
    Blob archive{'V', 'A', 'R', 'C', 1, 0, 0, 0,  0x00, 0x08, 0, 0,  68, 0, 0, 0};
    // The header is padded to 0x800, the value it holds at offset 8, and the table follows there.
    // The 68 after it is the table's length: a 16-byte header, four 12-byte nodes and 4 bytes of
    // names.
    archive.resize(0x800);
    // In the table's header 64 is the offset of the names and 16 that of the nodes. The
    // directory's 24 counts from the first node, so its children begin at the third one. A node of
    // type 3 ends a list.
    archive.insert(archive.end(), {
        0, 0, 0, 0,  0, 0, 0, 0,  64, 0, 0, 0,  16, 0, 0, 0,
        1, 0, 0, 0,  0, 0, 0, 0,  24, 0, 0, 0,   // the directory "d"
        3, 0, 0, 0,  0, 0, 0, 0,   0, 0, 0, 0,
        2, 1, 2, 0,  2, 0, 0, 0,   7, 0, 0, 0,   // its file "f", entry 7
        3, 0, 0, 0,  0, 0, 0, 0,   0, 0, 0, 0,
        'd', 0, 'f', 0});
    // clang-format on
    disc::writeHostFile(discFolder / kArchiveName, archive);
    Dir.open();

    // Case and the kind of slash do not matter, and whatever follows a file's name is ignored.
    // "Release" matches the directory found at its place even though that one is called "d". With
    // 60 slashes the path has 63 characters and is accepted; with 61 it has 64 and is refused.
    const std::pair<std::string, s32> cases[] = {
        {"d/f", 7}, {"/D\\F", 7}, {"Release/f", 7}, {"d/f/more", 7}, {std::string(60, '/') + "d/f", 7},
        {"d", -1},  {"//", -1},   {"f", -1},        {"d/g", -1},     {std::string(61, '/') + "d/f", -1},
    };
    for (const auto& [path, entry] : cases) {
        EXPECT_EQ(Dir.getFileIndex(path), entry) << path;
    }
    // The size is split in the node: the byte 1 is the high part and the 16-bit 2 the low part.
    // That makes 0x10002 units of 16 bytes, or 1048608.
    EXPECT_EQ(Dir.getFileSize("d/f"), 1048608u);
}

TEST_F(FileTableTest, TheWriterPutsTheConfigurationFirstAndRefusesWhatCannotBeFound) {
    mountDisc({{"dll/Alpha/a.rel", Blob(16)}, {"dll/Release/a.rel", Blob(20)}});
    // Sizes are rounded up to 16 bytes, so 20 becomes 32 while the Alpha file would stay at 16.
    // Since "Release" can match a directory of another name, 32 shows that the right one comes
    // first.
    EXPECT_EQ(Dir.getFileSize("dll/Release/a.rel"), 32u);
    // Lookups ignore case, so two names that differ in nothing else could not be told apart.
    EXPECT_THROW(disc::writeDiscArchive({{"a.dat", {}}, {"A.dat", {}}}), std::runtime_error);
    EXPECT_THROW(disc::writeDiscArchive({{std::string(64, 'a'), {}}}), std::runtime_error);
}

// No result is compared here, because a damaged table may give any answer; the lookups just have
// to come back. The fixed seed makes the same damage on each run.
TEST_F(FileTableTest, DamagedNodesNeverLeadOutsideTheTable) {
    mountDisc({{"a/b/c.dat", Blob(16)}, {"a/d.dat", Blob(16)}, {"e.dat", Blob(16)}});
    const Blob table = platform::partitionEntry(platform::kDiscPartition, kFileTableEntry).readAll();
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        Blob damaged = table;
        for (int change = 0; change < 6; ++change) {
            // The index starts one byte past the header and ends at the table's last byte, so the
            // header and the first node's type stay intact.
            damaged[sizeof(FST_HEADER) + 1 + random() % (table.size() - sizeof(FST_HEADER) - 1)] = random();
        }
        mountTable(damaged);
        for (const char* path : {"a/b/c.dat", "a/d.dat", "release/release/release/x"}) {
            Dir.getFileIndex(path);
        }
    }
}

using ReadQueueTest = DiscTest;

TEST_F(ReadQueueTest, ReadsWholeFilesPartsOfThemAndIntoTheCallersBuffer) {
    // 5008 bytes take three sectors of 2048, the last one partly filled. The 2 marks the start of
    // the second sector.
    Blob file(5008, 1);
    file[2048] = 2;
    mountDisc({{"a", file}});
    const u32 heapBefore = RoomHeap.usedBytes();

    Bytes whole;
    Dvd.CheckWait(Dvd.ReadAlloc("a", &whole, RoomHeap));
    EXPECT_TRUE(std::ranges::equal(whole.span(), file));
    EXPECT_EQ(RoomHeap.usedBytes() - heapBefore, file.size() + cHeap::kHeaderSize) << "the sector rounding stayed";

    Bytes part;
    // This asks for 3000 bytes from sector 1 on. The length is rounded up to two sectors, so the
    // part begins with the marked byte, and its end lies past the file's 5008 bytes and reads as
    // zero.
    Dvd.CheckWait(Dvd.ReadAlloc("a", &part, RoomHeap, eDvdId::None, 3000, 1));
    EXPECT_EQ(part.size(), 4096u);
    EXPECT_EQ(part.read<u8>(0), 2);
    EXPECT_EQ(part.read<u8>(4095), 0);

    const Bytes buffer = RoomHeap.allocBytes(3 * 2048 + 64, 64);
    // The buffer passed in starts at offset 1, and the data goes to the next multiple of 64. The
    // file's byte 2048 is therefore at 64 + 2048, and the three sectors just fit.
    Dvd.CheckWait(Dvd.Read("a", buffer.from(1)));
    EXPECT_EQ(buffer.read<u8>(64 + 2048), 2);

    EXPECT_EQ(Dvd.Read("a", buffer.sub(0, 5008)), eDvdId::None) << "whole sectors do not fit";
    EXPECT_EQ(Dvd.ReadAlloc("b", &whole, RoomHeap), eDvdId::None);
    EXPECT_FALSE(whole);
    cHeap empty;
    EXPECT_EQ(Dvd.ReadAlloc("a", &whole, empty), eDvdId::None);
}

TEST_F(ReadQueueTest, ServesByPriorityAndCancels) {
    using enum cDvd::Status;
    mountDisc({{"a", Blob(16)}});
    Bytes out;
    const auto queue = [&](u32 priority, eDvdId id = eDvdId::None) {
        return Dvd.ReadAlloc("a", &out, RoomHeap, id, 0, 0, priority);
    };
    // The first request starts at once as nothing else is running. The others wait, and the larger
    // priority number goes first.
    const eDvdId first = queue(0), low = queue(5), high = queue(9), shared = queue(1);
    // A second request under the same id: one Cancel has to remove both, after which the id reads
    // as finished.
    queue(1, shared);

    EXPECT_EQ(Dvd.Check(first), Active);
    EXPECT_TRUE(Dvd.Cancel(first));
    EXPECT_EQ(Dvd.Check(high), Active);
    EXPECT_EQ(Dvd.Check(low), Queued);
    EXPECT_TRUE(Dvd.Cancel(shared));
    EXPECT_EQ(Dvd.Check(shared), Finished);
    // One service pass completes the request of priority 9 and starts the one of priority 5.
    Dvd.service();
    EXPECT_EQ(Dvd.Check(low), Active);

    eDvdId last = eDvdId::None;
    // The active request and these 31 fill the queue's 32 places. One more has to let the earlier
    // ones finish before it gets in, which is why it is active at once.
    for (int request = 0; request < 31; ++request) {
        last = queue(0);
    }
    EXPECT_EQ(Dvd.Check(last), Queued);
    EXPECT_EQ(Dvd.Check(queue(0)), Active) << "the 33rd request waits for the others";
    EXPECT_EQ(Dvd.Check(last), Finished);
}

TEST_F(ReadQueueTest, AFailedReadZeroesItsBufferAndTheQueueGoesOn) {
    mountDisc({{"a", Blob(16, 1)}, {"b", Blob(4096, 2)}});
    // Cutting off the last byte spoils "b", which lies at the archive's end, and leaves "a"
    // readable.
    std::filesystem::resize_file(discFolder / kArchiveName, std::filesystem::file_size(discFolder / kArchiveName) - 1);
    // Filled with 0xff beforehand, so the zeroes found later must come from the failed read.
    const Bytes buffer = loadBlob(Blob(4096, 0xff));
    Bytes good;
    testing::internal::CaptureStderr();
    Dvd.Read("b", buffer);
    Dvd.CheckWait(Dvd.ReadAlloc("a", &good, RoomHeap));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "velnori: b: cannot be read\n");
    EXPECT_EQ(std::ranges::count(buffer.span(), 0), 4096);
    EXPECT_EQ(good.read<u8>(), 1);
}

TEST_F(ReadQueueTest, TheDriveWatchHoldsFor90PassesAfterTheTrayCloses) {
    platform::setTrayOpen(true);
    EXPECT_TRUE(Dvd.checkDrive());
    platform::setTrayOpen(false);
    int passes = 0;
    while (Dvd.checkDrive()) {
        ++passes;
    }
    EXPECT_EQ(passes, 90);
}

class DataCacheTest : public DiscTest {
protected:
    static constexpr eObjId kId = 0x301;

    DataCacheTest() { mountDisc({{"om/om01.dat", Blob(64, 7)}}); }

    // With reference false the package is loaded as permanent, and later calls of release and
    // clear leave it in place.
    Bytes load(bool reference = true) {
        Bytes data;
        runInTask([&] { data = g_DataManager.loadWait(kId, RoomHeap, reference); });
        return data;
    }

    static void move(int frames) {
        while (frames-- > 0) {
            g_DataManager.move();
        }
    }
};

TEST_F(DataCacheTest, SharesAPackageAndFreesItThreeFramesAfterTheLastRelease) {
    const u32 heapBefore = RoomHeap.usedBytes();
    const Bytes data = load();
    EXPECT_EQ(data.read<u8>(63), 7);
    EXPECT_EQ(load(), data);

    // Two loads made two references. This gives back one, so five frames pass without effect; the
    // second release starts the wait.
    g_DataManager.release(kId);
    move(5);
    g_DataManager.release(kId);
    move(2);
    EXPECT_EQ(g_DataManager.getDataAddress(kId), data) << "a new reference during the wait keeps it";
    move(5);

    // Gives back the reference that getDataAddress took. The wait starts afresh: the package is
    // still there after two moves and gone after the third.
    g_DataManager.release(kId);
    move(2);
    EXPECT_FALSE(g_DataManager.isUnload(kId));
    move(1);
    EXPECT_TRUE(g_DataManager.isUnload(kId));
    EXPECT_EQ(RoomHeap.usedBytes(), heapBefore);
}

TEST_F(DataCacheTest, PermanentPackagesSurviveReleaseAndClear) {
    const Bytes loaded = load(false);
    const Bytes own = loadBlob(Blob(16));
    g_DataManager.regist(0x302, own);
    for (const eObjId id : {kId, eObjId{0x302}}) {
        g_DataManager.release(id);
    }
    move(5);
    g_DataManager.clear();
    EXPECT_EQ(g_DataManager.seeDataAddress(kId), loaded);
    EXPECT_EQ(g_DataManager.seeDataAddress(0x302), own);
}

using EnemyDataTest = AudioTest;

TEST_F(EnemyDataTest, AKindsSoundsComeAndGoWithItsPackage) {
    constexpr eObjId kKind = 0x264;  // also needs the sounds of 0x263
    disc::FileSet files{{"em/em64.dat", Blob(64)}};
    for (const eObjId kind : {0x227, 0x250, 0x263}) {
        // The low byte of the bank number names the file, as the sound code expects it on the
        // disc.
        const s32 bank = cSnd::EmSeBankId(kind);
        files[DiscPath("se/em%02x.ses", bank & 0xff).c_str()] = disc::BankWriter(bank).build();
    }
    boot(files);
    enterRoom(0x504);
    const auto isHeld = [](eObjId kind) { return Snd.EmSeCheck(kind) != eSeBlk::None; };

    runInTask([&] {
        EXPECT_FALSE(g_EmdManager.loadSubWait(kKind, 0x227, 0)) << "its package comes first";
        g_EmdManager.loadWait(kKind, RoomHeap, true);
        // The call succeeds although no bank is held for 0x250 afterwards, so true does not mean
        // that sounds were loaded.
        EXPECT_TRUE(g_EmdManager.loadSubWait(kKind, 0x250, 0));
        EXPECT_FALSE(isHeld(0x250) || isHeld(0x263)) << "not in this room";
        EXPECT_TRUE(g_EmdManager.loadSubWait(kKind, 0x200, cDataManager::kAlternativeSound));
    });
    EXPECT_TRUE(isHeld(0x227) && isHeld(0x263));

    g_EmdManager.release(kKind);
    // The third move frees the package, and the banks it brought in must go with it.
    for (int frame = 0; frame < 3; ++frame) {
        g_EmdManager.move();
        run(1);
    }
    EXPECT_TRUE(g_EmdManager.isUnload(kKind));
    EXPECT_FALSE(isHeld(0x227) || isHeld(0x263));
}

}  // namespace
