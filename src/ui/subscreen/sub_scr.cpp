#include "ui/subscreen/sub_scr.h"

namespace {

cSubScr manager;

}  // namespace

cSubScr* SubScr = &manager;

void cSubScr::SubScrOn(eSubScrId, u8, u8) {}
