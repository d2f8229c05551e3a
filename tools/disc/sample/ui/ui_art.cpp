/*
 * Paints the pictures that the sample's layouts share and encodes them with writeTim2. The helpers
 * at the top each paint one picture on a Canvas of its own; systemTextures() runs them all and
 * files the results by texture entry, while the functions after it make the pictures of single
 * layout files on request. Many pictures are white or hold several cells, because the layouts tint
 * them and cut pieces out by uv. Cell sizes and positions here must therefore agree with the
 * tables and uv values used elsewhere.
 */
#include "disc/sample/ui/ui_art.h"

#include "disc/formats/image_writer.h"
#include "disc/sample/ui/paint.h"
#include "ui/cockpit/radar_format.h"

namespace disc {

using namespace paint;

namespace {

constexpr f32 kSlant = 0.2f;
constexpr Rgba kSky{90, 200, 255};
constexpr Rgba kLeaf{96, 226, 110};
constexpr Rgba kPink{255, 130, 200};
constexpr Rgba kCoral{255, 96, 84};

// A constant distance of -1 counts as full coverage at every pixel, so the brush alone decides the
// picture.
const Shape kEverywhere = [](f32, f32) { return -1.0f; };

Brush golden(f32 top, f32 bottom) {
    return downward(top, kPaleGold, bottom, kGold.scaled(0.9f));
}

Image filled(int width, int height, const Brush& brush) {
    return Canvas(width, height).fill(kEverywhere, brush);
}

// A bar's dark channel between two golden lines. Its end is the right half of the same shape.
Image trough(f32 right) {
    // The shape starts at -20, so its left rim falls outside the canvas and the lines run on
    // without a seam. With right = 60 the slanted end is outside too; with 13 it runs from 13 at
    // the top to 4 at the bottom.
    return Canvas(16, 32).plate(polygon({{-20, 2.5f}, {right, 2.5f}, {right - 9, 29.5f}, {-20, 29.5f}}), 2.5f, 0.9f);
}

Image glow() {
    return filled(32, 32, [](f32 x, f32 y) {
        // The curve below is level at both ends, and nearness is 0 from 15.5 pixels on, so the
        // glow has neither a hard core nor a visible square border.
        const f32 nearness = std::max(1 - std::hypot(x - 16, y - 16) / 15.5f, 0.0f);
        return kWhite.withAlpha(nearness * nearness * (3 - 2 * nearness));
    });
}

// The toothed wheel behind the level ring.
Image emblem() {
    // The dark disc covers the inner part of the star, whose inner corners lie at 52, so only the
    // teeth and a thin rim of the light wheel remain.
    return Canvas(128, 128)
        .inked(star(64, 64, 61, 52, 16), downward(0, kWhite, 128, {130, 130, 130}), 2)
        .fill(circle(64, 64, 51), kInk)
        .fill(outline(circle(64, 64, 44), 9), kSteel);
}

// Dark between two lines, fading towards both ends.
Image band() {
    // The box overshoots the canvas by 9 on both sides, which keeps the end lines of the plate out
    // of the picture.
    const Image lined = Canvas(128, 32).plate(box(-9, 2, 137, 30), 1.5f, 0.85f);
    return Image::generate(128, 32, [&](int x, int y) {
        const f32 fromEnd = static_cast<f32>(std::min(x, 127 - x));
        // Alpha rises over the first 22 columns and falls over the last: column 11 has half of it,
        // columns 22 to 105 all of it.
        return lined.at(x, y).withAlpha(lined.at(x, y).a / 255.0f * std::min(fromEnd / 22, 1.0f));
    });
}

Image orb() {
    return Canvas(32, 32)
        .inked(circle(16, 16, 13), outward(12, 11, 20, {255, 250, 200}, {240, 80, 10}))
        .fill(circle(11.5f, 10.5f, 3), kWhite.withAlpha(0.85f));
}

Image coin() {
    return Canvas(32, 32)
        .inked(circle(16, 16, 13.5f), golden(3, 29))
        .fill(outline(circle(16, 16, 10.5f), 1.2f), kBronze)
        .fill(star(16, 16.5f, 8, 3.4f, 5), kBronze);
}

Image key() {
    const Shape teeth = united(stroke({25, 25}, {21, 29}, 3), stroke({21, 21}, {17.5f, 24.5f}, 3));
    const Shape shaft = united(stroke({14, 14}, {27, 27}, 3.5f), teeth);
    // The parts are united before inking, so one dark edge runs round the whole key. Inked one by
    // one, each would draw its edge across the part before it.
    return Canvas(32, 32).inked(united(outline(circle(10, 10, 5.5f), 3.5f), shaft), golden(3, 29));
}

Image keyCard() {
    return Canvas(32, 32)
        .inked(box(3, 7, 29, 25, 3), downward(7, kSky, 25, kSky.scaled(0.6f)))
        .fill(box(3, 11, 29, 14.5f), kInk)
        .fill(box(6, 18, 13, 22, 1), kPaleGold);
}

// It turns about its foot.
Image stick() {
    // The knob comes second and covers the shaft's upper end. The foot at y = 58 is the point to
    // turn about.
    return Canvas(32, 64)
        .inked(stroke({16, 24}, {16, 58}, 7), Rgba{190, 196, 210})
        .inked(circle(16, 16, 13), outward(12, 11, 20, {255, 190, 170}, kCrimson.scaled(0.8f)));
}

Image warning() {
    // Growing the triangle by 2 rounds its corners, since the distance around a corner is a
    // circle.
    return Canvas(32, 32)
        .inked(grown(polygon({{16, 5}, {27, 26}, {5, 26}}), 2), kWhite)
        .fill(united(stroke({16, 11}, {16, 19}, 3.2f), circle(16, 24, 1.8f)), kInk);
}

// The hero stands below the middle, and looks up.
Image radarFace() {
    const Rgba line = kSky.withAlpha(0.3f);
    const Shape disc = circle(64, 64, 59);
    const Shape view = polygon({{64, 83}, {18, 14}, {64, 0}, {110, 14}});
    // Taking the greater distance keeps only what lies in both shapes, so nothing is painted
    // outside the disc. The wider ring needs it: with a radius of 50 about y = 83 it would reach
    // 133, below the disc's end at 123.
    const auto within = [&](Shape shape) { return [=](f32 x, f32 y) { return std::max(shape(x, y), disc(x, y)); }; };
    return Canvas(128, 128)
        .fill(disc, outward(64, 64, 59, Rgba{16, 44, 64, 190}, kInk.withAlpha(0.85f)))
        .fill(within(view), kSky.withAlpha(0.13f))
        .fill(within(united(outline(circle(64, 83, 24), 1.2f), outline(circle(64, 83, 50), 1.2f))), line)
        .fill(within(united(stroke({64, 0}, {64, 128}, 1.2f), stroke({0, 83}, {128, 83}, 1.2f))), line)
        .inked(outline(disc, 4), downward(0, kPaleGold, 128, kBronze));
}

Image blips() {
    constexpr Rgba kColors[] = {kLeaf, kGold, kSky, kCoral, kPaleGold, kCrimson, kPink};
    // Colours are matched to looks by position, so a new look needs a colour at the same index;
    // this stops the build if the counts differ.
    static_assert(std::size(kColors) == std::size(kBlipLooks));
    Canvas sheet(32, 64);  // small, since every layer of every blip sends it
    for (std::size_t kind = 0; kind < std::size(kColors); ++kind) {
        const UvRect& uv = kBlipLooks[kind].uv;
        // Turns the look's uv into sheet pixels: half of 32 and of 64 give the centre, and 17 in
        // place of 16 makes the radius slightly more than half the cell's width. A cell from 0 to
        // 0.5 gets its centre at x = 8 and a radius of 8.5.
        const Shape spot = circle((uv.left + uv.right) * 16, (uv.top + uv.bottom) * 32, (uv.right - uv.left) * 17);
        // Large blips become a thin ring instead of a filled spot.
        const bool isHalo = kBlipLooks[kind].halfSize >= 10;
        sheet.fill(isHalo ? outline(grown(spot, -0.5f), 1) : spot, kColors[kind]);
    }
    return sheet;
}

Image gauges() {
    // Four strips of 8 rows: the dark ground, two tubes and plain white. The boxes reach a pixel
    // past both sides, so the first and last columns are fully covered and the strips can be
    // stretched sideways.
    return Canvas(8, 32)
        .fill(box(-1, 0, 9, 8), kInk.withAlpha(0.85f))
        .fill(box(-1, 8, 9, 16), gloss(8, 16, {255, 206, 50}))
        .fill(box(-1, 16, 9, 24), gloss(16, 24, kCrimson))
        .fill(box(-1, 24, 9, 32), kWhite);
}

// The fan's rim lies at the top and its centre at the bottom; the ring runs from left to right.
Image levelRing() {
    // Builds a gloss for each pixel, since its colour depends on x: the hue runs from 0.4 on the
    // left down to 0, red, on the right.
    const Brush heat = [](f32 x, f32 y) { return gloss(3, 9, hue(0.4f - 0.4f * x / 64))(x, y); };
    return Canvas(64, 32).fill(box(-1, 3, 65, 9), heat);
}

// Here the centre lies at half height.
Image countdownRing() {
    // Rows 1 to 7 hold the band; the rest stays clear.
    return Canvas(8, 32).fill(box(-1, 1, 9, 7), golden(1, 7));
}

Image digits() {
    // The position in this string is the cell number, four to a row, so the blanks hold empty
    // cells open. "7" is cell 7, in the last column of the second row, and is centred on (110,
    // 48).
    constexpr std::string_view kCells = "0123456789/x  - ";
    Canvas atlas(128, 128);
    for (int cell = 0; cell < 16; ++cell) {
        const int top = cell / 4 * 32;
        atlas.letter(kCells.substr(cell, 1), cell % 4 * 32 + 14, top + 16,
                     {.height = 33, .stretch = 1.12f, .slant = 0.14f},
                     downward(top + 10.0f, kWhite, top + 28.0f, {205, 205, 205}), 1.6f);
    }
    return atlas;
}

// Paints one icon into its own 32 pixel cell. The helpers below build on each other: `base` lays
// the key's body, `face` puts a symbol on a round one, `label` puts a text on a body of any shape,
// and the rest prepare the shapes for these two.
void paintButton(Canvas& atlas, ButtonIcon icon) {
    const IconCell cell = kButtonIconCells[base::toNumber(icon)];
    const f32 x = cell.column * 32.0f + 16;
    const f32 y = cell.row * 32.0f + 16;
    const auto base = [&](const Shape& shape) {
        // The light shape stays visible as a rim 1.2 wide, because the dark face laid over it is
        // shrunk by that much.
        atlas.inked(shape, Rgba{200, 206, 220}, 1).fill(grown(shape, -1.2f), downward(y - 14, kSteel, y + 14, kInk));
    };
    const auto face = [&](const Shape& symbol, Rgba color) {
        base(circle(x, y, 14));
        atlas.fill(symbol, color);
    };
    const auto label = [&](const Shape& shape, std::string_view text, const TypeStyle& style) {
        base(shape);
        atlas.letter(text, static_cast<int>(x), static_cast<int>(y), style, kWhite);
    };
    const auto shoulder = [&](std::string_view text) {
        label(box(x - 14.5f, y - 11, x + 14.5f, y + 11, 5), text, {16});
    };
    const auto pill = [&](std::string_view text) { label(box(x - 15, y - 9, x + 15, y + 9, 4), text, {12, 0.6f}); };
    const auto arrows = [&](f32 dx, f32 dy) {
        // `side` mirrors the arrowhead through the centre, and swapping dx and dy gives the
        // direction across it. For (0, 1) and side 1 the tip is at (x, y + 11) and the base runs
        // from x - 6 to x + 6 at y + 3.
        const auto head = [&](f32 side) {
            return polygon({{x + side * dx * 11, y + side * dy * 11},
                            {x + side * dx * 3 + dy * 6, y + side * dy * 3 + dx * 6},
                            {x + side * dx * 3 - dy * 6, y + side * dy * 3 - dx * 6}});
        };
        face(united(head(1), head(-1)), kWhite);
    };
    // A stick is its knob with an arrow each way it tilts: no letter, which a keyboard player would take for a key.
    // The left knob is solid and white, the right one a blue ring.
    const auto stick = [&](const Shape& knob, Rgba color) {
        const auto head = [&](f32 dx, f32 dy) {
            return polygon({{x + dx * 13, y + dy * 13},
                            {x + dx * 8.5f + dy * 4, y + dy * 8.5f + dx * 4},
                            {x + dx * 8.5f - dy * 4, y + dy * 8.5f - dx * 4}});
        };
        // All five parts become one symbol, painted in a single fill with one colour.
        face(united(united(knob, united(head(1, 0), head(-1, 0))), united(head(0, 1), head(0, -1))), color);
    };

    switch (icon) {
        case ButtonIcon::Circle: return face(outline(circle(x, y, 7), 2.8f), kCoral);
        case ButtonIcon::Cross:
            return face(
                united(stroke({x - 6, y - 6}, {x + 6, y + 6}, 2.8f), stroke({x - 6, y + 6}, {x + 6, y - 6}, 2.8f)),
                kSky);
        case ButtonIcon::Triangle:
            return face(outline(polygon({{x, y - 8}, {x + 7.5f, y + 5}, {x - 7.5f, y + 5}}), 2.6f), kLeaf);
        case ButtonIcon::Square: return face(outline(box(x - 6, y - 6, x + 6, y + 6), 2.6f), kPink);
        case ButtonIcon::L1: return shoulder("L1");
        case ButtonIcon::R1: return shoulder("R1");
        case ButtonIcon::L2: return shoulder("L2");
        case ButtonIcon::R2: return shoulder("R2");
        case ButtonIcon::LeftStick: return stick(circle(x, y, 5), kWhite);
        case ButtonIcon::RightStick: return stick(outline(circle(x, y, 5), 2), kSky);
        case ButtonIcon::Start: return pill("START");
        case ButtonIcon::Select: return pill("SEL");
        case ButtonIcon::UpDown: return arrows(0, 1);
        case ButtonIcon::LeftRight: return arrows(1, 0);
    }
}

Image buttons() {
    Canvas atlas(128, 128);
    // Icons must be numbered from 0 without gaps, and each needs a cell in kButtonIconCells and a
    // case in paintButton(); an icon without a case leaves its cell empty.
    for (u16 icon = 0; icon < kButtonIconCount; ++icon) {
        paintButton(atlas, ButtonIcon{icon});
    }
    return atlas;
}

Image stripes() {
    // Negative where (x + y) mod 16 lies between 4 and 12, which gives slanted stripes as wide as
    // their gaps. The width of 256 is a multiple of 16, so copies side by side join without a
    // break.
    return Canvas(256, 8).fill([](f32 x, f32 y) { return std::fabs(std::fmod(x + y, 16.0f) - 8) - 4; }, kWhite);
}

}  // namespace

Image word(std::string_view text, int width, int height, Rgba from, Rgba to) {
    const auto size = static_cast<f32>(height);
    TypeStyle style{.height = height * 7 / 8, .slant = kSlant};
    // Narrows the line to the width less half the height, and never widens it: a 128 by 32 picture
    // leaves 112 for the letters. The text must have a width, since it is the divisor.
    style.stretch =
        std::min(static_cast<f32>(width - height / 2) / static_cast<f32>(Typeface(style).widthOf(text)), 1.0f);
    return Canvas(width, height)
        .letter(text, width / 2 - height / 16, height / 2, style, downward(size * 0.25f, from, size * 0.8f, to),
                1 + size / 40);
}

std::map<u32, Blob> systemTextures() {
    constexpr Rgba kSilver{190, 196, 210};
    constexpr Rgba kEmber{255, 170, 90};
    // Each picture is painted when this list is built, so every call does all the work again.
    const std::pair<TextureRef, Image> pictures[] = {
        {art::kSolid, Image(8, 8, kWhite)},
        {art::kTube, filled(8, 16, gloss(0, 16, kWhite))},
        {art::kTrough, trough(60)},
        {art::kTroughEnd, trough(13)},
        {art::kGlow, glow()},
        {art::kRing, Canvas(64, 64).fill(outline(circle(32, 32, 28), 4), kWhite)},
        {art::kBurst, Canvas(64, 64).fill(star(32, 32, 31, 12, 8), kWhite)},
        {art::kArrow, Canvas(32, 32).inked(polygon({{16, 4}, {28, 27}, {16, 21}, {4, 27}}), kWhite, 2)},
        {art::kMedal, Canvas(64, 64).plate(circle(32, 32, 29), 3)},
        {art::kEmblem, emblem()},
        {art::kBand, band()},
        {art::kCard, Canvas(128, 32).plate(polygon({{8, 2.5f}, {125, 2.5f}, {120, 29.5f}, {3, 29.5f}}), 1.6f, 0.92f)},
        {art::kDarkness, Image(8, 8, kBlack)},
        {art::kOrb, orb()},
        {art::kCoin, coin()},
        {art::kKey, key()},
        {art::kKeyCard, keyCard()},
        {art::kStick, stick()},
        {art::kWarning, warning()},
        {art::kRadarFace, radarFace()},
        {art::kVignette,
         filled(64, 64, [](f32 x, f32 y) { return kWhite.withAlpha((std::hypot(x - 32, y - 32) - 24) / 21); })},
        {art::kGauges, gauges()},
        {art::kButtons, buttons()},
        {art::kStripes, stripes()},
        {art::kWordLevel, word("LEVEL", 64, 16, kPaleGold, kGold)},
        {art::kWordMax, word("MAX", 64, 32, kEmber, kCrimson)},
        {art::kWordLevelUp, word("LEVEL UP", 128, 32, kPaleGold, kGold)},
        {art::kWordLevelDown, word("LEVEL DOWN", 128, 32, kWhite, kSky)},
        {art::kWordGameOver, word("GAME OVER", 512, 64, kEmber, kCrimson)},
        {art::kWordDefeated, word("DEFEATED", 512, 64, kWhite, kSky)},
        {art::kWordContinue, word("CONTINUE", 256, 32, kWhite, kSilver)},
        {art::kWordQuit, word("QUIT", 256, 32, kWhite, kSilver)},
        {art::kWordConfirm, word("Confirm", 128, 32, kWhite, kSilver)},
        {art::kWordLoading, word("NOW LOADING", 256, 32, kPaleGold, kGold)},
        {{system_texture::kCountdownRing}, countdownRing()},
        {{system_texture::kDigits}, digits()},
        {{system_texture::kLevelRing}, levelRing()},
        {{system_texture::kChoiceCursor},
         Canvas(32, 32).inked(polygon({{6, 7}, {23, 15}, {6, 23}, {10, 15}}), golden(7, 23))},
        {{system_texture::kRadarBlips}, blips()},
    };
    std::map<u32, Blob> textures;
    for (const auto& [texture, image] : pictures) {
        // Only the entry serves as key. Two pictures with the same entry would leave just the
        // later one.
        textures[texture.entry] = writeTim2(image);
    }
    return textures;
}

Blob defaultTexture() {
    // Bit 2 of x ^ y changes every 4 pixels, which gives a checkerboard of four squares with ink
    // at the top left.
    return writeTim2(Image::generate(8, 8, [](int x, int y) { return (x ^ y) & 4 ? kSteel : kInk; }));
}

// Text starts well below the top of its line, so the frame leaves its top rows clear.
Blob balloonTexture() {
    constexpr Rgba kPaper{22, 26, 42, 236};
    // The body keeps to the left 64 columns even with its frame, whose outer edge is at 63.5; the
    // tail has the right half to itself.
    const Shape body = box(1.5f, 9.5f, 62.5f, 62.5f, 10);
    // The tail's cell ends at 115.2, where it meets the frame.
    const Shape tail = polygon({{80, 10}, {124, 16}, {124, 38}});
    return writeTim2(Canvas(128, 64)
                         .fill(body, kPaper)
                         .fill(outline(body, 2), kGold)
                         .fill(tail, kPaper)
                         .fill(outline(tail, 2), kGold));
}

Blob reelIcon(std::string_view name) {
    TypeStyle style{.height = 22, .slant = kSlant};
    // The line may take 118 of the 128 columns, which leaves room for the slant and the edge.
    // Short names stop at 0.85 and are not stretched to fill it.
    style.stretch = std::min(118 / static_cast<f32>(Typeface(style).widthOf(name)), 0.85f);
    return writeTim2(
        Canvas(128, 64).letter(name, 62, 16, style, kWhite, 1).letter(name, 62, 48, style, golden(40, 56), 1));
}

// A horned mask, whose colour and horns differ from picture to picture.
Blob portraitTexture(u32 picture) {
    // Pictures count from 1; for 0 the unsigned subtraction would wrap. Steps of 0.382 turns put
    // neighbours far apart on the colour wheel: picture 1 is red, picture 2 lies at 0.382.
    const Rgba color = hue(static_cast<f32>(picture - 1) * 0.382f);
    // The reach is 12, 16 or 20 by turns; picture 4 gets 16, so its horns end at x = 48.
    const f32 reach = 12 + static_cast<f32>(picture % 3) * 4;
    // Every point is looked up in the right half, so only what a shape has at x >= 32 counts.
    // Shapes that meet the middle are drawn on to x = 20, past the axis, or an edge would show
    // along it.
    const auto mirrored = [](Shape half) { return [=](f32 x, f32 y) { return half(32 + std::fabs(x - 32), y); }; };
    Canvas canvas(64, 64);
    canvas.fill(circle(32, 32, 29), outward(32, 26, 36, color.scaled(0.5f), kInk));
    canvas.inked(mirrored(polygon({{36, 22}, {32 + reach, 7 + reach / 3}, {45, 28}})), kPaleGold);
    canvas.inked(mirrored(grown(polygon({{20, 19}, {43, 21}, {45, 36}, {37, 52}, {20, 54}}), 1)),
                 downward(18, color.mixedWith(kWhite, 0.3f), 54, color.scaled(0.55f)));
    canvas.inked(mirrored(polygon({{35, 35}, {43, 29}, {41, 35}})), kWhite, 1.2f);
    canvas.fill(mirrored(stroke({32, 45}, {37, 46.5f}, 2)), kInk);
    return writeTim2(canvas);
}

// The bars pick narrow columns of it: a tube in the upper half of each eighth of its height, coloured by column.
Blob bossBarSheet(bool paleTrails) {
    return writeTim2(filled(64, 128, [paleTrails](f32 x, f32 y) {
        // Tubes start every 16 rows and are 8 high. Adding 4 moves the change of row to the middle
        // of the gap: y = 10 still belongs to the first tube, y = 13 already to the second.
        const f32 row = std::floor((y + 4) / 16);
        const bool isTrail = paleTrails && static_cast<int>(row) % 2 != 0;
        // Columns are 8 wide and 0.09 turns apart, and column 1 is red. From row 6 on the whole
        // scale shifts by 0.7, which gives a second set of colours.
        const Rgba color = hue((std::floor(x / 8) - 1) * 0.09f + (row >= 6 ? 0.7f : 0));
        // Clamping y fills the gaps with the colour of the nearest tube's edge, so sampling
        // slightly beyond a tube picks up no foreign colour.
        return gloss(row * 16, row * 16 + 8, isTrail ? kPaleGold : color)(x, base::clamp(y, row * 16, row * 16 + 8));
    }));
}

Blob panelTexture() {
    // The golden line at y = 48 sets off a heading from the body of the panel. It scales with the
    // picture, so its place on the screen depends on the size a layout gives the panel.
    return writeTim2(Canvas(256, 256).plate(box(3, 3, 253, 253, 8), 2, 0.93f).fill(box(16, 48, 240, 49.5f), kGold));
}

Blob ticketTexture() {
    return writeTim2(Canvas(32, 32)
                         .inked(box(2, 8, 30, 24, 2), downward(8, kPink, 24, kCrimson))
                         .fill(star(16, 16.5f, 6.5f, 2.8f, 5), kPaleGold));
}

}  // namespace disc
