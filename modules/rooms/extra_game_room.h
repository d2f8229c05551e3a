// The extra-game room 0x044 behind the street's gate. It shares the module of rooms 0x040 to 0x045, whose entries hand
// it over to this.
#pragma once

// Whether the room being played is the extra game's.
bool IsExtraGameRoom();
void ExtraGameRoomInit();
