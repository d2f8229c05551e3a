// The hero's status block: health, tension, game level and item icons. It reads the progress record and the heat gauge
// every frame, and animates the difference to what it showed.
#pragma once

#include <array>

#include "sound/sound_ids.h"
#include "ui/cockpit/widget.h"

// The game level's progress as a fan that opens around `centre`, starting at `start` from it.
void DrawLevelRing(IdPoint centre, IdPoint start, f32 progress);

class cCockPlBar : public cCockBase {
public:
    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override;

    // Makes the next frame take all values as they are, without flashes or sounds.
    void initData() { roomInit(); }

    // The lengths of the bars' frames, which grow with the capacities.
    static f32 HealthFrameScale();
    static f32 TensionFrameScale();
    // A large tension gain happened in this frame.
    void allowRiseSound() { flags.set(Flag::RiseSoundAllowed); }

private:
    enum class Flag : u32 {
        RiseSoundAllowed = 0x1000000,
        RiseSoundPlaying = 0x2000000,
        LevelChanging = 0x20000000,
        Started = 0x40000000,
    };

    void resetLevel();
    void start();
    void moveHealth(s32 vital);
    void moveDamageTip(s32 vital);
    void pulseTensionFlash(f32 rate);
    void moveRiseSound(f32 rate);
    void moveTension();
    void showTension(f32 rate);
    void moveItems();
    void moveLevel();
    void changeLevel(u16 index);
    void moveLevelCaption(s32 vital);
    void showLevel(bool vitalChanged);
    void moveWarnings();
    void sizeFrames();
    void drawLevelRing() const;
    cIDWork& emblem(s32 index) const { return element(Nth(PlayerBarId::Emblems, index)); }

    cIDBase items;
    cIDBase level;
    cIDBase lowHealth;

    Flags<Flag> flags;
    std::array<bool, 3> warningShown{};
    s32 lastVital = 0;
    f32 shake = 0;
    u16 levelIndex = 0;
    f32 levelProgress = 0;
    u8 captionCount = 0;  // 0 while no caption is due
    bool levelFell = false;
    u8 lastKyrCount = 0;
    f32 lastTension = 0;
    f32 shownTension = 0;
    u8 flashAlpha = 0;
    bool flashRising = false;
    eSndId riseSound = 0;
};
