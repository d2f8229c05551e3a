// Looking at what the graphics device drew: probes for tests, and PNG files for people.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "platform/gfx/display.h"

using platform::gfx::Picture;

// Resets the device and gives both contexts the game's 512 x 448 drawing and depth buffers, cleared.
void resetGraphics(u32 clearColor = 0, int threads = 1);

// The same without the reset, so that textures stay.
void clearDrawing(u32 clearColor = 0);

// The drawing buffer, or another 32-bit buffer, with its alpha.
Picture drawnPicture();
Picture bufferPicture(int block, int width, int height);

// What the screen shows.
Picture shownPicture();

u16 drawnDepth(int x, int y);

// The number of pixels whose red, green or blue differs from `color`.
int countOtherThan(const Picture& picture, u32 color);

// EXPECT_THAT(picture.at(10, 20), IsColor(255, 0, 0)). Alpha is not compared.
testing::Matcher<u32> IsColor(int red, int green, int blue, int tolerance = 0);

// Writes NAME.png, opaque, into the folder that the environment variable VELNORI_PICTURES names; nothing without it.
void savePicture(const Picture& picture, const std::string& name);
