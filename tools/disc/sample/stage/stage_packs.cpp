/*
 * Builds the data packs of the stage objects from boxes and cloth strips. stageObjectPack looks an
 * id up in the row tables first and in the builders table last; the builder it finds fills a
 * BlockModel, parts before the boxes that hang on them, and pack writes that with one grain
 * texture and, for a few objects, an effect block. Part numbers and mesh order both follow from
 * the order of the calls on the model, so moving a call changes what the object's class finds
 * under a number. addStageObjectPacks files each pack that is not empty, while stageRoomEffects
 * makes an effect block for rooms.
 */
#include "disc/sample/stage/stage_packs.h"

#include <map>

#include "disc/formats/image_writer.h"
#include "disc/formats/object_pack_writer.h"
#include "disc/sample/effects/effect_art.h"
#include "disc/sample/effects/recipe.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/rooms/materials.h"
#include "disc/sample/sample_disc.h"
#include "roomobj/stage/hanging_grids.h"
#include "roomobj/stage/stage_rows.h"

namespace disc {

namespace {

// The beams and the pillar put the broken look of whole layer n on 64 + n: the two posts and the
// beam, on layers 0, 1 and 2, break into 64, 65 and 66.
constexpr u32 kBrokenLayer = 64;

// Red goes in the lowest byte and 128 stands for full strength, in alpha too. kWood gives 79, 53
// and 30, so 0x801e354f. The clamp keeps a channel from spilling into its neighbour.
constexpr u32 colour(f32 r, f32 g, f32 b) {
    const auto byte = [](f32 v) { return static_cast<u32>(std::clamp(v, 0.0f, 1.0f) * 128); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | 0x80u << 24;
}

constexpr u32 kWood = colour(0.62f, 0.42f, 0.24f);
constexpr u32 kDarkWood = colour(0.4f, 0.26f, 0.15f);
constexpr u32 kStone = colour(0.62f, 0.6f, 0.56f);
constexpr u32 kIron = colour(0.42f, 0.44f, 0.5f);
constexpr u32 kGlass = colour(0.55f, 0.75f, 0.9f);
constexpr u32 kCloth = colour(0.7f, 0.16f, 0.18f);
constexpr u32 kClothDark = colour(0.42f, 0.08f, 0.12f);
constexpr u32 kBrass = colour(0.8f, 0.64f, 0.3f);

// A model of boxes, each on one part, gathered into meshes by layer; meshes come in the order of their first box.
class BlockModel {
public:
    // Places are in model space even under a parent: mechanismPack gives its head y = 2.2, where
    // the head's box starts, and not its height above the arm.
    u8 part(const cVec& at, s16 parent = Skeleton::kModel) { return bones_.add(at, parent); }

    // The whole box follows one part. A negative part number is taken as part 0.
    BlockModel& box(u32 layer, s32 part, const cVec& low, const cVec& high, u32 tint) {
        Surface shape;
        shape.box(low, high, {.color = tint, .skin = Skin::on(static_cast<u8>(std::max(part, 0)))});
        mesh(layer).add(shape);
        return *this;
    }

    // A box shrunk about its centre, for the broken look.
    BlockModel& chunk(u32 layer, s32 part, const cVec& low, const cVec& high, u32 tint, f32 share = 0.7f) {
        // With the default share, a box from 0 to 1 shrinks to 0.15 to 0.85, so that neighbouring
        // chunks show a gap of 0.3 between them.
        const cVec centre = (low + high) * 0.5f;
        return box(layer, part, centre + (low - centre) * share, centre + (high - centre) * share, tint);
    }

    // Makes the layer's mesh on first request, so even a call that adds nothing fixes that mesh's
    // place in the order. The reference points into a vector: asking for another new layer may
    // move the meshes and leave it dangling.
    Surface& mesh(u32 layer) {
        for (auto& [each, surface] : meshes_) {
            if (each == layer) {
                return surface;
            }
        }
        return meshes_.emplace_back(layer, Surface()).second;
    }

    // Mesh numbers in the result are positions in meshes_, not layer numbers. The layer is stored
    // in a byte, so it must stay below 256.
    Blob build() const {
        std::vector<Mesh> meshes;
        for (const auto& [layer, surface] : meshes_) {
            Mesh mesh{.name = "l" + std::to_string(layer), .surfaces = {surface}};
            mesh.entry.layer = static_cast<u8>(layer);
            meshes.push_back(std::move(mesh));
        }
        return writeModel(meshes, bones_);
    }

    bool skinned() const { return bones_.parts().size() >= 2; }

private:
    Skeleton bones_;
    std::vector<std::pair<u32, Surface>> meshes_;
};

// The vertices carry each thing's colour, the texture the grain of what it is made of.
Blob pack(const BlockModel& model, Material material, Blob effects = {}) {
    ObjectPack pack{.model = model.build(), .textures = grainTexture(material)};
    // Without effects the pack gets neither the extra word nor the tag.
    if (!effects.empty()) {
        pack.words.emplace_back(3, std::move(effects));
        pack.wordTag = "EFF";
    }
    return writeObjectPack(pack);
}

// ---- Effect blocks of the objects that carry their own

EmitterList dustBurst(const cVec& tint, f32 size) {
    // `size` scales both sizes of the puffs but not their number or speed: 2.5 turns 0.4 and 1.1
    // into 1.0 and 2.75.
    return {Recipe(Art::Puff, 24)
                .mixed()
                .count(8)
                .size(0.4f * size, 1.1f * size)
                .tint(tint)
                .fading(0.6f)
                .thrown(V0101, 0.06f, 1)};
}

EmitterList sparks(const cVec& tint) {
    return {Recipe(Art::Glint, 14).count(10).size(0.18f, 0.05f).tint(tint).fading().thrown(V0101, 0.12f, 1.2f)};
}

Blob propEffects(const cVec& tint) {
    return withArt().effect(1, dustBurst(tint, 1)).build();
}

Blob holderEffects() {
    // The fire sits at y = 1.0, just above the box of holderPack, which is 0.9 high; change the
    // two together.
    return withArt().effect(1, fireAt({0, 1.0f, 0}, 0.6f)).build();
}

Blob siegeEffects() {
    EffectBlockWriter block = withArt();
    // Effects 1 to 12 are dust, the first more than twice as large as the others, and 13 to 16 are
    // sparks.
    for (eEffId id = 1; id <= 16; ++id) {
        block.effect(id, id <= 12 ? dustBurst({0.6f, 0.5f, 0.4f}, id == 1 ? 2.5f : 1.2f) : sparks({1, 0.8f, 0.4f}));
    }
    return block.build();
}

// ---- Props, panes and doors

cVec shapeSize(const TakeShape& shape) {
    // Gives the box that encloses the shape: a cylinder of radius 0.5 and height 2 becomes 1 by 2
    // by 1. A row without a shape gets a unit cube, so that slabs still has something to cut.
    switch (shape.kind) {
        case TakeShape::Kind::Box: return shape.size;
        case TakeShape::Kind::Cylinder: return {shape.radius * 2, shape.height, shape.radius * 2};
        case TakeShape::Kind::Sphere: return {shape.radius * 2, shape.radius * 2, shape.radius * 2};
        case TakeShape::Kind::None: break;
    }
    return {1, 1, 1};
}

// Slabs side by side along x (or stacked, for tall props), each a part of its own from `firstPart` on.
void slabs(BlockModel& model, const cVec& size, u32 count, u32 firstPart, s16 parent, u32 tint) {
    // A prop 1 wide and 2 high is cut into layers from the floor up; at 1.5 high or less it is cut
    // along x.
    const bool tall = size.y > std::max(size.x, size.z) * 1.5f;
    for (u32 k = 0; k < count; ++k) {
        // Both edges come from k and not from a running sum, so slab k ends exactly where slab k +
        // 1 begins.
        const f32 a = static_cast<f32>(k) / count;
        const f32 b = static_cast<f32>(k + 1) / count;
        const cVec low =
            tall ? cVec{-size.x / 2, size.y * a, -size.z / 2} : cVec{-size.x / 2 + size.x * a, 0, -size.z / 2};
        const cVec high =
            tall ? cVec{size.x / 2, size.y * b, size.z / 2} : cVec{-size.x / 2 + size.x * b, size.y, size.z / 2};
        // A lone slab directly under the model makes no part and uses `firstPart` as it is.
        // Otherwise each slab gets a new part at its own centre, to turn about, and the skeleton
        // gives the number.
        const u8 part = count > 1 || parent != Skeleton::kModel ? model.part((low + high) * 0.5f, parent)
                                                                : static_cast<u8>(firstPart);
        model.box(0, part, low, high, (k % 2) ? tint : colour(0.55f, 0.37f, 0.2f));
        // The broken chunk hangs on the same part as the whole slab, so either look follows the
        // same movement.
        model.chunk(kBrokenLayer, part, low, high, kDarkWood);
    }
}

Blob propPack(const PropRow& row) {
    BlockModel model;
    const u32 tint = row.take.kind == TakeShape::Kind::Cylinder ? kStone : kWood;
    // One piece gives a model without parts of its own; with more, there is one part for each
    // piece.
    slabs(model, shapeSize(row.take), row.pieces, 0, Skeleton::kModel, tint);
    if (row.effect == PropRow::Effect::Own) {
        return pack(model, Material::Crate, propEffects({0.7f, 0.55f, 0.35f}));
    }
    return pack(model, Material::Crate);
}

Blob panePack(const PaneRow& row) {
    BlockModel model;
    // A pane is centred on its origin in height too, unlike the doors, which stand on it. Rooms
    // must therefore lift it: the workshop's WPANE is placed at y = 1.6 in a gap 3.2 high.
    model.box(0, 0, row.size * -0.5f, row.size * 0.5f, kGlass);
    return pack(model, Material::Window);
}

Blob slideDoorPack(const SlideDoorRow& row) {
    BlockModel model;
    const cVec& size = row.size;
    model.box(0, 0, {-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, kIron);
    return pack(model, Material::Door);
}

Blob hingedDoorPack(const HingedDoorRow& row) {
    BlockModel model;
    const cVec& size = row.size;
    // Mesh 0 is the broken stump at the hinge, mesh 1 the leaf.
    model.box(kBrokenLayer, 0, {-0.2f, 0, -size.z / 2}, {0, 0.4f, size.z / 2}, kDarkWood);
    // The leaf reaches from x = 0 toward negative x, which puts the hinge at the object's origin.
    // This box has to come after the stump's, since the first box on a layer decides the mesh
    // number.
    model.box(0, 0, {-size.x, 0, -size.z / 2}, {0, size.y, size.z / 2}, kWood);
    return pack(model, Material::Door);
}

Blob liftPack(const LiftRow& row) {
    BlockModel model;
    const cVec size = shapeSize(row.take);
    const u8 root = model.part({0, 0, 0});
    // The root counts as one of the row's pieces: 4 pieces make the root and 3 slabs. A row with 0
    // or 1 still gets one slab.
    const u32 pieces = std::max<u32>(row.pieces, 2) - 1;
    // slabs puts the whole look first, so the broken layer is asked for beforehand, still empty,
    // to become mesh 0. Without the swap, the whole look is mesh 0.
    if (row.meshSwap) {
        // Mesh 0 the remains, mesh 1 the whole prop.
        model.mesh(kBrokenLayer);
    }
    slabs(model, size, pieces, 1, root, kBrass);
    return pack(model, Material::Masonry);
}

// ---- The hangings

Blob hangingPack(const HangingRow& row, f32 width, f32 top, f32 drop) {
    BlockModel model;
    const ClothStrands& layout = row.layout;
    // `lastColumn` must be at least 1, because the strands' spacing divides by it, and no strand's
    // column may exceed it.
    const f32 columns = row.lastColumn;
    std::vector<std::vector<u8>> partOf(row.lastColumn + 1);
    // A first strand that starts at part 1 leaves number 0 to a rail. The rail must then be made
    // before any strand, as the strands name part 0 as their parent.
    const bool rail = layout.strands.front().root == 1;
    if (rail) {
        const u8 bar = model.part({0, top, 0});
        model.box(0, bar, {-width / 2 - 0.1f, top - 0.05f, -0.05f}, {width / 2 + 0.1f, top + 0.05f, 0.05f}, kBrass);
    }
    for (const ClothStrand& strand : layout.strands) {
        s16 parent = rail ? 0 : Skeleton::kModel;
        // Columns spread evenly over the width: at a width of 3.2 with a last column of 4, column
        // 1 hangs at x = -0.8.
        const f32 x = -width / 2 + width * strand.column / columns;
        // Each part hangs from the one above it, so moving one carries the rest of the strand
        // along. Numbers run down one strand before the next begins.
        for (u32 r = 0; r < layout.partsPerStrand; ++r) {
            const u8 part = model.part({x, top - drop * r, 0}, parent);
            partOf[strand.column].push_back(part);
            parent = part;
        }
    }
    Surface& cloth = model.mesh(0);
    const f32 half = width / columns * 0.5f;
    for (const ClothStrand& strand : layout.strands) {
        const f32 x = -width / 2 + width * strand.column / columns;
        // A strand of n parts carries n - 1 strips. Each strip's upper edge follows part r and its
        // lower edge part r + 1, which lets the cloth bend at the parts without tearing.
        for (u32 r = 0; r + 1 < layout.partsPerStrand; ++r) {
            const u8 a = partOf[strand.column][r];
            const u8 b = partOf[strand.column][r + 1];
            const f32 y0 = top - drop * r;
            const f32 y1 = top - drop * (r + 1);
            // Dyed darker toward a brass-coloured hem, so that it reads as cloth and not as a board without words.
            const bool hem = r + 2 == layout.partsPerStrand;
            // Strips that meet share the colour at their seam. With 4 parts the edges run dark,
            // red, red, brass from top to bottom.
            const u32 upper = r == 0 ? kClothDark : kCloth;
            const u32 lower = hem ? kBrass : kCloth;
            // A banner between two strands spans the gap; a lone strand is a ribbon of its own.
            const f32 left = row.middleBetween && strand.column == 2 ? x - width / 2 : x - half;
            // With a width of 1.6 and a last column of 2, column 0 covers x from -1.2 to 0 and
            // column 2 from 0 to 1.2, so the two halves meet in the middle.
            const f32 right = row.middleBetween && strand.column == 0 ? x + width / 2 : x + half;
            Surface::Strip strip{
                {.position = {left, y0, 0}, .normal = V0011, .color = upper, .skin = Skin::on(a)},
                {.position = {left, y1, 0}, .normal = V0011, .color = lower, .skin = Skin::on(b)},
                {.position = {right, y0, 0}, .normal = V0011, .color = upper, .skin = Skin::on(a)},
                {.position = {right, y1, 0}, .normal = V0011, .color = lower, .skin = Skin::on(b)},
            };
            cloth.strip(std::move(strip));
        }
    }
    // Comes after the last strip, so that the whole cloth is there to be given its back.
    cloth.addBackFaces();
    return pack(model, Material::Planks);
}

// ---- Gates, fire, platform

Blob swingLeafPack() {
    BlockModel model;
    const u8 leaf = model.part({0, 0, 0});
    // The frame has a part of its own so that it can stay still while the leaf, part 0, turns. Its
    // posts begin 0.05 beyond the leaf's edges.
    const u8 frame = model.part({0, 0, 0});
    model.box(0, leaf, {-1.5f, 0, -0.1f}, {1.5f, 3.0f, 0.1f}, kIron);
    model.box(0, frame, {-1.8f, 0, -0.15f}, {-1.55f, 3.2f, 0.15f}, kStone);
    model.box(0, frame, {1.55f, 0, -0.15f}, {1.8f, 3.2f, 0.15f}, kStone);
    return pack(model, Material::Door);
}

Blob panelPack(const cVec& low, const cVec& high, u32 tint) {
    BlockModel model;
    model.box(0, 0, low, high, tint);
    return pack(model, Material::Planks);
}

Blob twoLeafPack() {
    BlockModel model;
    // Each leaf's part lies at the z = 0 end of its boards, so turning it lifts the far end. The
    // leaves span 4.6 across, which fits the workshop's bridge from x = 11.2 to 15.8, and 4.5
    // along, enough for its channel of 4.3.
    const u8 leftLeaf = model.part({-1.2f, 0, 0});
    const u8 frame = model.part({0, 0, 0});
    const u8 rightLeaf = model.part({1.2f, 0, 0});
    model.box(0, leftLeaf, {-2.3f, 0, 0}, {-0.1f, 0.3f, 4.5f}, kWood);
    model.box(0, rightLeaf, {0.1f, 0, 0}, {2.3f, 0.3f, 4.5f}, kWood);
    model.box(0, frame, {-2.6f, 0, -0.3f}, {2.6f, 0.4f, 0}, kStone);
    return pack(model, Material::Door);
}

Blob mechanismPack() {
    BlockModel model;
    const u8 base = model.part({0, 0, 0});
    const u8 arm = model.part({0, 1.2f, 0}, base);
    // Parented to the arm, not the base, so that it goes where the arm goes.
    const u8 head = model.part({0, 2.2f, 0}, arm);
    model.box(0, base, {-0.4f, 0, -0.4f}, {0.4f, 1.2f, 0.4f}, kIron);
    model.box(0, arm, {-0.15f, 1.2f, -0.15f}, {0.15f, 2.2f, 0.15f}, kIron);
    model.box(0, head, {-0.35f, 2.2f, -0.35f}, {0.35f, 2.5f, 0.35f}, kBrass);
    return pack(model, Material::Masonry);
}

Blob contraptionPack() {
    BlockModel model;
    const u8 body = model.part({0, 0, 0});
    const u8 lever = model.part({1.0f, 2.5f, 0}, body);
    const u8 hatch = model.part({0, 3.5f, 0.8f}, body);
    // Layers 2, 3 and 4 hold the same box in the same place, and layer 5 a lower one within it.
    // They are looks to choose from, not boxes to draw together. The lever and the hatch, on layer
    // 0, come last in mesh order.
    for (const u32 layer : {2u, 3u, 4u}) {
        model.box(layer, body, {-1.0f, 0, -0.8f}, {1.0f, 3.5f, 0.8f}, colour(1, 1, 1));
    }
    model.box(5, body, {-1.0f, 0, -0.8f}, {1.0f, 1.6f, 0.8f}, colour(1, 1, 1));
    model.box(0, lever, {1.0f, 2.4f, -0.1f}, {1.6f, 2.6f, 0.1f}, kIron);
    model.box(0, hatch, {-0.6f, 3.5f, 0.2f}, {0.6f, 3.6f, 0.8f}, kIron);
    return pack(model, Material::Planks);
}

Blob platformPack() {
    BlockModel model;
    // The deck's upper face is at y = 0, so the object's position is the height that a rider
    // stands at.
    model.box(0, 0, {-1.85f, -0.2f, -1.85f}, {1.85f, 0, 1.85f}, kWood);
    for (const f32 side : {-1.0f, 1.0f}) {
        model.box(0, 0, {-1.85f, 0, side * 1.85f - 0.05f}, {1.85f, 0.8f, side * 1.85f + 0.05f}, kDarkWood);
        model.box(0, 0, {side * 1.85f - 0.05f, 0, -1.85f}, {side * 1.85f + 0.05f, 0.8f, 1.85f}, kDarkWood);
    }
    return pack(model, Material::Masonry);
}

// ---- Beams, pillar, siege

Blob beamsPack(u32 tint) {
    BlockModel model;
    const u8 post0 = model.part({-3.5f, 0, 0});
    const u8 post1 = model.part({3.5f, 0, 0});
    const u8 beam = model.part({0, 3.0f, 0});
    model.box(0, post0, {-3.65f, 0, -0.15f}, {-3.35f, 2.8f, 0.15f}, tint);
    model.box(1, post1, {3.35f, 0, -0.15f}, {3.65f, 2.8f, 0.15f}, tint);
    model.box(2, beam, {-3.75f, 2.8f, -1.0f}, {3.75f, 3.2f, 1.0f}, tint);
    // The broken posts' parts come after the three whole ones: 3 to 7 under the first post and 8
    // to 12 under the second. Five chunks of 0.56 make up a post's height of 2.8.
    for (u32 post = 0; post < 2; ++post) {
        const f32 x = post == 0 ? -3.5f : 3.5f;
        for (u32 k = 0; k < 5; ++k) {
            const cVec low{x - 0.15f, 0.56f * k, -0.15f};
            const cVec high{x + 0.15f, 0.56f * (k + 1), 0.15f};
            model.chunk(kBrokenLayer + post, model.part((low + high) * 0.5f, post == 0 ? post0 : post1), low, high,
                        kDarkWood);
        }
    }
    // Parts 13 to 18, six chunks of 1.25 along the beam's 7.5, each under the beam's part.
    for (u32 k = 0; k < 6; ++k) {
        const cVec low{-3.75f + 1.25f * k, 2.8f, -1.0f};
        const cVec high{-3.75f + 1.25f * (k + 1), 3.2f, 1.0f};
        model.chunk(kBrokenLayer + 2, model.part((low + high) * 0.5f, beam), low, high, kDarkWood);
    }
    return pack(model, Material::Planks);
}

Blob pillarPack() {
    BlockModel model;
    const u8 base = model.part({0, 0, 0});
    // The upper part's origin is at the joint, y = 6, so the top tips over there and not about its
    // middle.
    const u8 top = model.part({0, 6.0f, 0});
    model.box(0, base, {-1.05f, 0, -1.05f}, {1.05f, 6.0f, 1.05f}, kStone);
    model.box(1, top, {-1.05f, 6.0f, -1.05f}, {1.05f, 10.0f, 1.05f}, colour(0.7f, 0.68f, 0.62f));
    // The 7 chunks of the base take parts 2 to 8 and the 11 of the top parts 9 to 19, so changing
    // the first count renumbers the top's chunks.
    for (u32 k = 0; k < 7; ++k) {
        const cVec low{-1.05f, 6.0f * k / 7, -1.05f};
        const cVec high{1.05f, 6.0f * (k + 1) / 7, 1.05f};
        model.chunk(kBrokenLayer, model.part((low + high) * 0.5f, base), low, high, kStone);
    }
    for (u32 k = 0; k < 11; ++k) {
        const cVec low{-1.05f, 6.0f + 4.0f * k / 11, -1.05f};
        const cVec high{1.05f, 6.0f + 4.0f * (k + 1) / 11, 1.05f};
        model.chunk(kBrokenLayer + 1, model.part((low + high) * 0.5f, top), low, high, kStone);
    }
    return pack(model, Material::Masonry);
}

// Where each of the siege structure's parts sits: by its side of the body.
cVec siegePartPlace(u32 part) {
    constexpr f32 kY = 0.9f;
    switch (part) {
        case 1:
        case 2:
        case 3:
        case 4:  // the corners of the top, which fly at the collapse
            // Odd parts are on the left and even ones on the right; 1 and 2 are in front, 3 and 4
            // behind.
            return {(part % 2) ? -0.8f : 0.8f, 1.9f, part <= 2 ? 1.5f : -1.5f};
        case 5:  // the part that shakes
            return {0, 1.8f, 0};
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        // The remainder turns part numbers into steps of 0.3: 7 gives 0 and x = -0.9, 12 gives 5
        // and x = 0.6.
        case 30: return {-0.9f + 0.3f * static_cast<f32>(part % 7), kY, 2.4f};
        case 23:
        case 24:
        case 25:
        case 26:
        // Here the remainder does not follow the numbers: 25 and 26 stand at -0.8 and -0.4, 23 and
        // 24 at 0.4 and 0.8.
        case 35: return {-0.8f + 0.4f * static_cast<f32>(part % 5), kY, -2.4f};
        case 31:
        case 33: return {-1.05f, kY, part == 31 ? 0.5f : -0.8f};
        case 32:
        case 34: return {1.05f, kY, part == 32 ? 0.5f : -0.8f};
        case 36:
        case 37:
        case 38:
        case 39: return {(part % 2) ? -1.0f : 1.0f, 0, part <= 37 ? 2.4f : -2.4f};
        // Numbers without a place of their own still get a part, in the middle, which keeps the
        // later numbers right.
        default: return {0, kY, 0};
    }
}

Blob siegePack() {
    BlockModel model;
    const u8 root = model.part({0, 0, 0});
    // Makes parts 1 to 39 in order, all under the root, so that each part's number in the skeleton
    // is the one siegePartPlace knows. The boxes below rely on this when they name parts by
    // number.
    for (u32 part = 1; part < 40; ++part) {
        model.part(siegePartPlace(part), root);
    }
    model.box(0, root, {-1.1f, 0, -2.5f}, {1.1f, 1.6f, 2.5f}, kDarkWood);
    // These boxes all hang on part 5 and so shake with it. Each step of wear darkens them: from
    // 0.7, 0.5, 0.3 at wear 0 to 0.34, 0.2, 0.12 at wear 3.
    const auto stageBox = [&](u32 layer, const cVec& low, const cVec& high, f32 wear) {
        model.box(layer, 5, low, high, colour(0.7f - 0.12f * wear, 0.5f - 0.1f * wear, 0.3f - 0.06f * wear));
    };
    // Front, back, sides and tops, each in its damage layers.
    const std::pair<std::vector<u32>, std::pair<cVec, cVec>> looks[] = {
        {{1, 2, 3, 4}, {{-1.1f, 0.2f, 2.5f}, {1.1f, 1.6f, 2.6f}}},
        {{6, 7, 8}, {{-1.1f, 1.6f, 1.5f}, {1.1f, 1.8f, 2.5f}}},
        {{30, 31}, {{-1.1f, 0.2f, -2.6f}, {1.1f, 1.6f, -2.5f}}},
        {{21, 22, 23, 24}, {{-1.0f, 0.3f, -2.7f}, {1.0f, 1.5f, -2.6f}}},
        {{26, 27, 28}, {{-1.1f, 1.6f, -2.5f}, {1.1f, 1.8f, -1.5f}}},
        {{36, 37}, {{-1.2f, 0.2f, -1.3f}, {-1.1f, 1.6f, 1.0f}}},
        {{11, 12, 13, 14}, {{-1.3f, 0.3f, -1.2f}, {-1.2f, 1.5f, 0.9f}}},
        {{40, 41}, {{1.1f, 0.2f, -1.3f}, {1.2f, 1.6f, 1.0f}}},
        {{16, 17, 18, 19}, {{1.2f, 0.3f, -1.2f}, {1.3f, 1.5f, 0.9f}}},
        {{50, 51}, {{-1.0f, 1.6f, 0.3f}, {1.0f, 2.6f, 1.5f}}},
        {{46, 47}, {{-1.0f, 1.6f, -1.35f}, {1.0f, 2.6f, 0.35f}}},
    };
    for (const auto& [layers, place] : looks) {
        // Wear starts again for each side, so the first layer listed is the fresh look and the
        // last the most worn. All layers of a side fill the same space.
        f32 wear = 0;
        for (const u32 layer : layers) {
            stageBox(layer, place.first, place.second, wear++);
        }
    }
    for (const u32 part : {30u, 8u, 7u, 9u, 10u, 11u, 12u, 35u, 23u, 24u, 25u, 26u, 31u, 33u, 32u, 34u}) {
        const cVec at = siegePartPlace(part);
        model.box(0, part, at - cVec{0.15f, 0.15f, 0.15f}, at + cVec{0.15f, 0.15f, 0.15f}, kWood);
    }
    for (const u32 part : {1u, 2u, 3u, 4u}) {
        const cVec at = siegePartPlace(part);
        // Layer 128 gathers the collapsed look: the four corners, each on its own part so that
        // they can fly apart, and the low base below, which stays with the root.
        model.box(128, part, at - cVec{0.3f, 0.2f, 0.3f}, at + cVec{0.3f, 0.2f, 0.3f}, kDarkWood);
    }
    model.box(128, root, {-1.3f, 0, -2.6f}, {1.3f, 0.5f, 2.6f}, kDarkWood);
    return pack(model, Material::Planks, siegeEffects());
}

Blob holderPack() {
    BlockModel model;
    model.box(0, 0, {-0.5f, 0, -0.5f}, {0.5f, 0.9f, 0.5f}, kIron);
    return pack(model, Material::Masonry, holderEffects());
}

Blob postPack() {
    BlockModel model;
    // The post's foot is at the origin, so that it falls about its foot.
    model.box(0, 0, {-0.2f, 0, -0.2f}, {0.2f, 4.0f, 0.2f}, kWood);
    return pack(model, Material::Planks);
}

// The table is built once, on the first call. An id that a row table also knows never gets here,
// as stageObjectPack asks those first.
const std::map<eObjId, Blob (*)()>& builders() {
    static const std::map<eObjId, Blob (*)()> table = {
        {0x40c, [] { return hangingPack(kOl0cHanging, 3.2f, 3.4f, 0.45f); }},
        {0x40e, pillarPack},
        {0x412, [] { return beamsPack(kWood); }},
        {0x413, [] { return beamsPack(kStone); }},
        {0x416, postPack},
        {0x41b, twoLeafPack},
        {0x41c, [] { return hangingPack(kOl1cHanging, 1.6f, 2.6f, 0.5f); }},
        {0x421, platformPack},
        {0x422, swingLeafPack},
        {0x425, holderPack},
        {0x426,
         [] {
             return panelPack({-1.5f, 0, -0.1f}, {1.5f, 3.0f, 0.1f}, kWood);
         }},
        {0x429,
         [] {
             // Half the width of the workshop's gate: two of these at x = 5.3 and 6.7 meet at 6
             // and fill the gap from 4.6 to 7.4.
             return panelPack({-0.7f, 0, -0.1f}, {0.7f, 3.0f, 0.1f}, kIron);
         }},
        {0x42b, mechanismPack},
        {0x42c, contraptionPack},
        {0x430, [] { return hangingPack(kOl30Hanging, 2.4f, 2.2f, 0.6f); }},
        {0x440, siegePack},
    };
    return table;
}

}  // namespace

EffectBlockWriter withArt() {
    EffectBlockWriter block;
    // Each picture's slot is its number in Art, so a recipe's Art value finds its picture. Every
    // call paints and encodes the whole set again for a block of its own.
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        block.texture(art, writeTim2(paintArt(Art{art})));
    }
    return block;
}

Blob stageRoomEffects() {
    // Shared by effects 1, 4 and 5; effect 11 is greyer and larger.
    const cVec dust{0.65f, 0.58f, 0.5f};
    return withArt()
        .effect(1, dustBurst(dust, 1.5f))
        .effect(3, fireAt({0, 0.1f, 0}, 0.5f))
        .effect(4, dustBurst(dust, 1.2f))
        .effect(5, dustBurst(dust, 1.2f))
        .effect(11, dustBurst({0.7f, 0.7f, 0.68f}, 2.0f))
        .build();
}

Blob stageObjectPack(eObjId id) {
    if (const PropRow* row = propRowOf(id)) {
        return propPack(*row);
    }
    if (const PaneRow* row = paneRowOf(id)) {
        return panePack(*row);
    }
    if (const SlideDoorRow* row = slideDoorRowOf(id)) {
        return slideDoorPack(*row);
    }
    if (const HingedDoorRow* row = hingedDoorRowOf(id)) {
        return hingedDoorPack(*row);
    }
    if (const LiftRow* row = liftRowOf(id)) {
        return liftPack(*row);
    }
    // An unknown id gives an empty blob, not an error. Both addStageObjectPacks and addStageRoom
    // take that to mean there is no such object.
    const auto found = builders().find(id);
    return found == builders().end() ? Blob{} : found->second();
}

void addStageObjectPacks(SampleDisc& disc) {
    // Both ends are included. addStageRoom walks the same range, so an object with a higher id
    // needs both loops extended.
    for (eObjId id = 0x400; id <= 0x440; ++id) {
        Blob bytes = stageObjectPack(id);
        if (!bytes.empty()) {
            disc.addObjectFile(id, std::move(bytes));
        }
    }
}

}  // namespace disc
