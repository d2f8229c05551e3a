// The hero as the technique list and the shop show him: alone before the sub-screen camera and light, performing a
// technique, with the power of each of its hits popping up. Both pages own one.
#pragma once

#include <array>

#include "object/math/vec.h"
#include "player/skill_table.h"
#include "ui/layout/id_base.h"
#include "ui/skill/skill_format.h"

class cSubScrHeroPreview {
public:
    static constexpr s32 kPopupCount = 5;
    static constexpr s16 kPopupFrames = 20;

    struct Popup {
        s16 frames = 0;
        s32 damage = 0;
    };

    // Turns the hero where he stands to face the camera, which looks at this point beside him (from his feet).
    void begin(const cVec& lookAt);
    // Everything back as it was.
    void end();

    // Starts the technique when it differs from the one shown, or when the last showing has ended.
    void demonstrate(PL_SKILL technique);
    // Back to the pose, once a showing has gone as far as its start.
    void returnToPose() const;
    // Pops up each new hit, and lets the popups fade.
    void update();
    // Each live popup k at its element's place, 26 k higher, in the number element 0 of `layout`.
    void drawPopups(cIDBase& layout) const;

    std::array<Popup, kPopupCount> popups{};
    s32 nextPopup = 0;
    u8 lastHits = 0;
    PL_SKILL shown = -1;
    bool started = false;
    cVec savedPos;
    f32 savedYaw = 0;
};

// The scale of an attribute tag's text in each language, by the tag's bit from 0x8 to 0x1000.
f32 AttributeTagScale(u32 tagBit);
// Up to `count` of the record's attribute tags in the texts from element `firstTag`, each on its plate from element
// `firstPlate`; the others hidden. No record shows none.
void ShowAttributeTags(const cIDBase& layout, s32 firstTag, s32 firstPlate, s32 count, const SkillRecord* record);
// The page's picture behind the hero, who is drawn in the flat layer, over the whole screen.
void DrawPreviewBackdrop(eIdData slot, u32 texture);
