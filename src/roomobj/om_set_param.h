// `cOmSetParam` places a room's objects from its "OMS" chunk. Room set-up uses a temporary one, after the enemies.
#pragma once

#include "base/bytes.h"
#include "roomobj/om_format.h"

class cOmSetParam {
public:
    // False when the chunk is missing or not a placement; otherwise builds every record that it holds.
    bool setOmData(Bytes chunk);
    // Checks the chunk and finds its records; true when there is anything to build.
    bool openOmData(Bytes chunk);

    OMS_HEADER header;
    Bytes records;  // whole records only

private:
    void place(const OMS_RECORD& record);
};
