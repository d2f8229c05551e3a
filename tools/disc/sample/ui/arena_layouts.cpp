// "idcolosseum": the arena desk's battle list (set 0), the fight's overlay (set 1) and its message window (set 2). The
// element ids are those that the arena's code binds; the pictures are this file's own.
#include "disc/formats/image_writer.h"
#include "disc/formats/layout_writer.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_art.h"
#include "disc/sample/ui/ui_parts.h"

namespace disc {

namespace {

using namespace paint;

constexpr eIdData kSlot = eIdData::Arena;

// Entries of the package's texture table.
enum Picture : u32 {
    kPanel = 1,
    kLabels,
    kWordArena,
    kWordFight,
    kWordClear,
    kWordTimeUp,
    kWordFoes,
    kWordBonus,
    kWordNumber,
    kWordClass,
    kWordTime,
    kWordPrize,
    kWordLocked,
    kWordLife,
    kWordTension,
    kWordReel,
    kReelIcon,
    kColon,
    kRowGlow,
};

constexpr TextureRef picture(Picture entry) {
    return {entry, kSlot};
}

// The difficulty words, where the list's code takes them from.
struct LabelArt {
    UvRect region;
    const char* text;
    Rgba color;
};

constexpr LabelArt kLabelArt[] = {
    {{0.17f, 0.35f, 0.27f, 0.46f}, "EASY", {120, 220, 120}},
    {{0.3f, 0.36f, 0.41f, 0.46f}, "NORMAL", {120, 200, 255}},
    {{0.17f, 0.48f, 0.27f, 0.58f}, "HARD", {255, 170, 80}},
    {{0.3f, 0.48f, 0.41f, 0.59f}, "EXPERT", {255, 80, 80}},
};

// Each word is drawn at its font's own spacing, large, and then narrowed into its region as a whole: narrowed in the
// font, the whole-pixel advances of so small a size leave gaps between letters.
Image labelSheet() {
    constexpr int kSize = 256;
    constexpr int kDetail = 4;
    Image sheet(kSize, kSize);
    for (const LabelArt& label : kLabelArt) {
        const f32 left = label.region.left * kSize;
        const f32 top = label.region.top * kSize;
        const f32 width = (label.region.right - label.region.left) * kSize;
        const f32 height = (label.region.bottom - label.region.top) * kSize;
        const TypeStyle style{.height = base::toInt(height * 0.8f * kDetail)};
        const Typeface face(style);
        const Image large = face.line(label.text, face.widthOf(label.text) + style.height, 2 * style.height);
        const f32 down = 1.0f / kDetail;
        const f32 across = std::min(width * 0.95f / static_cast<f32>(face.widthOf(label.text)), down);
        // Each pixel of the region takes the mean cover of the large picture's pixels that fall in it.
        for (int y = base::toInt(top); y < base::toInt(top + height); ++y) {
            for (int x = base::toInt(left); x < base::toInt(left + width); ++x) {
                const f32 fromX = (static_cast<f32>(x) - (left + width / 2)) / across + large.width() / 2.0f;
                const f32 fromY = (static_cast<f32>(y) - (top + height / 2)) / down + large.height() / 2.0f;
                f32 cover = 0;
                int count = 0;
                for (int sy = base::toInt(fromY); sy < base::toInt(fromY + 1 / down); ++sy) {
                    for (int sx = base::toInt(fromX); sx < base::toInt(fromX + 1 / across); ++sx) {
                        if (sx >= 0 && sy >= 0 && sx < large.width() && sy < large.height()) {
                            cover += static_cast<f32>(large.at(sx, sy).a) / 255.0f;
                        }
                        ++count;
                    }
                }
                if (count > 0 && cover > 0) {
                    sheet.blend(x, y, label.color.withAlpha(cover / static_cast<f32>(count)));
                }
            }
        }
    }
    return sheet;
}

// The highlighted row's shine: the list's code runs its colour up to twice the picture's, so the picture itself stays
// faint, and the row's words keep their colours through it.
Image rowGlow() {
    constexpr int kWidth = 128;
    constexpr int kHeight = 32;
    Canvas canvas(kWidth, kHeight);
    canvas.fill(box(4, 6, kWidth - 4, kHeight - 6, 10),
                outward(kWidth / 2.0f, kHeight / 2.0f, kWidth / 2.0f, Rgba{255, 220, 140}.withAlpha(0.28f),
                        Rgba{255, 200, 110}.withAlpha(0.04f)));
    return canvas;
}

// Lit in the top-left part, dim in the bottom-right one, as the list's code reads it.
Image reelIcon() {
    return Canvas(64, 64)
        .fill(circle(18, 18, 15), outward(14, 14, 16, kPaleGold, kGold))
        .fill(circle(48, 48, 13), outward(45, 45, 14, {150, 150, 160}, kSteel));
}

std::map<u32, Blob> pictures() {
    const std::pair<Picture, Image> all[] = {
        {kLabels, labelSheet()},
        {kWordArena, word("ARENA", 256, 64, kPaleGold, kGold)},
        {kWordFight, word("FIGHT!", 256, 64, {255, 240, 220}, kCrimson)},
        {kWordClear, word("CLEAR!", 256, 64, kPaleGold, kGold)},
        {kWordTimeUp, word("TIME UP", 256, 64, {255, 200, 200}, kCrimson)},
        {kWordFoes, word("FOES", 128, 32, kWhite, {200, 210, 230})},
        {kWordBonus, word("BONUS", 128, 32, kPaleGold, kGold)},
        {kWordNumber, word("No.", 64, 32, kWhite, {200, 210, 230})},
        {kWordClass, word("CLASS", 128, 32, kWhite, {200, 210, 230})},
        {kWordTime, word("TIME", 128, 32, kWhite, {200, 210, 230})},
        {kWordPrize, word("PRIZE", 128, 32, kWhite, {200, 210, 230})},
        {kWordLocked, word("STATUS", 128, 32, {200, 200, 200}, {120, 120, 130})},
        {kWordLife, word("LIFE", 128, 32, {160, 255, 160}, {60, 200, 80})},
        {kWordTension, word("TENSION", 128, 32, {255, 220, 150}, {240, 140, 40})},
        {kWordReel, word("REEL", 128, 32, kPaleGold, kGold)},
        {kReelIcon, reelIcon()},
        {kRowGlow, rowGlow()},
        {kColon, Canvas(16, 32).fill(circle(8, 10, 3), kWhite).fill(circle(8, 23, 3), kWhite)},
    };
    std::map<u32, Blob> textures{{kPanel, panelTexture()}};
    for (const auto& [entry, image] : all) {
        textures[entry] = writeTim2(image);
    }
    return textures;
}

// ---- Set 0: the battle list

constexpr f32 kRowY[] = {158, 187, 215, 246, 274, 305, 332};
constexpr f32 kRowHeight = 26;

Blob battleList() {
    ElementSet set;
    // 0 to 9: the frame
    set.sprite(picture(kPanel), 256, 230, 480, 360).id(0).color(tint(255, 255, 255, 0.9f));
    set.sprite(picture(kWordArena), 150, 78, 180, 45).id(1).z(2);
    set.number(6, 420, 80, 15, 22).id(2).z(2);
    addRound(set, art::kCoin, 330, 80, 22).id(3).z(2);
    set.sprite(picture(kWordNumber), 70, 124, 36, 18).id(4).z(2);
    set.sprite(picture(kWordClass), 172, 124, 64, 16).id(5).z(2);
    set.sprite(picture(kWordFoes), 240, 124, 56, 16).id(6).z(2);
    set.sprite(picture(kWordTime), 318, 124, 56, 16).id(7).z(2);
    // The prize column's head; no row or frame item shows or hides it.
    set.sprite(picture(kWordPrize), 400, 124, 56, 16).id(111).z(2);
    set.sprite(art::kSolid, 256, kRowY[0], 440, kRowHeight).id(8).color(tint(255, 205, 90, 0.25f)).z(1);
    set.sprite(picture(kRowGlow), 256, kRowY[0], 460, kRowHeight + 6).id(9).z(1);
    for (s32 r = 0; r < 7; ++r) {
        const f32 y = kRowY[r];
        addRound(set, art::kRing, 455, y, 18).id(10 + r).color(tint(160, 170, 190)).z(3);
        addRound(set, art::kBurst, 455, y, 22).id(17 + r).color(kGoldTint).z(3);
        set.number(2, 70, y, 13, 19).id(24 + r).z(3);
        set.sprite(picture(kLabels), 172, y, 47, 20).id(31 + r).z(3);
        set.number(2, 254, y, 12, 18).id(38 + r).z(3);
        set.number(1, 306, y, 12, 18).id(45 + 3 * r).z(3);
        set.number(2, 334, y, 12, 18).id(46 + 3 * r).with(IdFlag::LeadingZeros).z(3);
        set.sprite(picture(kColon), 318, y, 6, 14).id(47 + 3 * r).z(3);
        set.number(5, 400, y, 12, 18).id(66 + r).z(3);
        addRound(set, art::kKey, 172, y, 22).id(73 + r).z(3);
        set.text(320, y - 2, 0.7f, kWhiteText).id(104 + r).z(3);
    }
    // 80 to 96: the status panel along the bottom
    for (s32 icon = 0; icon < 6; ++icon) {
        set.sprite(picture(kReelIcon), 350 + 22 * static_cast<f32>(icon), 402, 20, 20).id(80 + icon).z(3);
    }
    set.sprite(art::kSolid, 256, 395, 460, 44).id(86).color(tint(20, 24, 40, 0.8f)).z(1);
    set.number(3, 130, 386, 12, 16).id(87).z(3);
    set.number(3, 90, 386, 12, 16).id(88).z(3);
    set.sprite(picture(kWordLife), 60, 404, 48, 14).id(89).z(3);
    set.sprite(picture(kWordTension), 200, 404, 64, 14).id(90).z(3);
    set.number(3, 250, 386, 12, 16).id(91).z(3);
    set.number(3, 210, 386, 12, 16).id(92).z(3);
    set.sprite(picture(kWordReel), 390, 382, 48, 14).id(93).z(3);
    // A slanted stroke between each number and its greatest, where an upright one read as a bar.
    set.sprite(art::kSolid, 110, 386, 2, 16).id(94).turn(0.4f).z(3);
    set.sprite(art::kSolid, 230, 386, 2, 16).id(95).turn(0.4f).z(3);
    set.sprite(picture(kWordLocked), 300, 404, 64, 14).id(96).z(3);
    // 97 to 103: the scroll bar
    // Its arrows point the way that the list may scroll: up over it, down under it.
    set.sprite(art::kArrow, 490, 140, 16, 12).id(97).z(3);
    set.sprite(art::kArrow, 490, 350, 16, 12).id(98).turn(kPi).z(3);
    set.sprite(art::kSolid, 490, 245, 8, 190).id(99).color(tint(30, 30, 40)).z(2);
    set.sprite(art::kSolid, 490, 150, 6, 190).id(100).anchor(IdAnchor::TopLeft).color(tint(70, 70, 90)).z(2);
    set.pivot(490, 150).id(101);
    set.sprite(art::kSolid, 487, 150, 6, 190).id(102).anchor(IdAnchor::TopLeft).color(kGoldTint).z(3);
    set.pivot(490, 340).id(103);
    return set.build();
}

// ---- Set 1: the fight

Blob fightOverlay() {
    ElementSet set;
    set.sprite(picture(kWordArena), 256, 180, 320, 80).id(0).z(5);
    set.sprite(picture(kWordFight), 256, 250, 280, 70).id(1).z(5);
    set.sprite(picture(kWordClear), 256, 200, 360, 90).id(2).z(5);
    set.pivot(256, 224).id(3);
    set.sprite(picture(kWordTimeUp), 256, 200, 360, 90).id(4).z(5);
    set.sprite(picture(kWordFoes), 60, 40, 64, 18).id(5).z(4);
    set.number(2, 116, 40, 16, 24).id(6).z(4);
    set.number(1, 200, 40, 16, 24).id(7).z(4);
    set.number(2, 236, 40, 16, 24).id(8).z(4);
    set.number(2, 282, 40, 12, 18).id(9).z(4);
    set.sprite(art::kSolid, 216, 41, 3, 14).id(10).z(4);
    set.sprite(art::kGlow, 256, 215, 480, 60).id(11).color(tint(255, 200, 120, 0.5f)).z(4);
    set.sprite(art::kSolid, 256, 215, 512, 4).id(12).color(kGoldTint).z(4);
    set.sprite(art::kSolid, 256, 300, 300, 70).id(13).color(tint(20, 24, 40, 0.85f)).z(4);
    set.number(5, 300, 310, 18, 26).id(14).z(5);
    set.sprite(picture(kWordBonus), 180, 300, 100, 26).id(15).z(5);
    addRound(set, art::kCoin, 200, 320, 20).id(16).z(5);
    set.sprite(art::kGlow, 256, 300, 320, 90).id(17).color(tint(255, 220, 120, 0.3f)).z(3);
    return set.build();
}

// ---- Set 2: the message window

Blob messageWindow() {
    ElementSet set;
    const Element& frame = set.sprite(picture(kPanel), 256, 340, 440, 90).id(0).with(IdFlag::HidesChildren).z(6);
    set.sprite(art::kSolid, 0, -30, 400, 2).id(1).under(frame).color(kGoldTint).z(7);
    set.text(0, -8, 0.9f, kWhiteText).id(2).under(frame).z(7);
    return set.build();
}

}  // namespace

void addArenaLayouts(SampleDisc& disc) {
    LayoutPackage package{.sets = {{0, battleList()}, {1, fightOverlay()}, {2, messageWindow()}},
                          .textures = pictures()};
    disc.addFile("id/idcolosseum.idd", writeLayoutPackage(package));
}

}  // namespace disc
