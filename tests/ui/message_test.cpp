/*
 * Checks message text from its encoding to its pixels: the bank writer, the life of a cMessWork
 * from opening to closing, and the font drawing used directly. Tests bind a small bank as the
 * room's messages, where text 0 answers to 0x1000 and text 1 to 0x1001, then create a message and
 * play frames until it reaches a phase or is gone. Frame counts are exact, so a change in any
 * phase's length shows up here. Drawing is compared by counting or matching pixels.
 */
#include "ui/text/message.h"
#include "core/package.h"
#include "disc/formats/font_writer.h"
#include "platform/gfx/device.h"
#include "render/camera/camera.h"
#include "render/texture/vram_layout.h"
#include "ui/text/font.h"
#include "ui/text/mess_common.h"
#include "ui/text/mess_draw_font.h"
#include "ui/ui_test.h"

namespace {

using Phase = cMessWork::Phase;
using testing::ElementsAre;

class MessageTest : public UiTest {
protected:
    // Keeps the cockpit out of the pictures, whose drawn pixels are counted.
    MessageTest() { Sys.objFlags2.set(HideFlag::Cockpit); }

    // Binds a new bank on each call, so the text always answers to 0x1000. The work is
    // dereferenced unchecked: creation has to succeed.
    cMessWork& open(const std::string& text) {
        bindRoomTexts({{0, text}});
        return *Message.searchWorkId(Message.create(0x1000));
    }

    // Answers the number of frames it took, and leaves the work in that phase.
    static int reach(const cMessWork& work, Phase phase) {
        return playUntil([&] { return work.phase == phase; });
    }

    // Draws the text at (100, 100) and full scale, and answers its width and height.
    std::pair<f32, f32> print(
        const std::string& text, const std::function<void()>& setUp = [] {}) {
        // Text 1 contains an insert itself. When it is the inserted message, that inner code adds
        // nothing and the insertion ends there.
        bindRoomTexts({{0, text}, {1, "WW{insert}"}});
        play(1);
        MessDrawFont.setEnvInit();
        MessDrawFont.setFontScale(1, 1);
        MessDrawFont.setScale(1, 1);
        MessDrawFont.setColor(0, 0);
        MessDrawFont.setDrawPos(100, 100, eMessDrawFontPosAttr::TopLeft);
        MessDrawFont.setMessNo(0x1000);
        // Runs after the defaults, so a test can override any of them.
        setUp();
        std::pair<f32, f32> size;
        MessDrawFont.draw(&size.first, &size.second);
        return size;
    }

    auto pixelsOf(
        const std::string& text, const std::function<void()>& setUp = [] {}) {
        print(text, setUp);
        return picture().pixels;
    }
};

TEST(MessageWriter, EncodesTextAndCodes) {
    // A space is 14, and other characters follow in ASCII order: "!" is 15, and the doubled brace,
    // which stands for one, is 123 - 18 = 105. The balloon's two omitted arguments are filled with
    // 0xffff, and 0x8001 ends the text.
    EXPECT_THAT(disc::encodeMessage("{speaker pl00} !\n{cross}{{{color 0x80112233}{balloon 2}"),
                ElementsAre(0x8104, 0x6c70, 0x3030, 0, 14, 15, 0xa001, 1, 105, 0xb203, 0x8011, 0x2233, 0x8504, 2,
                            0xffff, 0xffff, 0x8001));
    // Only message 1 is given, but the table has two entries: 4 + 2 * 8 = 20 bytes. Message 0 gets
    // an empty text of just the end word at 20, and message 1 starts at 22.
    EXPECT_THAT(disc::writeMessageBank({{0x1001, " "}}, 0x120),
                ElementsAre(2, 0, 0x20, 1, 20, 0, 0, 0, 0, 0, 0, 0, 22, 0, 0, 0, 0, 0, 0, 0, 1, 0x80, 14, 0, 1, 0x80));
    // In turn: an unknown name, a missing, a non-numeric and a too large argument (16 bits hold up
    // to 65535), a surplus one, an unclosed brace and a character without a glyph.
    for (const char* bad : {"{nonsense}", "{pause}", "{pause x}", "{pause 70000}", "{button 1}", "{button", "\t"}) {
        EXPECT_THROW(disc::encodeMessage(bad), std::invalid_argument) << bad;
    }
}

TEST_F(MessageTest, TypesWaitsPrintsANumberOffersAChoiceAndGoesOnToABalloon) {
    // The position is compared again at the end, when the message has to have left the camera
    // where it was.
    lookAt({1, 2, 3}, {0, 1, 0});
    Message.numVar[1] = 1250;
    // A value that no option has, so the 2 found later must come from the choice.
    Message.choice = -1;
    bindRoomTexts({{0,
                    "{speed 5}The ferry takes {color 0x802a6e7f}{number 1}{plain} coins,\nand it leaves at "
                    "{bold}dawn{/bold}.{button}"
                    "{choice-down 0}Will you pay?\n{option 0}Yes, gladly\n{option 1}No\n{option 2}Ask again "
                    "later{button}{chain 0x1001}"},
                   {1, "{balloon 3 200 120}Then step aboard,\nand hold on tight!{button}"}});
    const cMessWork& work = *Message.searchWorkId(Message.create(0x1000));
    reach(work, Phase::Typing);
    play(8);
    const int partly = countDrawn(picture("message_typing"));
    EXPECT_GT(partly, 0);
    reach(work, Phase::ButtonWait);
    play(30);
    EXPECT_GT(countDrawn(picture("message_waiting")), 2 * partly);

    press(Key::Decide);
    reach(work, Phase::ChoiceDown);
    // From the first option Up goes round to the last one, option 2.
    press(Key::Up);
    picture("message_choice");
    press(Key::Decide);
    EXPECT_EQ(Message.choice, 2);

    reach(work, Phase::ButtonWait);
    // The chained message runs in the same work, so the reference stays good and only its number
    // changes.
    EXPECT_EQ(work.messNo, 0x1001);
    const Picture balloon = picture("message_balloon");
    EXPECT_GT(countDrawn(balloon, {146, 120, 188, 210}), 100) << "the tail";
    EXPECT_EQ(countDrawn(balloon, {0, 300}), 0);
    press(Key::Decide);
    playUntil([] { return !Message.ckMessage(0x1001); });
    EXPECT_EQ(pCamWork->position, (cVec{1, 2, 3}));
}

TEST_F(MessageTest, TakesTheFramesThatItsCodesAskFor) {
    // The plain "a" takes 10 frames and most cases add to that: 10 + 20 = 30 for the pause, 10 + 7
    // = 17 for the delay, 10 + 4 = 14 for the balloon. Holding the key cuts the pause to 2 frames,
    // unless the text forbids it.
    const struct {
        std::string text;
        bool fastKey;
        int frames;
    } cases[] = {
        {"a", false, 10},  // set-up, two to open, one to type, six to close
        {"a{pause 20}", false, 30},
        {"a{pause 20}", true, 12},
        {"{no-fast}a{pause 20}", true, 30},
        {"{speed 50}a{pause 20}", false, 50},
        {"a{pause 80}", false, 17},  // the time wraps at 16 bits
        {"{delay 7}a", false, 17},
        {"{balloon}a", false, 14},
        {"{auto-page 5}a{standard-pause}{button}", true, 106},
        {"a{close}b", false, 20},
        {"{wait-cut 3 4}{wait-frame 50}a{effect NONE 1 x}{sound 6 1}", false, 10},
    };
    for (const auto& each : cases) {
        // Sets or releases the key for each case, so the previous one does not carry over.
        Sys.pad.key.keys.set(Key::Square, each.fastKey);
        open(each.text);
        EXPECT_EQ(playUntil([] { return !Message.ckMessage(0x1000); }), each.frames) << each.text;
    }
}

TEST_F(MessageTest, ChoicesAcrossStopAtTheirEnds) {
    const cMessWork& work = open("{choice-across 1}{option 0}Yes {option 1}No{button}{choice-down 3}None{button}");
    reach(work, Phase::ChoiceAcross);
    press(Key::Right);
    EXPECT_EQ(work.cursor, 1);
    picture("message_across");
    // One press by stick and one by button, more than two options need: the cursor has to stop at
    // 0 and not go round as it does in a list downwards.
    press(Key::LeftStickLeft);
    press(Key::Left);
    EXPECT_EQ(work.cursor, 0);
    press(Key::Decide);
    reach(work, Phase::ChoiceDown);
    // The list has no options, so deciding answers 0 and not the 3 given to the code.
    press(Key::Up | Key::Decide);
    EXPECT_EQ(Message.choice, 0);
}

TEST_F(MessageTest, WaitsForAModulesSignalAndGivesTheCameraBack) {
    for (const bool keep : {false, true}) {
        lookAt({1, 2, 3}, {});
        cMessWork& work = open("{camera SHOT}{stamp 9}a{wait-go}");
        play(20);
        EXPECT_TRUE(work.flags.hasAll(MessFlag::WaitingForGo | MessFlag::Stamped));
        // The camera is moved while the message waits, so the end shows whether the old position
        // came back (x 1) or the new one was kept (x 7).
        lookAt({7, 7, 7}, {});
        Message.keepCamera = keep;
        work.flags.set(MessFlag::Go);
        play(7);
        // keepCamera is cleared when the message ends, so it counts for one message only.
        EXPECT_FALSE(Message.ckMessage(0x1000) || Message.keepCamera);
        EXPECT_EQ(pCamWork->position.x, keep ? 7 : 1);
    }
}

TEST_F(MessageTest, AGroupShowsOneMessageAtATimeAndWorksRunOut) {
    Message.bindBank(MessBank::Room, loadBlob(disc::writeMessageBank({{0, "a{hold}"}, {1, "b{hold}"}}, 0x120)));
    // 0x1000 for the room bank, plus the bank's own base 0x120, plus 5.
    EXPECT_EQ(Message.getRoomMessNo(5), 0x1125);
    EXPECT_EQ(Message.create(0x1000), 2);
    play(5);
    const cMessWork& second = *Message.searchWorkId(Message.create(0x1001));
    play(5);
    // The second message of the group waits at its first page until the one before it has closed,
    // and only then starts typing.
    EXPECT_EQ(second.phase, Phase::PageStart);
    reach(second, Phase::Typing);
    EXPECT_FALSE(Message.ckMessage(0x1000));

    const u16 high = Message.create(0x1000, nullptr, 1, 5);
    // With the second message in group 0 and the one in group 1, these fourteen bring the works in
    // use to sixteen, and the next create() is refused.
    for (u8 group = 2; group < 16; ++group) {
        EXPECT_NE(Message.create(0x1000, nullptr, group), cMessage::kNoWork);
    }
    // Fifteen works now show this number, and the search finds the one created with 5 as its last
    // argument.
    EXPECT_EQ(Message.searchMessNo(0x1000)->workId, high);
    EXPECT_EQ(Message.create(0x1000, nullptr, 16), cMessage::kNoWork);
    Message.unbindBank(MessBank::Room);
    // No frame is played in between: unbinding ends the bank's messages at once.
    EXPECT_FALSE(Message.ckMessage(0x1000));
}

TEST_F(MessageTest, MeasuresLinesFromTheirGlyphs) {
    const auto w = static_cast<f32>(Font.getCharWidth(disc::glyphOf('W')));
    EXPECT_EQ(print("W"), std::pair(w, 44.0f));
    // The widest line counts, here two glyphs with a gap of 2. The second line sits 10 higher than
    // a full height of 44 would put it, and what follows the page code is not measured.
    EXPECT_EQ(print("WW\nW{page}WWWW"), std::pair(2 * w + 2, 44.0f - 10 + 44));
    // The glyph's 32 grows to 48, while the 12 added to the line does not scale.
    EXPECT_EQ(print("{scale 150}W"), std::pair(1.5f * w, 48.0f + 12));
    EXPECT_EQ(print("{option 0}{circle}"), std::pair(40.0f + 32, 44.0f));
    Sys.language = Language::Korean;
    EXPECT_EQ(print("{circle}"), std::pair(26.0f, 26.0f + 12));
}

TEST_F(MessageTest, InsertsDrawLikeTheTextThatTheyStandFor) {
    Message.numVar = {0, 907, -5};
    Message.insertMessNo = 0x1001;
    // A negative number is drawn as 0.
    EXPECT_EQ(pixelsOf("{number 0} {number 1} {number 2} {number 4} {insert}!"), pixelsOf("0 907 0 0 WW!"));
    // The counter lets three glyphs through, so the number is cut before its 7.
    EXPECT_EQ(pixelsOf("a{number 1}b", [] { MessDrawFont.setDrawCounter(0, 60); }), pixelsOf("a90"));
    EXPECT_NE(pixelsOf("0"), pixelsOf("1")) << "two glyphs of one cell";

    print("1W1", [] { MessDrawFont.setFlag(MessDrawFlag::FixedPitch, true); });
    const Picture fixed = picture();
    EXPECT_EQ(countDrawn(fixed, {100, 0, 116}), countDrawn(fixed, {148}));
}

// Drawn smaller than the sheet, a glyph's sprite reads the texel row under its cell too: under the last row of cells
// that must not show what another texture left in the device's memory.
TEST_F(MessageTest, TheLastRowOfGlyphsShowsNothingOfTheMemoryUnderTheSheet) {
    const auto smaller = [] { MessDrawFont.setScale(0.8f, 0.8f); };
    const std::string lastRow = "stuvwxyz~";
    // Has to be drawn before the upload below, since it is the reference for the picture
    // afterwards.
    const auto clean = pixelsOf(lastRow, smaller);
    const platform::gfx::ImageArea underTheSheet{
        .block = vram::kTextImages, .bufferWidth = 4, .format = gs::Format::T4, .y = 224, .width = 256, .height = 32};
    // Two texels share a byte, hence the half; 0xff gives every texel its highest value, so a row
    // read by mistake shows.
    ASSERT_TRUE(platform::gfx::uploadImage(underTheSheet, std::vector<u8>(256 * 32 / 2, 0xff)));
    EXPECT_EQ(pixelsOf(lastRow, smaller), clean);
}

TEST_F(MessageTest, TextBeyondThePacketAreaIsLeftOut) {
    // Text that does not fit is dropped whole, not cut short, and the next print has to work
    // again.
    print(std::string(700, 'i'));
    EXPECT_EQ(countDrawn(picture()), 0);
    print("i");
    EXPECT_GT(countDrawn(picture()), 0);
}

TEST_F(MessageTest, BadBanksAndFontsDrawNothingAndHangNothing) {
    const auto expectNothing = [](u16 messNo) {
        Message.create(messNo);
        play(5);
        EXPECT_EQ(countDrawn(picture()), 0);
        // The message also has to end by itself, with no key pressed.
        playUntil([=] { return !Message.ckMessage(messNo); });
    };
    const disc::Blob whole = disc::writeMessageBank({{0, "abc{pause 5}"}});
    // One message makes the table 4 + 8 = 12 bytes, so its text starts at 12. The faults put its
    // offset beyond the bank or on an odd byte (4), replace the first letter (12), replace the end
    // word so that the text runs on (22), and replace the pause code (18).
    for (const auto& [offset, word] : {std::pair(4, 0xfff0), {4, 13}, {12, 0xa000}, {22, 0x20}, {18, 0xa40f}}) {
        const Bytes bank = loadBlob(whole);
        bank.write<u16>(offset, word);
        Message.bindBank(MessBank::Room, bank);
        expectNothing(0x1000);
    }
    expectNothing(0x1fff);
    expectNothing(0x7000);

    // Puts an intact bank back, so that only the font is at fault from here on.
    Message.bindBank(MessBank::Room, loadBlob(whole));
    SearchData(Sys.langBin, "MST").write<u32>(8, 0x7fffff00);
    Font.systemInit();
    expectNothing(0x1000);
}

}  // namespace
