// The shuttle platform `cOl21`: a square floor with walls that runs back and forth along a straight track, pauses
// where it was placed, and carries the hero and the objects that stand on it. The room module gives it its track
// (`initMove`) and switches its walls (`setCollisionActive`).
#pragma once

#include <array>

#include "roomobj/om_base.h"

class cCollisionScrollBoard;

class cOl21 final : public cOmBase {
public:
    enum class Mode : u8 { Shuttle, Die };
    enum class Action : u8 { Moving, Pausing };

    static constexpr f32 kPauseFrames = 60;
    static constexpr f32 kCarryRange2 = 3.8f;  // squared, on the ground
    static constexpr f32 kRecentreRange2 = 5.3f;

    ~cOl21() override;
    bool Initialize() override;
    void move() override;

    // The track runs from `start` to `end`, which takes `frames` at normal speed.
    void initMove(const cVec& start, const cVec& end, f32 frames);
    // The walls; the floor stays.
    void setCollisionActive(bool active, f32 unused = 0);

    f32 pauseTimer = 0;
    cVec pausePoint;
    cVec trackStart;
    cVec trackEnd;
    cVec velocity{0, 0, 0};  // a frame at normal speed
    u8 recentred = 0;
    std::array<cCollisionScrollBoard*, 8> walls{};
    cCollisionScrollBoard* floor = nullptr;

private:
    cVec shuttle();
    void turnAtEnds();
    void carryHero(const cVec& step);
    void carryObjects(const cVec& step);
    // The axis along which the track is longer: 0 for x, 2 for z.
    bool alongZ() const;
};
