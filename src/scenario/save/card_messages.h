// The texts of the memory-card screens, shared by the module and the disc tool. Their package holds one message bank
// for each language.
#pragma once

#include "base/types.h"

inline constexpr char kCardTextPath[] = "etc/card.dat";

// {n} is the message system's number variable n.
enum class CardText : u16 {
    SaveTitle,
    LoadTitle,
    BootTitle,
    Slot,   // {0}
    Place,  // stage {0}, room {1}
    Time,   // {0} hours, {1}{2} minutes
    Money,  // {0}
    Empty,
    Unusable,
    ChooseToSave,
    ChooseToLoad,
    Overwrite,
    Yes,
    No,
    Saved,
    SaveFailed,
    NothingToLoad,
    LoadFailed,
    CannotSave,
    ChooseKeys,
    ContinueKey,
    Count,
};
