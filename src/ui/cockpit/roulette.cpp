/*
 * A state machine runs the reel: `set` stores the entries and asks for an opening, and `move` then
 * goes from Idle through Opening to Turning. From there a stop leads to Decided and a close
 * request to Closing, and both end in Idle. `current` is the entry of row 0, so the highlighted
 * one is `current + 1`, and the rest of the code keeps to that offset. Five row layouts stand in
 * for the whole list; a roll slides them by one place and then swaps their contents back.
 */
#include "ui/cockpit/roulette.h"

#include "core/sys.h"
#include "sound/se_numbers.h"
#include "sound/snd.h"
#include "ui/flat_draw.h"
#include "ui/layout/id_manager.h"
#include "ui/text/system_messages.h"

namespace {

using Row = RouletteRowId;

// The first and last rows are where entries scroll out and in.
constexpr f32 kRowScales[] = {0, 1.2f, 1, 0.8f, 0};
constexpr s32 kHighlightedRow = 1;
constexpr s32 kLastRow = 4;
constexpr f32 kRowPitch = 32;
constexpr IdPoint kReelOffset{155, -59};  // of the first row, from its layout position

constexpr s16 kEntryNumbers[] = {1, 0, 2, 1, 0, 2, 2, 3, 2, 1};

constexpr u8 kDimAlpha = 0x50;
constexpr COL kDarkIcon = 0x303030;
constexpr UvRect kPlainIcon{0, 0, 1, 0.5f};
constexpr UvRect kLitIcon{0, 0.5f, 1, 1};
constexpr f32 kEaseEnd = 0.01f;
// A stop on an entry that cannot be chosen is heard and seen: the row shakes sideways for a moment.
constexpr s16 kRefusalFrames = 12;
constexpr f32 kRefusalShake = 6;
constexpr f32 kRefusalRadiansPerFrame = 1.6f;

// As `ease` falls from 1 to 0 the element flattens while it widens to double. With scale 1 and
// ease 0.7 it is 1.3 wide and 0.7 high.
void stretch(cIDWork& work, f32 scale, f32 ease) {
    work.scaleX = scale * (2 - ease);
    work.scaleY = scale * ease;
}

// True when nothing is left of the colour.
bool fadeOut(COL& color, u8 step) {
    // The end is recognised at exactly 0, so the starting alpha must be a multiple of `step`;
    // otherwise the subtraction would jump past it.
    color = WithAlpha(color, AlphaOf(color) - step);
    return AlphaOf(color) == 0;
}

}  // namespace

void cCockRoulette::init() {
    cCockBase::init();
    for (cIDBase& row : rows) {
        row.initialize(eIdData::System, system_set::kRouletteRow);
    }
    panel.initialize(eIdData::System, system_set::kCountdownPanel);
    panelFrame.initialize(eIdData::System, system_set::kCountdownFrame);
    // Must precede `roomInit`, whose `layOut` reads the entries.
    entryCount = 0;
    requests.reset();
    roomInit();
}

void cCockRoulette::roomInit() {
    layOut();
    panel.resetAnim();
    panelFrame.resetAnim();
    // A list that was set but not yet opened does not open in the new room.
    requests.clear(Request::Open);
    countdown = kCountdownFrames;
    enter(State::Idle);
}

void cCockRoulette::set(const Bytes* icons, const s16* values, const u8* entryFlags, s32 count, u16 start) {
    entryCount = std::clamp(count, 0, kMaxEntries);
    for (s32 i = 0; i < entryCount; ++i) {
        // The entries are replaced at once, but the Open request is taken in Idle; during a run it
        // waits for the reel to finish.
        entries[i] = {.icon = icons[i],
                      .value = values[i],
                      .selectable = (entryFlags[i] & kNotSelectable) == 0,
                      .number = i < std::ssize(kEntryNumbers) ? kEntryNumbers[i] : s16{0}};
    }
    // Turns `start` into the entry one row above it: 3 gives `current` 2 and highlights entry 3.
    // For 0, or a start beyond the list, `current` becomes the last entry, and the wrap highlights
    // entry 0. With an empty list it stays at 0.
    const s32 first = start == 0 || start > entryCount ? entryCount : start;
    current = static_cast<s16>(std::max(first - 1, 0));
    requests.set(Request::Open);
    countdown = kCountdownFrames;
    refusal = 0;
}

s32 cCockRoulette::getResult() const {
    if (state == State::Idle) {
        return kIdle;
    }
    // `decide` leaves step at 0 and the next `move` raises it at once, so the value can be read
    // between those two calls. Poll once a frame, or the answer is missed. A reel that is closed
    // goes from kRunning to kIdle without giving a value.
    return state == State::Decided && step == 0 ? entryAt(current + kHighlightedRow).value : kRunning;
}

// The list wraps; an empty one gives blank entries.
cCockRoulette::Entry cCockRoulette::entryAt(s32 index) const {
    // Adding the count first allows for index -1, which occurs while the reel slides with
    // `current` at 0: of 5 entries it gives the last, 4.
    return entryCount != 0 ? entries[(index + entryCount) % entryCount] : Entry{};
}

void cCockRoulette::enter(State newState) {
    state = newState;
    step = 0;
}

void cCockRoulette::finish() {
    // Requests that came too late for this run must not stop or close the next one.
    requests.clear(Request::Stop | Request::Close);
    enter(State::Idle);
}

void cCockRoulette::layOut() {
    for (s32 row = 0; row < kRowCount; ++row) {
        rows[row].resetIDWorks(base::toNumber(Row::Count));
        rows[row].resetAnim();
        rows[row].animOn = false;
        rows[row].element(Row::Icon).texAddr = entryAt(row).icon;

        cIDWork& work = plate(row);
        // The last row shares the place of the row before it. It has scale 0 at rest and comes
        // into view during a slide.
        const auto place = static_cast<f32>(std::min(row, kLastRow - 1));
        // Shifts x by half of what the scale adds to the width: a plate 100 wide moves 10 to the
        // right at scale 1.2 and 10 to the left at 0.8.
        rowPos[row] = {work.param->x + kReelOffset.x + (work.sizeX * kRowScales[row] - work.sizeX) / 2,
                       work.param->y + kReelOffset.y + kRowPitch * place};
        work.setPos(rowPos[row].x, rowPos[row].y);
        work.setScale(0);
        if (row != kHighlightedRow) {
            work.color = WithAlpha(kPlainColor, kDimAlpha);
        }
    }
    plate(kLastRow).flags.set(IdFlag::HidesChildren);
    scroll = 0;
    rowFade = burstFade = kPlainColor;
}

void cCockRoulette::move() {
    switch (state) {
        case State::Idle:
            if (requests.take(Request::Open)) {
                layOut();
                // Drops a stop that was requested before this opening, which would otherwise
                // decide as soon as the reel turned.
                requests.clear(Request::Stop);
                enter(State::Opening);
            }
            break;
        case State::Opening: moveOpening(); break;
        case State::Turning: moveTurning(); break;
        case State::Decided: moveDecided(); break;
        case State::Closing: moveClosing(); break;
    }
    std::ranges::for_each(rows, &cIDBase::move);
    if (state == State::Turning) {
        moveCountdown();
    }
}

void cCockRoulette::moveOpening() {
    enum Step { Grow, ShowIcons, GrowIcons, Settle };
    switch (step) {
        case Grow:
            setPlateScales(1 / 3.0f);
            ++step;
            break;
        case ShowIcons:
            setPlateScales(1);
            showIcons(current);
            ease = 1;
            ++step;
            break;
        // `ease` runs 0.3, 0.09, 0.027, 0.0081, so the icons take four frames to reach nearly full
        // size; the last step sets it exactly.
        case GrowIcons:
            ease *= 0.3f;
            setIconScale(1 - ease);
            step = ease < kEaseEnd ? Settle : GrowIcons;
            break;
        default:
            setIconScale(1);
            setPlateScales(1);
            enter(State::Turning);
    }
}

void cCockRoulette::moveTurning() {
    // Decays before the input is read, so a roll starts with the full pitch of 32. It falls to 0.9
    // on the tenth frame after that, which ends the slide.
    scroll *= 0.7f;
    ease *= 0.7f;
    if (scroll < 1) {
        plate(kLastRow).flags.set(IdFlag::HidesChildren);
    }
    const Flags<Key> pressed = Sys.pad.key.keysPressed;
    if (refusal > 0) {
        --refusal;
    }
    if (pressed.has(Key::R1 | Key::LeftStickUp | Key::LeftStickDown) && entryCount != 0) {
        scroll = kRowPitch;
        ease = 1;
        plate(kLastRow).flags.clear(IdFlag::HidesChildren);
        // The index advances at once and the picture catches up. A press during a slide starts a
        // new one from the next entry.
        current = static_cast<s16>((current + 1) % entryCount);
    }
    placeRows();
    showEntries();

    // Closing comes before any decision. A requested stop on an entry that cannot be chosen stays
    // pending, without a refusal, until one that can is highlighted; a key press there is refused.
    // An empty list has no selectable entry, so a close request is its way out.
    if (requests.has(Request::Close)) {
        enter(State::Closing);
    } else if ((pressed.has(Key::Decide) || requests.has(Request::Stop)) &&
               entryAt(current + kHighlightedRow).selectable) {
        decide();
    } else if (pressed.has(Key::Decide) && entryCount != 0) {
        refuse();
    }
}

// While the reel slides, each row travels to the place of the one above it.
void cCockRoulette::placeRows() {
    for (s32 row = 0; row < kRowCount; ++row) {
        // A sliding row aims at the place above, with `scroll` added below it. At the start that
        // is its own old place, and at the end it coincides with the next row's rest position, so
        // swapping the contents there does not show.
        const s32 goal = sliding() ? std::max(row - 1, 0) : row;
        const f32 travelled = 1 - ease;
        plate(row).setPos(base::lerp(rowPos[row].x, rowPos[goal].x, travelled),
                          rowPos[goal].y + (sliding() ? scroll : 0));
        plate(row).setScale(base::lerp(kRowScales[row], kRowScales[goal], travelled));
    }
    if (refusal > 0 && !sliding()) {
        const f32 shake = kRefusalShake * static_cast<f32>(refusal) / kRefusalFrames;
        // Added after `setPos` has rewritten the position, so the offsets do not pile up. The
        // swing shrinks with the frames left, from 5.5 pixels at 11.
        plate(kHighlightedRow).localX += shake * std::sin(static_cast<f32>(refusal) * kRefusalRadiansPerFrame);
    }
}

void cCockRoulette::showIcons(s32 first) {
    for (s32 row = 0; row < kRowCount; ++row) {
        const Entry entry = entryAt(first + row);
        cIDWork& icon = rows[row].element(Row::Icon);
        icon.show(entryCount != 0);
        icon.texAddr = entry.icon;
        icon.setUv(kPlainIcon);
        // Sets the tint alone and keeps the alpha the icon already has.
        icon.color = WithAlpha(entry.selectable ? kPlainColor : kDarkIcon, icon.alpha());
    }
}

void cCockRoulette::showEntries() {
    // During a slide the rows still show the entries from before the roll, so the newly
    // highlighted one is in row 2 and takes the full brightness there.
    const s32 lag = sliding() ? 1 : 0;
    showIcons(current - lag);
    for (s32 row = 0; row < kRowCount; ++row) {
        cIDWork& number = rows[row].element(Row::Number);
        number.number = entryAt(current - lag + row).number;
        number.show(entryCount != 0);
        plate(row).setAlpha(row == kHighlightedRow + lag ? kOpaque : kDimAlpha);
    }
}

void cCockRoulette::setPlateScales(f32 share) {
    for (s32 row = 0; row < kRowCount; ++row) {
        plate(row).setScale(kRowScales[row] * share);
    }
}

void cCockRoulette::setIconScale(f32 scale) {
    for (cIDBase& row : rows) {
        row.element(Row::Icon).setScale(scale);
    }
}

void cCockRoulette::decide() {
    // Ends a slide at once, so that the chosen entry sits in the highlighted row, which the burst
    // and the fades work on.
    scroll = 0;
    placeRows();
    showEntries();
    cIDBase& chosen = rows[kHighlightedRow];
    Replay(chosen, chosen.element(Row::Burst));
    // Has to follow `showEntries`, which sets the plain half of the texture again.
    chosen.element(Row::Icon).setUv(kLitIcon);
    rowFade = burstFade = kPlainColor;
    ease = 1;
    enter(State::Decided);
}

void cCockRoulette::refuse() {
    refusal = kRefusalFrames;
    Snd.SeCall(eSeBlk::Core, CoreSe::Cancel);
}

void cCockRoulette::moveDecided() {
    enum Step { Answer, FadeRows, FadeBurst };
    ease *= 0.7f;
    switch (step) {
        // This step exists for `getResult`: it lasts from `decide` to here, and the fading starts
        // in the same call.
        case Answer: ++step; [[fallthrough]];
        case FadeRows: return fadeRows();
        case FadeBurst: return fadeBurst();
        default: return finish();
    }
}

void cCockRoulette::fadeRows() {
    const bool gone = fadeOut(rowFade, 0x20);
    for (s32 row = 0; row < kRowCount; ++row) {
        // The highlighted row fades its band and the others their whole plate, so the chosen icon
        // stays visible while its neighbours go.
        cIDWork& band = rows[row].element(Row::Band);
        (row == kHighlightedRow ? band : plate(row)).color = rowFade;
        stretch(band, kRowScales[row], ease);
    }
    if (gone) {
        // The burst starts its own stretch from full height.
        ease = 1;
        ++step;
    }
}

void cCockRoulette::fadeBurst() {
    if (fadeOut(burstFade, 0x10)) {
        ++step;
    }
    cIDWork& burst = rows[kHighlightedRow].element(Row::Burst);
    burst.color = burstFade;
    stretch(burst, kRowScales[kHighlightedRow], ease);
}

void cCockRoulette::moveClosing() {
    enum Step { Start, ShrinkIcons, ShrinkPlates };
    switch (step) {
        case Start:
            ease = 1;
            ++step;
            break;
        case ShrinkIcons:
            ease *= 0.3f;
            setIconScale(ease);
            step = ease < kEaseEnd ? ShrinkPlates : ShrinkIcons;
            break;
        default: setPlateScales(2 / 3.0f); finish();
    }
}

// Only for show: the reel goes on turning at 0.
void cCockRoulette::moveCountdown() {
    if (countdown > 0) {
        --countdown;
    }
    // The hand turns back in proportion to the frames left, from nearly a full turn to 0, where it
    // stays.
    panel.element(CountdownId::Hand).rot = countdown * 6.28f / kCountdownFrames;
    panel.element(CountdownId::Caption).messNo = system_message::kRouletteCaption;
    panel.move();
    panelFrame.move();
}

void cCockRoulette::trans() {
    if (state == State::Idle) {
        return;
    }
    if (state == State::Turning) {
        panel.trans();
        drawCountdownRing();
        panelFrame.trans();
    }
    // The highlighted row first, so that it ends on top.
    const s32 front = kHighlightedRow + (state == State::Turning && sliding() ? 1 : 0);
    // Counts back from the front row to row 0 and then on to the last: 1, 0, 2, 3, 4 at rest and
    // 2, 1, 0, 3, 4 during a slide.
    for (s32 place = 0; place < kRowCount; ++place) {
        rows[place <= front ? front - place : place].trans();
    }
}

void cCockRoulette::drawCountdownRing() const {
    const cIDWork& centre = panel.element(CountdownId::Centre);
    DrawFlatFan(IDSys->getSysTexAddr(system_texture::kCountdownRing),
                {.centre = {centre.dispX + 1, centre.dispY},
                 .start = {0, -26},
                 .stepAngle = countdown * 6.284f / kCountdownFrames / FlatFan::kSteps,
                 .stretch = {0.9f, 0.99f},
                 .centreUv = {1, 0.5f},
                 .uStep = 1.0f / FlatFan::kSteps,
                 .uLag = 1});
}
