// The ways in which the tests spoil a file. The same seed does the same damage.
#pragma once

#include "base/bytes.h"

// The place is most often inside a header or a table.
std::size_t lengthWhenCut(Bytes file, u32 seed);

// Changes a few bytes, or a few dozen, most of them in directories, headers and the tables that those point to.
void changeBytes(Bytes file, u32 seed);
