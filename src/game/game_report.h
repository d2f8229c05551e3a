// The game's state, summed up for the report of a scripted run.
#pragma once

#include "platform/host/host.h"

platform::GameReport DescribeGame();
