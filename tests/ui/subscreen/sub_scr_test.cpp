/*
 * Steps the sub-screens by hand: the keys are written before the frame begins, the managers move
 * next, and messages and sub-screen draw after the fade. Constructor and destructor reset the same
 * shared managers around each test.
 */
#include "ui/subscreen/sub_scr_test.h"

#include "render/screen/fade.h"
#include "sound/movie/movie.h"
#include "ui/skill/skill_list.h"
#include "ui/text/font.h"
#include "ui/text/message.h"

SubScrTest::SubScrTest() {
    SkillList.initialize();
    Fade.kill();
    SubScr->systemInit();
}

SubScrTest::~SubScrTest() {
    SubScr->close();
    SubScr->systemInit();
    Fade.kill();
}

void SubScrTest::frame(Flags<Key> keys) {
    Sys.pad.key.keysPressed = keys;
    Sys.pad.key.keysRepeatA = keys;
    beginFrame();
    Font.move();
    Message.move();
    SubScr->move();
    Movie.Move();
    Fade.draw();
    Message.trans();
    SubScr->trans();
}

void SubScrTest::frames(int count) {
    for (; count > 0; --count) {
        frame();
    }
}

int SubScrTest::frameUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is asked before each frame, so one that already holds returns 0 and runs none.
    int count = 0;
    for (; !done() && count < maxFrames; ++count) {
        frame();
    }
    EXPECT_TRUE(done()) << "after " << maxFrames << " frames";
    return count;
}
