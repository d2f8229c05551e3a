// `Sde_test_work`, the state of the sound test, and the steps that its pages share. The pages edit the driver's live
// tables: each frame they copy an entry into the work, apply the input to the copy and write it back.
#pragma once

#include "sound/driver/sde_work.h"
#include "sound/test/test_pad.h"

class cAdxTest;

enum class TestPage : s32 { Iss, Stream, Sequence, Effect, Volume, Adx, Count };

// Which of the driver's tables is worked on. Each has the page of the same number.
enum class TestKind : s32 { Iss, Stream, Sequence, Count };

struct SdeTestWork {
    // Where a kind's pages stand.
    struct Place {
        s32 blockCount = 0;
        s32 block = 0;
        s32 number = 0;
        s32 cursor = 0;
    };

    // The host supplies these two.
    u32 frame = 0;
    TestPad pad;

    bool inMenu = true;
    TestPage page = TestPage::Iss;  // also the menu's cursor
    bool showStreamState = false;
    TestKind kind = TestKind::Iss;
    u32 soundId = 0;
    std::array<Place, base::toNumber(TestKind::Count)> places{
        {{.blockCount = 48}, {.blockCount = kSdeStreamBlockCount}, {.blockCount = 48}}};

    s32 volumeCursor = 0;
    s32 effectCore = 0;
    s32 effectCursor = 0;
    bool effectChanged = false;  // and not sent yet

    SDE_ISS iss;
    SDE_STR_ENTRY stream;
    SDE_SSQ sequence;
    SDE_VOL volumes;
    std::array<SDE_EFX, platform::audio::kCoreCount> effects;

    cAdxTest* adxTest = nullptr;  // while its page is open

    Place& place() { return places[base::toNumber(kind)]; }
    const Place& place() const { return places[base::toNumber(kind)]; }
};

extern SdeTestWork Sde_test_work;

// One of the two each frame, by `inMenu`.
void SdeTestMenu(SdeTestWork& work);
void SdeTestPage(SdeTestWork& work);

// Input (request_input.cpp). A step that answers true has used the frame's input up.
s32 SdeTestEntryCount(TestKind kind, s32 block);
// The first filled block of the current kind, going round from `start`.
std::optional<s32> SdeTestBlockFind(const SdeTestWork& work, s32 start, s32 step);
bool SdeTestStep(SdeTestWork& work);
// Whether every track has a slot.
bool SdeTestSsqFits(const SDE_SSQ& sequence);
void SdeTestStopAll(TestKind kind);
// Fetches the entry and plays or stops it, or else runs `edit`, if given; then stores it.
void SdeTestWithRecord(SdeTestWork& work, void (*edit)(SdeTestWork&));
void SdeTestReqInput(SdeTestWork& work);
void SdeTestStrInput(SdeTestWork& work);

// The request pages (request_screens.cpp).
void SdeTestHeader(const SdeTestWork& work);
void SdeTestIssFrame(SdeTestWork& work);
void SdeTestStrFrame(SdeTestWork& work);
void SdeTestSsqFrame(SdeTestWork& work);

// The effect and volume pages (mixer_pages.cpp).
void SdeTestEfxOpen(SdeTestWork& work);
void SdeTestEfxFrame(SdeTestWork& work);
void SdeTestVolFrame(SdeTestWork& work);
