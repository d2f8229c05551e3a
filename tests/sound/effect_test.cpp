/*
 * Drives the game's sound effects from the call to the mixed samples, with banks, rooms, enemies
 * and walls built in memory. The fixture boots with the same test bank as core, room and enemy
 * bank, plus a small one for the hero. Tests call a sound, let frames run, and measure loudness at
 * a frequency or look into the request behind the returned id. An id of 0 means the call was
 * refused, and an ended sound needs frames before its request and memory are free again. Several
 * tests compare resourcesInUse() before and after to catch leaks.
 */
#include <gmock/gmock.h>

#include <random>

#include "collision/level/collision_scroll.h"
#include "disc/formats/sound_area_writer.h"
#include "enemy/bystander/ema5.h"
#include "platform/audio/iop_memory.h"
#include "player/pl00.h"
#include "sound/driver/sde_work.h"
#include "sound/effect/spu_heap.h"
#include "support/audio_test.h"
#include "support/level.h"

namespace {

using disc::BankWriter;
using testing::HasSubstr;

// Guarded is set to 5 because Varied takes up three entries, 2 to 4. Missing is one past the last
// sound in the bank and must stay at the end.
enum Sound : s16 { Loop, Beep, Varied, Guarded = 5, Cuttable, Cutter, Slowed, Pausable, AreaBeep, Streamed, Missing };

constexpr f32 kHz = 600;

BankWriter testBank(s32 id = 0) {
    BankWriter bank(id);
    SDE_ISS loop = disc::soundEntry(bank.addSample(tone(kHz, 0.1f, true)));
    // Volume falls evenly to nothing at distance 20. Beep has no such curve.
    loop.curveRow = bank.addCurveRow({{0, 127}, {20, 0}});
    const SDE_ISS beep = disc::soundEntry(bank.addSample(tone(kHz, 0.1f)));
    // Takes the entry by value, so a change for one sound does not leak into those set after it.
    const auto set = [&](s16 number, SDE_ISS entry, auto change) {
        change(entry);
        bank.setSound(number, entry);
    };
    bank.setSound(Loop, loop);
    bank.setSound(Beep, beep);
    // Three entries in a row that stand in for one another when the first is called.
    for (s16 number = Varied; number < Guarded; ++number) {
        set(number, beep, [](SDE_ISS& e) { e.variantCount = 2, e.historyDepth = 1; });
    }
    set(Guarded, beep, [](SDE_ISS& e) { e.guardFrames = 10; });
    set(Cuttable, loop, [](SDE_ISS& e) { e.seFlagsLow = 0x80; });
    set(Cutter, beep, [](SDE_ISS& e) { e.seFlagsLow = 0x40; });
    set(Slowed, loop, [](SDE_ISS& e) { e.slowMotion = SlowMotion::Louder, e.steVol = 50; });
    set(Pausable, loop, [](SDE_ISS& e) { e.seFlagsLow = 0x4; });
    set(AreaBeep, beep, [](SDE_ISS& e) { e.seFlagsLow = 0x1; });
    set(Streamed, beep, [](SDE_ISS& e) { e.streamPart = 0, e.firstSlot = 48; });
    // At 900 Hz the stream can be told from the 600 Hz effects while both play.
    const disc::Pcm speech = tone(900, 0.5f);
    SDE_PART part = disc::streamPart(0, speech);
    part.inMemory = 1;
    bank.setStreams(disc::writeStreamTable({part}, {disc::writeStream(speech)}));
    return bank;
}

class SoundEffectTest : public AudioTest {
protected:
    SoundEffectTest() {
        BankWriter heroBank;
        // The hero's bank holds nothing but sound 34, which is reached through the core block as
        // number 234.
        heroBank.setSound(34, disc::soundEntry(heroBank.addSample(tone(kHz, 0.1f))));
        const disc::Blob bank = testBank().build();
        boot({{"se/core.ses", bank}, {"se/r100.ses", bank}, {"se/ema7.ses", bank}, {"se/pl00.ses", heroBank.build()}});
    }

    Heard hearLoopAt(const cVec& point) {
        const eSndId id = Snd.SeCall(eSeBlk::Core, Loop, &point);
        const Heard heard = run(6);
        // Fades out at once and waits, so that one measurement does not spill into the next.
        Snd.SeFadeOut(id, 0);
        run(3);
        return heard;
    }

    // Everything a sound can hold on to: main, sound processor and sample memory, voices, and
    // queued requests. Two snapshots compare equal only if all of it was given back.
    static auto resourcesInUse() {
        return std::tuple(SoundHeap.usedBytes(), platform::audio::iopBytesInUse(), SpuResidentHeap.freeBytes(),
                          std::ranges::count_if(Sde_voice, &SDE_VOICE::inUse), Snd.activeRequests.empty());
    }
};

TEST_F(SoundEffectTest, IsHeardOnItsSideAtItsPitchAndSofterFarAway) {
    run(1);
    const Heard left = hearLoopAt({2, 0, 1});
    EXPECT_GT(left.level(kHz), 3 * left.level(kHz, Heard::Right));
    EXPECT_GT(left.level(kHz), 20 * left.level(kHz * 1.03f));
    const Heard right = hearLoopAt({-2, 0, 1});
    EXPECT_NEAR(right.level(kHz, Heard::Right), left.level(kHz), 0.01f);

    // Halfway down the curve the volume is 0.5, and at distance 0.5 it is 0.975, which gives a
    // ratio of 0.513. Distance 30 is past the end of the curve.
    EXPECT_NEAR(hearLoopAt({0, 0, 10}).level(kHz) / hearLoopAt({0, 0, 0.5f}).level(kHz), 0.5f, 0.02f);
    EXPECT_EQ(hearLoopAt({0, 0, 30}).peak(), 0);

    // With the hero turned around, a point at positive x lies on the right instead of the left.
    MtxInitRotY(hero->worldMatrix, kPi);
    const Heard turned = hearLoopAt({2, 0, -1});
    EXPECT_GT(turned.level(kHz, Heard::Right), 3 * turned.level(kHz));
}

TEST_F(SoundEffectTest, FollowsItsOwnerGraduallyAndOutlivesIt) {
    // Held in an optional so that the owner can be destroyed while its sound plays on.
    auto owner = std::make_optional<Dummy>(cVec{2, 0, 0});
    const cSeReq& request = *Snd.GetPlayingSe(Snd.SeCall(eSeBlk::Core, Loop, *owner));
    run(2);
    // A copy, because the request itself changes with the next frame.
    const cSeReq before = request;
    owner->setPos({-15, 0, 0});
    run(1);
    // The owner jumps 17 units to the other side, but in one frame pan moves by 3, volume by 6 and
    // angle by 12. Larger steps would be heard as clicks.
    EXPECT_EQ(request.sentPan, before.sentPan + 3);
    EXPECT_EQ(request.sentSteVol, before.sentSteVol - 6);
    EXPECT_EQ(std::abs(request.sentAngle - before.sentAngle), 12);

    owner.reset();
    // At 3 a frame, 45 frames move the pan by up to 135, enough to cross from left to right. The
    // sound goes on to the owner's last position without the owner.
    run(45);
    const Heard heard = run(3);
    EXPECT_GT(heard.level(kHz, Heard::Right), 0.05f);
    EXPECT_LT(heard.level(kHz), 0.005f);
}

TEST_F(SoundEffectTest, EndsByItselfOrWhenStoppedEvenBeforeItBegan) {
    const auto atRest = resourcesInUse();
    const eSndId ids[] = {Snd.SeCall(eSeBlk::Core, Beep), Snd.SeCall(eSeBlk::Core, Loop),
                          Snd.SeCall(eSeBlk::Core, Streamed)};
    Snd.SeStop(ids[1]);
    // A stop before the first frame marks the request but does not remove it; that happens as
    // frames run.
    EXPECT_FALSE(Snd.SeEndCk(ids[1]));
    EXPECT_GT(run(12).level(900), 0.1f);
    run(12);
    EXPECT_THAT(ids, testing::Each(testing::Truly([](eSndId id) { return id != 0 && Snd.SeEndCk(id); })));
    EXPECT_EQ(resourcesInUse(), atRest);
}

TEST_F(SoundEffectTest, RefusesWhatDoesNotExist) {
    // Blocks -1 and 52 are out of range and block 2 has no bank before a room is entered. Number
    // 233 would be sound 33 of the hero's bank, which does not exist.
    for (const auto& [block, number] : {std::pair<s32, s16>{-1, 0}, {52, 0}, {2, 0}, {0, -1}, {0, Missing}, {0, 233}}) {
        EXPECT_EQ(Snd.SeCall(eSeBlk{block}, number), 0u) << block << " " << number;
    }
    EXPECT_EQ(Snd.GetPlayingSe(Snd.SeCall(eSeBlk::Core, 234))->block, eSeBlk::Hero);
    // The hero's sound above holds the first of 64 places, so 63 more calls fit and the next is
    // refused.
    for (int request = 1; request < 64; ++request) {
        EXPECT_NE(Snd.SeCall(eSeBlk::Core, Loop), 0u);
    }
    EXPECT_EQ(Snd.SeCall(eSeBlk::Core, Loop), 0u);
}

TEST_F(SoundEffectTest, VariantsDoNotRepeatAndTheGuardKeepsTheNearer) {
    // Three free picks would all differ in 6 of 27 cases, so a single round could pass by luck;
    // eight in a row hardly can.
    for (int round = 0; round < 8; ++round) {
        Dummy owner;
        const auto call = [&] { return Snd.GetPlayingSe(Snd.SeCall(eSeBlk::Core, Varied, owner))->number; };
        EXPECT_THAT((std::array{call(), call(), call()}),
                    testing::UnorderedElementsAre(Varied, Varied + 1, Varied + 2));
    }

    const cVec near{0, 0, 1};
    const cVec far{0, 0, 9};
    // Within the guard time a repeat is refused unless it is nearer, and then it replaces the
    // first one.
    const eSndId first = Snd.SeCall(eSeBlk::Core, Guarded, &far);
    EXPECT_EQ(Snd.SeCall(eSeBlk::Core, Guarded, &far), 0u);
    EXPECT_NE(Snd.SeCall(eSeBlk::Core, Guarded, &near), 0u);
    EXPECT_TRUE(Snd.SeEndCk(first));
    // The guard is 10 frames long and still holds after the tenth, so the eleventh is the first to
    // let a call through.
    run(10);
    EXPECT_EQ(Snd.SeCall(eSeBlk::Core, Guarded), 0u);
    run(1);
    EXPECT_NE(Snd.SeCall(eSeBlk::Core, Guarded), 0u);
}

TEST_F(SoundEffectTest, ReactsToCuttersSlowMotionAndThePauseMenu) {
    const eSndId cuttable = Snd.SeCall(eSeBlk::Core, Cuttable);
    run(2);
    // The cutter's flag 0x40 ends sounds that carry 0x80.
    Snd.SeCall(eSeBlk::Core, Cutter);
    run(8);
    EXPECT_TRUE(Snd.SeEndCk(cuttable));

    Dummy owner;
    const eSndId slowed = Snd.SeCall(eSeBlk::Core, Slowed, owner);
    const f32 normalLevel = run(6).level(kHz);
    owner.playSpeed = 0.2f;
    run(6);
    // At speed 0.2 the pitch drops by 2.5 octaves, from 600 to about 106 Hz, and the level rises
    // by 1.4. The entry's volume of 50 leaves room for that, as 70 is still below 128.
    EXPECT_NEAR(run(6).level(kHz * std::exp2(-2.5f)), normalLevel * 1.4f, 0.005f);
    Snd.SeFadeOut(slowed, 0);

    Snd.SeCall(eSeBlk::Core, Pausable);
    // The last argument is a delay of 5 frames. It does not run down while the menu is open, so
    // after 30 paused frames the beep still waits its full five.
    const eSndId delayed = Snd.SeCall(eSeBlk::Core, Beep, -1, -1, {}, 5);
    Sys.eventFlags.set(EventFlag::SubScreenOpen);
    run(30);
    EXPECT_EQ(run(2).peak(), 0);
    Sys.eventFlags.clear(EventFlag::SubScreenOpen);
    run(5);
    EXPECT_FALSE(Snd.GetPlayingSe(delayed)->isStarted());
    EXPECT_GT(run(1).peak(), 0);
    EXPECT_TRUE(Snd.GetPlayingSe(delayed)->isStarted());
}

TEST_F(SoundEffectTest, RingsOnInsideAMarkedArea) {
    disc::PackageWriter room;
    room.add("SEH", disc::writeSeAreas({.effectSetting = 3}, {{disc::boxSoundArea({1, 0, -9}, {9, 9, 9}), 1}}));
    enterRoom(0x100, room);
    EXPECT_EQ(SpuRoomHeap.size(), 0xdffc0u - 0x6fe0);
    // The area starts at x = 1, so the first point lies outside and the second inside. The beep is
    // over within the first six frames, and what is left in the next six is the ringing.
    for (const f32 x : {-2.0f, 2.0f}) {
        const cVec point{x, 0, 1};
        Snd.SeCall(eSeBlk::Room, AreaBeep, &point);
        run(6);
        EXPECT_EQ(run(6).peak() > 0.002f, x > 0);
    }
}

TEST_F(SoundEffectTest, AWallMufflesOrRefusesOnlyTheSoundsThatAskForIt) {
    disc::LevelCollision level;
    level.addBox({{-5, 0, 2}, {5, 5, 3}});
    loadLevel(level);
    // All points used lie 5 units from the origin, so distance cannot explain a difference in
    // loudness.
    const auto loudness = [&](const cVec& point, Flags<SeFlag> flags) {
        const eSndId id = Snd.SeCall(eSeBlk::Core, Loop, &point, flags);
        const f32 heard = run(6).level(kHz);
        Snd.SeFadeOut(id, 0);
        run(3);
        return heard;
    };
    const cVec behindWall{0, 0, 5};
    const f32 open = loudness(behindWall, {});
    EXPECT_NEAR(loudness(behindWall, SeFlag::MuffledWhenOccluded) / open, 0.3f, 0.02f);
    EXPECT_LT(loudness(behindWall, SeFlag::RefusedWhenOccluded), 0.001f);
    EXPECT_NEAR(loudness({0, 0, -5}, SeFlag::MuffledWhenOccluded | SeFlag::RefusedWhenOccluded), open, 0.02f);
    // The collision is global and would keep the wall standing for later tests.
    g_CollScr.Release();
}

TEST_F(SoundEffectTest, AnEmitterSoundsWhileTheHeroIsNear) {
    disc::PackageWriter room;
    const cSescr emitter{.enabled = true, .shape = cSescr::Shape::Sphere, .radius = 5, .block = 2, .start = {20, 0, 0}};
    room.add("TS", disc::writeEmitters({cSescr{}, emitter}));
    enterRoom(0x100, room);
    EXPECT_EQ(run(5).peak(), 0);
    // The emitter reaches 5 units around x = 20. From 0 the hero is 20 away, from 17 only 3.
    hero->setPos({17, 0, 0});
    EXPECT_GT(run(10).level(kHz), 0.2f);
    hero->setPos({0, 0, 0});
    run(40);
    EXPECT_EQ(run(1).peak(), 0);
}

TEST_F(SoundEffectTest, ARoomChangeEndsLoopsAndGivesEverythingBack) {
    const auto atRest = resourcesInUse();
    for (const RoomId room : {0x100, 0x102}) {
        enterRoom(room);
        EXPECT_EQ(SpuEnemyHeap.size(), 0xc8000u);
        const eSeBlk block = Snd.EmSeLoad(0x2a8);
        // 0x2a7, 0x2a8 and 0x2ab share one bank, so a second load is turned down and a check for
        // another member finds the block already loaded.
        EXPECT_EQ(Snd.EmSeLoad(0x2ab), eSeBlk::None);
        run(15);
        EXPECT_EQ(Snd.EmSeCheck(0x2a7), block);
        for (const eSeBlk from : {eSeBlk::Core, eSeBlk::Room, block}) {
            EXPECT_NE(Snd.SeCall(from, Loop), 0u);
        }
        run(3);
        // A released bank's request is forgotten while its loop plays on.
        Snd.SeBlkRelease(block);
        run(3);

        leaveRoom();
        run(3);
        EXPECT_EQ(run(1).peak(), 0);
        EXPECT_EQ(resourcesInUse(), atRest);
    }
}

TEST_F(SoundEffectTest, ASoftResetEndsEverythingEvenWithAFullQueueAndALoadUnderWay) {
    enterRoom(0x100);
    for (int request = 0; request < 64; ++request) {
        // Delays of 0 to 3 frames spread the starts out. The first request is the stream, so a
        // stream is among what must end.
        Snd.SeCall(eSeBlk::Room, request == 0 ? Streamed : Loop, -1, -1, {}, request / 20);
    }
    run(5);
    // No frame runs after this, so the release meets the load while it is still going on.
    Snd.EmSeLoad(0x2a7);
    Snd.Release();
    // The resident heap reports no free bytes either, because the heap itself is gone.
    EXPECT_EQ(resourcesInUse(), std::tuple(0u, 0u, 0u, 0, true));
    Snd.Reset();
    run(1);
    EXPECT_EQ(run(1).peak(), 0);

    // The release took the core bank along, so it must be loaded again before Beep can be called.
    runInTask([] { Snd.SystemDataLoad(); });
    Snd.SeCall(eSeBlk::Core, Beep);
    EXPECT_GT(run(3).level(kHz), 0.1f);
}

TEST_F(SoundEffectTest, AnEnemyPlaysFromItsGroupsBank) {
    enterRoom(0x100);
    Snd.SeDataLoadName(eSeBlk::Enemy, "core.ses");
    const eSeBlk block = Snd.EmSeLoad(0x2a7);
    run(20);
    cEma5 enemy;
    enemy.kind = 0x2ab;
    Dummy prop;
    // A call for the general enemy block goes to the bank of the enemy's group, whether the enemy
    // is the owner or is passed along with another one. Without an object it stays in the block
    // asked for.
    EXPECT_EQ(Snd.GetPlayingSe(Snd.SeCall(eSeBlk::Enemy, Beep, enemy))->block, block);
    EXPECT_EQ(Snd.GetPlayingSe(Snd.SeCall(eSeBlk::Enemy, Beep, prop, &enemy))->block, block);
    EXPECT_EQ(Snd.GetPlayingSe(Snd.SeCallObj(eSeBlk::Enemy, Beep, nullptr))->block, eSeBlk::Enemy);
}

TEST_F(SoundEffectTest, ABankInMemoryLoadsThroughSmallBuffersAndWaitsForItsSounds) {
    enterRoom(0x100);
    BankWriter writer;
    writer.setSound(0, disc::soundEntry(writer.addSample(tone(kHz, 3))));
    const Bytes image = loadBlob(writer.build());
    // Leaves 0x11000 bytes of the sound processor's heap, so the long sample has to pass through
    // in pieces.
    const u32 crowding = platform::audio::iopAllocate(platform::audio::kIopHeapSize - 0x11000);
    ASSERT_NE(crowding, 0u);
    const eSeBlk block = Snd.SeDataSet(image);
    run(20);
    platform::audio::iopFree(crowding);
    // An image that is already loaded gives its block again and is not loaded twice.
    EXPECT_EQ(Snd.SeDataSet(image), block);

    Snd.SeCall(block, 0);
    run(1);
    // The sound is still playing, so the block is freed later. After 85 frames the sample has not
    // ended and the block is still held; ten more see both gone. Small steps in the output show
    // that the pieces were joined without gaps.
    Snd.SeBlkFree(block);
    const Heard heard = run(85);
    EXPECT_GT(heard.level(kHz), 0.34f);
    EXPECT_LT(heard.largestStep(), 0.03f);
    EXPECT_FALSE(Snd.IsSeBlkFree(block));
    run(10);
    EXPECT_TRUE(Snd.GetSeData(block)->isFree());
}

TEST_F(SoundEffectTest, ABadBankIsPassedOverWithOneLine) {
    disc::Blob cut = testBank().build();
    cut.resize(cut.size() - 100);
    BankWriter huge;
    huge.addSample(tone(kHz, 5));
    // One bank cut short, one of nothing but 0xff, and one too large to take. The room must still
    // be entered, with a single line that names the file.
    for (const disc::Blob& bank : {cut, disc::Blob(64, 0xff), huge.build()}) {
        boot({{"se/r102.ses", bank}});
        testing::internal::CaptureStderr();
        enterRoom(0x102);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr("se/r102.ses"));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1);
        EXPECT_EQ(Snd.SeCall(eSeBlk::Room, Beep), 0u);
        leaveRoom();
    }
}

TEST_F(SoundEffectTest, DamagedTablesNeverCrashOrHang) {
    disc::Blob good = testBank().build();
    const u32 tablesEnd = Bytes(good).read<BankHeader>().waveformsOffset;
    // Default seeding gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 60; ++round) {
        disc::Blob bank = good;
        for (int damage = 0; damage < 24; ++damage) {
            // Three of the 24 bytes fall anywhere in the tables, the other 21 between 96 and 815.
            // Sample data is left alone, since damage there would just be noise.
            bank[damage % 8 == 0 ? random() % tablesEnd : 96 + random() % 720] = random();
        }
        // In even rounds the factor is 0 and this changes nothing; in odd rounds it also damages
        // one of the first 96 bytes.
        bank[random() % 96] ^= round % 2 * random();
        enterRoom(0x100);
        const eSeBlk block = Snd.SeDataSet(loadBlob(bank));
        run(8);
        const cVec point{3, 0, 3};
        for (s16 number = 0; number < Missing; ++number) {
            Snd.SeCall(block, number, &point);
        }
        run(3);
        // A damaged guard window may keep a request for longer than a room's end is given here.
        Snd.dropRequests(block, true);
        leaveRoom();
    }
    // Ends the capture. The text is not checked, because the number of lines depends on the
    // damage.
    testing::internal::GetCapturedStderr();
}

}  // namespace
