/*
 * Turns opponents' health into bars whose fill follows at once and whose trail waits and then
 * glides after it. The single-target bars read `target` and set themselves up again when
 * takeNewTarget reports a change. The stacked bars take objects through entryObj into slots; each
 * move first prunes the dead, then updates the remaining slots and last the panel, and drawOrder
 * carries the focus from there to trans. Entries of slots and drawOrder count only below `count`.
 * The enemy gauges just get their layouts and animation steps here.
 */
#include "ui/cockpit/boss_bars.h"

#include "core/sys.h"
#include "enemy/em_base.h"
#include "roomobj/om_base.h"
#include "scenario/progress/core_save.h"
#include "ui/cockpit/boss_looks.h"
#include "ui/layout/id_manager.h"

namespace {

constexpr f32 kOffScreen = -100;
constexpr f32 kSlideSpeed = 10;

constexpr eObjId kFlickeringBoss = 0x251;
constexpr u32 kFlickerPictures[] = {1, 3};
constexpr eObjId kTwoFacedBoss = 0x256;
constexpr u32 kSecondFacePicture = 8;
constexpr eObjId kFadingTrailBosses[] = {0x260, 0x264, 0x265};
constexpr eObjId kFramelessObject = 0x359;

constexpr s16 kMiddleHoldFrames = 30;
constexpr u8 kFocusCoolDown = 10;
constexpr u8 kUnfocusedAlpha = 32;
// The stack of bars starts here (y counts from the panel), and steps right and down within its height.
constexpr IdPoint kStackStart{75, 14};
constexpr IdPoint kStackStep{6, 14};
constexpr f32 kStackHeight = 36;

f32 vitalRatio(const cGameObj& object) {
    return base::divide(object.vital, object.vitalMax);
}

// A position already past the end is set to it at once; only the approach from below is gradual,
// so -100 to 0 takes ten frames.
void slideUpTo(f32& position, f32 end) {
    position = std::min(position + kSlideSpeed, end);
}

void slideDownTo(f32& position, f32 end) {
    position = std::max(position - kSlideSpeed, end);
}

// A null object matches neither cast and counts as dead, which lets prune drop slots whose object
// is gone.
bool isDead(const cGameObj* object) {
    if (const auto* enemy = dynamic_cast<const cEmBase*>(object)) {
        return enemy->checkDeadFlag();
    }
    if (const auto* roomObject = dynamic_cast<const cOmBase*>(object)) {
        return roomObject->omStatus.has(OmStatus::OM_ST_DEAD);
    }
    return !object;
}

bool refusesBar(const cGameObj* object) {
    const auto* roomObject = dynamic_cast<const cOmBase*>(object);
    return roomObject && roomObject->omAttr.has(OmAttr::Searchable);
}

}  // namespace

// Every change restarts the hold, healing included, so a run of quick hits keeps the trail
// standing until the last one has waited out its frames.
bool BarTrail::notice(f32 value, s16 holdFrames) {
    if (value == last) {
        return false;
    }
    last = value;
    hold = holdFrames;
    return true;
}

bool BarTrail::countDown() {
    if (hold == 0) {
        return true;
    }
    --hold;
    return false;
}

// Covers 7% of the remaining distance, up or down: from 1 towards 0.5, the first step leads to
// 0.965.
void BarTrail::glide(f32 value) {
    shown -= (shown - value) * 0.07f;
}

void cCockTargetBar::init() {
    cCockBase::init();
    roomRelease();
}

void cCockTargetBar::roomInit() {
    package.load(*this);
    restartAnim();
    visible = true;
    setUpFor = nullptr;
    trail.hold = 0;
    picture = 0;
}

void cCockTargetBar::roomRelease() {
    package.forget(*this);
    target = setUpFor = nullptr;
    visible = false;
    picture = 0;
}

bool cCockTargetBar::hasTarget() const {
    // A maximum of zero counts as no target, so the move methods don't divide by it.
    return package && target && target->vitalMax != 0 && InPlay();
}

bool cCockTargetBar::takeNewTarget() {
    const bool isNew = setUpFor.get() != target.get();
    setUpFor = target;
    return isNew;
}

u8 cCockTargetBar::trailAlpha(f32 value) {
    // Expects notice and countDown to have run in this frame: a hold of 39 then marks the frame of
    // the hit. With a snapshot of 1 and a value of 0.6, a trail at 0.8 has half its way left and
    // gets half of kOpaque.
    if (trail.hold == kHoldFrames - 1) {
        snapshot = trail.shown;
    }
    return base::toInt<u8>(base::divide(trail.shown - value, snapshot - value) * kOpaque);
}

void cCockTargetBar::trans() {
    if (hasTarget() && visible && !CoreSave.ckOptionFlag()) {
        cIDBase::trans();
    }
}

void cCockBossBar::move() {
    if (!hasTarget()) {
        return;
    }
    if (Sys.eventFlags.has(EventFlag::Scene)) {
        // Makes the target count as new after the scene, so health changed meanwhile is not taken
        // for a hit.
        setUpFor = nullptr;
        return;
    }
    const f32 ratio = vitalRatio(*target);
    if (takeNewTarget()) {
        // The trail's shown length is left alone, so it glides from where it was, or from 0 for a
        // fresh bar, to the new target's health.
        snapshot = trail.last = ratio;
        trail.hold = 0;
        dress();
    }

    cIDWork& trailWork = element(BossBarId::Trail);
    element(BossBarId::Fill).scaleX = ratio;
    trail.notice(ratio, kHoldFrames);
    if (trail.countDown()) {
        trailWork.scaleX = trail.shown;
        trail.glide(ratio);
    }
    slideIn();

    const eObjId id = IdentityOf(*target);
    if (id == kFlickeringBoss) {
        flicker(ratio);
    } else if (std::ranges::count(kFadingTrailBosses, id) != 0) {
        trailWork.setAlpha(trailAlpha(ratio));
    }
    element(BossBarId::Picture).texNo = static_cast<u8>(picture - 1);
    cIDBase::move();
}

void cCockBossBar::dress() {
    const auto look = std::ranges::find(kBossLooks, IdentityOf(*target), &BossLook::id);
    if (look == std::end(kBossLooks)) {
        return;
    }
    element(BossBarId::Fill).setUv(look->fill);
    element(BossBarId::Trail).setUv(look->trail);
    if (look->id != kTwoFacedBoss || picture != kSecondFacePicture) {
        picture = look->picture;
    }
}

void cCockBossBar::flicker(f32 ratio) {
    // While the trail holds, every third frame shows the first picture and the two between show
    // the second. Below half health the second one stays.
    const bool hurt = trail.hold % 3 != 0 || ratio < 0.5f;
    picture = kFlickerPictures[hurt ? 1 : 0];
}

void cCockBossBar::slideIn() {
    cIDWork& fromAbove = element(BossBarId::DropIn);
    cIDWork& fromLeft = element(BossBarId::SlideIn);
    slideUpTo(fromAbove.localY, fromAbove.param->y);
    slideUpTo(fromLeft.localX, fromLeft.param->x);
    if (!visible) {
        // Parks both parts while the bar is hidden, so that they slide in again once it becomes
        // visible.
        fromAbove.localY = fromLeft.localX = kOffScreen;
    }
}

void cCockLastBossBar::move() {
    if (!hasTarget() || Sys.eventFlags.has(EventFlag::BattleEvent)) {
        return;
    }
    if (takeNewTarget()) {
        // The trail starts with just the lower segment full. Full health gives a value of 2, which
        // notice takes for a change, so the trail waits and then grows through the upper segment.
        trailValue = trail.shown = trail.last = 1;
    }
    // Each segment is worth 1: at three quarters of the health the value is 1.5, so the upper is
    // half full and the lower full; at one quarter the upper is empty and the lower half full.
    const f32 value = vitalRatio(*target) * 2;
    trail.notice(value, kHoldFrames);
    if (trail.countDown()) {
        trailValue = trail.shown;
        trail.glide(value);
    }

    const auto showSegments = [this](LastBossBarId upper, LastBossBarId lower, f32 amount) {
        element(upper).scaleY = std::max(amount - 1, 0.0f);
        element(lower).scaleY = std::min(amount, 1.0f);
    };
    showSegments(LastBossBarId::UpperFill, LastBossBarId::LowerFill, value);
    showSegments(LastBossBarId::UpperTrail, LastBossBarId::LowerTrail, trailValue);
    const u8 alpha = trailAlpha(value);
    element(LastBossBarId::UpperTrail).setAlpha(alpha);
    element(LastBossBarId::LowerTrail).setAlpha(alpha);
    cIDBase::move();
}

void cCockLastBossBar::trans() {
    if (!Sys.eventFlags.has(EventFlag::BattleEvent)) {
        cCockTargetBar::trans();
    }
}

void cCockMiddleBoss::init() {
    cCockBase::init();
    roomRelease();
}

void cCockMiddleBoss::roomInit() {
    const bool justRead = package.load(*this);
    restartAnim();
    cIDWork& panel = element(MiddleBossPanelId::Root);
    panel.localX = kOffScreen;
    for (u32 i = 0; i < kSlotCount; ++i) {
        if (justRead) {
            bars[i].initialize(kMiddleBossFile.slot, kMiddleBossSlotSet);
        }
        // Keeps objects entered before the layout was loaded, and resets the rest of the slot so
        // that moveSlot sets it up again.
        slots[i] = {.object = slots[i].object};
        bars[i].element(MiddleBossSlotId::Root).localY = panel.localY;
    }
    shown = true;
}

void cCockMiddleBoss::roomRelease() {
    slots = {};
    bars = {};
    count = 0;
    package.forget(*this);
}

// Objects beyond the fifth are dropped, as are those that come during a scene. There is no check
// for duplicates: an object entered twice takes two slots.
void cCockMiddleBoss::entryObj(cGameObj* object) {
    if (!object || count == kSlotCount || Sys.eventFlags.has(EventFlag::Scene) || refusesBar(object)) {
        return;
    }
    slots[count].object = object;
    drawOrder[count] = count;
    ++count;
}

void cCockMiddleBoss::move() {
    if (!InPlay()) {
        return;
    }
    prune();
    if (package) {
        // Up to two bars stand 14 apart; three get 12, and five get 7.2, to stay within the
        // stack's height.
        const f32 spacing = std::min(base::divide(kStackHeight, count), kStackStep.y);
        for (u32 i = 0; i < count; ++i) {
            moveSlot(i, spacing);
        }
        movePanel();
    }
    if (focusCoolDown != 0) {
        --focusCoolDown;
    }
}

void cCockMiddleBoss::prune() {
    // Runs backwards because remove shifts the later slots down, so each slot is still looked at
    // once.
    for (u32 i = count; i-- != 0;) {
        if (Sys.eventFlags.has(EventFlag::Scene) || isDead(slots[i].object)) {
            remove(i);
        }
    }
}

void cCockMiddleBoss::remove(u32 index) {
    std::shift_left(slots.begin() + index, slots.begin() + count, 1);
    slots[--count] = {};
    bars[count].resetAnim();
    // Must follow the decrement of count: it rebuilds the draw order from the remaining indices,
    // so none points at the slot just cleared.
    focus(0, true);
}

void cCockMiddleBoss::focus(u32 index, bool forced) {
    if (!forced && focusCoolDown != 0) {
        return;
    }
    // Forced calls add up, so several removals in one frame lengthen the wait before a hit can
    // take the focus.
    focusCoolDown += kFocusCoolDown;
    for (u32 place = 0; place < count; ++place) {
        // Reverses the order up to the index and leaves the rest, so each bar still appears once:
        // index 2 of five gives 2, 1, 0, 3, 4.
        drawOrder[place] = static_cast<u8>(place <= index ? index - place : place);
        bars[drawOrder[place]].element(MiddleBossSlotId::Root).setAlpha(place == 0 ? kOpaque : kUnfocusedAlpha);
    }
}

void cCockMiddleBoss::setUpSlot(u32 index, f32 ratio) {
    Slot& slot = slots[index];
    const auto found = std::ranges::find(kMiddleBossLooks, IdentityOf(*slot.object), &MiddleBossLook::id);
    const MiddleBossLook& look = found != std::end(kMiddleBossLooks) ? *found : kMiddleBossLooks[0];
    slot.setUp = true;
    slot.picture = IDSys->getTexAddr(kMiddleBossFile.slot, look.picture);
    slot.barUv = look.fill;
    // Keeps the first frame from counting as a hit. The trail's shown length is still 1, so it
    // glides down from full.
    slot.trail.last = ratio;
    slot.y = element(MiddleBossPanelId::Root).localY;
    bars[index].element(MiddleBossSlotId::Root).setAlpha(index == 0 ? kOpaque : kUnfocusedAlpha);
}

void cCockMiddleBoss::moveSlot(u32 index, f32 spacing) {
    Slot& slot = slots[index];
    // The object can be used without a null check because prune has run earlier in the same move.
    if (slot.frozen || slot.object->vitalMax == 0) {
        return;
    }
    const f32 ratio = vitalRatio(*slot.object);
    if (!slot.setUp) {
        setUpSlot(index, ratio);
    }
    // A hit that comes during the cool-down is not made up for later, since notice has already
    // stored the new value.
    if (slot.trail.notice(ratio, kMiddleHoldFrames) && drawOrder[0] != index) {
        focus(index, false);
    }
    if (drawOrder[0] == index) {
        element(MiddleBossPanelId::Picture).texAddr = slot.picture;
    }

    cIDBase& bar = bars[index];
    bar.element(MiddleBossSlotId::Fill).setUv(slot.barUv);
    bar.element(MiddleBossSlotId::Fill).scaleX = ratio;
    bar.element(MiddleBossSlotId::Trail).scaleX = slot.trail.shown;
    if (slot.trail.countDown()) {
        slot.trail.glide(ratio);
    }

    const auto place = static_cast<f32>(index);
    // Goes half the remaining way each frame, so after a removal the bars below close up smoothly
    // from their old heights.
    slot.y = base::lerp(slot.y, element(MiddleBossPanelId::Root).param->y + spacing * place + kStackStart.y, 0.5f);
    bar.element(MiddleBossSlotId::Root).setPos(kStackStep.x * place + kStackStart.x, slot.y);
    if (!shown) {
        slot.y = kOffScreen;
    }
    bar.move();
}

void cCockMiddleBoss::movePanel() {
    cIDWork& panel = element(MiddleBossPanelId::Root);
    const bool frameless = count != 0 && slots[0].object->objId == kFramelessObject;
    const f32 shift = frameless ? 10 : 0;
    element(MiddleBossPanelId::Frame).show(!frameless);
    if (count != 0) {
        slideUpTo(panel.localX, panel.param->x - shift);
        slideUpTo(panel.localY, panel.param->y - shift);
    } else {
        // With no bars left the panel slides out to the left, and trans goes on drawing it
        // meanwhile.
        slideDownTo(panel.localX, kOffScreen);
        slideDownTo(panel.localY, panel.param->y);
    }
    if (!shown) {
        panel.localX = kOffScreen;
    }
    cIDBase::move();
}

void cCockMiddleBoss::trans() {
    if (!package || !InPlay() || !shown || CoreSave.ckOptionFlag()) {
        return;
    }
    for (u32 place = 0; place < count; ++place) {
        bars[drawOrder[place]].trans();
    }
    cIDBase::trans();
}

void cCockEmBar::init() {
    initSystemLayout(system_set::kGiantGauge);
    generalGauge.initialize(eIdData::System, system_set::kGeneralGauge);
    rosterGauge.initialize(eIdData::System, system_set::kRosterGauge);
    eliteGauge.initialize(eIdData::System, system_set::kEliteGauge);
    heavyGauge.initialize(eIdData::System, system_set::kHeavyGauge);
}

void cCockEmBar::roomInit() {
    // The list includes the widget itself, so the giant gauge is treated like the other four.
    std::ranges::for_each(gauges(), &cIDBase::resetAnim);
}

void cCockEmBar::move() {
    std::ranges::for_each(gauges(), &cIDBase::stepAnimFrames);
}
