/*
 * Borrows the live hero for a menu page and gives him back afterwards. begin() saves his place and
 * switches camera and light, demonstrate() starts a technique, update() turns the hits he reports
 * into popups, and drawPopups() draws them. end() relies on the place that begin() saved, so the
 * two must be paired. The free functions draw the attribute tags and the backdrop that go with
 * him.
 */
#include "ui/subscreen/hero_preview.h"

#include <bit>

#include "base/float_math.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/light/world_light.h"
#include "render/screen/primitives.h"
#include "render/texture/vram_layout.h"
#include "scenario/scenario.h"
#include "ui/layout/id_manager.h"

namespace {

constexpr cVec kTargetToEye{2.49258f, 0.35f, 6.215f};
constexpr f32 kPopupRise = 26;
constexpr u8 kHitBits = 0x3;

// By language; the columns are the tags 0x8 to 0x1000.
constexpr f32 kTagScales[kLanguageCount][10] = {
    {0.75f, 0.8f, 0.7f, 0.8f, 0.5f, 0.45f, 0.75f, 0.7f, 0.7f, 0.6f},
    {0.7f, 0.8f, 0.7f, 0.7f, 0.5f, 0.45f, 0.7f, 0.7f, 0.7f, 0.6f},
    {0.7f, 0.8f, 0.7f, 0.7f, 1.0f, 1.0f, 0.7f, 0.7f, 0.7f, 0.6f},
    {0.7f, 0.6f, 0.7f, 0.5f, 0.7f, 0.65f, 0.55f, 0.7f, 0.9f, 0.55f},
    {0.55f, 0.5f, 0.45f, 0.55f, 1.0f, 1.0f, 0.55f, 0.55f, 0.7f, 0.5f},
    {0.65f, 0.55f, 0.7f, 0.65f, 1.0f, 1.0f, 0.6f, 0.65f, 0.8f, 0.5f},
    {0.65f, 0.6f, 0.6f, 0.55f, 1.0f, 1.0f, 0.65f, 0.75f, 0.8f, 0.55f},
    {0.7f, 0.8f, 0.7f, 0.7f, 0.5f, 0.45f, 0.7f, 0.7f, 0.7f, 0.6f},
};
constexpr u32 kFirstTagBit = 0x8;

// The tags in the order in which they are looked for. Their texts follow the bits, from the system's 0x30c6 for 0x8.
constexpr u32 kTagOrder[] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x8};
constexpr u16 kFirstTagText = 0x30c6;

bool isTechnique(PL_SKILL technique) {
    return technique >= 0 && technique < kSkillCount;
}

}  // namespace

f32 AttributeTagScale(u32 tagBit) {
    // Counts bits from 0x8: 0x40 is bit 6, so column 3. A bit below 0x8 gives a negative
    // difference, which as u32 is huge, and so falls to the scale of 1 like a bit above 0x1000.
    const auto column = static_cast<u32>(std::countr_zero(tagBit) - std::countr_zero(kFirstTagBit));
    const auto language = std::clamp(static_cast<s32>(Sys.language), 0, kLanguageCount - 1);
    return column < 10 ? kTagScales[language][column] : 1;
}

void ShowAttributeTags(const cIDBase& layout, s32 firstTag, s32 firstPlate, s32 count, const SkillRecord* record) {
    s32 shown = 0;
    for (const u32 bit : kTagOrder) {
        // Tags fill the elements without gaps, and those beyond `count` are dropped. The text goes
        // by the bit and not by the place in the order: 0x10 takes 0x30c7 even when it comes
        // first.
        if (record && shown < count && (record->attributes.word() & bit) != 0) {
            cIDWork& tag = *layout.getIDWork(firstTag + shown);
            tag.messNo = static_cast<u16>(kFirstTagText + std::countr_zero(bit) - std::countr_zero(kFirstTagBit));
            tag.scaleX = AttributeTagScale(bit);
            ++shown;
        }
    }
    for (s32 i = 0; i < count; ++i) {
        layout.getIDWork(firstTag + i)->show(i < shown);
        layout.getIDWork(firstPlate + i)->show(i < shown);
    }
}

void DrawPreviewBackdrop(eIdData slot, u32 texture) {
    const std::array<cVec, 2> corners{cVec{-1, -1, 0}, cVec{513, 449, 0}};
    Gp_draw_spriteFT4(corners, kPlainColor, IDSys->getTexAddr(slot, texture), vram::kTextImages, vram::kSpriteClut,
                      nullptr, eOtType::Backdrop, kFlatPriority);
}

void cSubScrHeroPreview::begin(const cVec& lookAt) {
    // The showing's state is cleared even when there is no hero, so a later update() or
    // drawPopups() finds no leftovers.
    shown = -1;
    started = false;
    popups = {};
    nextPopup = 0;
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    CamManager.setSubScrCamera();
    // Must be read before moveObjPos turns him, since end() restores this very position and yaw.
    savedPos = *hero->pos;
    savedYaw = hero->rot.y;
    // He stays where he stands, which is on the floor, and turns to the page's framing: a spot of its own might lie
    // anywhere in the room, even outside it.
    cScenario::moveObjPos(hero, savedPos.x, savedPos.y, savedPos.z, 0);
    // The first point is what the camera looks at, the second where it stands.
    cCamera& camera = CamManager.subScrCamera;
    camera.target = {savedPos.x + lookAt.x, savedPos.y + lookAt.y, savedPos.z + lookAt.z, 1};
    camera.position = camera.target + kTargetToEye;
    World_light_work.SetSubScrLight();
    hero->otLayer = eOtType::Hud;
    hero->subscreenHits = 0;
}

void cSubScrHeroPreview::end() {
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    CamManager.resetSubScrCamera();
    cScenario::moveObjPos(hero, savedPos.x, savedPos.y, savedPos.z, savedYaw);
    hero->otLayer = eOtType::Auto;
    hero->SubscreenMode(false);
    World_light_work.RestoreLight();
}

// The hero's step falls below StartPreview once a showing has ended.
void cSubScrHeroPreview::demonstrate(PL_SKILL technique) {
    pl00* hero = Getplayer();
    if (!hero || !isTechnique(technique)) {
        return;
    }
    // `started` matters because the step is also below StartPreview before the first showing, when
    // nothing has ended yet.
    const bool ended = started && hero->step.number() < base::toNumber(SubScreenStep::StartPreview);
    // Makes repeated calls with the same technique harmless: a running showing is not restarted.
    if (technique == shown && !ended) {
        return;
    }
    hero->SubscreenMotSet(technique);
    shown = technique;
    started = true;
    popups = {};
    nextPopup = 0;
    hero->subscreenHits = 0;
    lastHits = 0;
}

void cSubScrHeroPreview::returnToPose() const {
    pl00* hero = Getplayer();
    if (hero && hero->step == SubScreenStep::StartPreview) {
        hero->SubscreenMode(true);
    }
}

void cSubScrHeroPreview::update() {
    for (Popup& popup : popups) {
        // Frames run from 20 down to 0, and a popup at 0 is free and not drawn.
        if (popup.frames > 0 && --popup.frames == 0) {
            popup.damage = 0;
        }
    }
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    const u8 hits = hero->subscreenHits & kHitBits;
    hero->subscreenHits = 0;
    // Only a bit that was clear in the last update counts. Bits 1, 1, 3 over three updates give
    // two hits: the first, and the one that adds bit 2.
    const bool newHit = (hits & ~lastHits) != 0;
    lastHits = hits;
    if (!newHit || !isTechnique(shown)) {
        return;
    }
    const auto& powers = pl_skill_power_tbl[shown];
    popups[static_cast<std::size_t>(nextPopup)] = {.frames = kPopupFrames, .damage = powers[nextPopup]};
    ++nextPopup;
    // The count is tested first, so the power table is not read past the fifth popup. With powers
    // for three hits and then a 0, the popups go 0, 1, 2 and back to 0.
    if (nextPopup >= kPopupCount || powers[nextPopup] == 0) {
        nextPopup = 0;
    }
}

void cSubScrHeroPreview::drawPopups(cIDBase& layout) const {
    // One element serves all the popups, so each pass sets its height, alpha and number, then
    // moves and draws the layout before the next pass overwrites them.
    cIDWork& work = *layout.getIDWork(0);
    for (s32 k = 0; k < kPopupCount; ++k) {
        const Popup& popup = popups[static_cast<std::size_t>(k)];
        if (popup.frames == 0) {
            continue;
        }
        work.localY = work.param->y - kPopupRise * static_cast<f32>(k);
        // A fresh popup gives 20 / 20 * 256 = 256, which would not fit a u8, hence the cap at 255.
        // At 10 frames the alpha is 128.
        work.setAlpha(base::toInt<u8>(std::min(static_cast<f32>(popup.frames) / kPopupFrames * 256, 255.0f)));
        work.number = popup.damage;
        layout.move();
        layout.trans();
    }
}
