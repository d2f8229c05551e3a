// Where effects report errors in their data. This build has no debug console, so a report is composed and dropped.
#pragma once

#include "core/debug/debug_report.h"

// Reports for one effect.
class dbEffErr : public dbClass {
public:
    // The message is not expanded. Answers the length of the line.
    int print(const char* message, ...) const;

    s16 dataType = 0;  // an eEffDataType
    u16 dataNo = 0;    // counted from 1
};
