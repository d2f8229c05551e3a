// The sound test: a text menu for playing and editing what the sound driver has loaded. `--sound-test` runs it in place
// of the game.
#pragma once

// Runs the sound test in the calling task, for good, once the system's sound data are loaded.
[[noreturn]] void RunSoundTest();

// The last step of the driver's initialisation.
void SdeTestWorkInit();
