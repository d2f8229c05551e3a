/*
 * Plays gain notices one after another and shows tutorial pages. OnScroll puts a notice at the end
 * of a queue, and move takes the front one through dropping in, unrolling a band, holding the
 * text, rolling up and leaving. The kind of the front entry selects the layout that is moved and
 * drawn, so the queue is shifted only when the notice is off the screen. A tutorial page grows
 * after TutorialON, stays until its opener sets Closing, and shrinks back to Closed. It needs the
 * package that roomInit loads, without which opening and moving do nothing.
 */
#include "ui/cockpit/notices.h"

#include "ui/text/message.h"
#include "ui/text/system_messages.h"

namespace {

constexpr f32 kOffScreen = -50;
constexpr f32 kBossClearance = 50;
constexpr f32 kTravelSpeed = 10;
// Three times pi, which is one and a half turns over the whole drop.
constexpr f32 kDropTurn = 9.424776f;
constexpr f32 kBandWidth = 1.3f;
constexpr f32 kBandSpeed = 0.3f;
constexpr s16 kHoldFrames = 90;

constexpr f32 kPageGrowth = 0.1f;
constexpr u16 kFirstPicturePage = system_message::kTutorialPages;
constexpr u16 kSecondPicturePage = system_message::kTutorialPages + 4;

}  // namespace

void cCockScroll::init() {
    initSystemLayout(system_set::kReelNotice);
    skillLayout.initialize(eIdData::System, system_set::kSkillNotice);
    queueLength = 0;
    state = State::Idle;
    resetLayouts();
}

void cCockScroll::roomInit() {
    restartAnim();
    skillLayout.restartAnim();
}

void cCockScroll::resetLayouts() {
    // Both layouts are reset, since the next notice may be of either kind, and each Root waits
    // above the screen for drop to bring it down.
    for (cIDBase* layout : std::array<cIDBase*, 2>{this, &skillLayout}) {
        layout->resetIDWorks(base::toNumber(NoticeId::Count));
        layout->element(NoticeId::Root).localY = kOffScreen;
    }
    timer = kHoldFrames;
}

void cCockScroll::OnScroll(u16 number, u16 kind) {
    // The notice being played keeps its place until State::Next, so it counts as one of the four.
    if (queueLength == queue.size()) {
        return;
    }
    // A kind that is neither of the two still takes a place in the queue, without a message, and
    // plays in the skill layout.
    const u16 messNo = kind == kSkill         ? system_message::kSkillNames + number
                       : kind == kReelCommand ? system_message::kReelNames + number
                                              : kNoMessage;
    queue[queueLength++] = {messNo, kind};
    if (lastBossShown) {
        element(NoticeId::Root).localX += kBossClearance;
        // Cleared so that the shift is made once each time the flag is set.
        lastBossShown = false;
    }
}

void cCockScroll::move() {
    // Chosen before animate, which may shift the queue. After such a shift the state is Idle, so
    // the old layout isn't moved again.
    cIDBase& layout = currentLayout();
    animate(layout);
    if (onScreen()) {
        layout.element(NoticeId::Title).messNo =
            queue[0].kind == kReelCommand ? system_message::kReelNoticeTitle : system_message::kSkillNoticeTitle;
        layout.move();
    }
    // Has to be set again before each move for drop to see it.
    bossShown = false;
}

void cCockScroll::animate(cIDBase& layout) {
    cIDWork& root = layout.element(NoticeId::Root);
    cIDWork& band = layout.element(NoticeId::Band);
    cIDWork& text = layout.element(NoticeId::Text);
    switch (state) {
        case State::Idle: state = queueLength != 0 ? State::Drop : state; break;
        case State::Drop: drop(root); break;
        case State::Unroll:
            band.show();
            // min returns kBandWidth itself at the end, which is why the exact comparison below
            // can succeed.
            band.scaleX = std::min(band.scaleX + kBandSpeed, kBandWidth);
            timer = kHoldFrames;
            state = band.scaleX == kBandWidth ? State::Hold : state;
            break;
        case State::Hold:
            Message.insertMessNo = queue[0].messNo;
            text.messNo = system_message::kGainNotice;
            // The text shows for 90 frames, while the timer goes from 89 to 0. The next frame
            // makes it -1, hides the text and starts the rolling up.
            text.show(--timer >= 0);
            state = timer < 0 ? State::RollUp : state;
            break;
        case State::RollUp:
            band.scaleX -= kBandSpeed;
            // From 1.3 the fifth step gives about -0.2, and the band is hidden before it could be
            // drawn mirrored.
            band.show(band.scaleX >= 0);
            state = band.scaleX < 0 ? State::Leave : state;
            break;
        case State::Leave:
            root.localX -= kTravelSpeed;
            state = root.localX < kOffScreen ? State::Next : state;
            break;
        case State::Next:
            // Moves the waiting notices up; queueLength, not the contents, tells which entries are
            // valid.
            std::shift_left(queue.begin(), queue.end(), 1);
            --queueLength;
            resetLayouts();
            state = State::Idle;
            break;
    }
}

void cCockScroll::drop(cIDWork& root) {
    const f32 home = root.param->y;
    const f32 rest = home + (bossShown ? kBossClearance : 0);
    root.localY += kTravelSpeed;
    root.rot = (1 - base::divide(home - root.localY, home - kOffScreen)) * kDropTurn;
    // With a rest of 30 the root goes from -50 to 30 in eight frames, steps to 40 on the ninth and
    // is set back to 30, upright.
    if (root.localY > rest) {
        root.localY = rest;
        root.rot = 0;
        state = State::Unroll;
    }
}

void cCockScroll::trans() {
    if (onScreen()) {
        currentLayout().trans();
    }
}

void cCockTutorial::init() {
    cCockBase::init();
    roomRelease();
}

void cCockTutorial::roomInit() {
    if (package.load(*this)) {
        setPackedMessData(kTutorialFile.slot, kTutorialTextSet);
    }
    restartAnim();
    element(TutorialId::Root).setScale(0);
    showTitle(false);
    setText(system_message::kTutorialBlank);
    page = kNoPage;
    state = State::Closed;
}

// Closes the page whatever it was doing, so an opener that waits for Closed isn't left hanging.
void cCockTutorial::roomRelease() {
    package.forget(*this);
    page = kNoPage;
    state = State::Closed;
}

void cCockTutorial::TutorialON(u16 title) {
    if (!package) {
        return;
    }
    // The current state isn't checked, so a call during an open page replaces it and starts over.
    page = title;
    state = State::Start;
    element(TutorialId::FirstPicture).hide();
    element(TutorialId::SecondPicture).hide();
}

void cCockTutorial::move() {
    if (!package) {
        return;
    }
    switch (state) {
        case State::Closed: break;
        case State::Start:
            restartAnim();
            state = State::Growing;
            patience.renew();
            break;
        case State::Growing: grow(); break;
        // Nothing here leaves this state; only the opener does, by setting Closing.
        case State::Shown: showPage(); break;
        case State::Closing: shrink(); break;
        case State::Done:
            page = kNoPage;
            state = State::Closed;
            break;
    }
    cIDBase::move();
}

void cCockTutorial::grow() {
    cIDWork& root = element(TutorialId::Root);
    // Stops exactly at the layout's own scale, so the equality test works. A scale of 1 takes ten
    // frames.
    root.scaleX = std::min(root.scaleX + kPageGrowth, root.param->scaleX);
    root.scaleY = std::min(root.scaleY + kPageGrowth, root.param->scaleY);
    if ((root.scaleX == root.param->scaleX && root.scaleY == root.param->scaleY) || patience.runsOut()) {
        element(TutorialId::Title).messNo = element(TutorialId::TitleShadow).messNo = page;
        state = State::Shown;
        patience.renew();
    }
}

void cCockTutorial::showPage() {
    showTitle(true);
    // A page below the first wraps round to a large number, as 2 below gives 65534, so the one
    // comparison rejects both ends.
    const u16 number = page - system_message::kTutorialPages;
    if (number < system_message::kTutorialPageCount) {
        setText(system_message::kTutorialTexts + number);
    }
    element(TutorialId::FirstPicture).show(page == kFirstPicturePage);
    element(TutorialId::SecondPicture).show(page == kSecondPicturePage);
}

void cCockTutorial::shrink() {
    showTitle(false);
    cIDWork& root = element(TutorialId::Root);
    root.scaleX = std::max(root.scaleX - kPageGrowth, 0.0f);
    root.scaleY = std::max(root.scaleY - kPageGrowth, 0.0f);
    // Without a root there is nothing to shrink, and waiting for its scale could keep the opener
    // waiting too.
    if ((root.scaleX == 0 && root.scaleY == 0) || root.missing() || patience.runsOut()) {
        state = State::Done;
    }
}

void cCockTutorial::showTitle(bool shown) {
    element(TutorialId::Title).show(shown);
    element(TutorialId::TitleShadow).show(shown);
}

void cCockTutorial::setText(u16 messNo) {
    element(TutorialId::Text).messNo = element(TutorialId::TextShadow).messNo = messNo;
}

void cCockTutorial::trans() {
    if (state != State::Closed && state != State::Done) {
        cIDBase::trans();
    }
}
