// The sound test's menu, and the loop that hosts it.
#include "sound/test/sound_test.h"

#include <utility>

#include "core/debug/draw_2d.h"
#include "core/memory/heap.h"
#include "core/sys.h"
#include "core/task/task.h"
#include "sound/test/adx_test.h"
#include "sound/test/test_screen.h"
#include "sound/test/test_work.h"

SdeTestWork Sde_test_work;

namespace {

// Frame answers whether the page stays open, so a false answer sets inMenu and SdeTestPage
// destroys the tool in the same frame. The pointer must not be null here: enterPage leaves the
// menu for this page only once the tool exists.
void SdeTestAdxFrame(SdeTestWork& work) {
    work.inMenu = !work.adxTest->Frame(work.pad);
}

// By TestPage.
constexpr struct {
    const char* name;
    void (*frame)(SdeTestWork&);
} kPages[] = {
    {"  ISS  - I.S.S. PLAY", SdeTestIssFrame},   {"  STR  - STREAM PLAY", SdeTestStrFrame},
    {"  SSQ  - S.SEQ  PLAY", SdeTestSsqFrame},   {"  EFX  - EFFECT EDIT", SdeTestEfxFrame},
    {"  VOL  - SYSTEM VOLUME", SdeTestVolFrame}, {"  ADX  - ADX PLAY", SdeTestAdxFrame},
};

// Leaves the menu only if the chosen page has something to work on; otherwise inMenu stays true
// and the menu is drawn again on the next frame.
void enterPage(SdeTestWork& work) {
    if (work.page == TestPage::Adx) {
        if (!work.adxTest) {
            work.adxTest = MemDefalutHeapPtr->create<cAdxTest>();
            work.inMenu = !work.adxTest;
        }
        return;
    }
    // The first three pages share their numbers with TestKind, hence the direct cast. The effect
    // and volume pages keep the kind that was used last, and the search below then runs on that
    // kind.
    if (work.page <= TestPage::Sequence) {
        work.kind = TestKind{base::toNumber(work.page)};
    } else if (work.page == TestPage::Effect) {
        SdeTestEfxOpen(work);
    }
    // Only whether a filled block exists matters here; the block that was found is not stored in
    // the place.
    work.inMenu = !SdeTestBlockFind(work, work.place().block, 1);
}

void SdeTestMenuDraw(const SdeTestWork& work) {
    constexpr TextColumn line{21};
    constexpr int kFirstRow = 6;
    line(4, "- SOUND TEST MODE MENU -");
    for (int row = kFirstRow; const auto& page : kPages) {
        line(row++, "%s", page.name);
    }
    line(17, " ENTER -> } or SELECT");
    line(18, " EXIT  -> START");
    line(21, "QX7 SOUND DRIVER PROGRAM");
    printf(31, 22, ink::kWhite, "%s", Sde_sys.version);
    line(24, "LAST UPDATE : %s", "2004/04/22");

    const int row = kFirstRow + base::toNumber(work.page);
    // The markers stand in columns 21 and 45. The bar fills the cells between them: 22 * 8 = 176
    // to 45 * 8 = 360 pixels.
    TestDrawMarkers(row, 21, 45);
    TestDrawCursorBar(row, 176, 360);
    for (const s16 y : {28, 42}) {
        Draw_Line_2d(160, y, 376, y, 0x805c0000, kTestShapeDepth);
    }
    // The first corner is repeated as the fifth point, because a line strip does not close itself.
    constexpr POINT_2D kKeyFrame[] = {{160, 130}, {376, 130}, {376, 156}, {160, 156}, {160, 130}};
    Draw_LineStrip_2d(kKeyFrame, 0x80808080, kTestShapeDepth);
}

// The game has no driver streams. This one gives their page something to start, though it is silent.
void registerTrialStream() {
    static constexpr SdeStreamDescriptor kStereo{.format = {.channelCount = 2, .words = {48000}}};
    static SDE_STR_ENTRY entry;
    // Assigned at every call and not just at the static's first initialisation, so a second run
    // starts from these values again even if the record was changed in between.
    entry = {.type = VoiceType::Music,
             .firstSlot = kSdeHardwareVoices - 2,
             .funcFlags = VoiceFunction::Loop,
             .tracks = {{{.level = kSdeFullLevel}}},
             .steVol = kSdeFullVolume,
             .srdVol = kSdeFullVolume,
             .panR = kSdeRightPan,
             .srdDirR = 180};
    SdeStrTblSet(0, {.entries = {&entry, 1}, .descriptors = {&kStereo, 1}});
}

}  // namespace

void SdeTestWorkInit() {
    Sde_test_work = {};
}

void SdeTestMenu(SdeTestWork& work) {
    if (work.pad.triggered.has(PadButton::Circle | PadButton::Select)) {
        enterPage(work);
        return;
    }
    // Up on the first row gives -1, which wraps to the last page, so the page remains a valid
    // index into kPages.
    work.page = TestPage{TestWrap(base::toNumber(work.page) + work.pad.vertical(), 0, std::size(kPages) - 1)};
    SdeTestMenuDraw(work);
}

void SdeTestPage(SdeTestWork& work) {
    if (work.pad.triggered.has(PadButton::Start)) {
        work.inMenu = true;
    } else {
        kPages[base::toNumber(work.page)].frame(work);
    }
    // Catches both ways out, START above and a page that has set inMenu itself. The exchange
    // clears the pointer, so enterPage builds a new tool next time.
    if (work.inMenu) {
        cHeap::destroy(std::exchange(work.adxTest, nullptr));
    }
}

void RunSoundTest() {
    SdeTestWork& work = Sde_test_work;
    registerTrialStream();
    for (;; TaskSleep(1)) {
        const PAD_PORT& port = Sys.pad.port[0];
        work.pad = {port.buttons, port.pressed, port.repeatA};
        ++work.frame;
        // Tested before the page runs. The press that closes a page arrives while inMenu is still
        // false, so it cannot end the whole test as well; that takes a press in a later frame.
        if (work.inMenu && work.pad.triggered.has(PadButton::Start)) {
            break;
        }
        work.inMenu ? SdeTestMenu(work) : SdeTestPage(work);
    }
    for (const TestKind kind : {TestKind::Iss, TestKind::Stream, TestKind::Sequence}) {
        SdeTestStopAll(kind);
    }
}
