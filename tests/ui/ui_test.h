// The fixture of the flat screens: the sample disc's layouts, font and texts, bound the way the game flow does it.
#pragma once

#include "disc/formats/layout_writer.h"
#include "disc/formats/message_writer.h"
#include "support/disc_test.h"
#include "support/render_test.h"

struct Region {
    int left = 0;
    int top = 0;
    int right = 512;
    int bottom = 448;
};

class UiTest : public DiscTest {
protected:
    static constexpr u32 kBackground = 0x706050;

    UiTest();
    ~UiTest() override;

    static const disc::FileSet& uiFiles();

    // As after loading the system data and setting a room up.
    static void bindSystemData();
    static void bindRoomTexts(const disc::MessageTexts& texts);

    // Frames of messages and cockpit. The keys are pressed in the first.
    static void play(int frames, Flags<Key> pressed = {});
    static void press(Flags<Key> keys) { play(1, keys); }
    // The frames that it took; fails the test when `done` does not come.
    static int playUntil(const std::function<bool()>& done, int maxFrames = 300);

    // What the last frame drew. With a name, it is also saved for people to look at.
    static Picture picture(const std::string& name = {});
    static int countDrawn(const Picture& shown, const Region& region = {});
};
