// `cSubScrMap`, the stage map: an icon for each cleared stage, a marker where the hero is or is going, and the choice
// of where to go next, which the door sequence reads once the map has closed.
#pragma once

#include "ui/subscreen/map_layout.h"
#include "ui/subscreen/sub_scr_base.h"

class cSubScrMap : public cSubScrBase {
public:
    static constexpr u16 kToReturnPoint = 0;
    static constexpr u16 kNoDestination = 0xffff;  // save first

    // By `param`.
    enum class Use : u8 { Viewer, StageCleared, AtDoor, AfterSave };
    enum class Choice : s16 { Save, NextStage, EastPoint, WestPoint };

    struct Reveal {
        f32 x = 0;
        f32 y = 0;
        f32 progress = 0;
        f32 size = 0;
    };

    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override;

    // The cubic route through the map's 16 points; beyond its end, the origin.
    static cVec Route(f32 t);
    static u16 AreaName(u16 room);
    // Of the first stage that is not cleared; stage 1 leaves `current`.
    static u16 NextStageRoom(u16 current);
    static f32 RouteOfStage(s32 stage);

    s8 clearedCount = 0;
    std::array<Reveal, 2> reveal{};
    f32 routeFrom = 0;
    f32 routeTo = 0;
    f32 markerX = 0;
    f32 markerY = 0;
    f32 travel = 0;
    bool choiceShown = false;
    s16 item = 0;
    u8 markerMode = 0;  // 0 at the stage, 1 at a return point
    u16 destRoom = kNoDestination;
    u16 returnPoint = 0;

private:
    enum class Phase : u8 { Start, Reveal, Travel, Chosen, Done };

    Use use() const { return static_cast<Use>(param); }
    Phase phase() const { return static_cast<Phase>(step[1]); }
    void setPhase(Phase next) { step[1] = static_cast<u8>(next); }

    void showStage(s32 stage, bool shown);
    void setTitle(u16 message);
    void placeMarker(f32 x, f32 y);
    void placeAtRoom(u16 room);
    void setUpStageClear();
    void setUpDestination();
    void moveStageClear();
    void revealIcon();
    void travelRoute();
    void showChoice();
    void choose(bool lockedSave);
};
