/*
 * Works the sound test tool through the controller, the way a person would, and checks the tables,
 * decks and pictures that result. Tester writes host files into a folder of its own, starts the
 * game in the tool and turns button lists into taps. The tests then read the tool's global work,
 * the driver's tables or the mixed samples. Each press depends on where the one before left the
 * cursor, so the lists can't be reordered or shortened on their own.
 */
#include "core/memory/heap.h"
#include "disc/formats/host_files.h"
#include "disc/formats/stream_writer.h"
#include "platform/disc/host_service.h"
#include "platform/host/settings.h"
#include "sound/test/adx_test.h"
#include "sound/test/stream_calls.h"
#include "sound/test/test_work.h"
#include "support/picture.h"
#include "support/whole_game.h"

namespace {

using namespace disc;
using enum Button;
using State = TestPlayer::State;

SdeTestWork& work = Sde_test_work;

// A looping square wave of half a second. It turns over every 50 samples whatever the rate, so
// 24000 gives 240 Hz. The tests give files different rates and tell by the rate which one is
// playing.
Blob tone(u32 rate, s16 level = 8000) {
    Pcm pcm{.rate = rate, .loopStart = 0};
    for (u32 i = 0; i < rate / 2; ++i) {
        pcm.samples.push_back(i / 50 % 2 == 0 ? level : static_cast<s16>(-level));
    }
    return writeStream(pcm);
}

// Someone at the controller, in front of the sound test's menu.
class Tester {
public:
    Tester(WholeGame& game, const FileSet& hostFiles) : game_(game) {
        for (const auto& [path, bytes] : hostFiles) {
            writeHostFile(folder / path, bytes);
        }
        // Set before the power comes on, so that the tool finds this folder from its first frame.
        platform::settings().soundTestDir = folder.path();
        game.powerOn(sampleFiles(), true);
        EXPECT_TRUE(game.runUntil([] { return work.frame > 2; }));
    }

    // Each entry is one tap. Buttons joined by | go down together, and an empty entry taps nothing
    // and just lets time pass, for a load or a stop. The whole list repeats, and three more frames
    // follow once at the end.
    void press(std::initializer_list<Flags<Button>> buttons, int times = 1) {
        while (times-- > 0) {
            for (const Flags<Button> each : buttons) {
                game_.tap(each);
            }
        }
        game_.run(3);
    }

    void push(const platform::ControllerInput& sticks) {
        game_.hold(sticks);
        game_.run(1);
        press({{}});
    }

    void open(TestPage page) {
        // Works only from the menu, where Down moves on through the pages. From within a page the
        // cursor would move instead, and this loop has no limit.
        while (work.page != page) {
            press({Down});
        }
        press({Circle});
        EXPECT_FALSE(work.inMenu);
    }

    // The loudest sample of the next 50 ms, left and right.
    std::array<int, 2> listen() {
        std::vector<s16> samples(4800);
        // The first 1024 samples may still be from before the last button, so they are thrown away
        // and written over.
        platform::audio::mix(std::span(samples).first(1024));
        platform::audio::mix(samples);
        std::array<int, 2> peaks{};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Samples alternate between the sides, so an even place is left and an odd one right.
            peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
        }
        return peaks;
    }

    void look(const std::string& name) {
        // Only guards against an empty screen; the saved picture is there to be looked at.
        EXPECT_GT(countOtherThan(shownPicture(), 0), 500) << name;
        savePicture(shownPicture(), "sound_test_" + name);
    }

    TempDir folder;

private:
    WholeGame& game_;
};

// The body is a plain function pointer, so it can capture nothing and reaches the game only
// through the Tester. A test that needs the game itself has to build its own Tester.
void withSoundTest(const FileSet& hostFiles, void (*body)(Tester&)) {
    playWholeGame([&](WholeGame& game) {
        Tester tester(game, hostFiles);
        body(tester);
    });
}

TEST(SoundTest, PlaysAndEditsTheDriversLiveTables) {
    withSoundTest({}, [](Tester& user) {
        user.look("menu");
        user.open(TestPage::Iss);
        while (work.iss.flags.has(SdeEntryFlag::Empty)) {
            user.press({R2});
        }
        // A reference into the live table, not a copy, so the edits below show in it as they are
        // made.
        const SDE_ISS& entry = Sde_iss_hed[0].sounds[work.place().number];
        user.press({Circle});
        EXPECT_GT(user.listen()[0], 100);
        user.look("iss");

        // The pitch range and the slots drag each other along, and a number wraps at its ends.
        user.press({Down}, 7);
        user.press({Square | Right});
        EXPECT_EQ(entry.randPitchHigh, 3072);
        // The high end stands at its top, 3072. One more step wraps it to the bottom, and the low
        // end, which may not lie above it, is pulled down to -3072.
        user.press({Right | R1});
        EXPECT_EQ(entry.randPitchLow, -3072);
        user.press({Down, Down, Square | Right, Down, Right});
        EXPECT_EQ(entry.firstSlot, 46);
        EXPECT_EQ(entry.poly, 1);
        // One row switches between the two flags. Whichever was set first, FirstWins must flip and
        // LastWins must take its old value.
        const bool firstWon = entry.flags.has(SdeEntryFlag::FirstWins);
        user.press({Down, Down, Left});
        EXPECT_NE(entry.flags.has(SdeEntryFlag::FirstWins), firstWon);
        EXPECT_EQ(entry.flags.has(SdeEntryFlag::LastWins), firstWon);

        // The stick changes the block, and the number starts again from 0 there.
        user.push({.leftY = 127});
        EXPECT_NE(work.place().block, 0);
        EXPECT_EQ(work.place().number, 0);

        // The cursor is left lower than the next page reaches, to see that changing pages brings
        // it back among the rows.
        user.press({Down}, 5);  // beyond the sequences' rows
        // The right stick goes straight to the next page, without the menu.
        user.push({.rightX = 127});
        EXPECT_EQ(work.page, TestPage::Sequence);
        user.press({Circle});
        EXPECT_EQ(SdeSsqStatus(work.soundId), SdeStatus::Sounding);
        user.look("ssq");
        user.press({Cross, Start});
        EXPECT_EQ(SdeSsqStatus(work.soundId), SdeStatus::Gone);

        user.open(TestPage::Stream);
        user.press({Circle});
        EXPECT_TRUE(SdeStrStatus(0).has(SdeStrState::Playing));
        user.press({Down}, 7);
        user.press({Left | R1});
        EXPECT_EQ(Sde_str[0].steVol, 118);
        user.look("str");
        // L1 turns to the view of the stream's state, where Left must no longer change the volume.
        user.press({L1, Left});
        EXPECT_EQ(Sde_str[0].steVol, 118);
        user.look("str_state");
        // The stop takes a moment, so two empty taps pass before the state is read.
        user.press({Cross, {}, {}});
        EXPECT_TRUE(SdeStrStatus(0).none());
    });
}

TEST(SoundTest, SendsEffectsOnRequestAndVolumesAtOnceAndThenLetsTheGameStart) {
    playWholeGame([](WholeGame& game) {
        using platform::audio::EffectType;
        Tester user(game, {});
        user.open(TestPage::Effect);
        user.press({L1, Left, Left});
        // The page keeps the new type to itself until Triangle sends it, so the driver still has
        // the old one.
        EXPECT_EQ(Sde_sys.efx[1].type, EffectType::Off);
        user.press({Triangle});
        EXPECT_EQ(Sde_sys.efx[1].type, EffectType::Delay);
        user.look("efx");
        user.press({Square, Start});
        EXPECT_EQ(Sde_sys.efx[1].type, EffectType::Off);

        user.open(TestPage::Volume);
        user.press({Down, Right});
        // Volumes need no such request: the driver has the new value right after the press.
        EXPECT_EQ(Sde_sys.out.issEffects, 0);
        user.press({Square | Right});
        EXPECT_EQ(Sde_sys.vol.masterEffects, 127);
        user.look("vol");
        // The first Start leaves the page and the second leaves the tool, after which the game has
        // to reach its first room.
        user.press({Start, Start});
        EXPECT_TRUE(game.runUntilPlaying(kStartRoom));
    });
}

TEST(SoundTest, PlaysAllFourKindsOfHostFile) {
    // The second track is silent, so whatever is heard from this file comes from the first.
    const Blob tracks = writeMultiTrack({tone(24000), tone(24000, 0)});
    const FileSet files = {{"a.adx", tone(22050)},
                           {"b.aix", tracks},
                           {"c.afs", writeArchive({tone(32000), tracks})},
                           {"d.acx", writeStreamList({tone(8000), tone(16000)})}};
    withSoundTest(files, [](Tester& user) {
        // Measured before the page opens, to show at the end that it gives back all it took.
        const u32 used = RoomHeap.usedBytes();
        user.open(TestPage::Adx);
        const auto deck = [](DeckKind kind) -> const cAdxDeck& { return work.adxTest->deck(kind); };
        user.look("adx_menu");
        user.press({Up, Circle});
        user.look("not_loaded");
        user.press({Square, Down, Circle});
        // Goes down the four kinds in the menu and picks a file for each.
        user.press({Circle, {}, {}, Down}, 4);
        user.look("select");

        user.press({Cross, Down, Circle, L1, Circle, Down, Down, Right});  // hard left
        EXPECT_EQ(deck(DeckKind::Adx).playing.info.rate, 22050u);
        // The wave's level is 8000. Turned hard left, nearly all of it is on that side and none on
        // the right.
        EXPECT_THAT(user.listen(), testing::ElementsAre(testing::Gt(7000), 0));
        user.press({Up, Left | R2});
        EXPECT_EQ(deck(DeckKind::Adx).selectedLevels().volumeIndex, 117);
        user.push({.leftX = -127});
        EXPECT_EQ(deck(DeckKind::Adx).selectedLevels().volume, -8);
        user.press({Square});
        EXPECT_EQ(user.listen()[0], 0);
        user.look("adx");

        // Muting both tracks counts as muting all.
        user.press({Cross, Down, Circle, Circle | R2, Up, R1});
        // Playing from one deck ends the other's player.
        EXPECT_FALSE(deck(DeckKind::Adx).player);
        EXPECT_GT(user.listen()[1], 4000);
        // Mutes the first track. The second has no sound of its own, so next to nothing is left.
        user.press({Right});
        EXPECT_LT(user.listen()[1], 10);
        user.look("aix");
        // L1 and R1 go round between all tracks, the first and the second. Here L1 returns to all,
        // which is not muted while the second track is not. The next presses go on round to the
        // second, mute it and come back to all, which now counts as muted.
        user.press({L1});
        EXPECT_FALSE(deck(DeckKind::Aix).selectedLevels().muted);
        user.press({L1, Right, R1});
        EXPECT_TRUE(deck(DeckKind::Aix).selectedLevels().muted);

        user.press({Cross, Down, Circle, Circle});
        EXPECT_EQ(deck(DeckKind::Afs).playing.info.rate, 32000u);
        // The archive's other entry is itself a file of two tracks, and must open as one.
        user.press({Left, {}, Circle});
        EXPECT_EQ(deck(DeckKind::Afs).playing.tracks, 2);
        EXPECT_GT(user.listen()[0], 4000);
        user.look("afs");

        user.press({Triangle, Cross, Down, Circle, Right, {}, Circle});
        // The list's two streams differ in rate, so 16000 shows that Right chose the second.
        EXPECT_EQ(deck(DeckKind::Acx).playing.info.rate, 16000u);
        EXPECT_GT(user.listen()[0], 4000);
        user.look("acx");

        user.press({Start});
        EXPECT_EQ(user.listen()[0], 0);
        EXPECT_EQ(RoomHeap.usedBytes(), used);
    });
}

TEST(SoundTest, NoBadHostFileHoldsTheToolUp) {
    const Blob junk(100, 0xab);
    const FileSet files = {{"a.adx", junk},
                           {"b.aix", junk},
                           {"c.afs", junk},
                           {"d.afs", writeArchive({})},
                           {"e.afs", writeArchive({Blob(64)})},
                           {"f.acx", junk}};
    withSoundTest(files, [](Tester& user) {
        user.open(TestPage::Adx);
        user.press({Circle, {}});
        user.press({Circle, {}, Down}, 2);
        // The three archives fail in different ways: one is junk, one has no entries and one holds
        // 64 zero bytes. Each ends in the same error, and the cursor can still move on to the
        // next.
        for (int archive = 0; archive < 3; ++archive) {
            user.press({Circle, {}});
            EXPECT_EQ(work.adxTest->deck(DeckKind::Afs).error, TestError::Read) << archive;
            user.look("select_error");
            user.press({Cross, Down});
        }
        user.press({Circle, {}, Cross, Down, Circle, Circle});
        EXPECT_EQ(work.adxTest->deck(DeckKind::Adx).error, TestError::SoundBlock);
        user.look("adx_error");
        user.press({Cross, Cross, Down, Circle, Circle});
        // This one is noticed by the player and not by the deck, so it shows in the player's
        // state.
        EXPECT_EQ(work.adxTest->deck(DeckKind::Aix).player.state(), State::Failed);
        user.press({Cross, Down, Down, Circle, Left, {}, Circle});
        EXPECT_EQ(work.adxTest->deck(DeckKind::Acx).error, TestError::Read);
    });
}

TEST(SoundTest, TheBrowserListsByKindAndCannotLeaveItsFolder) {
    const TempDir outer;
    // The name top2 begins like the folder top, so comparing the starts of paths as text would
    // wrongly let it in.
    for (const char* path : {"secret.adx", "top2/b.adx", "top/sub/z.acx", "top/sub/x.tar.adx", "top/sub/y.ADX"}) {
        writeHostFile(outer / path, {1});
    }
    std::filesystem::create_directory_symlink(outer / "top2", outer / "top/sub/out");
    std::filesystem::create_symlink(outer / "secret.adx", outer / "top/sub/link.adx");
    platform::settings().soundTestDir = outer / "top";

    cHostDir browser("d:/sub/", kDeckExtensions);
    const auto listing = [&] {
        // Refresh answers true on failure.
        std::string names = browser.Refresh() ? "error" : "";
        for (const platform::HostEntry& entry : browser.entries()) {
            names += entry.name + ' ';
        }
        return names;
    };
    // Neither link is listed, nor is y.ADX with its capital ending. For x.tar.adx only the last
    // ending counts.
    EXPECT_EQ(listing(), ".. x.tar.adx z.acx ");
    browser.Up();
    // The first Up reaches the top folder and the second has to stay there, where the list no
    // longer offers "..".
    browser.Up();
    EXPECT_EQ(listing(), "sub ");

    EXPECT_TRUE(platform::openHostServiceFile("d:/sub/z.acx"));
    const std::string absolute = outer / "secret.adx";
    // Tries to leave by a parent folder, a linked file, a linked folder and an absolute path.
    for (const std::string path : {"../secret.adx", "sub/link.adx", "sub/out/b.adx", absolute.c_str()}) {
        EXPECT_FALSE(platform::openHostServiceFile("d:/" + path)) << path;
    }
    // The setting is global and its folder is about to be deleted.
    platform::settings().soundTestDir.reset();
}

}  // namespace
