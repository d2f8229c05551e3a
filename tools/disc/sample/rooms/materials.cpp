/*
 * Paints the materials' textures by formula, with no image files read. Each pattern is a function
 * from a point of the unit square to a colour, built from a grid of cells, noise, or both, and a
 * table in the order of Material joins it to its resolution, tile size and footing. The table is
 * baked into images in that same order; one baked set is kept, and the functions that make packs
 * for single objects recolour copies of its images.
 */
#include "disc/sample/rooms/materials.h"

#include "disc/sample/rooms/noise.h"

namespace disc {

namespace {

// A texture's colour at a point of the unit square; v runs down.
using Pattern = Rgba (*)(f32 u, f32 v);

// Floor rather than truncation, so that points left of or above the square wrap too: -0.25 gives
// 0.75.
f32 wrapped(f32 value) {
    return value - std::floor(value);
}

// 1 on average.
f32 varied(f32 noise, f32 amount) {
    return 1 + (noise - 0.5f) * amount;
}

// One stone, brick or board of a bond.
struct Cell {
    f32 tone;    // its own, from 0 to 1
    // In units of the whole texture, not of the cell, so that a joint is equally wide on upright
    // and level edges.
    f32 inside;  // the distance to its edge
    f32 down;    // from its top, 0, to its bottom, 1
};

// Every other row is moved along by `stagger` cells.
Cell bond(f32 u, f32 v, int across, int rows, f32 stagger) {
    // Where the stagger is not 0, `rows` has to be even: with an odd count the last row and the
    // first, which meet where the texture repeats, would both be unmoved.
    const f32 y = wrapped(v) * static_cast<f32>(rows);
    const int row = base::toInt(y);
    const f32 x = wrapped(u) * static_cast<f32>(across) + stagger * static_cast<f32>(row % 2);
    const auto toEdge = [](f32 at, int count) {
        return (0.5f - std::fabs(wrapped(at) - 0.5f)) / static_cast<f32>(count);
    };
    // The remainder joins the cell that a moved row cuts at the right edge to its other part at
    // the left. With 3 across and a stagger of 0.5, u = 0.9 in row 1 gives x = 3.2, cell 3, which
    // takes the tone of cell 0, as u = 0.1 does.
    return {scatter(base::toInt(x) % across, row, across), std::min(toEdge(x, across), toEdge(y, rows)), wrapped(y)};
}

Rgba jointed(Rgba face, Rgba joint, const Cell& cell, f32 width) {
    // Pure joint at the very edge, pure face from `width` inwards. Both neighbours fade, so the
    // whole joint is twice `width` across.
    return joint.mixedWith(face, base::clamp(cell.inside / width, 0, 1));
}

bool within(f32 value, f32 low, f32 high) {
    return value >= low && value <= high;
}

Rgba plain(f32, f32) {
    return kWhite;
}

Rgba flagstones(f32 u, f32 v) {
    const Cell cell = bond(u, v, 3, 4, 0.5f);
    const Rgba stone = Rgba{178, 166, 146}.mixedWith({160, 156, 150}, cell.tone);
    return jointed(stone.scaled(varied(mottle(u, v, 8, 8), 0.25f)), {116, 108, 92}, cell, 0.014f);
}

Rgba cobbles(f32 u, f32 v) {
    // The noise pushes the grid about by up to 0.03, so that the joints waver. It repeats with the
    // square and so keeps the seam closed; the other seed moves v independently of u.
    const Cell cell = bond(u + blotches(u, v, 6, 6) * 0.03f, v + blotches(u, v, 6, 6, 9) * 0.02f, 6, 8, 0.5f);
    const Rgba stone = Rgba{150, 146, 146}.mixedWith({128, 120, 118}, cell.tone);
    return jointed(stone.scaled(varied(mottle(u, v, 8, 8), 0.2f)), {92, 86, 82}, cell, 0.026f);
}

Rgba sand(f32 u, f32 v) {
    return Rgba{206, 180, 132}.scaled(varied(mottle(u, v, 5, 5), 0.2f) * varied(blotches(u, v, 64, 64), 0.08f));
}

Rgba grass(f32 u, f32 v) {
    return Rgba{82, 122, 56}.mixedWith({126, 148, 70}, mottle(u, v, 4, 4)).scaled(varied(blotches(u, v, 48, 48), 0.2f));
}

Rgba masonry(f32 u, f32 v) {
    const Cell cell = bond(u, v, 3, 6, 0.5f);
    // From 1.05 at a stone's top to 0.95 at its bottom, as if lit from above.
    const Rgba stone = Rgba{188, 174, 150}.mixedWith({156, 146, 132}, cell.tone).scaled(1.05f - cell.down * 0.1f);
    return jointed(stone.scaled(varied(mottle(u, v, 10, 10), 0.3f)), {108, 98, 86}, cell, 0.014f);
}

Rgba brick(f32 u, f32 v) {
    const Cell cell = bond(u, v, 5, 12, 0.5f);
    const Rgba clay = Rgba{172, 96, 70}.mixedWith({142, 78, 62}, cell.tone);
    return jointed(clay.scaled(varied(mottle(u, v, 6, 6), 0.3f)), {164, 142, 122}, cell, 0.012f);
}

Rgba plaster(f32 u, f32 v) {
    return Rgba{226, 218, 204}.scaled(varied(mottle(u, v, 4, 3), 0.16f) * varied(blotches(u, v, 40, 5), 0.04f));
}

Rgba planks(f32 u, f32 v) {
    // u and v change places, so six boards stand side by side and run along v. Each is as long as
    // the texture, its end at v = 0, or at 0.6 for every other board.
    const Cell cell = bond(v, u, 1, 6, 0.4f);
    const Rgba wood = Rgba{158, 116, 74}.mixedWith({130, 92, 60}, cell.tone);
    return jointed(wood.scaled(varied(mottle(u, v, 24, 2), 0.35f)), {66, 46, 32}, cell, 0.012f);
}

Rgba roofTiles(f32 u, f32 v) {
    const Cell cell = bond(u, v, 8, 6, 0);
    const Rgba clay = Rgba{186, 92, 58}.mixedWith({156, 78, 56}, cell.tone);
    // The sine makes a hump across each tile, so its 8 must equal the number of tiles across in
    // the bond.
    return clay.scaled((0.72f + cell.down * 0.3f) * (0.85f + 0.2f * std::sin(wrapped(u * 8) * kPi)));
}

Rgba canvas(f32 u, f32 v) {
    return (wrapped(u * 2) < 0.5f ? Rgba{244, 238, 226} : Rgba{150, 146, 140}).scaled(varied(mottle(u, v, 6, 3), 0.1f));
}

Rgba foliage(f32 u, f32 v) {
    // Stretches the noise between 0.25 and 0.75 over the full range of colour and cuts off the
    // rest, for stronger contrast.
    return Rgba{36, 74, 38}.mixedWith({124, 164, 70}, base::clamp(mottle(u, v, 12, 12) * 2 - 0.5f, 0, 1));
}

Rgba embers(f32 u, f32 v) {
    // Cracks follow the lines where the noise passes 0.5 and fade out a ninth to either side. The
    // fourth power below keeps the yellow to their middle: a crack of 0.5 gets only 0.06 of it.
    const f32 crack = base::clamp(1 - std::fabs(mottle(u, v, 6, 6) - 0.5f) * 9, 0, 1);
    return Rgba{44, 22, 18}.mixedWith({235, 76, 16}, crack).mixedWith({255, 214, 96}, crack * crack * crack * crack);
}

Rgba glazed(f32 u, f32 v, Rgba glass) {
    const Cell pane = bond(u, v, 2, 3, 0);
    // The bars between panes reach 0.022 to each side of a pane's edge; the outer frame is wider.
    const bool isFrame = pane.inside < 0.022f || !within(u, 0.07f, 0.93f) || !within(v, 0.05f, 0.95f);
    return isFrame ? Rgba{84, 60, 44} : glass.scaled(varied(pane.tone, 0.15f));
}

Rgba window(f32 u, f32 v) {
    return glazed(u, v, Rgba{126, 156, 186}.mixedWith({44, 60, 84}, (u + 2 * v) / 3));
}

Rgba litWindow(f32 u, f32 v) {
    return glazed(u, v, Rgba{255, 226, 150}.mixedWith({226, 134, 52}, std::hypot(u - 0.5f, v - 0.65f) * 1.4f));
}

Rgba door(f32 u, f32 v) {
    constexpr Rgba kIron{54, 52, 56};
    // Folds the door about its middle, so that one ring and one set of tests serve both leaves.
    const f32 fromMiddle = std::fabs(u - 0.5f);
    const bool isStrap = within(v, 0.16f, 0.21f) || within(v, 0.78f, 0.83f);
    if (within(std::hypot(fromMiddle - 0.08f, (v - 0.58f) * 1.2f), 0.025f, 0.045f)) {
        return {214, 172, 76};
    }
    // Eight boards across the door. Their v stays between 0.05 and 0.45, clear of the board ends
    // at 0 and 0.6, so no joint crosses a leaf.
    return isStrap || fromMiddle < 0.008f ? kIron : planks(u * 4 / 3, v * 0.4f + 0.05f).scaled(0.85f);
}

Rgba crate(f32 u, f32 v) {
    // The nearer of the outer frame and the diagonal. The 0.04 makes the diagonal narrower: it
    // counts as batten up to 0.08 from u = v, the frame up to 0.12 from the edge.
    const f32 toBatten = std::min(0.5f - std::max(std::fabs(u - 0.5f), std::fabs(v - 0.5f)), std::fabs(u - v) + 0.04f);
    // Light battens, then a thin dark band beside them as their shadow, then the boards.
    const f32 shade = toBatten < 0.12f ? 1.25f : toBatten < 0.145f ? 0.6f : 1;
    return (toBatten < 0.12f ? Rgba{150, 112, 72} : planks(v, u * 0.5f + 0.05f)).scaled(shade);
}

Rgba notice(f32 u, f32 v) {
    if (!within(u, 0.08f, 0.92f) || !within(v, 0.1f, 0.9f)) {
        return {104, 72, 46};
    }
    const Cell word = bond(u, v, 5, 8, 0.4f);
    // Words are the insides of cells: four rows of them fit between 0.25 and 0.75. A higher tone
    // raises the threshold, which makes that word shorter and thinner.
    const bool isInk = within(u, 0.16f, 0.84f) && within(v, 0.25f, 0.75f) && word.inside > 0.036f + word.tone * 0.012f;
    return isInk ? Rgba{70, 54, 46} : Rgba{238, 226, 194};
}

struct MaterialRow {
    Pattern pattern;
    // The side of the square image.
    int pixels = 128;
    f32 tileSize = 2;
    GroundMaterial footing = GroundMaterial::StoneTile;
};

// By Material.
constexpr MaterialRow kMaterials[] = {
    {.pattern = plain, .pixels = 8, .tileSize = 8},
    {.pattern = flagstones},
    {.pattern = cobbles},
    {.pattern = sand, .footing = GroundMaterial::Sand},
    {.pattern = grass, .footing = GroundMaterial::Plant},
    {.pattern = masonry, .tileSize = 2.4f},
    {.pattern = brick, .tileSize = 1.8f},
    {.pattern = plaster, .tileSize = 3},
    {.pattern = planks, .tileSize = 1.5f, .footing = GroundMaterial::Wood},
    {.pattern = roofTiles, .pixels = 64},
    {.pattern = canvas, .pixels = 64, .tileSize = 1.2f},
    {.pattern = foliage},
    {.pattern = embers, .footing = GroundMaterial::Rock},
    {.pattern = window, .pixels = 64},
    {.pattern = litWindow, .pixels = 64},
    {.pattern = door},
    {.pattern = crate, .pixels = 64, .footing = GroundMaterial::Wood},
    {.pattern = notice, .pixels = 64},
};
// Catches a missing or surplus row, but not two rows in each other's place, which would swap their
// looks and footings.
static_assert(std::size(kMaterials) == base::toNumber(Material::Count));

}  // namespace

f32 tileSizeOf(Material material) {
    return kMaterials[base::toNumber(material)].tileSize;
}

GroundMaterial footingOf(Material material) {
    return kMaterials[base::toNumber(material)].footing;
}

// Paints everything anew at each call. The order of the result matters, since a material's number
// is used as the index.
std::vector<Texture> materialTextures() {
    std::vector<Texture> textures;
    for (const MaterialRow& row : kMaterials) {
        const auto centreOf = [&](int pixel) {
            // Samples at pixel centres: of 8 pixels the first lies at 0.0625 and the last at
            // 0.9375, so the two are one even step apart across the seam.
            return (static_cast<f32>(pixel) + 0.5f) / static_cast<f32>(row.pixels);
        };
        textures.push_back({Image::generate(row.pixels, row.pixels,
                                            [&](int x, int y) { return row.pattern(centreOf(x), centreOf(y)); })});
    }
    return textures;
}

// Painted at the first call and kept until the program ends, so that each object's texture doesn't
// cost a repaint of them all.
const std::vector<Texture>& madeTextures() {
    static const std::vector<Texture> all = materialTextures();
    return all;
}

Blob objectTexture(Material material, Rgba shade) {
    const std::vector<Texture>& all = madeTextures();
    constexpr f32 kShade = 0.3f;
    const Image& image = all[base::toNumber(material)].image;
    return writeTm3({{Image::generate(image.width(), image.height(),
                                      [&](int x, int y) { return image.at(x, y).mixedWith(shade, kShade); })}});
}

// Dividing by the image's own mean lightness takes out how dark the material is and leaves its
// variation, so a dark material doesn't darken the vertex colours.
Blob grainTexture(Material material) {
    const Image& image = madeTextures()[base::toNumber(material)].image;
    const auto lightness = [](Rgba pixel) { return (pixel.r * 0.3f + pixel.g * 0.59f + pixel.b * 0.11f) / 255; };
    f32 mean = 0;
    for (const Rgba& pixel : image.pixels()) {
        mean += lightness(pixel);
    }
    mean = base::divide(mean, static_cast<f32>(image.pixels().size()));
    return writeTm3({{Image::generate(image.width(), image.height(), [&](int x, int y) {
        const Rgba pixel = image.at(x, y);
        // Average lightness becomes 230, which leaves room for lighter grain: from about 1.11
        // times the mean it is cut off at 255. The clamp has to come before the cast, which is
        // undefined for values a byte can't hold.
        const auto grey = static_cast<u8>(std::clamp(base::divide(lightness(pixel), mean) * 230, 0.0f, 255.0f));
        return Rgba{grey, grey, grey, pixel.a};
    })}});
}

}  // namespace disc
