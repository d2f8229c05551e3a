// The chain of tasks between power-on and the first room: the boot task, the memory-card boot, the opening movie, and
// then the game flow beside the game-start task, which loads what stays resident.
#pragma once

#include "core/sys_flags.h"

void BootTask();

// Runs in place of the boot task and ends in a soft reset, which boots in the chosen language.
void LangSelectBootTask();

// The memory-card boot changes into this.
void MovieThenGameTask();

void GameStartTask();

// Starts the game flow, and the game-start task in that slot.
void StartGameTasks(int gameStartSlot);

// Points the layouts at their manager and gives it the language's system package.
void LayoutSystemInit();
