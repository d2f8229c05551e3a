// The camera of grabs and finishing moves. Its eye and target sit on two parts of a model, so the model's motion
// animates it: the eye part's y rotation is the field of view, and the target part's the roll.
#pragma once

#include "object/obj_ref.h"
#include "render/camera/camera.h"

class cModel;
class cParts;

class cPartsCamera : public cCamera {
public:
    // Both parts belong to `base`. The camera stands still when one is null, or once `base` is released.
    void SetParts(cModel* base, const cParts* eye, const cParts* target);

    void reset() override;
    void calcCamera() override;

private:
    bool hasParts() const;

    ObjRef<cModel> base_;
    const cParts* eyePart_ = nullptr;
    const cParts* targetPart_ = nullptr;
};
