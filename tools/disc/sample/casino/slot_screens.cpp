// "idslot": the overlay of the slot machines. Screens 0 and 1 (one for each machine) show the gold, a help highlight,
// the pay table and the machine's caption; screen 2 is the ticket messages' window.
#include "disc/formats/image_writer.h"
#include "disc/formats/typeface.h"
#include "disc/sample/casino/casino_art.h"
#include "disc/sample/casino/casino_content.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_parts.h"
#include "minigame/slot/slot_screen.h"

namespace disc {

namespace {

using namespace paint;
using namespace slot_item;

constexpr Rgba kWhite{255, 255, 255};

constexpr std::array<const char*, 6> kNames{"777", "BAR", "VARDU", "TOLMERA", "GRUSK", "LITTLE ZAKO"};
constexpr f32 kRowHeight = 30;
constexpr f32 kFirstRow = -75;

// The caption tells a machine's buttons in two lines over the machine; its picture is drawn at its own shape.
constexpr int kCaptionWidth = 512;
constexpr int kCaptionHeight = 64;
constexpr f32 kCaptionScale = 0.875f;

// Lines of words at one height, each squeezed only where it would overflow.
Blob captionPicture(std::initializer_list<std::string_view> lines) {
    Canvas picture(kCaptionWidth, kCaptionHeight);
    const int lineHeight = kCaptionHeight / static_cast<int>(lines.size());
    const TypeStyle style{.height = lineHeight * 9 / 16};
    int y = lineHeight / 2;
    for (const std::string_view line : lines) {
        const auto size = static_cast<f32>(lineHeight);
        picture.letter(line, kCaptionWidth / 2, y, fitting(line, style, kCaptionWidth - 16),
                       downward(static_cast<f32>(y) - size * 0.3f, kPaleGold, static_cast<f32>(y) + size * 0.3f, kGold),
                       1 + size / 32);
        y += lineHeight;
    }
    return writeTim2(picture);
}

// The pay table's plate with the symbols' names painted on, so that it shows and hides as one item with them.
Blob payTablePicture() {
    Canvas plate(256, 256);
    plate.plate(box(3, 3, 253, 253, 10), 2, 0.92f);
    const TypeStyle style{.height = 18};
    for (std::size_t symbol = 0; symbol < kNames.size(); ++symbol) {
        const auto y = static_cast<int>(128 + (kFirstRow + kRowHeight * static_cast<f32>(symbol)) * 256 / 200);
        plate.letter(kNames[symbol], 80, y, style, kWhite, 1);
    }
    return writeTim2(plate);
}

ElementSet machineScreen(TextureRef caption, TextureRef panel, TextureRef help, TextureRef payTable) {
    ElementSet set;
    Element& gold = set.sprite(panel, 416, 416, 150, 34).z(1);
    set.number(7, 34, 0, 13, 20).under(gold).id(Gold).z(2);
    set.sprite(help, 96, 416, 150, 30).id(Help).color(unseen(kGoldTint)).z(2);
    Element& table = set.sprite(payTable, kScreenCentreX, 200, 260, 200).id(LastPayTable).z(5);
    for (s32 symbol = 0; symbol < 6; ++symbol) {
        set.number(5, 70, kFirstRow + kRowHeight * static_cast<f32>(symbol), 13, 20)
            .under(table)
            .id(FirstPay + symbol)
            .z(6);
    }
    set.sprite(caption, kScreenCentreX, 34, kCaptionWidth * kCaptionScale, kCaptionHeight * kCaptionScale)
        .id(Caption)
        .z(1);
    return set;
}

// The second machine leaves on the cancel button, which is cross in Japanese and Korean and triangle elsewhere; the
// first on cross in every language. Each button is named with its key, as the boards and the README name them.
Blob slotPackage(std::string_view cancelButton) {
    constexpr eIdData kSlot = eIdData::SlotMachine;
    std::map<u32, Blob> textures;
    textures[1] = casinoWord("E (R1)  PAY TABLE", 128, 32, kPaleGold, kGold);
    textures[2] = casinoPlate(128, 32);
    constexpr std::string_view kBetAndSpin = "J (SQUARE): COIN   S OR L (DOWN, CIRCLE): SPIN   E (R1): PAYS";
    textures[3] = captionPicture({kBetAndSpin, "STOP: J, I, L (SQUARE, TRIANGLE, CIRCLE)   K (CROSS): LEAVE"});
    const std::string leave = "THE REELS STOP BY THEMSELVES   " + std::string(cancelButton) + ": LEAVE";
    textures[4] = captionPicture({kBetAndSpin, leave});
    textures[5] = payTablePicture();
    const TextureRef help{1, kSlot};
    const TextureRef panel{2, kSlot};

    ElementSet message;
    Element& frame = message.sprite(panel, kScreenCentreX, 330, 420, 80).id(Frame).z(6);
    message.text(-190, -20, 0.85f, kWhiteText).under(frame).anchor(IdAnchor::TopLeft).id(Text).z(7);

    return writeLayoutPackage({.sets = {{0, machineScreen({3, kSlot}, panel, help, {5, kSlot}).build()},
                                        {1, machineScreen({4, kSlot}, panel, help, {5, kSlot}).build()},
                                        {2, message.build()}},
                               .textures = std::move(textures)});
}

}  // namespace

// The layout's own file is Japanese; the others find theirs under their language's folder, or take the US one.
void addSlotScreens(SampleDisc& disc) {
    disc.addFile("id/idslot.idd", slotPackage("K (CROSS)"));
    disc.addFile("id/local/KO/idslot_KO.idd", slotPackage("K (CROSS)"));
    disc.addFile("id/local/US/idslot_US.idd", slotPackage("I (TRIANGLE)"));
}

}  // namespace disc
