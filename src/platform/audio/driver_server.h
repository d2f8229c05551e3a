// The I/O processor's half of the sound driver, as the game reaches it: a remote-call server. Every call is served
// before it returns.
#pragma once

#include "platform/audio/driver_protocol.h"

namespace platform::audio {

// False when no such server exists.
bool bindServer(u32 serverId);

void callDriver(DriverCall function, const CallBlock& send, CallBlock& receive);

}  // namespace platform::audio
