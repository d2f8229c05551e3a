// The sound test: a text menu for playing and editing what the sound driver has loaded. `--sound-test` runs it before
// the game.
#pragma once

// Runs the sound test in the calling task until START is pressed in its menu. The system's sound data must be loaded.
// The right stick switches between sounds and sequences; the left one steps the block (up, down) and the number.
void RunSoundTest();

// The last step of the driver's initialisation.
void SdeTestWorkInit();
