// The motion player's evaluation step: writes the values of the current motion's tracks into an object's root and
// parts.
#pragma once

#include "object/motion/motion.h"

// Each cursor takes up its track when it is first read.
void initMotionKeyCursors(cObjBase& object);

// The rotation is neither wrapped nor mirrored.
RootPose evalMotionRoot(cObjBase& object, f32 frame);

// At the object's current frame.
void evalMotionPose(cObjBase& object);
