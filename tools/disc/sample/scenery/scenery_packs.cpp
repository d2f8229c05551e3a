#include "disc/sample/scenery/scenery_packs.h"

#include "disc/formats/effect_writer.h"
#include "disc/formats/image_writer.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/object_pack_writer.h"
#include "disc/sample/effects/effect_art.h"
#include "disc/sample/effects/recipe.h"
#include "disc/sample/rooms/materials.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/scenery/gimmick_packs.h"
#include "disc/sample/scenery/runner_pack.h"
#include "disc/sample/ui/paint.h"
#include "roomobj/scenery/breakables.h"
#include "roomobj/scenery/crusher.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/shot.h"
#include "roomobj/scenery/structures.h"
#include "roomobj/scenery/thin_members.h"
#include "roomobj/scenery/treasure_box.h"

namespace disc {

namespace {

constexpr u8 kIntactLayer = 0;
constexpr u8 kBrokenLayer = 64;

struct Look {
    cVec low;
    cVec high;
    s8 pieces = 1;
    bool meshKind = false;
    Rgba color;
    Material material = Material::Planks;
};

// The box that a hurt shape fills, standing on the ground unless it has an offset of its own.
std::pair<cVec, cVec> boundsOf(const HurtShape& shape) {
    const cVec half = shape.kind == HurtShape::Kind::Box        ? shape.size * 0.5f
                      : shape.kind == HurtShape::Kind::Cylinder ? cVec{shape.radius, shape.height / 2, shape.radius}
                                                                : cVec{shape.radius, shape.radius, shape.radius};
    cVec centre = shape.offset;
    if (shape.offset.y == 0) {
        centre.y = half.y;
    }
    return {centre - half, centre + half};
}

Mesh meshOf(const std::string& name, Surface surface, u8 layer) {
    Mesh mesh{.name = name, .surfaces = {std::move(surface)}};
    mesh.entry.layer = layer;
    return mesh;
}

// The pieces split the body into slices along its longest side.
Blob modelOf(const Look& look) {
    Skeleton bones;
    const u8 body = bones.add({});
    const s8 count = std::max<s8>(look.pieces, 1);
    const cVec size = look.high - look.low;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    Surface whole;
    whole.box(look.low, look.high, {.skin = Skin::on(body)});
    Surface broken;
    for (s8 piece = 1; piece < count; ++piece) {
        cVec from = look.low;
        cVec to = look.high;
        const f32 step = size[axis] / static_cast<f32>(count - 1);
        from[axis] = look.low[axis] + step * static_cast<f32>(piece - 1);
        to[axis] = from[axis] + step * 0.9f;
        const u8 part = bones.add((from + to) * 0.5f, body);
        broken.box(from, to, {.skin = Skin::on(part)});
    }
    if (count == 1) {
        broken.box(look.low, {look.high.x, look.low.y + size.y * 0.2f, look.high.z}, {.skin = Skin::on(body)});
    }
    if (look.meshKind) {
        return writeModel({meshOf("broken", broken, kIntactLayer), meshOf("whole", whole, kIntactLayer)}, bones);
    }
    return writeModel({meshOf("whole", whole, kIntactLayer), meshOf("broken", broken, kBrokenLayer)}, bones);
}

// Plain colour, for what shows no material of its own: a shot, a glow.
Blob texture(Rgba color) {
    return writeTm3({{Image(8, 8, color)}});
}

// Doors look like doors, panes like windows, the rest like the boards and crates that they are.
Material materialOf(SceneryBase base) {
    switch (base) {
        case SceneryBase::Door: return Material::Door;
        case SceneryBase::Glass: return Material::Window;
        case SceneryBase::Scrfix: break;
    }
    return Material::Planks;
}

Rgba colorOf(eObjId id) {
    return {static_cast<u8>(110 + (id * 37) % 100), static_cast<u8>(80 + (id * 53) % 90),
            static_cast<u8>(60 + (id * 29) % 70)};
}

std::optional<Look> lookOf(eObjId id) {
    for (const ThinRow& row : kThinRows) {
        if (row.id == id) {
            auto [low, high] = boundsOf(row.shapes[0]);
            if (row.shapes[1].kind != HurtShape::Kind::None) {
                const auto [low2, high2] = boundsOf(row.shapes[1]);
                low = {std::min(low.x, low2.x), std::min(low.y, low2.y), std::min(low.z, low2.z)};
                high = {std::max(high.x, high2.x), std::max(high.y, high2.y), std::max(high.z, high2.z)};
            }
            if (row.base == SceneryBase::Glass) {
                // Panes hang from their top.
                low.y = -row.shapes[0].size.y;
                high.y = 0;
            }
            if (row.base == SceneryBase::Door) {
                low = {-row.doorSize.x, 0, -row.doorSize.z / 2};
                high = {0, row.doorSize.y, row.doorSize.z / 2};
            }
            return Look{low, high, row.pieces, false, colorOf(id), materialOf(row.base)};
        }
    }
    for (const BreakableRow& row : kBreakableRows) {
        if (row.id == id) {
            const auto [low, high] = boundsOf(row.shape);
            return Look{low, high, row.pieces, row.look == BreakLook::Meshes, colorOf(id), Material::Crate};
        }
    }
    return std::nullopt;
}

// A piece of furniture that stands on its legs: each leg an upright as high as its box, the top a slab across their
// heads, the legs' groups boards on shelves between the uprights, and what the top carries boxes lying on it. The
// legs stand in a row along x or along z; the model is made with the row along x and turned to the legs' own.
// Group g's meshes lie on layer g intact and 64 + g broken.
Blob structureModel(const StructureRow& row) {
    constexpr f32 kUpright = 0.2f;     // thick, across the row of legs
    constexpr f32 kMostDepth = 1.2f;   // of an upright and the top
    constexpr f32 kSlab = 0.12f;       // the top's thickness
    constexpr f32 kWidestPart = 0.5f;  // along the row, of a board or a carried box
    const std::span rowLegs(row.legs.data(), static_cast<std::size_t>(row.legCount));
    f32 spreadX = 0;
    f32 spreadZ = 0;
    for (const LegBox& one : rowLegs) {
        for (const LegBox& other : rowLegs) {
            spreadX = std::max(spreadX, std::abs(one.offset.x - other.offset.x));
            spreadZ = std::max(spreadZ, std::abs(one.offset.z - other.offset.z));
        }
    }
    // A single leg has no row of its own: the top's reach tells which way it runs.
    const bool alongZ = spreadZ > spreadX || (spreadZ == spreadX && row.topGiveSize.z > row.topGiveSize.x);
    // Into the row's frame and back: a quarter turn about y where the row runs along z. Sizes only swap their axes.
    const auto intoRow = [&](const cVec& v) { return alongZ ? cVec{v.z, v.y, -v.x} : v; };
    const auto outOfRow = [&](const cVec& v) { return alongZ ? cVec{-v.z, v.y, v.x} : v; };
    const auto sizeTurned = [&](const cVec& v) { return alongZ ? cVec{v.z, v.y, v.x} : v; };
    std::vector<LegBox> legs;
    for (const LegBox& box : rowLegs) {
        legs.push_back({intoRow(box.offset), sizeTurned(box.size)});
    }
    f32 height = 1;
    f32 left = legs.empty() ? 0 : legs.front().offset.x;
    f32 right = left;
    f32 depth = kUpright;
    for (const LegBox& box : legs) {
        height = std::max(height, box.offset.y + box.size.y);
        left = std::min(left, box.offset.x);
        right = std::max(right, box.offset.x);
        depth = std::max(depth, std::min(box.size.z, kMostDepth));
    }
    // The row's line, where the top, the shelves and what they carry lie.
    f32 across = 0;
    for (const LegBox& box : legs) {
        across += box.offset.z / static_cast<f32>(legs.size());
    }
    // Along the row, from the first leg to the last, or as far as the top reaches where it reaches farther.
    const f32 reach = std::max(right - left, sizeTurned(row.topGiveSize).x - kUpright);
    const f32 inside = reach - kUpright;
    const auto groupOf = [&](s32 index) { return row.groups[static_cast<std::size_t>(index)]; };
    // Spread along the row, between the uprights where there is room.
    const auto spacingOf = [&](const PartGroup& group) {
        const f32 count = static_cast<f32>(std::max(group.count, 1));
        return inside > kWidestPart ? std::min(kWidestPart, inside / count) : kWidestPart;
    };

    // In the row's frame.
    std::vector<cVec> places(static_cast<std::size_t>(row.parts), cVec{0, 1, 0});
    for (s32 leg = 0; leg < row.legCount; ++leg) {
        const LegBox& box = legs[static_cast<std::size_t>(leg)];
        places[static_cast<std::size_t>(groupOf(leg).first)] = box.offset + cVec{0, box.size.y / 2, 0};
    }
    places[static_cast<std::size_t>(groupOf(row.legCount).first)] = {(left + right) / 2, height, across};
    const s32 carriedIndex = 2 * row.legCount + 1;
    for (s32 index = row.legCount + 1; index <= carriedIndex; ++index) {
        const PartGroup group = groupOf(index);
        const f32 spacing = spacingOf(group);
        const f32 level = index == carriedIndex ? height + kSlab / 2 + spacing * 0.3f
                                                : height * static_cast<f32>(index - row.legCount) / (row.legCount + 1);
        for (s32 part = group.first; part < group.first + group.count; ++part) {
            const f32 along = static_cast<f32>(part - group.first) - static_cast<f32>(group.count - 1) / 2;
            places[static_cast<std::size_t>(part)] = {(left + right) / 2 + along * spacing, level, across};
        }
    }

    Skeleton bones;
    for (const cVec& place : places) {
        bones.add(outOfRow(place));
    }
    // A box given in the row's frame, about its middle.
    const auto boxAbout = [&](Surface& surface, const cVec& middle, const cVec& half, s32 part) {
        const cVec at = outOfRow(middle);
        const cVec turned = sizeTurned(half);
        surface.box(at - turned, at + turned, {.skin = Skin::on(static_cast<u8>(part))});
    };
    const auto boxOn = [&](Surface& surface, s32 part, const cVec& half) {
        boxAbout(surface, places[static_cast<std::size_t>(part)], half, part);
    };
    std::vector<Mesh> meshes;
    for (s32 group = 0; group <= row.legCount; ++group) {
        const bool isTop = group == row.legCount;
        const PartGroup parts = groupOf(isTop ? carriedIndex : row.legCount + 1 + group);
        const f32 spacing = spacingOf(parts);
        const cVec piece =
            isTop ? cVec{spacing * 0.3f, spacing * 0.3f, spacing * 0.3f} : cVec{spacing * 0.48f, 0.04f, depth * 0.45f};
        Surface intact;
        Surface broken;
        if (isTop) {
            boxOn(intact, groupOf(group).first, {(reach + kUpright) / 2 + 0.1f, kSlab / 2, depth / 2 + 0.05f});
        } else {
            const LegBox& box = legs[static_cast<std::size_t>(group)];
            boxOn(intact, groupOf(group).first, {kUpright / 2, box.size.y / 2, std::min(box.size.z, kMostDepth) / 2});
        }
        // The first leg holds the shelves between the uprights, which go down with it; the legs' groups are boards
        // lying on the shelves.
        if (group == 0 && inside > kWidestPart) {
            const s32 leg = groupOf(0).first;
            for (s32 level = 1; level <= row.legCount; ++level) {
                const f32 y = height * static_cast<f32>(level) / static_cast<f32>(row.legCount + 1);
                boxAbout(intact, {(left + right) / 2, y - 0.02f, across}, {inside / 2, 0.02f, depth * 0.45f}, leg);
            }
        }
        for (s32 part = parts.first; part < parts.first + parts.count; ++part) {
            boxOn(intact, part, piece);
            boxOn(broken, part, piece * 0.8f);
        }
        meshes.push_back(meshOf("intact" + std::to_string(group), intact, static_cast<u8>(group)));
        meshes.push_back(meshOf("broken" + std::to_string(group), broken, static_cast<u8>(kBrokenLayer + group)));
    }
    return writeModel(meshes, bones);
}

// Two layers of boards on twelve parts: the outer five, then the inner five.
Blob crateModel() {
    Skeleton bones;
    for (int part = 0; part < 12; ++part) {
        bones.add({static_cast<f32>(part % 5) * 0.25f - 0.5f, 0.2f + static_cast<f32>(part / 5) * 0.7f, 0});
    }
    std::vector<Mesh> meshes;
    for (u8 group = 0; group < 2; ++group) {
        Surface intact;
        Surface broken;
        const f32 half = group == 0 ? 0.6f : 0.5f;
        intact.box({-half, 0, -half}, {half, 2 * half + 0.6f, half}, {.skin = Skin::on(static_cast<u8>(group * 5))});
        for (u8 part = group * 5; part < group * 5 + 5; ++part) {
            const f32 x = static_cast<f32>(part % 5) * 0.25f - 0.5f;
            broken.box({x, 0, -0.1f}, {x + 0.2f, 0.8f, 0.1f}, {.skin = Skin::on(part)});
        }
        meshes.push_back(meshOf("crate" + std::to_string(group), intact, group));
        meshes.push_back(meshOf("boards" + std::to_string(group), broken, static_cast<u8>(kBrokenLayer + group)));
    }
    return writeModel(meshes, bones);
}

// Rails on part 0, the trolley on part 1, the head hanging from it with its foot 2.27 above the floor, and six
// pieces of wreck. Layer 0 the rails, 2 the head, 66 the wreck.
Blob crusherModel() {
    Skeleton bones;
    const u8 body = bones.add({});
    const u8 trolley = bones.add({0, 4.6f, 0}, body);
    const u8 head = bones.add({0, 2.27f, 0}, trolley);
    Surface rails;
    rails.box({-3.2f, 4.5f, -3.2f}, {-3.0f, 4.7f, 3.2f}, {.skin = Skin::on(body)})
        .box({3.0f, 4.5f, -3.2f}, {3.2f, 4.7f, 3.2f}, {.skin = Skin::on(body)});
    Surface crusher;
    crusher.box({-0.4f, 4.5f, -0.4f}, {0.4f, 4.8f, 0.4f}, {.skin = Skin::on(trolley)})
        .box({-0.15f, 3.5f, -0.15f}, {0.15f, 4.5f, 0.15f}, {.skin = Skin::on(head)})
        .box({-1.0f, 2.27f, -1.0f}, {1.0f, 3.5f, 1.0f}, {.skin = Skin::on(head)});
    Surface wreck;
    for (int piece = 0; piece < 6; ++piece) {
        const f32 x = static_cast<f32>(piece % 3) * 0.6f - 0.6f;
        const f32 z = static_cast<f32>(piece / 3) * 0.6f - 0.3f;
        const u8 part = bones.add({x, 0.3f, z}, body);
        wreck.box({x - 0.25f, 0, z - 0.25f}, {x + 0.25f, 0.5f, z + 0.25f}, {.skin = Skin::on(part)});
    }
    return writeModel(
        {meshOf("rails", rails, kIntactLayer), meshOf("crusher", crusher, 2), meshOf("wreck", wreck, kBrokenLayer + 2)},
        bones);
}

// The crusher's impact (1) and the dust of its wreck (2), in the pack's third entry.
Blob crusherEffects() {
    EffectBlockWriter effects;
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        effects.texture(art, writeTim2(paintArt(Art{art})));
    }
    effects.effect(1, {Recipe(Art::Puff, 24)
                           .mixed()
                           .count(14)
                           .size(0.4f, 1.3f)
                           .tint({0.7f, 0.65f, 0.55f})
                           .fading(0.7f)
                           .fromRing(1.0f, 0.08f, 0.02f)});
    effects.effect(2, {Recipe(Art::Puff, 40)
                           .mixed()
                           .count(20)
                           .size(0.5f, 1.6f)
                           .tint({0.5f, 0.48f, 0.45f})
                           .fading(0.6f)
                           .thrown(V0101, 0.06f, 1)});
    return effects.build();
}

// A bonfire: a ring of logs on part 0 and the flame on part 1, which rises and sinks once over the motion. The
// "SparkD" mesh stays hidden.
Blob firePack() {
    Skeleton bones;
    const u8 logs = bones.add({});
    const u8 flame = bones.add({0, 0.4f, 0}, logs);
    Surface wood;
    wood.box({-0.6f, 0, -0.15f}, {0.6f, 0.25f, 0.15f}, {.skin = Skin::on(logs)})
        .box({-0.15f, 0, -0.6f}, {0.15f, 0.25f, 0.6f}, {.skin = Skin::on(logs)});
    Surface fire;
    fire.box({-0.3f, 0.25f, -0.3f}, {0.3f, 1.1f, 0.3f}, {.skin = Skin::on(flame)});
    Surface spark;
    spark.box({-0.05f, 1.1f, -0.05f}, {0.05f, 1.3f, 0.05f}, {.skin = Skin::on(flame)});
    const Blob model = writeModel({meshOf("logs", wood, kIntactLayer), meshOf("flame", fire, kIntactLayer),
                                   meshOf(cOmbb::kSparkMesh, spark, kIntactLayer)},
                                  bones);
    MotionWriter burn(240);
    burn.scale(flame, {{0, {0.2f, 0.2f, 0.2f}}, {60, {1, 1.2f, 1}}, {200, {1, 1, 1}}, {239, {0.3f, 0.2f, 0.3f}}});
    PackageWriter pack;
    pack.set(1, "MD", model)
        .set(cOmbb::kMotionWord, "MOT", burn.build())
        .set(cOmbb::kSequenceWord, "SEQ", writeSequence())
        .set(cOmbb::kSequenceWord + 1, "TM3", objectTexture(Material::Planks, {200, 120, 60}));
    return pack.build();
}

// The shot's model is never shown: one small block on part 0, which its sphere follows.
Blob shotPack() {
    Skeleton bones;
    const u8 body = bones.add({});
    Surface block;
    block.box({-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}, {.skin = Skin::on(body)});
    return writeObjectPack(
        {.model = writeModel({meshOf("shot", block, kIntactLayer)}, bones), .textures = texture({255, 255, 255})});
}

// The treasure box: the chest on part 0 and its lid on part 1, hinged along the back of the top.
Blob treasureBoxPack() {
    Skeleton bones;
    const u8 chest = bones.add({});
    const u8 lid = bones.add({0, 0.6f, -0.35f}, chest);
    Surface body;
    body.box({-0.5f, 0, -0.35f}, {0.5f, 0.6f, 0.35f}, {.skin = Skin::on(chest)});
    Surface cover;
    cover.box({-0.52f, 0.6f, -0.37f}, {0.52f, 0.75f, 0.37f}, {.skin = Skin::on(lid)});
    return writeObjectPack(
        {.model = writeModel({meshOf("chest", body, kIntactLayer), meshOf("lid", cover, kIntactLayer)}, bones),
         .textures = objectTexture(Material::Crate, {170, 120, 40})});
}

// The dud's skin: a painted ball of crimson and gold bands, dotted with stars, so that it reads as a prize until it
// bursts.
Blob prizeBallTexture() {
    constexpr int kSize = 64;
    constexpr int kBands = 4;
    paint::Canvas ball(kSize, kSize);
    ball.fill(paint::box(0, 0, kSize, kSize), paint::kCrimson);
    for (int band = 0; band < kBands; ++band) {
        const f32 top = (static_cast<f32>(band) + 0.4f) * kSize / kBands;
        ball.fill(paint::box(0, top, kSize, top + 5), paint::kGold);
    }
    for (int star = 0; star < kBands; ++star) {
        const f32 x = (static_cast<f32>(star) + 0.5f) * kSize / kBands;
        const f32 y = (static_cast<f32>(star % 2) + 0.1f) * kSize / kBands + 4;
        ball.fill(paint::star(x, y, 5, 2, 5), paint::kPaleGold);
    }
    return writeTm3({{ball}});
}

// The dud: a ball on part 0 (layer 0) that swells over its motion, and seven shards on parts 1 to 7 (layer 64); its
// effect block holds the burst.
Blob swellingPrizePack() {
    Skeleton bones;
    const u8 ball = bones.add({0, 0.3f, 0});
    Surface whole;
    whole.ellipsoid({0, 0.3f, 0}, {0.25f, 0.25f, 0.25f}, 12, {.skin = Skin::on(ball)});
    Surface shards;
    for (int piece = 0; piece < 7; ++piece) {
        const f32 x = static_cast<f32>(piece % 3) * 0.2f - 0.2f;
        const f32 y = 0.15f + static_cast<f32>(piece / 3) * 0.15f;
        const u8 part = bones.add({x, y, 0}, ball);
        shards.box({x - 0.07f, y - 0.07f, -0.07f}, {x + 0.07f, y + 0.07f, 0.07f}, {.skin = Skin::on(part)});
    }
    const Blob model = writeModel({meshOf("ball", whole, kIntactLayer), meshOf("shards", shards, kBrokenLayer)}, bones);
    MotionWriter swell(60);
    swell.scale(ball, {{0, {1, 1, 1}}, {40, {1.6f, 1.4f, 1.6f}}, {50, {1.4f, 1.6f, 1.4f}}, {59, {1.8f, 1.8f, 1.8f}}});
    EffectBlockWriter effects;
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        effects.texture(art, writeTim2(paintArt(Art{art})));
    }
    effects.effect(cOme9::kBurstEffect, {Recipe(Art::Puff, 20)
                                             .mixed()
                                             .count(10)
                                             .size(0.3f, 0.9f)
                                             .tint({1, 0.9f, 0.5f})
                                             .fading(0.6f)
                                             .thrown(V0101, 0.08f, 1)});
    PackageWriter pack;
    pack.set(1, "MD", model)
        .set(cOme9::kMotionWord, "MOT", swell.build())
        .set(cOme9::kEffectWord, "EFF", effects.build())
        .set(cOme9::kSequenceWord, "SEQ", writeSequence())
        .set(cOme9::kSequenceWord + 1, "TM3", prizeBallTexture());
    return pack.build();
}

}  // namespace

Blob sceneryPack(eObjId id) {
    if (id == OmId::TreasureBox) {
        return treasureBoxPack();
    }
    if (id == OmId::SwellingPrize) {
        return swellingPrizePack();
    }
    if (id == OmId::Shot) {
        return shotPack();
    }
    if (id == OmId::FireSource) {
        return firePack();
    }
    if (id == 0x31f) {
        return writeObjectPack({.model = crusherModel(),
                                .textures = objectTexture(Material::Masonry, {90, 90, 100}),
                                .words = {{3, crusherEffects()}},
                                .wordTag = "EFF"});
    }
    for (const StructureRow& row : kStructureRows) {
        if (row.id == id) {
            return writeObjectPack(
                {.model = structureModel(row), .textures = objectTexture(Material::Planks, colorOf(id))});
        }
    }
    if (id == 0x32d) {
        return writeObjectPack({.model = crateModel(), .textures = objectTexture(Material::Crate, colorOf(id))});
    }
    const std::optional<Look> look = lookOf(id);
    if (!look) {
        return {};
    }
    return writeObjectPack({.model = modelOf(*look), .textures = objectTexture(look->material, look->color)});
}

void addSceneryPacks(SampleDisc& disc) {
    for (const ThinRow& row : kThinRows) {
        disc.addObjectFile(row.id, sceneryPack(row.id));
    }
    for (const BreakableRow& row : kBreakableRows) {
        disc.addObjectFile(row.id, sceneryPack(row.id));
    }
    for (const StructureRow& row : kStructureRows) {
        disc.addObjectFile(row.id, sceneryPack(row.id));
    }
    disc.addObjectFile(0x32d, sceneryPack(0x32d));
    disc.addObjectFile(0x31f, sceneryPack(0x31f));
    disc.addObjectFile(OmId::FireSource, sceneryPack(OmId::FireSource));
    disc.addObjectFile(OmId::Shot, sceneryPack(OmId::Shot));
    addRunnerPack(disc);
    disc.addObjectFile(OmId::TreasureBox, sceneryPack(OmId::TreasureBox));
    disc.addObjectFile(OmId::SwellingPrize, sceneryPack(OmId::SwellingPrize));
    addGimmickPacks(disc);
}

}  // namespace disc
