// `cOmSetParam` places a room's objects from its "OMS" chunk. Room set-up uses a temporary one.
#pragma once

#include "base/bytes.h"

class cOmSetParam {
public:
    // TODO: creates nothing until the room objects exist.
    void setOmData(Bytes /*chunk*/) {}
};
