// The stage map: an old chart of the city's stages, their icons, the marker and the choice of where to go.

#include <algorithm>

#include "disc/formats/image_writer.h"
#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/subscreen/page_parts.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_art.h"
#include "ui/subscreen/map_layout.h"

namespace disc {

using namespace paint;

namespace {

constexpr TextureRef kChart{1, kMapFile.slot};
constexpr TextureRef kIcon{2, kMapFile.slot};
constexpr TextureRef kPlate{3, kMapFile.slot};
// Choice words start here and stage labels follow directly: with four choices the words take
// entries 6 to 9 and the first label 10. The plain textures and the reveal textures share the same
// numbering, so none may fall in these ranges.
constexpr u32 kFirstWord = 6;

// The position in this list is the choice's number: it picks the texture, the id and the row
// height in mapSet, and kSaveChoice refers to it.
constexpr const char* kChoiceWords[kMapChoiceCount] = {"SAVE", "GO ON", "CASINO EAST", "CASINO WEST"};
constexpr u32 kFirstLabel = kFirstWord + kMapChoiceCount;
constexpr s32 kSaveChoice = 0;  // the top row
constexpr f32 kIconSize = 30;

// The sample story's places, by room.
struct AreaName {
    // The high byte is the stage and the low byte the number within it: 0x103 is room 3 of stage
    // 1.
    u16 room;
    const char* name;
};
constexpr AreaName kAreaNames[] = {
    {0x100, "The Yard"},           {0x101, "The Back Room"},       {0x102, "The Street"},
    {0x103, "The Sparring Hall"},  {0x104, "The Back Lot"},        {0x105, "The Building"},
    {0x106, "The Workshop"},       {0x107, "The Hall of Figures"}, {0x200, "The Works"},
    {0x201, "The Riders' Room"},   {0x202, "The Works' Yard"},     {0x403, "The Perch"},
    {0x608, "The Conjuring Spot"}, {0x700, "The Sand Pit"},
};
// A room's name is found by its stage and its number within the stage, below 16.
static_assert(std::ranges::all_of(kAreaNames, [](const AreaName& area) { return (area.room & 0xff) < 16; }));

// The places of each stage, written on the chart beside its island: where each lies, wherever the hero is.
struct StagePlaces {
    s32 stage;
    IdPoint offset;  // of the first line's middle from the island's, in screen pixels
    std::vector<const char*> names;
};

// A stage left out here, such as 3 or 5, still gets its island on the chart, but no names beside
// it.
const StagePlaces kStagePlaces[] = {
    {0, {0, 34}, {"The Casino", "The Arena"}},
    {1,
     {-30, 40},
     {"The Yard", "The Street", "The Building", "The Workshop", "The Back Room", "The Back Lot", "The Sparring Hall",
      "The Hall of Figures"}},
    {2, {78, 6}, {"The Works", "The Works' Yard", "The Riders' Room"}},
    {4, {0, -34}, {"The Perch"}},
    {6, {0, -30}, {"The Conjuring Spot"}},
    {7, {0, 32}, {"The Sand Pit"}},
};

// Everything is placed in screen coordinates and scaled at the last moment, so the chart agrees
// with the icons and labels that mapSet puts at the same stage points. Later fills cover earlier
// ones: sea, islands, route, names, frame.
Image chart() {
    // The screen, squeezed into a square picture.
    constexpr int kSize = 512;
    constexpr f32 kScaleX = kSize / (2 * kScreenCentreX);
    constexpr f32 kScaleY = kSize / (2 * kScreenCentreY);
    constexpr f32 kLine = 12;
    const auto scaled = [](IdPoint point) { return IdPoint{point.x * kScaleX, point.y * kScaleY}; };
    Canvas canvas(kSize, kSize);
    canvas.fill(box(0, 0, kSize, kSize), downward(0, {24, 52, 78}, kSize, {12, 28, 48}));
    for (s32 stage = 0; stage < static_cast<s32>(std::size(kMapStagePoints)); ++stage) {
        const IdPoint at = scaled(kMapStagePoints[stage]);
        // The radius goes through 40, 48 and 56 with the stage number, so neighbours in the list
        // differ in size. The shading ends at 56, the largest of them.
        canvas.fill(circle(at.x, at.y, (20 + static_cast<f32>(stage % 3) * 4) * 2),
                    outward(at.x, at.y, 56, {110, 120, 78}, {64, 84, 52}));
    }
    // The route is a row of overlapping dots, 25 steps for each unit of t. It is drawn after the
    // islands, so it stays visible where it crosses them.
    for (f32 t = 0; t < static_cast<f32>(kMapRoutePoints - 1); t += 0.04f) {
        const IdPoint at = scaled(MapRouteAt(t));
        canvas.fill(circle(at.x, at.y, 2.2f), kPaleGold.withAlpha(0.8f));
    }
    // The chart is squeezed differently across and down, so the letters are stretched by the ratio
    // of the two scales and look evenly shaped once the picture fills the screen.
    const TypeStyle style{.height = base::toInt(10 * kScaleY), .stretch = kScaleX / kScaleY};
    for (const StagePlaces& places : kStagePlaces) {
        const IdPoint island = kMapStagePoints[places.stage];
        for (std::size_t line = 0; line < places.names.size(); ++line) {
            // Offset and line spacing are added before scaling, as both are in screen pixels:
            // stage 1's third name lies 40 + 24 = 64 below its island's middle.
            const IdPoint at =
                scaled({island.x + places.offset.x, island.y + places.offset.y + kLine * static_cast<f32>(line)});
            canvas.letter(places.names[line], base::toInt(at.x), base::toInt(at.y), style, kWhite, 1.5f);
        }
    }
    canvas.fill(outline(box(4, 4, kSize - 4, kSize - 4, 8), 4), kGold);
    return canvas;
}

// Both versions have the same star outline and differ only in colour, so swapping one for the
// other doesn't shift the shape.
Blob iconTexture(bool lit) {
    Canvas canvas(32, 32);
    canvas.inked(star(16, 16, 14, 7, 5), downward(2, lit ? kWhite : kPaleGold, 30, lit ? kPaleGold : kBronze), 1.5f);
    return writeTim2(canvas);
}

Blob mapSet() {
    using enum MapId;
    ElementSet set;
    addFullScreen(set, kChart).z(0);
    // Stages count from 1 but ids from 0, so stage 1 has icon 0 and label 0. The last stage gets a
    // label and no icon in this loop.
    for (s32 stage = 1; stage <= kMapStageCount; ++stage) {
        const IdPoint at = kMapStagePoints[stage];
        if (stage < kMapStageCount) {
            set.sprite(kIcon, at.x, at.y, kIconSize * kRoundWidth, kIconSize).id(Nth(Icons, stage - 1)).z(3).hidden();
        }
        set.sprite({kFirstLabel + static_cast<u32>(stage - 1), kMapFile.slot}, at.x, at.y + 22, 56, 13)
            .id(Nth(Labels, stage - 1))
            .z(3)
            .hidden();
    }
    // A smaller star, 21 pixels high, to the right of stage 5's point and a little above it, using
    // the same texture as the other icons.
    set.sprite(kIcon, kMapStagePoints[5].x + 26, kMapStagePoints[5].y - 8, kIconSize * kRoundWidth * 0.7f,
               kIconSize * 0.7f)
        .id(SecondIcon)
        .z(3)
        .hidden();
    set.sprite(art::kArrow, 0, 0, 22, 22).id(Marker).color(kRedTint).pulse(kRedTint, tint(255, 200, 120), 16).z(6);

    addPlate(set, kPlate, 96, 6, 320, 36).z(5);
    const Element& title = addCentredLine(set, kScreenCentreX, 24, 0.85f, kGoldText).id(Title).z(7);
    addShadow(set, title).id(TitleShadow);
    // Starts wholly beyond the left edge, since it is 60 wide and placed at -120; it needs no
    // hidden flag to be out of sight.
    set.sprite(art::kGlow, -120, 24, 60, 40).id(Shine).color(tint(255, 240, 200, 0.5f)).z(8);

    const Element& moneyFrame = addPlate(set, kPlate, 366, 402, 132, 32).id(MoneyFrame).z(5).hidden();
    // Coin and number are placed relative to the frame, so moving the frame takes them along.
    set.sprite(art::kCoin, 16, 16, 14, 14).under(moneyFrame).z(6);
    set.number(8, 122, 8, 11, 16).id(Money).anchor(IdAnchor::TopRight).under(moneyFrame).z(6);

    // The save row has a plate of its own, which goes with it where a loaded game hides it: the other three rows' plate
    // then stands alone, with no empty row at its top.
    Element& panel = set.pivot(336, 196).id(ChoicePanel).with(IdFlag::HidesChildren).hidden();
    // Middles of the rows, measured from the panel. The first belongs to the save row, 43 high;
    // the others lie on the plate that starts at 44.
    constexpr f32 kChoiceRows[kMapChoiceCount] = {21, 65, 109, 155};
    constexpr f32 kSaveRowHeight = 43;
    // Covers 44 to 180 of the panel, leaving one pixel between it and the save row's plate.
    // Changing kSaveRowHeight resizes both.
    addPlate(set, kPlate, 0, kSaveRowHeight + 1, 164, 180 - kSaveRowHeight - 1).under(panel).z(5);
    addCursorBar(set, 82, 0, 150, 34).id(ChoiceCursor).under(panel).z(6);
    for (s32 choice = 0; choice < kMapChoiceCount; ++choice) {
        Element& word =
            addWord(set, {kFirstWord + static_cast<u32>(choice), kMapFile.slot}, 82, kChoiceRows[choice], 136, 24)
                .id(Nth(Choices, choice))
                .under(panel)
                .z(7);
        if (choice == kSaveChoice) {
            // Makes the plate added next disappear together with the word it hangs under.
            word.with(IdFlag::HidesChildren);
            // The plate is a child of the word at 82, 21, so -82, -21 brings its corner back to
            // the panel's own origin.
            addPlate(set, kPlate, -82, -kChoiceRows[choice], 164, kSaveRowHeight).under(word).z(5);
        }
    }
    return set.build();
}

MessageTexts mapTexts() {
    MessageTexts texts{{map_message::kChoiceTitle, "Where now? {insert}"}, {map_message::kCasino, "The Casino"}};
    for (const AreaName& area : kAreaNames) {
        // Each stage has a block of 16 message numbers: room 0x103 becomes kAreaNames + 16 + 3,
        // and 0x608 becomes kAreaNames + 96 + 8. A room number of 16 or more would run into the
        // next stage's block, which the assertion above rules out.
        texts[static_cast<u16>(map_message::kAreaNames + 16 * (area.room >> 8) + (area.room & 0xff))] = area.name;
    }
    return texts;
}

}  // namespace

Blob mapPackage() {
    // Set 0 holds the layout and kMapTextSet the messages. The reveal textures are the dim and the
    // lit star, stored under entries of their own beside the icon's.
    LayoutPackage package{.sets = {{0, mapSet()}, {kMapTextSet, packedTexts(mapTexts())}},
                          .textures = {{kChart.entry, writeTim2(chart())},
                                       {kIcon.entry, iconTexture(false)},
                                       {kPlate.entry, plateTexture()},
                                       {kMapRevealTextures[0], iconTexture(false)},
                                       {kMapRevealTextures[1], iconTexture(true)}}};
    // Must number the words as mapSet does: "SAVE" goes to entry 6, where the first choice's
    // sprite looks for it.
    for (s32 choice = 0; choice < kMapChoiceCount; ++choice) {
        package.textures[kFirstWord + static_cast<u32>(choice)] = wordTexture(kChoiceWords[choice], 128, 32);
    }
    // Runs through the last stage, as the label loop in mapSet does, so every label sprite finds
    // its texture.
    for (s32 stage = 1; stage <= kMapStageCount; ++stage) {
        package.textures[kFirstLabel + static_cast<u32>(stage - 1)] =
            wordTexture("STAGE " + std::to_string(stage), 64, 16);
    }
    return writeLayoutPackage(package);
}

}  // namespace disc
