// The program's spine: system start, the frame loop and soft reset.
#pragma once

// The host ends the process, so this never returns.
[[noreturn]] void GameMain();

// Its two halves: everything before the first frame, and one pass of the frame loop, which may be a soft reset.
void PowerOn();
void RunFrame();

void SysInit();
void SysTaskInit();
void GameInit();

// Requests a soft reset once the chord has been held long enough.
void SoftResetCheck();
void SoftReset();
