// The flat screens of the two card tables: "idblackjack" and "idpoker", each over a felt background (picture 1) with
// the words and plates of its buttons painted into the package.

#include "disc/formats/image_writer.h"
#include "disc/formats/typeface.h"
#include "disc/sample/casino/casino_art.h"
#include "disc/sample/casino/casino_content.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_parts.h"
#include "minigame/cards/black_jack_id.h"
#include "minigame/cards/poker_id.h"

namespace disc {

namespace {

using namespace paint;

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kSilver{190, 196, 210};
constexpr Rgba kEmber{255, 170, 90};
constexpr Rgba kSky{150, 210, 255};
constexpr Rgba kFeltLight{38, 122, 70};
constexpr Rgba kFeltDark{8, 44, 26};
constexpr COL kPlain = 0x80808080;

// The textures of one package, numbered from 2 (1 is the background).
class Pictures {
public:
    explicit Pictures(eIdData slot) : slot_(slot) { textures_[1] = felt(); }

    TextureRef word(std::string_view text, int width, int height, Rgba from, Rgba to) {
        return add(casinoWord(text, width, height, from, to));
    }

    TextureRef plate(int width, int height) { return add(casinoPlate(width, height)); }

    TextureRef buttonBase(std::string_view text) { return add(casinoButtonBase(text, 128, 32)); }

    TextureRef platedWord(std::string_view text, f32 stretch) {
        return add(casinoPlatedWord(text, 128, 32, stretch, kWhite, kSilver));
    }

    std::map<u32, Blob> take() { return std::move(textures_); }

private:
    // Green cloth with a wooden rail across the top and the bottom, lit from the middle.
    static Blob felt() {
        constexpr int kSize = 256;
        constexpr f32 kRows = kSize * 448.0f / 512.0f;
        Canvas cloth(kSize, kSize);
        cloth.fill(box(0, 0, kSize, kSize), outward(kSize / 2.0f, kRows / 2, kSize * 0.75f, kFeltLight, kFeltDark));
        cloth.fill(box(0, 0, kSize, 14), downward(0, kGold, 14, kBronze));
        cloth.fill(box(0, kRows - 16, kSize, kRows), downward(kRows - 16, kBronze, kRows, kInk));
        cloth.fill(outline(box(14, 24, kSize - 14, kRows - 26, 30), 0.8f), kPaleGold.withAlpha(0.5f));
        return writeTim2(cloth, Depth::Rgb24);
    }

    TextureRef add(Blob picture) {
        const u32 entry = next_++;
        textures_[entry] = std::move(picture);
        return {entry, slot_};
    }

    eIdData slot_;
    u32 next_ = 2;
    std::map<u32, Blob> textures_;
};

struct ButtonLook {
    TextureRef face;
    TextureRef base;
};

// The chosen button's glow: wide and strong enough to be seen on the felt even while its blink is at its dimmest.
constexpr f32 kHighlightWidth = 136;
constexpr f32 kHighlightHeight = 52;
const COL kHighlight = tint(255, 215, 90, 1);

// A button: its highlight is the root, which slides; face and base hang from it. A button that the screen never
// shows disabled has no base of its own to show or hide; a plated look gives it a face with the plate painted in, so
// that the plate comes and goes with the word and the buttons of a row look alike.
constexpr s32 kNoBase = -1;
constexpr f32 kFaceWidth = 88, kFaceHeight = 24;
constexpr f32 kBaseWidth = 104, kBaseHeight = 32;
Element& addButton(ElementSet& set, const ButtonLook& look, s32 highlight, s32 face, s32 base, f32 x, f32 y,
                   bool plated = false) {
    Element& root =
        set.sprite(art::kGlow, x, y, kHighlightWidth, kHighlightHeight).id(highlight).color(kHighlight).z(3);
    if (plated) {
        set.sprite(look.face, 0, 0, kBaseWidth, kBaseHeight).under(root).id(face).z(5);
    } else {
        set.sprite(look.face, 0, 0, kFaceWidth, kFaceHeight).under(root).id(face).z(5);
    }
    if (base != kNoBase) {
        set.sprite(look.base, 0, 0, kBaseWidth, kBaseHeight).under(root).id(base).z(4);
    }
    return root;
}

Blob blackJackScreen() {
    using namespace bj_element;
    Pictures art(eIdData::Blackjack);
    const auto look = [&](std::string_view name) {
        return ButtonLook{art.word(name, 128, 32, kWhite, kSilver), art.buttonBase(name)};
    };
    const auto banner = [&](std::string_view name, Rgba from, Rgba to) { return art.word(name, 256, 64, from, to); };
    const auto label = [&](std::string_view name) { return art.word(name, 128, 32, kPaleGold, kGold); };
    // Faces and plated faces are both pictures of 128 x 32; the plated one is drawn at the base's size, so its word is
    // widened by this much to look as wide as its neighbours'.
    constexpr f32 kPlatedStretch = (kFaceWidth / kFaceHeight) / (kBaseWidth / kBaseHeight);
    const auto plated = [&](std::string_view name) { return ButtonLook{art.platedWord(name, kPlatedStretch), {}}; };

    ElementSet set;
    set.pivot(0, 0).id(Root);
    // While a hand is paid the screen draws the two plates and their numbers in front of the rest, the payout's glow
    // behind them; the plates' words are drawn in front of everything, or the plates would cover them then.
    constexpr int kFront = 8;
    Element& betPanel = set.sprite(art.plate(128, 32), 96, 56, 150, 34).id(BetPanel).z(1);
    set.sprite(label("BET"), -44, 0, 48, 18).under(betPanel).z(kFront);
    set.number(5, 36, 0, 13, 20).under(betPanel).id(BetNumber).z(2);
    Element& goldPanel = set.sprite(art.plate(128, 32), 416, 56, 150, 34).id(GoldPanel).z(1);
    set.sprite(label("GOLD"), -44, 0, 52, 18).under(goldPanel).z(kFront);
    set.number(7, 34, 0, 13, 20).under(goldPanel).id(GoldNumber).z(2);

    // Close enough to the left edge that the table's slide of 320 to the left takes each wholly off the screen.
    addButton(set, look("BET 100"), BetHighlight, BetFace, BetBase, 56, 396);
    addButton(set, look("MAX BET"), MaxBetHighlight, MaxBetFace, MaxBetBase, 160, 396);
    addButton(set, look("DEAL"), DealHighlight, DealFace, DealBase, 264, 396);
    addButton(set, look("QUIT"), QuitHighlight, QuitFace, kNoBase, 444, 404);
    // In a row with DOUBLE, which is plated.
    addButton(set, plated("HIT"), HitHighlight, HitFace, kNoBase, 110, 396, true);
    addButton(set, plated("STAND"), StandHighlight, StandFace, kNoBase, 230, 396, true);
    addButton(set, look("DOUBLE"), DoubleHighlight, DoubleFace, DoubleBase, 350, 396);

    const std::pair<s32, TextureRef> banners[] = {
        {WinBanner, banner("YOU WIN", kPaleGold, kGold)},
        {LoseBanner, banner("YOU LOSE", kWhite, kSky)},
        {TieBanner, banner("PUSH", kWhite, kSilver)},
        {NaturalBanner, banner("BLACKJACK!", kEmber, kCrimson)},
        {FiveCardBanner, banner("FIVE CARDS!", kEmber, kCrimson)},
    };
    for (const auto& [id, picture] : banners) {
        set.sprite(picture, kScreenCentreX, 226, 300, 76).id(id).z(7);
    }
    set.sprite(art.word("NOT ENOUGH GOLD", 256, 32, kEmber, kCrimson), kScreenCentreX, 352, 240, 30)
        .id(NoGoldNotice)
        .z(7);
    Element& title = set.pivot(kScreenCentreX, 20).id(StaticPart);
    set.sprite(art.word("BLACKJACK  -  DEALER STANDS ON 17", 256, 32, kPaleGold, kGold), 0, 0, 300, 24).under(title);

    const auto side = [&](s32 pointsLabel, s32 points, s32 bust, s32 natural, s32 fiveCard, std::string_view who,
                          f32 y) {
        set.sprite(label(who), 474, y - 14, 70, 20).id(pointsLabel).z(2);
        set.number(2, 474, y + 10, 14, 22).id(points).z(2);
        set.sprite(art.word("BUST", 128, 32, kEmber, kCrimson), 474, y, 70, 24).id(bust).z(2);
        set.sprite(label("21"), 474, y - 14, 50, 20).id(natural).z(2);
        set.sprite(art.word("NATURAL", 128, 32, kEmber, kCrimson), 474, y + 10, 70, 18).id(natural + 1).z(2);
        set.sprite(label("5 CARDS"), 474, y - 14, 70, 20).id(fiveCard).z(2);
        set.sprite(art.word("UNDER 21", 128, 32, kEmber, kCrimson), 474, y + 10, 70, 18).id(fiveCard + 1).z(2);
    };
    side(DealerPointsLabel, DealerPoints, DealerBust, DealerNatural, DealerFiveCard, "DEALER", 160);
    side(PlayerPointsLabel, PlayerPoints, PlayerBust, PlayerNatural, PlayerFiveCard, "PLAYER", 282);
    set.sprite(art::kGlow, 96, 56, 200, 60).id(PayoutGlow).color(unseen(kPlain)).z(0);

    LayoutPackage package{.sets = {{0, set.build()}}, .textures = art.take()};
    return writeLayoutPackage(package);
}

Blob pokerScreen() {
    using namespace pk_element;
    Pictures art(eIdData::Poker);
    const auto look = [&](std::string_view name) {
        return ButtonLook{art.word(name, 128, 32, kWhite, kSilver), art.buttonBase(name)};
    };
    const auto label = [&](std::string_view name) { return art.word(name, 128, 32, kPaleGold, kGold); };

    ElementSet main;
    main.pivot(0, 0).id(Root);
    main.sprite(art.word("DRAW POKER", 256, 32, kPaleGold, kGold), 420, 22, 150, 22).id(TopPanel).z(1);
    Element& frame = main.pivot(96, 396).id(StaticPart);
    main.sprite(art.plate(128, 32), 0, 0, 170, 80).under(frame);

    addButton(main, look("BET 100"), BetHighlight, BetFace, BetBase, 300, 382);
    addButton(main, look("MAX BET"), MaxBetHighlight, MaxBetFace, MaxBetBase, 300, 422);
    addButton(main, look("DEAL"), DealHighlight, DealFace, DealBase, 430, 382);
    addButton(main, look("QUIT"), QuitHighlight, QuitFace, QuitBase, 430, 422);

    Element& goldPanel = main.sprite(label("GOLD"), 50, 414, 52, 18).id(GoldPanel).z(2);
    main.number(7, 132, 414, 13, 20).id(GoldNumber).z(2);
    (void)goldPanel;
    Element& betPanel = main.sprite(label("BET"), 50, 380, 48, 18).id(BetPanel).z(2);
    main.number(5, 82, 0, 13, 20).under(betPanel).id(BetNumber).z(2);

    Element& payTable = main.pivot(100, 34).id(PayTable);
    constexpr std::array<std::string_view, PayRows> kHands{"ROYAL FLUSH",     "STRAIGHT FLUSH", "FOUR OF A KIND",
                                                           "FULL HOUSE",      "FLUSH",          "STRAIGHT",
                                                           "THREE OF A KIND", "TWO PAIR"};
    std::array<TextureRef, PayRows> names{};
    for (s32 row = 0; row < PayRows; ++row) {
        names[row] = art.word(kHands[row], 128, 16, kWhite, kSilver);
    }
    for (s32 row = 0; row < PayRows; ++row) {
        main.sprite(names[row], -40, 17.0f * row, 120, 15).under(payTable).id(FirstPayRow + row).z(3);
    }
    main.sprite(art::kSolid, 0, 0, 270, 16).under(payTable).id(PayBar).color(tint(200, 40, 40, 0.5f)).z(2);
    for (s32 row = 0; row < PayRows; ++row) {
        main.number(6, 90, 17.0f * row, 10, 14).under(payTable).id(FirstPayNumber + row).z(3);
    }
    const TextureRef times = art.word("x", 32, 16, kPaleGold, kGold);
    for (s32 row = 0; row < PayRows; ++row) {
        main.sprite(times, 34, 17.0f * row, 14, 14).under(payTable).id(FirstPayMark + row).z(3);
    }

    main.sprite(art::kArrow, 25, 283, 24, 24).id(SideCursor).z(6);
    main.sprite(art::kRing, 63, 195, 30, 30).id(HoldCursor).color(tint(255, 230, 120)).z(6);
    const TextureRef heldWord = art.word("HELD", 64, 16, kEmber, kCrimson);
    const TextureRef freeWord = art.word("HOLD?", 64, 16, kWhite, kSilver);
    constexpr std::array<f32, 5> kCardX{64, 160, 256, 352, 448};
    for (s32 place = 0; place < 5; ++place) {
        main.sprite(heldWord, kCardX[place], 300, 60, 16).id(FirstHoldLabel + 2 * place).z(5);
        main.sprite(freeWord, kCardX[place], 300, 60, 16).id(FirstHoldLabel + 2 * place + 1).z(5);
        main.sprite(art::kGlow, kCardX[place], 224, 96, 128)
            .id(FirstGlow + place)
            .color(tint(255, 220, 120, 0.7f))
            .z(0);
    }
    Element& handBanner = main.sprite(art.plate(128, 32), kScreenCentreX, 338, 300, 36).id(HandBanner).z(6);
    for (s32 row = 0; row < PayRows; ++row) {
        main.sprite(art.word(kHands[row], 256, 32, kPaleGold, kGold), -50, 0, 170, 24)
            .under(handBanner)
            .id(FirstHandName + row)
            .z(7);
    }
    main.number(6, 120, 0, 14, 22).under(handBanner).id(WinNumber).z(7);

    ElementSet up;
    using namespace pk_double;
    up.pivot(0, 0).id(pk_double::Root);
    up.sprite(art.word("DOUBLE UP  -  HIGH OR LOW?", 256, 32, kPaleGold, kGold), kScreenCentreX, 30, 320, 28)
        .id(pk_double::TopPanel)
        .z(1);
    const auto call = [&](s32 highlight, std::string_view name, f32 x) {
        Element& root =
            up.sprite(art::kGlow, x, 382, kHighlightWidth, kHighlightHeight).id(highlight).color(kHighlight).z(3);
        up.sprite(art.word(name, 128, 32, kWhite, kSilver), 0, 0, 96, 26).under(root).id(highlight + 1).z(5);
    };
    call(HighHighlight, "HIGH", 160);
    call(LowHighlight, "LOW", 352);
    Element& prompt = up.sprite(art.plate(128, 32), kScreenCentreX, 320, 240, 64).id(FirstPrompt).z(6);
    up.text(0, -14, 0.8f, kWhiteText).under(prompt).id(7).z(7);
    up.sprite(art::kArrow, -79, 12, 18, 18).under(prompt).id(PromptCursor).z(7);
    up.text(-54, 12, 0.8f, kWhiteText).under(prompt).id(9).z(7);
    up.text(50, 12, 0.8f, kWhiteText).under(prompt).id(LastPrompt).z(7);
    const std::pair<s32, TextureRef> banners[] = {
        {WonBanner, art.word("DOUBLED!", 256, 64, kPaleGold, kGold)},
        {LostBanner, art.word("NO LUCK", 256, 64, kWhite, kSky)},
        {TieBanner, art.word("EVEN", 256, 64, kWhite, kSilver)},
    };
    for (const auto& [id, picture] : banners) {
        up.sprite(picture, kScreenCentreX, 120, 260, 64).id(id).z(7);
    }
    Element& stake = up.sprite(art.word("STAKE", 128, 32, kPaleGold, kGold), 380, 70, 70, 20).id(StakePanel).z(2);
    up.number(6, 110, 0, 13, 20).under(stake).id(StakeNumber).z(2);

    LayoutPackage package{.sets = {{0, main.build()}, {1, up.build()}}, .textures = art.take()};
    return writeLayoutPackage(package);
}

}  // namespace

void addCardScreens(SampleDisc& disc) {
    disc.addFile("id/idblackjack.idd", blackJackScreen());
    disc.addFile("id/idpoker.idd", pokerScreen());
}

}  // namespace disc
