/*
 * Checks how a room's sound chunks are read: once from bytes placed by hand, which pins the layout
 * apart from the writers used elsewhere, and once from damaged chunks. A chunk goes into a room
 * package, enterRoom hands it to Snd, and the answers of SeAreaCheck, the music mask and the flags
 * show whether it was taken.
 */
#include "disc/formats/sound_area_writer.h"
#include "support/audio_test.h"

namespace {

using RoomSoundChunkTest = AudioTest;

// The chunks' fields at their offsets, without the record structs.
TEST_F(RoomSoundChunkTest, ReadsChunksWrittenByHand) {
    disc::ByteWriter se;
    se.putZeros(32 + 56);
    se.patch(4, 1.1f);
    se.patch(8, std::array<u8, 2>{1, 1});  // one area; marked everywhere else
    // A circle about x = 5, z = 6 of radius 2, at height 0. The point {5, 1, 6} is 1 away and gets
    // the area's 0; {5, 3, 6} is 3 away and gets the 1 that holds everywhere else.
    se.patch(32, std::array{5.0f, 6.0f, 2.0f});
    se.patch(32 + 41, u8{0x5});  // an enabled sphere, of value 0

    disc::ByteWriter music;
    music.putText("BMH", 16 + 108);
    music.patch(4, 1.3f);
    music.patch(8, u16{1});
    music.patch(16 + 8, 3.0f);
    music.patch(16 + 36, 1.0f);
    music.patch(16 + 41, u8{0x3});  // an enabled cylinder
    music.patch(16 + 44, std::array{41, 1});
    // The type ends the record: 16 + 104 is 120, and its four bytes fill the chunk's 124.
    music.patch(16 + 104, 7);

    boot({});
    enterRoom(0x100, disc::PackageWriter().add("SEH", se.take()).add("BMH", music.take()));
    run(1);
    EXPECT_FALSE(Snd.SeAreaCheck({5, 1, 6}));
    EXPECT_TRUE(Snd.SeAreaCheck({5, 3, 6}));
    EXPECT_TRUE(Snd.baseFlags.has(SndFlag::SlowMotionDuck));
}

TEST_F(RoomSoundChunkTest, BadChunksCountAsAbsent) {
    const SoundArea here = disc::sphereSoundArea({}, 5);
    const auto cut = [](disc::Blob blob) {
        // One area makes 32 + 56 = 88 bytes, so the cut leaves the header and 24 bytes of a record
        // that it still counts.
        blob.resize(blob.size() - 32);
        return blob;
    };
    const std::pair<const char*, disc::Blob> chunks[] = {
        {"SEH", disc::writeSeAreas({.version = 1, .defaultValue = 1})},
        {"SEH", disc::writeSeAreas({.defaultValue = 1, .effectSetting = 4})},
        {"SEH", cut(disc::writeSeAreas({.defaultValue = 1}, {{here, 1}}))},
        {"BMH", disc::writeBgmAreas({{.area = here, .a = 32, .type = BgmAreaType::Mask}})},
        {"BMH", disc::writeBgmAreas({{.area = here, .a = -1, .b = 1, .type = BgmAreaType::Flag}})},
        {"TS", cut(disc::writeEmitters({cSescr{}, cSescr{}}))},
    };
    boot({});
    const u32 heapInUse = SoundHeap.usedBytes();
    for (const auto& [tag, chunk] : chunks) {
        testing::internal::CaptureStderr();
        enterRoom(0x100, disc::PackageWriter().add(tag, chunk));
        run(1);
        testing::internal::GetCapturedStderr();
        // The sound area chunks above have a default of 1 and would answer true here if they were
        // taken.
        EXPECT_FALSE(Snd.SeAreaCheck({})) << tag;
        EXPECT_EQ(Snd.bgmMask, Snd.baseBgmMask) << tag;
        EXPECT_EQ(Snd.flags, Snd.baseFlags) << tag;
        leaveRoom();
        // What was set aside for a chunk before it was refused must be given back when the room
        // goes.
        EXPECT_EQ(SoundHeap.usedBytes(), heapInUse) << tag;
    }
}

}  // namespace
