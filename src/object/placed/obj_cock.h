// `objCock`: shows a model in screen space for ten seconds, in the pose of another model if it is given one.
#pragma once

#include "object/obj_base.h"

class objCock : public cObjBase {
public:
    enum class Mode : u8 { Idle, Start, Shown, Ending, Ended };

    bool isClip() override;
    bool Initialize() override;
    void move() override;

    ObjRef<cModel> source;

private:
    void copyPose(const cModel& from);

    u16 showTimer_ = 0;
};
