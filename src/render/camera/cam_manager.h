// `CamManager` owns the game's four cameras and decides which of them `pCamWork` points to.
#pragma once

#include "render/camera/area_cam_manager.h"
#include "render/camera/parts_camera.h"
#include "render/camera/pl_camera.h"

enum class CamClass : u32 {
    Player = 1,
    Motion = 4,
    Locked = 16,  // written by room scripts; no switch takes place
    Parts = 64,
    SubScreen = 128,
};

// What a camera takes over from the one before it.
enum class CamCopy : u8 { Position = 1, Target = 2, Everything = 8 };

class cCamManager {
public:
    cCamManager() { reset(); }
    cCamManager(const cCamManager&) = delete;

    void reset();

    // A switch to the camera that is current does nothing.
    void setPlCamera(Flags<CamCopy> copy = {});
    void setMotCamera(Flags<CamCopy> copy = {});
    void setPartsCamera(Flags<CamCopy> copy = {});
    // The camera starts in the default pose; the caller then writes its position and target.
    void setSubScrCamera(Flags<CamCopy> copy = {});
    // Swaps back to the camera before the last switch.
    void resetSubScrCamera();

    bool isCk_CamClass(Flags<CamClass> classes) const { return classes.has(camClass); }
    static void copyCamera(cCamera& to, const cCamera& from, Flags<CamCopy> copy);

    // The motion camera moves before the frame's objects, every other one after them.
    void preMove();
    void move();

    cPlCamera plCamera;
    cMotCamera motCamera;
    cPartsCamera partsCamera;
    cCamera subScrCamera;
    cAreaCamManager areaCam;
    CamClass camClass = CamClass::Player;

private:
    bool switchTo(cCamera& camera, CamClass newClass, Flags<CamCopy> copy);

    cCamera* savedCamera_ = nullptr;
    CamClass savedClass_ = CamClass::Player;
};

extern cCamManager CamManager;
