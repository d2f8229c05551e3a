/*
 * Shows the player's health, tension, items and level, and animates their changes. move compares
 * the current values from CoreSave and g_HeatSys with those kept from the frame before, so each
 * kept value is renewed only after the code that compares it has run. Only then are the four
 * layouts moved: this one, items, level and lowHealth. roomInit clears the flags, which makes the
 * next move call start; that takes the present values as the old ones, so entering a room plays no
 * change.
 */
#include "ui/cockpit/player_bar.h"

#include "player/heat.h"
#include "scenario/progress/core_save.h"
#include "sound/se_numbers.h"
#include "sound/snd.h"
#include "ui/flat_draw.h"
#include "ui/layout/id_manager.h"
#include "ui/text/font.h"

namespace {

using Bar = PlayerBarId;
using Item = PlayerItemId;
using Level = PlayerLevelId;

constexpr f32 kWarningRatios[] = {0.8f, 0.5f, 0.25f};
constexpr f32 kLowHealthRatio = 0.2f;
constexpr u16 kTopLevelIndex = kEmblemCount - 1;
constexpr u8 kCaptionDelay = 15;
constexpr u8 kFlashStep = 3;
constexpr u8 kFlashPeak = 76;

f32 healthRatio() {
    return base::divide(static_cast<f32>(CoreSave.getVital()), static_cast<f32>(CoreSave.getVitalMax()));
}

// Levels 3 and 4 share an emblem.
u16 currentLevelIndex() {
    constexpr u16 kIndices[] = {0, 1, 2, 2, 3};
    // The clamp keeps the index inside the table: level 0 counts as 1 and gives 0, level 4 gives
    // 2, and level 9 counts as 5 and gives 3.
    return kIndices[std::clamp(CoreSave.getGameLevel(), 1, 5) - 1];
}

COL tensionColor() {
    constexpr COL kCharging = 0x80744042;
    constexpr COL kReadyOnce = 0x804e6060;
    constexpr f32 kOneCharge = 120;
    // On heat level 1 a gauge of 130 gives kReadyOnce and one of 240 gives the plain colour. On
    // other levels the gauge doesn't matter.
    if (g_HeatSys.GetHeatLv() != 1 || g_HeatSys.heatGage < kOneCharge) {
        return kCharging;
    }
    return g_HeatSys.heatGage >= 2 * kOneCharge ? kPlainColor : kReadyOnce;
}

}  // namespace

void cCockPlBar::init() {
    initSystemLayout(system_set::kPlayerBar);
    items.initialize(eIdData::System, system_set::kPlayerItems);
    level.initialize(eIdData::System, system_set::kPlayerLevel);
    lowHealth.initialize(eIdData::System, system_set::kLowHealth);
    restartAnim();
    lowHealth.restartAnim();
    for (s32 i = 0; i < kEmblemCount; ++i) {
        emblem(i).markFinished();
    }
    levelIndex = currentLevelIndex();
}

void cCockPlBar::roomInit() {
    flags.reset();
    warningShown = {};
    levelProgress = 0;
    for (cIDBase* layout : std::array<cIDBase*, 4>{this, &lowHealth, &items, &level}) {
        layout->restartAnim();
    }
    // The level layout stands still until moveHealth or moveLevel sees a change and turns it on.
    // This must follow the loop above, which restarts it with the others.
    level.animOn = false;
    resetLevel();

    lastKyrCount = static_cast<u8>(CoreSave.getKyrItemNum());
    for (s32 i = 0; i < kItemIconCount; ++i) {
        items.element(Nth(Item::KyrIcons, i)).show(i < lastKyrCount);
        items.element(Nth(Item::KyrBreaks, i)).hide();
    }
    lastTension = shownTension = g_HeatSys.GetHeatGageRate();
    element(Bar::HealFlash).hide();
    element(Bar::ChangeGlow).hide();

    // The alpha is written after the restart, so it is the value that stands.
    const auto park = [](cIDBase& layout, cIDWork& target, u8 alpha) {
        layout.restartWorkAnim(&target, true);
        target.setAlpha(alpha);
    };
    park(*this, element(Bar::TensionFlash), 0);
    park(level, level.element(Level::TopGlow), 0);
    park(level, level.element(Level::Halo), 0);
    park(level, level.element(Level::Plate), kOpaque);
    flashRising = false;
}

// Brings the emblem up to date without a transition: the current one is shown as already finished
// and the others are hidden.
void cCockPlBar::resetLevel() {
    levelIndex = currentLevelIndex();
    Replay(*this, emblem(levelIndex));
    for (s32 i = 0; i < kEmblemCount; ++i) {
        emblem(i).show(i == levelIndex);
        emblem(i).markFinished();
    }
    for (const Level id : {Level::ChangeGlow, Level::DownCaption, Level::UpCaption}) {
        level.element(id).hide();
    }
    cIDWork& digit = level.element(Level::Digit);
    digit.setScale(0.75f);
    digit.flags.set(IdFlag::ScaleStopped);
}

void cCockPlBar::move() {
    if (!flags.has(Flag::Started)) {
        start();
    }
    const s32 vital = CoreSave.getVital();
    moveHealth(vital);
    moveDamageTip(vital);
    moveTension();
    moveItems();
    moveLevel();
    moveLevelCaption(vital);
    showLevel(vital != lastVital);
    sizeFrames();
    // Kept until now because the health, damage tip and level steps above all compare against the
    // old value.
    lastVital = vital;

    cIDBase::move();
    items.move();
    level.move();
    lowHealth.move();
    // The permission lasts for one move, so it has to be given again before any later frame in
    // which the sound may start.
    flags.clear(Flag::RiseSoundAllowed);
}

void cCockPlBar::start() {
    flags.set(Flag::Started);
    lastVital = CoreSave.getVital();
    lastTension = shownTension = g_HeatSys.GetHeatGageRate();
    for (const Bar id : {Bar::OldHealth, Bar::OldHealthGlow, Bar::DamageFlash, Bar::ChangeGlow}) {
        element(id).hide();
    }
    element(Bar::TensionFill).markFinished();
    for (s32 i = 0; i < std::ssize(warningShown); ++i) {
        cIDWork& warning = level.element(Nth(Level::Warnings, i));
        warning.setAlpha(kOpaque);
        // At a ratio of 0.6 only the first warning shows. All are marked as shown, so those
        // already due appear without playing; at the top level moveWarnings unmarks the others in
        // the same move.
        warning.show(healthRatio() < kWarningRatios[i]);
        warningShown[i] = true;
    }
}

void cCockPlBar::moveHealth(s32 vital) {
    cIDWork& fill = element(Bar::HealthFill);
    if (vital != lastVital) {
        level.animOn = true;
        shake = 1;
        for (const Bar mark : {Bar::OldHealth, Bar::OldHealthGlow}) {
            // The fill still has last frame's width here, as it is set at the end of the method,
            // so the marks show the health before the change.
            element(mark).scaleX = fill.scaleX;
            replay(mark);
        }
        replay(vital < lastVital ? Bar::DamageFlash : Bar::HealFlash);
        replay(Bar::ChangeGlow);
    }
    cIDWork& frameWork = element(Bar::HealthFrame);
    // A change swings the frame by 5, -4, 3.2, -2.56 and so on about its place, a fifth less each
    // frame.
    frameWork.localY = frameWork.param->y + 5 * shake;
    shake *= -0.8f;
    fill.scaleX = healthRatio();
}

void cCockPlBar::moveDamageTip(s32 vital) {
    cIDWork& tip = element(Bar::DamageTip);
    if (vital < lastVital) {
        const cIDWork& fill = element(Bar::HealthFill);
        // Puts the tip 8 short of the fill's right end: a fill at 100, 200 wide and scaled by 0.5,
        // gives 192.
        tip.localX = fill.dispX + fill.sizeX * fill.dispScaleX - 8;
        replay(Bar::DamageTip);
    } else if (tip.finished() || vital == lastVital) {
        tip.hide();
    }
}

void cCockPlBar::moveTension() {
    const f32 rate = g_HeatSys.GetHeatGageRate();
    if (!g_HeatSys.heatMode) {
        pulseTensionFlash(rate);
    }
    lastTension = rate;
    // Closes a tenth of the gap on each frame: from 0 towards 0.5 it shows 0.05, then 0.095.
    shownTension -= (shownTension - rate) * 0.1f;
    element(Bar::TensionFill).scaleX = shownTension;
    moveRiseSound(rate);
    showTension(rate);
}

void cCockPlBar::pulseTensionFlash(f32 rate) {
    // Worked out as s32, since a step below 0 would wrap in a u8.
    const s32 next = flashAlpha + (flashRising ? kFlashStep : -kFlashStep);
    flashAlpha = static_cast<u8>(std::clamp<s32>(next, 0, kFlashPeak));
    // A clamped value means an end was passed, so the direction turns: 75 rises to 78, is cut to
    // 76, and falls from the next frame on.
    if (next != flashAlpha) {
        flashRising = !flashRising;
    }

    cIDWork& flash = element(Bar::TensionFlash);
    // A flash that is still visible isn't started again, so steady changes let each pulse run to
    // its end.
    if (rate != lastTension && !flash.shown()) {
        flash.show();
        flash.scaleX = 1;
        flashAlpha = 0;
        flashRising = true;
    } else if (flashAlpha == 0) {
        flash.hide();
    }
}

void cCockPlBar::moveRiseSound(f32 rate) {
    // Measured after shownTension has moved, so this is the gap that the bar still has to close.
    const f32 toRise = rate - shownTension;
    if (!flags.has(Flag::RiseSoundPlaying)) {
        // Starting at 0.05 and stopping below 0.01 keeps the sound from stuttering around one
        // limit. With a steady rate a gap of 0.05 takes 16 frames to close that far.
        if (toRise >= 0.05f && flags.has(Flag::RiseSoundAllowed)) {
            riseSound = Snd.SeCall(eSeBlk::Core, CoreSe::GaugeFill);
            flags.set(Flag::RiseSoundPlaying);
        }
    } else if (toRise < 0.01f) {
        Snd.SeStop(riseSound);
        flags.clear(Flag::RiseSoundPlaying | Flag::RiseSoundAllowed);
    }
}

void cCockPlBar::showTension(f32 rate) {
    cIDWork& fill = element(Bar::TensionFill);
    cIDWork& flash = element(Bar::TensionFlash);
    cIDWork& full = element(Bar::TensionFull);
    full.hide();
    flash.setAlpha(flashAlpha);
    if (g_HeatSys.heatMode) {
        flash.show();
        full.show();
        // In heat mode the bar follows the true rate without easing.
        fill.scaleX = flash.scaleX = rate;
        const f32 floor = g_HeatSys.GetHeatGageFloor();
        // The share of the gauge left above the floor: a gauge of 90 between a floor of 60 and a
        // maximum of 120 gives 0.5, and so half the opacity.
        const f32 left = base::divide(g_HeatSys.heatGage - floor, g_HeatSys.heatGageMax - floor);
        flash.setAlpha(base::toInt<u8>(left * kOpaque));
    } else if (fill.scaleX > 0.999f && g_HeatSys.GetHeatLv() == 1) {
        // The eased fill only creeps towards 1, hence the limit just below it.
        full.show();
    } else {
        element(Bar::TensionColor).color = tensionColor();
    }
}

void cCockPlBar::moveItems() {
    const s32 count = CoreSave.getKyrItemNum();
    for (s32 i = 0; i < kItemIconCount; ++i) {
        cIDWork& icon = items.element(Nth(Item::KyrIcons, i));
        // Going from 3 items to 1 plays the breaks of icons 1 and 2, and restarts only icon 2, the
        // last one held.
        if (i >= count && i < lastKyrCount) {
            Replay(items, items.element(Nth(Item::KyrBreaks, i)));
            if (i == lastKyrCount - 1) {
                items.restartWorkAnim(&icon);
            }
        }
        // Uses the old count, so a lost icon stays for this frame, under its break, and is hidden
        // on the next.
        icon.show(i < lastKyrCount);
        items.element(Nth(Item::ReelIcons, i)).show(i < CoreSave.getReelItem());
    }
    lastKyrCount = static_cast<u8>(count);
}

// The old emblem plays its animation out before the new one takes its place.
void cCockPlBar::moveLevel() {
    levelProgress = CoreSave.getGameLevelRate();
    cIDWork& shown = emblem(levelIndex);
    const u16 index = currentLevelIndex();
    if (index == levelIndex) {
        if (flags.has(Flag::LevelChanging)) {
            restartWorkAnim(&shown);
            shown.markFinished();
        }
        return;
    }
    level.animOn = true;
    // The flag lets the animation restart only once; restarting it on each frame would keep it
    // from ever finishing.
    if (!flags.has(Flag::LevelChanging)) {
        flags.set(Flag::LevelChanging);
        restartWorkAnim(&shown);
    }
    if (shown.finished()) {
        changeLevel(index);
    }
}

void cCockPlBar::changeLevel(u16 index) {
    Replay(*this, emblem(index));
    emblem(index).markFinished();
    emblem(levelIndex).hide();
    level.restartWorkAnim(&level.element(Level::Digit));
    Replay(level, level.element(Level::ChangeGlow));
    // Starts the caption's delay, as a count of 0 means that none is due.
    ++captionCount;
    // Must be compared before levelIndex takes the new value.
    levelFell = index < levelIndex;
    Snd.SeCall(eSeBlk::Core, levelFell ? CoreSe::LevelDown : CoreSe::HeatGain);
    levelIndex = index;
    flags.clear(Flag::LevelChanging);
}

void cCockPlBar::moveLevelCaption(s32 vital) {
    // changeLevel makes the count 1 and this raises it to 2 in the same move, so the caption comes
    // 13 frames later, and only if the player still has health.
    if (captionCount != 0 && ++captionCount == kCaptionDelay && vital > 0) {
        Replay(level, level.element(levelFell ? Level::DownCaption : Level::UpCaption));
        captionCount = 0;
    }
}

void cCockPlBar::showLevel(bool vitalChanged) {
    const bool atTop = levelIndex == kTopLevelIndex;
    cIDWork& digit = level.element(Level::Digit);
    digit.number = levelIndex + 1;
    digit.show(!atTop);
    level.element(Level::TopMark).show(atTop);
    if (!atTop) {
        // Below the top level the marks are cleared, so the warnings can play again once the top
        // is regained.
        warningShown = {};
        return;
    }
    if (vitalChanged) {
        level.restartWorkAnim(&level.element(Level::TopGlow));
        level.restartWorkAnim(&level.element(Level::ChangeGlow));
    }
    moveWarnings();
}

void cCockPlBar::moveWarnings() {
    const f32 ratio = healthRatio();
    for (s32 i = 0; i < std::ssize(warningShown); ++i) {
        cIDWork& warning = level.element(Nth(Level::Warnings, i));
        // A fall from 0.85 to 0.4 plays the first two warnings together. The mark stops a replay
        // until health has risen above the limit, and a ratio exactly on the limit changes
        // nothing.
        if (ratio < kWarningRatios[i] && !warningShown[i]) {
            Replay(level, warning);
            warningShown[i] = true;
        } else if (ratio > kWarningRatios[i]) {
            warning.hide();
            warningShown[i] = false;
        }
    }
}

// The bars grow with their capacities.
void cCockPlBar::sizeFrames() {
    // Comes first, because the frame's scale is worked out from the maximum that this renews.
    CoreSave.updateVitalMax();
    element(Bar::HealthFrame).scaleX = HealthFrameScale();
    element(Bar::TensionFrame).scaleX = TensionFrameScale();
}

f32 cCockPlBar::HealthFrameScale() {
    // A maximum of 100 gives a scale of 1, and one of 360 gives 3.6.
    return static_cast<f32>(CoreSave.getVitalMax() - 100) / 260 * 2.6f + 1;
}

f32 cCockPlBar::TensionFrameScale() {
    // A maximum of 120 gives 1, and one of 270 gives 2.25.
    return (g_HeatSys.heatGageMax - 120) / 150 * 1.25f + 1;
}

void cCockPlBar::trans() {
    level.trans();
    // Drawn between the level layout and the bars, so its place in this order matters.
    drawLevelRing();
    cIDBase::trans();
    items.trans();
    // The layout moves on every frame but is drawn only below a fifth of full health.
    if (healthRatio() < kLowHealthRatio) {
        lowHealth.trans();
    }
}

void cCockPlBar::drawLevelRing() const {
    DrawLevelRing(IsEuropeanLanguage() ? kEuropeanLevelRingCentre : kLevelRingCentre, {5, 40}, levelProgress);
}

void DrawLevelRing(IdPoint centre, IdPoint start, f32 progress) {
    // Angle and texture step both scale with progress: at 0.5 the fan turns half as far as at 1
    // and ends halfway across the texture, so the picture is cut off and not squeezed.
    DrawFlatFan(IDSys->getSysTexAddr(system_texture::kLevelRing), {.centre = centre,
                                                                   .start = start,
                                                                   .stepAngle = 0.115f * progress,
                                                                   .stretch = {0.9f, 1},
                                                                   .centreUv = {0, 1},
                                                                   .uStep = progress / FlatFan::kSteps});
}
