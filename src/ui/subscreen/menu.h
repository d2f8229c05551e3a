// `cSubScrMenu`, the pause menu: the hero's status, the way to the other pages, and a gallery of photos that unlock
// with the stages and the stage clock.
#pragma once

#include "ui/subscreen/menu_layout.h"
#include "ui/subscreen/sub_scr_base.h"

class cSubScrMenu : public cSubScrBase {
public:
    // The bits of `photoFlags`.
    static constexpr u8 kCrossFading = 0x1;
    static constexpr u8 kLoadingPhoto = 0x2;

    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override;

    // The number that the rating element shows.
    static u32 Rating(s32 level1, s32 level2, s32 level3, s32 level5);
    static bool IsPhotoUnlocked(s32 photo);

    cIDBase status;
    cIDBase level;
    cIDBase frame;  // the system's item row

    Bytes photoFile;
    eDvdId photoReadId = eDvdId::None;
    s8 photoSel = 0;  // 0 for none, else 1..photoCount
    s8 photoShown = 0;
    u8 photoFlags = 0;
    u8 photoWait = 0;
    u8 photoCount = 0;
    s16 overlayAlpha = 0;

private:
    enum class Phase : u8 { Start, Cover, Covered, Load, Uncover, Done };

    u8& cursor() { return step[0]; }
    Phase phase() const { return static_cast<Phase>(step[1]); }
    void setPhase(Phase next) { step[1] = static_cast<u8>(next); }

    cIDWork& work(MenuId id) const { return element(id); }
    void fillStatus();
    void fillLevel(s32 icon, f32 healthRatio);
    void loadPhoto(s32 photo);
    void moveCounts();
    void movePhotos();
    void viewPhoto();
    void drawLevelRing() const;
};
