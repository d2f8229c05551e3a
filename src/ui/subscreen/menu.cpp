/*
 * Runs the pause menu from four layouts: its own, `status`, `level` and `frame`. open() loads them
 * and fills in the hero's status once; then move() refreshes the cursor, counts and photos on each
 * call, control() turns keys into cursor moves, a photo choice or a `request`, and trans() draws.
 * The gallery is a small state machine: control() changes `photoSel`, and movePhotos() and
 * viewPhoto() bring `photoShown` into line with it over several calls.
 */
#include "ui/subscreen/menu.h"

#include "base/float_math.h"
#include "core/flow/world_time.h"
#include "core/memory/heap.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "sound/se_numbers.h"
#include "ui/cockpit/player_bar.h"
#include "ui/layout/id_manager.h"
#include "ui/skill/skill_list.h"

namespace {

using Id = MenuId;
using Status = MenuStatusId;
using Level = MenuLevelId;

constexpr f32 kCursorY[kMenuEntryCount] = {46, 96, 153, 201, 254};
// Indexed by the cursor, like `kCursorY` and the entry messages. The last entry opens no page but
// closes the menu, and `kOptionsEntry` has to stay the index of the Option row.
constexpr s32 kEntryRequests[kMenuEntryCount] = {
    RequestOf(eSubScrId::Waza),   RequestOf(eSubScrId::KyrReel), RequestOf(eSubScrId::Map),
    RequestOf(eSubScrId::Option), sub_scr_request::kCloseAll,
};
constexpr s32 kOptionsEntry = 3;

constexpr f32 kWarningRatios[kHealthWarningCount] = {0.8f, 0.5f, 0.25f};
constexpr s32 kTopLevelIcon = 4;
constexpr f32 kFullRate = 0.9999f;

struct TensionShade {
    f32 atLeast;
    COL color;
};
// Searched from the top for the first row that the gauge reaches, so the thresholds must fall and
// the last must stay at 0: fillStatus() uses the result without checking it. A gauge of 150 misses
// 240 and takes the row of 120.
constexpr TensionShade kTensionShades[] = {
    {240, 0x80808080},
    {120, 0x804e6060},
    {0, 0x80744042},
};

constexpr u32 kReelCommands = 31;
constexpr s32 kReelsShownAside = 2;
constexpr s32 kReelTotal = 29;
constexpr u32 kMaxHours = 100;
constexpr s32 kKillLevelNumbers[kKillLevels] = {1, 2, 3, 5};

constexpr u8 kPhotoRestFrames = 10;
constexpr s16 kCoverStep = 48;
constexpr s16 kUncoverStep = 32;
constexpr s16 kCovered = 128;
constexpr f32 kSecondOverlayShare = 64;
constexpr f32 kDialTurn = 6.287f;
constexpr IdPoint kRingStart{4.5f, 35};

// A live hero's vitals come first; the saved ones serve when there is no hero object.
f32 healthRatio() {
    if (const pl00* hero = Getplayer()) {
        return base::divide(static_cast<f32>(hero->vital), static_cast<f32>(hero->vitalMax));
    }
    return base::divide(static_cast<f32>(CoreSave.getVital()), static_cast<f32>(CoreSave.getVitalMax()));
}

}  // namespace

s32 cSubScrMenu::reset() {
    cSubScrBase::reset();
    // `step` holds both the cursor and the photo phase, so this returns to the first entry and to
    // `Phase::Start`.
    step = {};
    photoFile = {};
    return sub_scr_request::kCloseAll;
}

void cSubScrMenu::open() {
    cSubScrBase::open();
    frame.initialize(eIdData::System, system_set::kPlayerItems);
    frame.restartAnim();
    if (bindFile(kMenuFile)) {
        status.initialize(kMenuFile.slot, menu_set::kStatus);
        level.initialize(kMenuFile.slot, menu_set::kLevel);
        setPackedMessData(kMenuFile.slot, menu_set::kTexts);
        restartAnim();
        status.restartAnim();
        level.restartAnim();
        request = RequestOf(eSubScrId::Menu);
    }
    status.resetIDWorks(base::toNumber(Status::Count));
    frame.resetIDWorks(kMenuFrameCount);
    level.resetIDWorks(base::toNumber(Level::Count));
    fillStatus();

    // Emptied first, so that loadPhoto() does not pass a leftover buffer to the heap's free.
    photoFile = {};
    loadPhoto(1);
    photoSel = photoShown = 0;
    photoFlags = 0;
    overlayAlpha = 0;
    work(Id::Caption).messNo = menu_message::kPhotos;
    work(Id::PhotoNumber).number = 0;

    Sys.objFlags2.set(HideFlag::Hero | HideFlag::Enemies | HideFlag::RoomObjects | HideFlag::Effects |
                      HideFlag::Scenery | HideFlag::Filters | HideFlag::Cockpit | HideFlag::Costume);
    // moveCounts() reads the length of this list as the number of skills owned.
    SkillList.buildList(SkillFilter::Owned);
}

void cSubScrMenu::fillStatus() {
    const s32 gameLevel = CoreSave.getGameLevel();
    // Levels 3 and 4 share the third icon, and level 5 takes the fourth, which fillLevel() treats
    // as the top one. The row counts from 0, hence `icon - 1` below.
    const s32 icon = gameLevel == 4 ? 3 : gameLevel == 5 ? kTopLevelIcon : gameLevel;
    ShowOnly(status, base::toNumber(Status::LevelIcons), kLevelIconCount, icon - 1);
    const f32 health = healthRatio();
    fillLevel(icon, health);
    status.element(Status::HealthFill).scaleX = health;

    const f32 rate = g_HeatSys.GetHeatGageRate();
    cIDWork& tension = status.element(Status::TensionFill);
    tension.scaleX = rate;
    if (g_HeatSys.heatMode) {
        cIDWork& heat = status.element(Status::HeatFill);
        heat.show();
        heat.scaleX = rate;
    } else if (rate > kFullRate) {
        status.element(Status::TensionFull).show();
    } else {
        tension.color = std::ranges::find_if(kTensionShades, [](const TensionShade& shade) {
                            return g_HeatSys.heatGage >= shade.atLeast;
                        })->color;
    }

    for (s32 i = 0; i < kItemIconCount; ++i) {
        frame.element(Nth(PlayerItemId::KyrIcons, i)).show(i < CoreSave.getKyrItemNum());
        frame.element(Nth(PlayerItemId::ReelIcons, i)).show(i < CoreSave.getReelItem());
        frame.element(Nth(PlayerItemId::KyrBreaks, i)).hide();
    }
    // These are relative shifts, so this method may run only once for each initialize() of the
    // layouts; a second run would lift them by 120.
    status.element(Status::HealthFrame).localY -= kMenuLift;
    level.element(Level::Root).localY -= kMenuLift;
    frame.element(PlayerItemId::Root).localY -= kMenuLift;
    status.element(Status::HealthFrame).scaleX = cCockPlBar::HealthFrameScale();
    status.element(Status::TensionFrame).scaleX = cCockPlBar::TensionFrameScale();
}

void cSubScrMenu::fillLevel(s32 icon, f32 healthRatio) {
    // The warnings add up, and only at the top level: a ratio of 0.4 is below 0.8 and 0.5 but not
    // 0.25, so the first two show.
    for (s32 i = 0; i < kHealthWarningCount; ++i) {
        cIDWork& warning = level.element(Nth(Level::Warnings, i));
        warning.hide();
        if (icon == kTopLevelIcon) {
            warning.show(healthRatio < kWarningRatios[i]);
        }
    }
    level.element(Level::TopMark).show(icon == kTopLevelIcon);
    level.element(Level::Digit).show(icon != kTopLevelIcon);
    level.element(Level::Digit).number = icon;
}

void cSubScrMenu::loadPhoto(s32 photo) {
    // The old photo is freed before the next is read, so this buffer never holds two. `photo`
    // counts from 1; 0 means no photo and must not come here.
    if (photoFile) {
        cHeap::free(photoFile.data());
        photoFile = {};
    }
    photoReadId = Dvd.ReadAlloc(kPhotoTable[photo - 1].path, &photoFile, SubScrHeap);
    Dvd.CheckWait(photoReadId);
}

u32 cSubScrMenu::Rating(s32 level1, s32 level2, s32 level3, s32 level5) {
    const auto below = static_cast<u32>(level1 + level2 + level3 + level5);
    if (below == 0) {
        return 0;
    }
    // The mean level of the kills, times ten. With 10, 5, 2 and 1 kills the sum is 10 + 10 + 6 + 5
    // = 31 over 18 kills, which gives 17.
    const auto above = static_cast<f32>(level1 + 2 * level2 + 3 * level3 + 5 * level5);
    return base::toInt<u32>(std::max(base::divide(above, static_cast<f32>(below)) * 10, 0.0f));
}

bool cSubScrMenu::IsPhotoUnlocked(s32 photo) {
    const PhotoRow& row = kPhotoTable[photo - 1];
    u32 hours = 0;
    const u32 minutes = WorldTime.getStageHMS(&hours, nullptr, nullptr);
    // Photo 6 belongs to stage 2 at 15 minutes: stage 1 must be cleared, and then either stage 2
    // is cleared too or its clock has reached 15 minutes. The test of the hours keeps 1:05 from
    // counting as only 5 minutes.
    const bool reached = row.stage == 1 || CoreSave.ckClearStage(static_cast<u16>(row.stage - 1));
    return reached && (CoreSave.ckClearStage(static_cast<u16>(row.stage)) || minutes >= static_cast<u32>(row.minutes) ||
                       hours != 0);
}

void cSubScrMenu::move() {
    work(Id::CursorBar).localY = kCursorY[cursor()];
    showOnly(Id::Highlights, kMenuEntryCount, cursor());
    work(Id::Money).number = CoreSave.getGold();
    work(Id::EntryText).messNo = work(Id::EntryShadow).messNo = static_cast<u16>(menu_message::kEntries + cursor());
    moveCounts();
    movePhotos();
    status.move();
    frame.move();
    level.move();
    cIDBase::move();
}

void cSubScrMenu::moveCounts() {
    u32 hours = 0;
    u32 minutes = 0;
    u32 seconds = 0;
    WorldTime.getGlobalHMS(&hours, &minutes, &seconds);
    if (hours > kMaxHours) {
        hours = kMaxHours - 1;
        minutes = seconds = 59;
    }
    work(Id::Hours).number = static_cast<s32>(hours);
    work(Id::Minutes).number = static_cast<s32>(minutes);
    work(Id::Seconds).number = static_cast<s32>(seconds);

    s32 reels = 0;
    for (u32 command = 0; command < kReelCommands; ++command) {
        reels += CoreSave.ckKyrReel(static_cast<eCommandNo>(command)) ? 1 : 0;
    }
    // With all 31 commands owned this gives 29, the same as the total beside it.
    work(Id::ReelCount).number = reels - kReelsShownAside;
    work(Id::ReelTotal).number = kReelTotal;

    s32 kills[kKillLevels] = {};
    for (s32 i = 0; i < kKillLevels; ++i) {
        kills[i] = CoreSave.getKillEmNum(kKillLevelNumbers[i]);
        work(Nth(Id::Kills, i)).number = kills[i];
    }
    work(Id::Rating).number = static_cast<s32>(Rating(kills[0], kills[1], kills[2], kills[3]));
    work(Id::SkillCount).number = SkillList.getListNum();
    work(Id::SkillTotal).number = kSkillCount;
}

void cSubScrMenu::movePhotos() {
    // Counted afresh on each call. control() uses the count as the highest photo number, so the
    // unlocked photos have to form an unbroken run from 1.
    photoCount = 0;
    bool unseen = false;
    for (s32 photo = 1; photo <= kPhotoCount; ++photo) {
        if (IsPhotoUnlocked(photo)) {
            ++photoCount;
            unseen = unseen || !CoreSave.ckPhotoView(static_cast<u32>(photo));
        }
    }
    work(Id::NewMark).show(unseen);
    work(Id::Gallery).show(photoCount != 0);
    work(Id::Photo).show(photoSel != 0 && photoShown != 0);
    // The second test keeps a running change going to its end, even if the choice has come back to
    // the photo that is shown.
    if (photoSel != photoShown || phase() != Phase::Start) {
        viewPhoto();
    }
    // viewPhoto() may have shown the element in passing; with no photo chosen or shown it has to
    // be hidden again.
    if (photoSel == 0 && photoShown == 0) {
        work(Id::Photo).hide();
    }
    if (photoWait > 0) {
        --photoWait;
    }
    work(Id::PhotoNumber).number = photoSel;
    work(Id::Caption).messNo = static_cast<u16>(menu_message::kPhotos + photoSel);
    // The extra step is for the position without a photo: with 7 photos, number 2 stands at 2/8, a
    // quarter turn.
    work(Id::Dial).rot = base::divide(static_cast<f32>(photoSel), static_cast<f32>(photoCount + 1)) * kDialTurn;
}

// Covers the photo that is shown, loads the chosen one under the cover, and uncovers it.
void cSubScrMenu::viewPhoto() {
    cIDWork& photo = work(Id::Photo);
    cIDWork& overlay = work(Id::Overlay);
    if (phase() == Phase::Start) {
        photoFlags |= kCrossFading;
        overlayAlpha = 0;
        setPhase(Phase::Cover);
    }
    // The load waits for the frame after the cover is complete, and the uncovering starts in the same frame.
    const Phase entered = phase();
    switch (phase()) {
        case Phase::Start: break;
        case Phase::Cover:
            // The alpha goes 48, 96, then 144, which is cut to 128 and ends the phase on the third
            // call.
            overlayAlpha = static_cast<s16>(overlayAlpha + kCoverStep);
            overlay.show();
            if (photoSel == 0) {
                photo.show();
            }
            if (overlayAlpha > kCovered) {
                overlayAlpha = kCovered;
                setPhase(Phase::Covered);
            }
            break;
        case Phase::Covered:
            photo.show(photoSel == 0);
            // Each accepted press of R1 or L1 sets the wait back to 10, so flipping quickly
            // through the photos reads only the one on which the choice rests.
            if (photoWait == 0) {
                setPhase(Phase::Load);
            }
            break;
        case Phase::Load:
        case Phase::Uncover:
        case Phase::Done: break;
    }
    if (entered == Phase::Load) {
        photoFlags |= kLoadingPhoto;
        restartWorkAnim(&work(Id::Gallery));
        if (photoSel != 0) {
            if (photoShown == 0) {
                photo.show();
            }
            loadPhoto(photoSel);
            // loadPhoto() has freed the previous buffer, so the element must be given the new one.
            photo.texAddr = photoFile;
        }
        setPhase(Phase::Uncover);
    }
    if (phase() == Phase::Uncover) {
        overlay.show();
        if (photoShown == 0) {
            photo.show();
        }
        // From 128 the alpha falls through 96, 64 and 32 to 0, and the fifth call moves on to
        // `Done`, which is handled on the next call.
        if (overlayAlpha - kUncoverStep >= 0) {
            overlayAlpha = static_cast<s16>(overlayAlpha - kUncoverStep);
        } else {
            overlayAlpha = 0;
            setPhase(Phase::Done);
        }
    } else if (phase() == Phase::Done) {
        if (photoShown == 0) {
            photo.show();
        }
        overlay.hide();
        CoreSave.setPhotoView(static_cast<u32>(photoSel));
        overlayAlpha = 0;
        photoShown = photoSel;
        photoFlags &= ~(kCrossFading | kLoadingPhoto);
        setPhase(Phase::Start);
    }
    overlay.setAlpha(static_cast<u8>(overlayAlpha));
    cIDWork& second = work(Id::SecondOverlay);
    if (phase() == Phase::Cover || phase() == Phase::Uncover) {
        // At an alpha of 96 this adds 48 to the alpha of the element's own colour. The last step
        // of the uncovering adds 0, so the element ends at its own alpha.
        const f32 share = static_cast<f32>(overlayAlpha) / kCovered * kSecondOverlayShare;
        second.setAlpha(base::toInt<u8>(std::min(share + static_cast<f32>(AlphaOf(second.param->color)), 255.0f)));
    }
}

void cSubScrMenu::control() {
    const bool skipOptions = Sys.debug.has(BootFlag::DebugStart);
    const auto moveCursor = [&](s32 by) {
        sound(CoreSe::Cursor);
        do {
            // Adding the count keeps the remainder from going negative: up from entry 0 gives 4.
            // The loop steps again when a debug start has to pass over the options.
            cursor() = static_cast<u8>((cursor() + by + kMenuEntryCount) % kMenuEntryCount);
        } while (skipOptions && cursor() == kOptionsEntry);
    };
    if (repeated(kUpKeys)) {
        moveCursor(-1);
    } else if (repeated(kDownKeys)) {
        moveCursor(1);
    }
    // No new choice is taken from the load until the change is done, so the photo that is loaded
    // is also the one recorded as shown and viewed.
    if ((photoFlags & kLoadingPhoto) == 0 && repeated(Key::R1 | Key::L1)) {
        sound(CoreSe::PageTurn);
        photoWait = kPhotoRestFrames;
        photoFlags &= ~kLoadingPhoto;
        photoSel = static_cast<s8>(photoSel + (repeated(Key::R1) ? 1 : -1));
        // Position 0, no photo, is part of the cycle: with 4 photos, forward from 4 gives 0 and
        // back from 0 gives 4.
        if (photoSel < 0) {
            photoSel = static_cast<s8>(photoCount);
        } else if (photoSel > photoCount) {
            photoSel = 0;
        }
    }
    // Another page cannot be opened during a photo change, but Cancel below still closes the menu,
    // and wins if both are pressed.
    if (pressed(Key::Decide) && (photoFlags & kCrossFading) == 0) {
        sound(CoreSe::Decide);
        request = kEntryRequests[cursor()];
    }
    if (pressed(Key::Cancel | kMenuKey)) {
        sound(CoreSe::Cancel);
        request = sub_scr_request::kCloseAll;
    }
}

void cSubScrMenu::trans() {
    level.trans();
    DrawLevelRing(kMenuRingCentre, kRingStart, CoreSave.getGameLevelRate());
    status.trans();
    frame.trans();
    cIDBase::trans();
}

void cSubScrMenu::close() {
    cSubScrBase::close();
    level.release();
    status.release();
    release();
    frame.release();
    for (cIDBase* layout : {&level, &status, static_cast<cIDBase*>(this), &frame}) {
        layout->init();
    }
    // The layouts are released first, then the slot is emptied, and the file goes last, so that
    // the slot no longer refers to it by then.
    IDSys->setIDData(kMenuFile.slot, {});
    photoFile = {};
    releaseFile();
}
