// The program's spine: system start, the frame loop and soft reset.
#pragma once

// The host ends the process, so this never returns.
[[noreturn]] void GameMain();

void SysInit();
void SysTaskInit();
void GameInit();

// Requests a soft reset once the chord has been held long enough.
void SoftResetCheck();
void SoftReset();
