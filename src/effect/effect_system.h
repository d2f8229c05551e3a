// What the frame loop, the game flow and the event player call to run the effect system.
#pragma once

#include "base/bytes.h"

class cObj;

void EffDebugHook();

// Room set-up: empty the pools, without running destructors.
void InitEspWork();
void InitEmitterWork();

void MoveEmitter();
void MoveEsp();
void TransEsp();

// A lens flare reads the finished frame's depth buffer to learn whether something covers it.
bool EspFlareZCheckReq();
void EspFlareZCheck();

// Event scenes bring a block of their own, with one effect for each cut.
void EffEventDataRegist(Bytes block);
void EffEventDataRelease();
bool EffEventIsCutDataExist(u32 cut);
void SetEventCutEffect(u32 cut);
void EffectEventEndProc();
cObj* getEventObjPtr(u32 id);
// Freezes or thaws the models that effects have created.
void SetEventObjPause(bool pause);
