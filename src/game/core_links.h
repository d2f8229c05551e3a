// What the game hands the core at boot: the few answers that the core needs of subsystems above it.
#pragma once

void LinkCoreToGame();
