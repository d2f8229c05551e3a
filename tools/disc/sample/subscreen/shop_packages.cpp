// The skill shop: tabs along the top, the list on a panel that slides in from the left, the hero on the right showing
// the skill under the cursor, and what the row is below. Its entrance is a veil with the two counters.

#include <numeric>

#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/subscreen/page_parts.h"
#include "disc/sample/ui/ui_art.h"
#include "player/skill_table.h"
#include "ui/subscreen/shop_layout.h"

namespace disc {

namespace {

// The entry numbers here have to agree with the textures that shopPackage stores.
constexpr TextureRef kPlate{1, kShopFile.slot};
constexpr TextureRef kBackdrop{kShopBackdropTexture, kShopFile.slot};
constexpr TextureRef kTitleWord{4, kShopFile.slot};
constexpr TextureRef kOwnedWord{5, kShopFile.slot};
constexpr TextureRef kNewWord{6, kShopFile.slot};
constexpr TextureRef kSellWord{7, kShopFile.slot};
constexpr TextureRef kMoneyWord{8, kShopFile.slot};
constexpr TextureRef kYesWord{9, kShopFile.slot};
constexpr TextureRef kNoWord{10, kShopFile.slot};
constexpr TextureRef kDamageWord{11, kShopFile.slot};

// kShopTabX holds the left edges of the tabs, so a title's centre is half this width, 55, further
// right.
constexpr f32 kTabWidth = 110;
constexpr f32 kTabY = 30;
// Shared by both answers and their cursor, so that they stay on one line.
constexpr f32 kConfirmY = 226;

// Builds the part of the shop that stands still. The list lives in panelSet, a set of its own, so
// it can slide without taking the tabs, the money or the description along.
Blob shopSet() {
    using enum ShopId;
    ElementSet set;
    addPlate(set, kPlate, 10, 8, 492, 44).id(Frame);
    // Has the colour of addCursorBar but is anchored by its corner, so it can take a tab's left
    // edge from kShopTabX as it is. Starting 15 above kTabY with a height of 30, it is centred on
    // the titles.
    set.sprite(art::kSolid, kShopTabX[0], kTabY - 15, kTabWidth, 30)
        .id(TabCursor)
        .anchor(IdAnchor::TopLeft)
        .color(tint(232, 178, 64, 0.45f))
        .z(2);
    for (s32 tab = 0; tab < kShopTabCount; ++tab) {
        const Element& title =
            addCentredLine(set, kShopTabX[tab] + kTabWidth / 2, kTabY, 0.62f, kWhiteText).id(Nth(TabTitles, tab));
        addShadow(set, title).id(Nth(TabShadows, tab));
    }
    addWord(set, kTitleWord, 420, 74, 150, 30);
    addWord(set, kSellWord, 420, 104, 110, 22).id(SellBanner).hidden();
    addWord(set, kMoneyWord, 370, 304, 70, 16);
    // Seven digits of 11 units reach left from 496 to 419, clear of the label, which ends at 405.
    // The top at 296 centres the digits on the label's line at 304.
    set.number(7, 496, 296, 11, 16).id(Money).anchor(IdAnchor::TopRight).z(4);

    addPlate(set, kPlate, 10, 326, 492, 114);
    const Element& title = addCentredLine(set, kScreenCentreX, 346, 0.7f, kGoldText).id(Title);
    addShadow(set, title).id(TitleShadow);
    const Element& text = addCentredLine(set, kScreenCentreX, 378, 0.6f, kWhiteText).id(Description);
    addShadow(set, text).id(DescriptionShadow);
    for (s32 tag = 0; tag < kShopMostTags; ++tag) {
        // Tags are centred 172 apart, at 170 and then 342. The plates are 150 wide and start 75
        // left of the centre, which leaves 22 units between neighbours.
        const f32 x = 170 + 172 * static_cast<f32>(tag);
        addPlate(set, kPlate, x - 75, 400, 150, 26).id(Nth(TagPlates, tag)).hidden();
        addCentredLine(set, x, 413, 0.6f, kGoldText).id(Nth(Tags, tag)).hidden();
    }

    // The question's plate is not the parent of its parts. The plate, the text, its shadow, the
    // choices and the cursor start hidden one by one and have their own ids, so they must also be
    // shown one by one.
    addPlate(set, kPlate, 20, 160, 208, 96).id(Confirm).z(6).hidden();
    const Element& question = addCentredLine(set, 124, 190, 0.6f, kWhiteText).id(ConfirmText).z(8).hidden();
    addShadow(set, question).id(ConfirmShadow).hidden();
    // A pivot at the origin groups the two answers under one id without shifting them: their
    // positions are still those of the screen.
    const Element& choices = set.pivot(0, 0).id(ConfirmChoices).with(IdFlag::HidesChildren).hidden();
    addWord(set, kYesWord, kShopConfirmX[0], kConfirmY, 48, 16).under(choices).z(8);
    addWord(set, kNoWord, kShopConfirmX[1], kConfirmY, 48, 16).under(choices).z(8);
    // Layer 7 keeps the bar above the plate on 6 and below the answers on 8.
    addCursorBar(set, kShopConfirmX[0], kConfirmY, 70, 26).id(ConfirmCursor).z(7).hidden();
    return set.build();
}

Blob panelSet() {
    using enum ShopPanelId;
    ElementSet set;
    // Everything on the panel hangs from this pivot, directly, so one move of the root slides the
    // plate, rows, cursor and scroll bar together. A part added without it would stay behind.
    const Element& root = set.pivot(0, 0).id(Root);
    addPlate(set, kPlate, 10, 80, 330, 214).under(root);
    for (s32 row = 0; row < kShopListRows; ++row) {
        const f32 y = kShopRowY[row];
        // The columns of a row are set so that they don't run together: the number ends at 44, the
        // name starts at 52, the owned mark spans 183 to 237, and six digits of price fill 258 to
        // 312. A name that runs past 183 would reach under the owned mark.
        set.number(3, 44, y - 8, 9, 15).id(Nth(Numbers, row)).anchor(IdAnchor::TopRight).under(root).z(5);
        addLine(set, 52, y - 6, 0.6f, kNormalText).id(Nth(Names, row)).under(root).z(5);
        set.number(6, 312, y - 8, 9, 15).id(Nth(Prices, row)).anchor(IdAnchor::TopRight).under(root).z(5);
        addWord(set, kOwnedWord, 210, y, 54, 14).id(Nth(OwnedMarks, row)).under(root).z(6).hidden();
        addWord(set, kNewWord, 30, y - 12, 30, 12).id(Nth(NewMarks, row)).under(root).z(6).hidden();
    }
    // Centred at 172 and 310 wide, the bar spans 17 to 327 and so covers the whole row from the
    // number to the price.
    addCursorBar(set, 172, kShopRowY[0], 310, 32).id(ListCursor).under(root);
    // Anchored at its top, so a change of height moves the lower end alone. Its full length of 200
    // runs from 88 to 288, inside the plate's 80 to 294.
    set.sprite(art::kSolid, 326, 88, 4, 200).id(ScrollBar).anchor(IdAnchor::TopLeft).color(kGoldTint).under(root).z(5);
    return set.build();
}

// The descriptions of the skills and the commands, and the items' names, as the shop tells them.
MessageTexts shopTexts() {
    using namespace shop_message;
    MessageTexts texts{
        {kWelcome, "Welcome. What will it be?"},
        {kNothingToBuy, "Nothing more to sell you today."},
        {kNothingToSell, "You have nothing I would buy."},
        {kConfirm, "Is that your choice?"},
        {kYesNo, "Yes / No"},
        {kTabs, "Skills"},
        {kTabs + 1, "Roulette"},
        {kTabs + 2, "Items"},
        {kLeaveTab, "Leave"},
        {kSellTab, "Sell skills"},
        {kSetSkillNow, "Set it in a combo now?"},
        {kSetReelNow, "The roulette is full. Change it now?"},
        {kReelCategories + 1, "A move of the fists"},
        {kReelCategories + 2, "A move of the body"},
        {kReelCategories + 3, "A move of the spirit"},
    };
    for (PL_SKILL skill = 0; skill < kSkillCount; ++skill) {
        const auto& powers = pl_skill_power_tbl[skill];
        // A power of zero means that there is no blow in that place, so the number of blows is the
        // count of the other values. Powers of 10, 20 and 0 would read "2 blows of the fist, power
        // 30 in all." for a skill whose first set has shape 0.
        const s32 hits = static_cast<s32>(std::ranges::count_if(powers, [](s32 power) { return power != 0; }));
        const s32 power = std::reduce(powers.begin(), powers.end());
        // The text is worked out from the skill tables, so a change of a skill's powers changes
        // its description as well. Both tables are read with the same skill number.
        texts[static_cast<u16>(kSkillTexts + skill)] =
            std::to_string(hits) + (hits == 1 ? " blow" : " blows") +
            (kSkills[skill].setA.shape == 0 ? " of the fist" : " of the leg") + ", power " + std::to_string(power) +
            " in all.";
    }
    addReelCommandTexts(texts, kReelTexts);
    constexpr const char* kItemNames[] = {"Heart stone", "Great heart", "Life jade", "Spirit bead", "", "", "",
                                          "Reel charm",  "Fifth step",  "Sixth step"};
    constexpr const char* kItemTexts[] = {"More health, and all of it back.",
                                          "Much more health, and all of it back.",
                                          "Health and spirit, and all of the health back.",
                                          "The tension gauge fills faster.",
                                          "",
                                          "",
                                          "One more slot in the roulette.",
                                          "",
                                          "One more step for the standard combo."};
    // An item's number is its index in the list. A blank name writes no message but still counts,
    // so the items after it keep their numbers; taking a blank out of the list would rename them.
    for (u16 item = 0; item < std::size(kItemNames); ++item) {
        if (*kItemNames[item] != '\0') {
            texts[static_cast<u16>(kFirstItemName + item)] = kItemNames[item];
        }
    }
    for (u16 item = 0; item < std::size(kItemTexts); ++item) {
        if (*kItemTexts[item] != '\0') {
            texts[static_cast<u16>(kFirstItemText + item)] = kItemTexts[item];
        }
    }
    return texts;
}

// Two sheets fill the screen here: Backdrop is solid but hidden, while Overlay is shown with no
// opacity. One is brought up by showing it, the other by changing its colour.
Blob entranceSet() {
    using enum ShopEntranceId;
    ElementSet set;
    addFullScreen(set, art::kSolid).id(Backdrop).color(tint(6, 8, 16)).z(0).hidden();
    addFullScreen(set, art::kSolid).id(Overlay).color(tint(6, 8, 16, 0)).z(0);
    addWord(set, {1, kShopEntranceFile.slot}, kScreenCentreX, 120, 200, 40);
    // The two counters are placed from this pivot at the middle of the screen, so
    // kShopEntranceCursorX holds offsets from that middle to the plates' left edges.
    const Element& root = set.pivot(kScreenCentreX, 196);
    for (const f32 x : kShopEntranceCursorX) {
        addPlate(set, {2, kShopEntranceFile.slot}, x, -6, 140, 60).under(root);
    }
    // The plates are 140 by 60 and start at -6, so 70 to the right and a height of 24 is their
    // centre.
    addWord(set, {3, kShopEntranceFile.slot}, kShopEntranceCursorX[0] + 70, 24, 120, 24).under(root);
    addWord(set, {4, kShopEntranceFile.slot}, kShopEntranceCursorX[1] + 70, 24, 120, 24).under(root);
    // Covers the first plate exactly, on layer 2 between the plate and its word, and shares its
    // anchor. Moving it to the other counter takes no more than the other value of
    // kShopEntranceCursorX.
    set.sprite(art::kSolid, kShopEntranceCursorX[0], -6, 140, 60)
        .id(Cursor)
        .anchor(IdAnchor::TopLeft)
        .under(root)
        .color(tint(232, 178, 64, 0.45f))
        .z(2);
    addCursorBar(set, kScreenCentreX, 300, 120, 30).id(LeaveHighlight).hidden();
    addWord(set, {5, kShopEntranceFile.slot}, kScreenCentreX, 300, 80, 20);
    return set.build();
}

}  // namespace

// Gathers the shop's four sets and their textures into one file. The picture of DAMAGE uses the
// common size because hitPopupSet takes its width from wordWidth; the other words have their boxes
// written out in the sets and come in smaller sizes.
Blob shopPackage() {
    return writeLayoutPackage({.sets = {{shop_set::kShop, shopSet()},
                                        {shop_set::kPanel, panelSet()},
                                        {shop_set::kTexts, packedTexts(shopTexts())},
                                        {shop_set::kPopups, hitPopupSet(470, 170, kDamageWord)}},
                               .textures = {{kPlate.entry, plateTexture()},
                                            {2, plateTexture()},
                                            {kBackdrop.entry, heroBackdropTexture()},
                                            {kTitleWord.entry, wordTexture("SKILL SHOP", 128, 32)},
                                            {kOwnedWord.entry, wordTexture("OWNED", 64, 16)},
                                            {kNewWord.entry, wordTexture("NEW", 32, 16)},
                                            {kSellWord.entry, wordTexture("BUY BACK", 128, 32)},
                                            {kMoneyWord.entry, wordTexture("MONEY", 64, 16)},
                                            {kYesWord.entry, wordTexture("YES", 64, 16)},
                                            {kNoWord.entry, wordTexture("NO", 64, 16)},
                                            {kDamageWord.entry, wordTexture("DAMAGE", kWordWidth, kWordHeight)}}});
}

// The numbers 1 to 5 are written out both here and in entranceSet, so they must be changed in
// both: 1 is the heading, 2 the plate, 3 and 4 the two counters, 5 the way out.
Blob shopEntrancePackage() {
    return writeLayoutPackage({.sets = {{0, entranceSet()}},
                               .textures = {{1, wordTexture("THE SKILL SHOP", 128, 32)},
                                            {2, plateTexture()},
                                            {3, wordTexture("BUY", 64, 16)},
                                            {4, wordTexture("SELL", 64, 16)},
                                            {5, wordTexture("LEAVE", 64, 16)}}});
}

}  // namespace disc
