// Hides, a frame at a time, the scenery, doors and marked objects that stand between the camera and what it watches.
// The level's surfaces name the models and objects that they belong to.
#pragma once

#include <array>
#include <span>

#include "object/math/vec.h"
#include "object/obj_ref.h"

class objScroll;
struct cSegment;

class HideModelMgr {
public:
    static HideModelMgr g_Singleton;

    // At room set-up, once the background and the level collision exist.
    void Setup();
    // After the camera has moved.
    void Update();

    // Shows every background model and object, whoever hid it.
    void ResetHiddenModels();
    void ClearHiddenModelList() { hidden_ = {}; }

private:
    void hideAlong(std::span<const cSegment> segments);
    void hideModel(objScroll& model);

    std::array<ObjRef<objScroll>, 32> hidden_;
};

// Whether something other than `models` lies between two points and muffles a sound. A null entry ends the list.
bool ChkScrollOcclusion(std::span<objScroll* const> models, const cVec& start, const cVec& end);
