// The playing cards, objects 0x3e5 to 0x3e8 (spades, hearts, diamonds, clubs): a thin card, face towards +z, whose face
// texture is exchanged for the card's number, and a patterned back.
#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/formats/object_pack_writer.h"
#include "disc/formats/typeface.h"
#include "disc/sample/casino/casino_content.h"
#include "disc/sample/ui/paint.h"
#include "minigame/cards/trump_slot.h"

namespace disc {

namespace {

using namespace paint;

// Before the table's scale of 1.39.
constexpr f32 kHalfWidth = 0.04f;
constexpr f32 kHalfHeight = 0.0555f;
// The picture is 1:2 but the card is 0.08 by 0.111, so a painted pixel shows about 1.44 times as
// wide as it is high.
constexpr int kFaceWidth = 64;
constexpr int kFaceHeight = 128;
// These two must match the order of the textures in cardPack().
constexpr u8 kFaceTexture = 0;
constexpr u8 kBackTexture = 1;

constexpr Rgba kPaper{250, 246, 236};
constexpr Rgba kBlack{24, 24, 30};
constexpr Rgba kRed{200, 24, 32};
constexpr Rgba kBackBlue{40, 60, 150};

// Indexed by the card's number, which starts at 0 for the ace: 9 is the "10" and 12 the king.
constexpr std::array<const char*, kSuitSize> kRanks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// A suit's sign, centred on (x, y), `size` high.
Shape suitSign(s32 suit, f32 x, f32 y, f32 size) {
    // The radius of the round lobes, from which most other measures follow. y grows downwards, so
    // adding to it moves towards the sign's foot.
    const f32 r = size * 0.27f;
    switch (suit) {
        case 1:  // hearts
            // Two lobes that touch at x, over a triangle 4 r wide whose point is half of size
            // below the centre.
            return united(united(circle(x - r, y - r * 0.6f, r), circle(x + r, y - r * 0.6f, r)),
                          polygon({{x - 2 * r, y - r * 0.3f}, {x + 2 * r, y - r * 0.3f}, {x, y + size * 0.5f}}));
        case 2:  // diamonds
            return polygon({{x, y - size * 0.5f}, {x + size * 0.36f, y}, {x, y + size * 0.5f}, {x - size * 0.36f, y}});
        case 3:  // clubs
            return united(united(circle(x, y - r * 1.1f, r), circle(x - r * 1.1f, y + r * 0.4f, r)),
                          united(circle(x + r * 1.1f, y + r * 0.4f, r), polygon({{x - r * 0.3f, y},
                                                                                 {x + r * 0.3f, y},
                                                                                 {x + r, y + size * 0.5f},
                                                                                 {x - r, y + size * 0.5f}})));
        default:  // spades
            // A heart upside down, with its point at the top, on a stem that widens towards the
            // foot. Suit 0 ends up here.
            return united(united(circle(x - r, y + r * 0.3f, r), circle(x + r, y + r * 0.3f, r)),
                          united(polygon({{x - 2 * r, y + r * 0.1f}, {x + 2 * r, y + r * 0.1f}, {x, y - size * 0.5f}}),
                                 polygon({{x - r * 0.25f, y},
                                          {x + r * 0.25f, y},
                                          {x + r * 0.8f, y + size * 0.5f},
                                          {x - r * 0.8f, y + size * 0.5f}})));
    }
}

// The rank large in the corner and the suit large in the middle, so that a card reads from the table's distance.
Image face(s32 suit, s32 number) {
    const Rgba ink = suit == 1 || suit == 2 ? kRed : kBlack;
    const f32 w = kFaceWidth;
    const f32 h = kFaceHeight;
    Canvas card(kFaceWidth, kFaceHeight);
    card.fill(box(1, 1, w - 1, h - 1, 6), kPaper);
    card.fill(outline(box(1.5f, 1.5f, w - 1.5f, h - 1.5f, 6), 1), kBlack.withAlpha(0.6f));
    // "10" is the one rank with two characters. Its smaller, narrower letters let it fit the
    // corner: 30 * 0.7 gives an em 21 wide instead of 36.
    const TypeStyle rank{.height = number == 9 ? 30 : 36, .stretch = number == 9 ? 0.7f : 1};
    card.letter(kRanks[static_cast<std::size_t>(number)], 20, 24, rank, ink);
    card.fill(suitSign(suit, w * 0.78f, 22, 18), ink);
    card.fill(suitSign(suit, w / 2, h * 0.64f, 46), ink);
    return card;
}

Image back() {
    const f32 w = kFaceWidth;
    const f32 h = kFaceHeight;
    Canvas card(kFaceWidth, kFaceHeight);
    card.fill(box(1, 1, w - 1, h - 1, 6), kPaper);
    card.fill(box(5, 5, w - 5, h - 5, 4), [](f32 x, f32 y) {
        // Bands 6 wide along both diagonals cross into diamonds. At (10, 10) the bands are 3 and
        // 0, an odd sum and so dark; at (10, 13) they are 3 and -1, an even sum and so light. x -
        // y can be negative, and without floor the bands on both sides of 0 would merge into a
        // double one.
        const bool check = (static_cast<int>(std::floor((x + y) / 6)) + static_cast<int>(std::floor((x - y) / 6))) % 2;
        return check ? kBackBlue : Rgba{70, 96, 200};
    });
    card.fill(outline(box(8, 8, w - 8, h - 8, 3), 1.5f), kPaper);
    return card;
}

std::string faceName(s32 number) {
    return number == 0 ? "face" : "face" + std::to_string(number);
}

Blob cardPack(s32 suit) {
    // Pack order: the face of the ace (which the exchange replaces), the back, then the other faces.
    std::vector<Texture> textures{{face(suit, 0), Depth::Indexed8, faceName(0)}, {back(), Depth::Indexed8, "back"}};
    // Set n shows card number n by swapping the texture named "face". Set 0 points it at texture
    // 0, the ace itself.
    std::vector<std::vector<TextureSwap>> sets{{{faceName(0), 0}}};
    for (s32 number = 1; number < kSuitSize; ++number) {
        // The size is read before the push, so it is the index that the new face is about to get:
        // number 1 gets 2, after the ace and the back, and number 12 gets 13.
        sets.push_back({{faceName(0), static_cast<u8>(textures.size())}});
        textures.push_back({face(suit, number), Depth::Indexed8, faceName(number)});
    }
    Surface front(kFaceTexture);
    front.quad({-kHalfWidth, -kHalfHeight, 0.0005f}, {kHalfWidth, -kHalfHeight, 0.0005f},
               {kHalfWidth, kHalfHeight, 0.0005f}, {-kHalfWidth, kHalfHeight, 0.0005f},
               {.texture = {0, 0, 1, 1}, .color = 0x80808080});
    Surface rear(kBackTexture);
    // Starts at +x, which is on the left when seen from behind. That keeps the corners
    // counter-clockwise from that side and the picture unmirrored. The two faces lie 0.001 apart,
    // so they do not share a plane.
    rear.quad({kHalfWidth, -kHalfHeight, -0.0005f}, {-kHalfWidth, -kHalfHeight, -0.0005f},
              {-kHalfWidth, kHalfHeight, -0.0005f}, {kHalfWidth, kHalfHeight, -0.0005f});
    return writeObjectPack({.model = writeModel({{.name = "card", .surfaces = {front, rear}}}),
                            .textures = writeTm3(textures),
                            .exchange = writeTextureExchange(sets)});
}

}  // namespace

void addCardModels(SampleDisc& disc) {
    for (s32 suit = 0; suit < 4; ++suit) {
        // The suit is both the offset from FirstTrump and the case that suitSign() draws, so the
        // two orders must agree.
        disc.addObjectFile(static_cast<eObjId>(OmId::FirstTrump + suit), cardPack(suit));
    }
}

}  // namespace disc
