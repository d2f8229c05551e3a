/*
 * Plays the sample disc's own banks and music through three setups: the bare sound system, the
 * whole game, and the program run as a user would start it. The first checks that sounds are
 * found, are loud enough and end when they should. The second checks the music as enemies change,
 * and the sounds that placed objects ask for. The third compares recordings sample by sample.
 */
#include "disc/formats/host_files.h"
#include "enemy/em00/em00_kinds.h"
#include "enemy/em_manage.h"
#include "roomobj/scenery/arm_hands.h"
#include "roomobj/scenery/crusher.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/fire_spitter.h"
#include "roomobj/scenery/fused_bomb.h"
#include "roomobj/scenery/lift.h"
#include "roomobj/scenery/minor_props.h"
#include "roomobj/scenery/reward_pot.h"
#include "roomobj/scenery/swing_door.h"
#include "roomobj/scenery/treasure_box.h"
#include "rooms/r200.h"
#include "sound/music/room_music_table.h"
#include "support/audio_test.h"
#include "support/program.h"
#include "support/whole_game.h"

namespace {

class SampleSoundTest : public AudioTest {
protected:
    SampleSoundTest() {
        disc::FileSet files = sampleFiles();
        // Only the sound files stay on the disc. boot fills in a bank only where one is missing,
        // so the sample's banks are the ones loaded.
        std::erase_if(
            files, [](const auto& file) { return !file.first.starts_with("se/") && !file.first.starts_with("bgm/"); });
        boot(files);
        enterRoom(kStartRoom);
    }
};

TEST_F(SampleSoundTest, EveryBankLoadsAndOnlyLoopsGoOn) {
    const eSeBlk crowd[] = {Snd.EmSeLoad(0x2a2), Snd.EmSeLoad(0x2a7)};
    // The two banks asked for above need some frames to arrive before their sounds can be called.
    run(20);
    const std::pair<eSeBlk, s16> sounds[] = {
        {eSeBlk::Core, CoreSe::Decide},    {eSeBlk::Core, CoreSe::Step},           {eSeBlk::Core, CoreSe::HeavyHit},
        {eSeBlk::Core, CoreSe::HeroDeath}, {eSeBlk::Core, CoreSe::CostumeLanding}, {eSeBlk::Room, RoomSe::CryForHelp},
        {crowd[0], BystanderSe::Scream},   {crowd[1], BystanderSe::Death},
    };
    for (const auto& [block, number] : sounds) {
        const eSndId id = Snd.SeCall(block, number);
        // The 45 frames must hold both the sound and its end, since the next check wants it over.
        EXPECT_GT(run(45).peak(), 0.1f) << number;
        EXPECT_TRUE(Snd.SeEndCk(id)) << number;
    }
    Snd.SeCall(eSeBlk::Core, CoreSe::ChargeLoop);
    run(60);
    // The loop was called 60 frames ago, longer than the other sounds were given to end, and has
    // to be audible still.
    EXPECT_GT(run(1).peak(), 0.05f);
}

// A man whom a placement's flag gives an alternate look loads no bank of his own and asks in the first enemy block,
// whichever bank came there first: a room entered again brings only those still standing, and bands held back come
// later.
TEST_F(SampleSoundTest, AnyMainEnemysBankAnswersTheAlternateLooksVoices) {
    std::vector<s32> bases;
    for (const eObjId kind : Em00Kinds::kAll) {
        const eObjId look = em00AltKind(kind);
        const s32 base = em00Kind(look).voiceBase;
        // Only looks whose bank differs from that of their plain kind matter here, and a voice
        // base that several looks share is tried once.
        if (Snd.EmSeBankId(look) != Snd.EmSeBankId(kind) && std::ranges::count(bases, base) == 0) {
            bases.push_back(base);
        }
    }
    // With no bases the loops below would check nothing and still pass.
    ASSERT_FALSE(bases.empty());
    // The plain man, the iron man, a runner and the middle boss.
    for (const eObjId first : {0x200, 0x20c, 0x21a, 0x208}) {
        // Each bank in turn is loaded, asked and released again, so the answers come from that
        // enemy's bank and not from one left by the man before.
        const eSeBlk block = Snd.EmSeLoad(first);
        ASSERT_NE(block, eSeBlk::None) << std::hex << first;
        run(20);
        // His pain, his fall and the thud of his blows.
        for (const s32 base : bases) {
            for (const s32 offset : {0, 8, 31}) {
                const eSndId id = Snd.SeCall(block, static_cast<s16>(base + offset));
                EXPECT_NE(id, 0) << std::hex << first << std::dec << " " << base << " + " << offset;
                // Only finding the sound matters, so it is stopped at once; otherwise the many
                // calls would pile up in the mixer.
                Snd.SeStop(id);
                run(1);
            }
        }
        Snd.SeBlkRelease(block);
        // The release gets as many frames as the load had, before the next bank is asked for.
        run(20);
    }
}

TEST_F(SampleSoundTest, EveryMusicNumberPlaysAndOnlyJinglesEnd) {
    for (eBgmReqNo number = 0; number < kBgmCount; ++number) {
        const bool isJingle = number >= Bgm::Fanfare && number <= Bgm::Found;
        Snd.BgmEventStart(number);
        // A jingle gets 200 frames, enough to play to its end; other music only has to be under
        // way after 8.
        const f32 peak = run(isJingle ? 200 : 8).peak();
        EXPECT_TRUE(peak > 0.02f && peak < 0.5f) << number << ": " << peak;
        // The two must differ: a jingle is over by now, and anything else still plays.
        EXPECT_NE(Snd.IsBgmReqPlay(number), isJingle) << number;
        // Without this the music would go on under the next number and count towards its peak.
        Snd.BgmFadeOutAll(1, eBgmPt::Music, kNoBgm);
        run(2);
    }
}

TEST(SampleSoundGame, ABossBringsItsMusicAndTheRoomsComesBackAfterIt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x102, {0, 0, -19});
        // One ordinary enemy plays all three bosses by changing its kind, so no boss room is
        // needed.
        cEmBase& enemy = *g_EmManage.enemies().begin();
        const auto ownKind = enemy.kind;
        for (const auto& [kind, music] : {std::pair{0x209, Bgm::BossB}, {0x221, Bgm::BossA}, {0x223, Bgm::BossC}}) {
            enemy.kind = kind;
            game.run(10);
            EXPECT_TRUE(Snd.IsBgmReqPlay(music)) << kind;
            // Giving the kind back stands for the boss being gone. The 60 frames leave time for
            // its music to fade and the room's to return.
            enemy.kind = ownKind;
            game.run(60);
            EXPECT_FALSE(Snd.IsBgmReqPlay(music)) << kind;
            EXPECT_TRUE(Snd.activeChannels.find([](const cBgm& channel) {
                // Being active is not enough, since held or muted music also has a channel.
                return channel.playsMusic(Bgm::FirstStage) && !channel.IsPaused() && !channel.IsSilenced();
            })) << kind;
        }
    });
}

TEST(SampleSoundProgram, ARoomsMusicIsRecordedTheSameEveryTimeUntilASoftReset) {
    disc::FileSet files = sampleFiles();
    addBareHero(files);
    addBareRoom(files, 0x46);
    const TempDir folder;
    const auto record = [&](u32 frames) {
        const ProgramRun run =
            runProgram({.frames = frames,
                        .input = "500 l1+l2+r1+r2+select+start\n",
                        .options = {"--room", "46", "--debug-bits", "4:100000", "--wav", folder / "a.wav"},
                        .files = &files});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        disc::Blob wav = disc::readHostFile(folder / "a.wav");
        // The samples follow a header of 44 bytes and take two bytes each.
        const auto samples = Bytes(wav).array<s16>(44, (wav.size() - 44) / 2);
        return std::vector(samples.begin(), samples.end());
    };
    // 9600 samples are 4800 of each side, the last tenth of a second at 48000 Hz.
    const auto endOf = [](const std::vector<s16>& samples) { return Heard{{samples.end() - 9600, samples.end()}}; };

    const std::vector<s16> playing = record(500);
    const std::vector<s16> reset = record(525);
    EXPECT_GT(endOf(playing).peak(), 0.05f);
    // The longer run must begin with exactly the samples of the shorter one; they are two separate
    // runs, so this also shows that a recording can be repeated.
    EXPECT_TRUE(std::ranges::equal(playing, std::span(reset).first(playing.size())));
    EXPECT_EQ(endOf(reset).peak(), 0);
}

}  // namespace

namespace {

// Every gimmick that a room places finds its sounds in that room's bank, or in the core's.
TEST(SampleSoundGame, EveryRoomHoldsTheSoundsOfItsGimmicks) {
    // A sound that a gimmick calls, where it calls it, and who calls it. The name serves only the
    // failure message.
    struct Wanted {
        RoomId room;
        eSeBlk block;
        s16 number;
        const char* who;
    };
    // Rows of one room stand together, because the loop below enters a room whenever it differs
    // from that of the row before. A row out of place costs another load. Sounds that have no
    // named constant stand as plain numbers and must be kept in step with the code that calls
    // them.
    const Wanted wanted[] = {
        {works::kHall, eSeBlk::Room, cOmbb::kBurnSe, "bonfire"},
        {works::kHall, eSeBlk::Room, cOmbb::kPutOutSe, "bonfire"},
        {works::kHall, eSeBlk::Room, cOm4f::kSwingSe, "door"},
        {works::kHall, eSeBlk::Room, 130, "gate closing"},
        {works::kHall, eSeBlk::Room, 131, "gate shut"},
        {works::kHall, eSeBlk::Room, 132, "gate opening"},
        {works::kHall, eSeBlk::Core, 273, "gate's jaws"},
        {works::kHall, eSeBlk::Room, cOme9::kSwellSe, "prize"},
        {works::kHall, eSeBlk::Room, cOme9::kBurstSe, "prize"},
        {works::kHall, eSeBlk::Core, 250, "box"},
        {works::kHall, eSeBlk::Room, cOm51::kWobbleSe, "pot"},
        {works::kHall, eSeBlk::Room, cOm51::kLidSe, "pot"},
        {works::kHall, eSeBlk::Room, cOm1f::kLoopSe, "crusher"},
        {works::kHall, eSeBlk::Room, cOm1f::kImpactSe, "crusher"},
        {works::kHall, eSeBlk::Room, cOm1f::kLiftSe, "crusher"},
        {works::kHall, eSeBlk::Room, cOm1f::kWreckSe, "crusher"},
        {works::kHall, eSeBlk::Core, cOmbf::kPushSe, "tipping prop"},
        {works::kHall, eSeBlk::Core, cOm60::kFuseSe, "bomb"},
        {works::kHall, eSeBlk::Core, cOm60::kBounceSe, "bomb"},
        {works::kHall, eSeBlk::Core, cOm60::kBlastSe, "bomb"},
        {works::kYard, eSeBlk::Room, cOm53::kArrivalSe, "lift"},
        {works::kYard, eSeBlk::Room, cOm5e::kHitSe, "cart"},
        {works::kYard, eSeBlk::Room, cOm5c::kTurnSe, "arm"},
        {works::kYard, eSeBlk::Room, 140, "hand, statue"},
        {works::kYard, eSeBlk::Room, 135, "hand, statue"},
        {works::kYard, eSeBlk::Room, cOmb6::kShotSe, "nozzle"},
        {works::kYard, eSeBlk::Room, 137, "top"},
        {works::kYard, eSeBlk::Room, 142, "top"},
        {works::kYard, eSeBlk::Room, 171, "top"},
        {works::kYard, eSeBlk::Room, 149, "hazard"},
        {works::kYard, eSeBlk::Room, 85, "ambusher"},
        {works::kYard, eSeBlk::Core, 262, "ambusher"},
        {works::kYard, eSeBlk::Core, 263, "ambusher"},
        {works::kYard, eSeBlk::Core, 86, "ambusher"},
        {works::kYard, eSeBlk::Room, 26, "mortar"},
        {works::kYard, eSeBlk::Room, 23, "mortar"},
        {works::kYard, eSeBlk::Core, 91, "mortar"},
        {0x100, eSeBlk::Room, cOmbb::kBurnSe, "yard's fire"},
        {0x608, eSeBlk::Room, cOmbb::kPutOutSe, "conjuring spot's fire"},
        {0xf09, eSeBlk::Core, 307, "shot"},
    };
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        // No row uses room 0, so the first row enters its room.
        RoomId room = 0;
        for (const Wanted& sound : wanted) {
            if (sound.room != room) {
                room = sound.room;
                game.enterRoom(room);
                game.run(2);
            }
            const eSndId id = Snd.SeCall(sound.block, sound.number);
            // An id of 0 means that the block has no such sound. This does not listen, so a sound
            // that is found but silent would pass.
            EXPECT_NE(id, 0) << std::hex << room << " " << std::dec << sound.number << " (" << sound.who << ")";
            Snd.SeStop(id);
            game.run(2);
        }
    });
}

}  // namespace
