// `cOmeb`: a spinning marker that opens a page of the tutorial when the hero faces it and presses the action button.
// The cockpit's tutorial widget shows the page inside a scenario task; while it is open the world is held and the
// pad is stopped. The room module sets the page with `tutorialNo`.
#pragma once

#include "roomobj/scenery/gimmick.h"

namespace OmId {
inline constexpr eObjId TutorialMarker = 0x3eb;
}  // namespace OmId

class cOmeb : public cOmBase {
public:
    enum class Mode : u8 { Work, Remove };
    enum class WorkAction : u8 { Offer, Reading, Rest };

    static constexpr u8 kNoPage = 255;
    static constexpr u16 kFirstPage = 0x2000;  // message of page 0
    static constexpr f32 kSpin = kPi / 30;     // per update
    static constexpr f32 kReach2 = 6.25f;      // within 2.5
    static constexpr f32 kCone = 1.39626f;     // 80 degrees
    static constexpr s16 kRestUpdates = 10;
    static constexpr u16 kOpenFrames = 10;

    cOmeb();

    bool Initialize() override;
    void move() override;

    u8 tutorialNo = kNoPage;
    s16 tutorialWait = 0;

private:
    static void promptCallback(void* marker);
    static void tutorialTask(void* marker);

    void modeWork();
    void modeRemove() { dieCommon(); }

    static constexpr GimmickHandler<cOmeb> kModes[] = {&cOmeb::modeWork, &cOmeb::modeRemove};
};
