// The drawing half of a frame.
#pragma once

// Asks everything that draws to link its packets. The game loop calls it after `Move`.
void Trans();

// Links the screen filters. The frame loop calls it after the tasks.
void TransFilter();
