// How a controller's report becomes a port record, and port 0's record the key record. For `classPAD_WORK`.
#pragma once

#include "core/input/pad_work.h"
#include "platform/pad/controller.h"

void UpdatePortRecord(PAD_PORT& port, const platform::ControllerReport& report, bool ready);
void UpdateKeyRecord(PAD_KEY& key, const PAD_PORT& port);

// Leaves only the keys of menus, and puts the sticks to rest.
void ClearKeyRecord(PAD_KEY& key);
