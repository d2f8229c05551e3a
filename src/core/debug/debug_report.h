// The base of the debug reports, through which subsystems report errors in their data. This build has no debug
// console, so a report is composed and dropped.
#pragma once

#include "base/types.h"

class dbClass {
public:
    virtual ~dbClass() = default;
};

extern dbClass Debug;
