// "iddograce": the dog race's screens. Set 0 is the bet screen (the five lanes with names and odds, the cursor, the
// stake and the gold), set 1 the result screen (the finishing order, the payout, the win and lose panels) and set 2
// the start screen (the countdown, the goal banner and the marker over the backed dog). Texture 1 is the background
// of the bet and result screens.
#include "disc/formats/image_writer.h"
#include "disc/formats/layout_writer.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_art.h"
#include "disc/sample/ui/ui_parts.h"
#include "minigame/dog_race/dog_race_screens.h"

namespace disc {

namespace {

using namespace paint;
using namespace dog_race;

constexpr eIdData kSlot = kLayoutSlot;
constexpr TextureRef kBackground{1, kSlot};
constexpr TextureRef kTitle{2, kSlot};
constexpr TextureRef kFirstCount{3, kSlot};  // "3", "2", "1", "GO"
constexpr TextureRef kGoal{7, kSlot};
constexpr TextureRef kWin{8, kSlot};
constexpr TextureRef kLose{9, kSlot};
constexpr TextureRef kFirstLane{10, kSlot};  // "LANE 1" to "LANE 5"
constexpr TextureRef kPoint{15, kSlot};
constexpr TextureRef kFirstPlace{16, kSlot};  // "1ST" to "5TH"

// The lists keep to the left: the previewed dog stands in the lower right corner.
constexpr f32 kListX = 205;
constexpr f32 kNameX = 75;
constexpr f32 kOddsX = 300;
constexpr f32 kOddsHigh = 20;
// Between the point and the digits on either side; the digits' cells carry a little margin of their own.
constexpr f32 kPointGap = 1;
// A name's top above its row's middle, so that its letters stand on the row's band, level with the odds.
constexpr f32 kNameRise = 20;
// The black twin under each line of text: the letters carry a dark edge of their own, so the twin sits close and faint.
constexpr f32 kShadowShift = 1;
constexpr COL kShadow = tint(0, 0, 0, 0.35f);

Blob betSet() {
    ElementSet set;
    // The cursor and the marker point right, at the row beside them.
    set.sprite(art::kArrow, 30, 0, 16, 14).id(BetItem::kCursor).turn(kHalfPi).z(5);
    set.sprite(kTitle, 256, 60, 256, 48).id(1).z(3);
    for (s32 lane = 0; lane < 5; ++lane) {
        const f32 y = static_cast<f32>(kCursorY[static_cast<std::size_t>(lane)]);
        set.sprite(art::kSolid, kListX, y, 330, 30).id(2 + lane).color(tint(40, 44, 70, 0.85f)).z(2);
        set.text(kNameX, y - kNameRise, 0.8f, kWhiteText).id(BetItem::kFirstName + lane).anchor(IdAnchor::TopLeft).z(4);
        set.text(kNameX + kShadowShift, y - kNameRise + kShadowShift, 0.8f, kWhiteText)
            .id(BetItem::kFirstShadowName + lane)
            .anchor(IdAnchor::TopLeft)
            .color(kShadow)
            .z(3);
        const s32 whole = BetItem::kFirstOdds + lane * BetItem::kOddsStride;
        // The whole part ends at the point and the tenths start after it, so that "2.8" reads as closely as "16.0".
        set.number(2, kOddsX - 2 - kPointGap, y - kOddsHigh / 2, 14, kOddsHigh)
            .id(whole)
            .anchor(IdAnchor::TopRight)
            .z(4);
        set.number(1, kOddsX + 2 + kPointGap, y - kOddsHigh / 2, 14, kOddsHigh)
            .id(whole + 1)
            .anchor(IdAnchor::TopLeft)
            .z(4);
        set.sprite(art::kSolid, kOddsX, y + 8, 4, 4).id(whole + 2).z(4);
    }
    // A gold rule that closes the page under the stake.
    set.sprite(art::kSolid, 256, 420, 330, 2).id(7).color(kGoldTint).z(1);
    set.sprite(art::kSolid, 0, 0, 4, 4).id(BetItem::kNever).z(1);
    set.text(256, 352, 0.8f, kWhiteText).id(BetItem::kChooseText).z(4);
    set.text(256 + kShadowShift, 352 + kShadowShift, 0.8f, kWhiteText).id(BetItem::kChooseShadow).color(kShadow).z(3);
    set.text(256, 352, 0.8f, kWhiteText).id(BetItem::kStakeText).z(4);
    set.text(256 + kShadowShift, 352 + kShadowShift, 0.8f, kWhiteText).id(BetItem::kStakeShadow).color(kShadow).z(3);
    set.sprite(art::kSolid, 200, 392, 4, 28).id(BetItem::kStakeLeft).color(kGoldTint).z(4);
    set.number(4, 256, 392, 16, 24).id(BetItem::kBet).z(4);
    set.sprite(art::kSolid, 312, 392, 4, 28).id(BetItem::kStakeRight).color(kGoldTint).z(4);
    set.sprite(art::kArrow, 340, 380, 14, 12).id(BetItem::kMore).z(5);
    set.sprite(art::kArrow, 340, 404, 14, 12).id(BetItem::kLess).turn(kPi).z(5);
    set.sprite(art::kSolid, kListX, 0, 340, 34).id(BetItem::kCursorFrame).color(tint(255, 205, 90, 0.5f)).z(2);
    set.number(6, 430, 60, 14, 20).id(BetItem::kGold).z(4);
    return set.build();
}

// A row of the finishing order reads from the left: the place, the dog's name and, at the row's right end, the lane
// that he ran in, so that the place, not the lane, is what stands first.
Blob resultSet() {
    constexpr f32 kPlaceX = 12;
    constexpr f32 kResultNameX = 48;
    constexpr f32 kLaneX = 262;
    ElementSet set;
    set.sprite(art::kSolid, 0, 0, 4, 4).id(ResultItem::kNever).z(1);
    const Element& rows = set.pivot(kListX - 150, 150);
    for (s32 place = 0; place < 5; ++place) {
        const f32 y = static_cast<f32>(kPlaceRowY[static_cast<std::size_t>(place)]);
        set.sprite(art::kSolid, 150, y, 320, 30).id(1 + place).under(rows).color(tint(40, 44, 70, 0.85f)).z(2);
        set.sprite({kFirstPlace.entry + static_cast<u32>(place), kSlot}, kPlaceX, y, 40, 20).under(rows).z(4);
        set.sprite({kFirstLane.entry + static_cast<u32>(place), kSlot}, kLaneX, 0, 64, 16)
            .id(ResultItem::kFirstLane + place)
            .under(rows)
            .z(4);
        set.text(kResultNameX, y - kNameRise, 0.8f, kWhiteText)
            .id(ResultItem::kFirstName + place)
            .under(rows)
            .anchor(IdAnchor::TopLeft)
            .z(4);
        set.text(kResultNameX + kShadowShift, y - kNameRise + kShadowShift, 0.8f, kWhiteText)
            .id(ResultItem::kFirstShadowName + place)
            .under(rows)
            .anchor(IdAnchor::TopLeft)
            .color(kShadow)
            .z(3);
    }
    // The winner's row, at the top of the order, is lit as the bet screen's cursor lights a lane.
    set.sprite(art::kSolid, kListX, 150, 330, 34).id(11).color(tint(255, 205, 90, 0.35f)).z(3);
    set.sprite(kTitle, 256, 60, 256, 48).id(17).z(3);
    set.number(6, 300, 350, 16, 24).id(ResultItem::kWinnings).z(4);
    set.sprite(art::kCoin, 200, 390, 20, 20).id(19).z(4);
    set.number(6, 300, 390, 14, 20).id(ResultItem::kGold).z(4);
    // Beside the winnings, under the list; the marker points at the backed dog's row from the left.
    set.sprite(kWin, 110, 370, 160, 40).id(ResultItem::kWinPanel).z(5);
    set.sprite(kLose, 110, 370, 160, 40).id(ResultItem::kLosePanel).z(5);
    set.sprite(art::kArrow, -26, 0, 16, 14).id(ResultItem::kMarker).under(rows).turn(kHalfPi).z(5);
    return set.build();
}

Blob startSet() {
    ElementSet set;
    for (s32 picture = 0; picture < 4; ++picture) {
        set.sprite({kFirstCount.entry + static_cast<u32>(picture), kSlot}, 256, 200, 96, 96)
            .id(StartItem::kFirstCount + picture)
            .z(5);
    }
    set.sprite(kGoal, 256, 120, 256, 64).id(StartItem::kGoal).z(5);
    set.sprite(kPoint, 0, 0, 20, 20).id(StartItem::kMarker).z(5);
    return set.build();
}

}  // namespace

void addDogRaceLayout(SampleDisc& disc) {
    LayoutPackage package{
        .sets = {{0, betSet()}, {1, resultSet()}, {2, startSet()}},
        .textures = {{kBackground.entry, panelTexture()},
                     {kTitle.entry, writeTim2(word("DOG RACE", 256, 64, kPaleGold, kGold))},
                     {kGoal.entry, writeTim2(word("GOAL", 256, 64, kPaleGold, kGold))},
                     {kWin.entry, writeTim2(word("WIN", 256, 64, kPaleGold, kGold))},
                     {kLose.entry, writeTim2(word("LOST", 256, 64, kWhite, {200, 210, 230}))},
                     {kPoint.entry, writeTim2(word("V", 32, 32, kPaleGold, kBronze))}},
    };
    constexpr const char* kCounts[] = {"3", "2", "1", "GO"};
    for (u32 picture = 0; picture < 4; ++picture) {
        package.textures[kFirstCount.entry + picture] = writeTim2(word(kCounts[picture], 128, 128, kPaleGold, kGold));
    }
    for (u32 lane = 0; lane < 5; ++lane) {
        package.textures[kFirstLane.entry + lane] =
            writeTim2(word("LANE " + std::to_string(lane + 1), 128, 32, {200, 210, 230}, {150, 160, 190}));
    }
    constexpr const char* kPlaces[] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
    for (u32 place = 0; place < 5; ++place) {
        package.textures[kFirstPlace.entry + place] = writeTim2(word(kPlaces[place], 64, 32, kPaleGold, kGold));
    }
    disc.addFile("id/iddograce.idd", writeLayoutPackage(package));
}

}  // namespace disc
