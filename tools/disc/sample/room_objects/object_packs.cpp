// The data packs of the room objects: props, items, chests and every weapon. Each has an intact look on mesh layer 0
// and a broken one on layer 64; weapons carry the parts that their way of breaking moves, and a swing for the motion
// words that enemies play.
#include <cmath>

#include "disc/formats/image_writer.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/object_pack_writer.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/room_objects/room_object_looks.h"
#include "disc/sample/rooms/materials.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/stage/stage_packs.h"
#include "player/weapon_grips.h"
#include "roomobj/om_weapon_table.h"

namespace disc {

namespace {

constexpr u8 kIntact = 0;
constexpr u8 kBroken = 64;
constexpr u32 kFirstMotionWord = 3;
constexpr u32 kLastMotionWord = 22;
constexpr eObjId kBorrowingLauncher = 0x390;  // it takes the pack of 0x37b
constexpr eObjId kPaper = 0x376;              // the sealed letter that hangs on the hero's back

Blob plainTexture(Rgba color) {
    return writeTm3(
        {{Image::generate(8, 8, [&](int x, int y) { return (x + y) % 4 == 0 ? color.scaled(0.8f) : color; })}});
}

Mesh meshOf(const std::string& name, Surface surface, u8 layer) {
    Mesh mesh{.name = name, .surfaces = {std::move(surface)}};
    mesh.entry.layer = layer;
    return mesh;
}

// A box on the ground, and its pieces.
Blob boxModel(const cVec& size) {
    const cVec low{-size.x / 2, 0, -size.z / 2};
    const cVec high{size.x / 2, size.y, size.z / 2};
    Surface whole;
    whole.box(low, high);
    Surface pieces;
    pieces.box(low, {0, size.y * 0.4f, 0}).box({0, 0, 0}, {high.x, size.y * 0.3f, high.z});
    return writeModel({meshOf("whole", whole, kIntact), meshOf("pieces", pieces, kBroken)});
}

// A chest: its body on part 0, its lid on part 1, hinged at the back.
Blob chestModel() {
    Skeleton bones;
    const u8 body = bones.add({});
    const u8 lid = bones.add({0, 0.35f, -0.25f}, body);
    Surface box;
    box.box({-0.35f, 0, -0.25f}, {0.35f, 0.35f, 0.25f}, {.skin = Skin::on(body)});
    box.box({-0.36f, 0.35f, -0.26f}, {0.36f, 0.45f, 0.26f}, {.texture = {0, 0, 0.5f, 0.5f}, .skin = Skin::on(lid)});
    return writeModel({meshOf("chest", box, kIntact)}, bones);
}

Blob itemModel(const ItemLook& look) {
    Surface shape;
    switch (look.shape) {
        case ItemShape::Coin:
            shape.loft({{{0, look.size * 0.1f, 0}, 0, 0},
                        {{0, look.size * 0.1f, 0}, look.size, look.size},
                        {{0, -look.size * 0.1f, 0}, look.size, look.size},
                        {{0, -look.size * 0.1f, 0}, 0, 0}},
                       12);
            break;
        case ItemShape::Bottle:
            shape.loft({{{0, look.size * 1.4f, 0}, 0, 0},
                        {{0, look.size * 1.4f, 0}, look.size * 0.3f, look.size * 0.3f},
                        {{0, look.size * 0.9f, 0}, look.size * 0.3f, look.size * 0.3f},
                        {{0, look.size * 0.6f, 0}, look.size, look.size},
                        {{0, -look.size * 0.3f, 0}, look.size, look.size},
                        {{0, -look.size * 0.3f, 0}, 0, 0}},
                       10);
            break;
        case ItemShape::Card:
            shape.box({-look.size, -0.02f, -look.size * 0.6f}, {look.size, 0.02f, look.size * 0.6f});
            break;
        case ItemShape::Gem:
            shape.loft({{{0, look.size, 0}, 0, 0}, {{0, 0, 0}, look.size, look.size}, {{0, -look.size, 0}, 0, 0}}, 6);
            break;
        case ItemShape::Block:
            shape.box({-look.size, -look.size, -look.size}, {look.size, look.size, look.size});
            break;
    }
    return writeModel({meshOf("item", shape, kIntact)});
}

// A shaft along +z from its butt at z = `look.butt`; the root lies further along, where the hero's grip sets it from
// his hand. Parts 1 on are pieces: halves, a head, rocks.
Blob weaponModel(const WeaponLook& look) {
    Skeleton bones;
    const u8 root = bones.add({});
    std::vector<u8> pieces;
    for (u8 index = 1; index < look.parts; ++index) {
        const f32 along = look.butt + look.length * static_cast<f32>(index) / static_cast<f32>(look.parts);
        pieces.push_back(bones.add({0, 0, along}, root));
    }
    Surface shaft;
    const f32 r = look.thickness;
    if (look.parts <= 1) {
        shaft.box({-r, -r, look.butt}, {r, r, look.butt + look.length}, {.skin = Skin::on(root)});
    } else {
        const f32 step = look.length / static_cast<f32>(look.parts);
        shaft.box({-r, -r, look.butt}, {r, r, look.butt + step}, {.skin = Skin::on(root)});
        for (u8 index = 0; index < pieces.size(); ++index) {
            const f32 from = look.butt + step * static_cast<f32>(index + 1);
            shaft.box({-r, -r, from}, {r, r, from + step}, {.skin = Skin::on(pieces[index])});
        }
    }
    Surface split = shaft;
    return writeModel({meshOf("weapon", shaft, kIntact), meshOf("broken", split, kBroken)}, bones);
}

// Where the shaft's butt lies in the weapon's own frame, a little behind the hero's fist. His grip sets the root ahead
// of his hand and turns it about the hand's y; what lies along the weapon's z between the two is the handle. A grip
// that tips the weapon otherwise holds it by its root.
f32 buttOf(eObjId id) {
    constexpr f32 kBelowFist = 0.08f;
    const WeaponGrip& grip = WeaponGripOf(id);
    if (grip.angles.x != 0 || grip.angles.z != 0) {
        return 0;
    }
    const f32 handle = grip.offset.x * std::sin(grip.angles.y) + grip.offset.z * std::cos(grip.angles.y);
    return -(handle + kBelowFist);
}

// A sealed letter: cream paper, the flap's edges drawn from the top corners down to a red seal.
Blob paperTexture() {
    constexpr int kSide = 32;
    constexpr f32 kMiddle = (kSide - 1) / 2.0f;
    constexpr f32 kTip = 19;
    constexpr Rgba kPaperColor{236, 228, 204};
    return writeTm3({{Image::generate(kSide, kSide, [&](int x, int y) {
        const f32 across = std::fabs(static_cast<f32>(x) - kMiddle);
        const f32 flap = kTip * (1 - across / kMiddle);
        if (across * across + (static_cast<f32>(y) - kTip) * (static_cast<f32>(y) - kTip) < 16) {
            return Rgba{168, 32, 30};
        }
        if (std::fabs(static_cast<f32>(y) - flap) < 0.9f || x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1) {
            return kPaperColor.scaled(0.78f);
        }
        return kPaperColor;
    })}});
}

// A letter, flat against the hero's back where it hangs, and flat on the ground where he puts it down.
Blob paperModel() {
    Surface sheet;
    sheet.box({-0.08f, -0.11f, -0.008f}, {0.08f, 0.11f, 0.008f});
    return writeModel({meshOf("paper", sheet, kIntact), meshOf("torn", sheet, kBroken)});
}

Blob swing() {
    MotionWriter motion(20);
    motion.rotate(0, {{0, {0, 0, 0}}, {10, {-1.2f, 0, 0}}, {19, {0, 0, 0}}});
    return motion.build();
}

}  // namespace

std::vector<WeaponLook> weaponLooks() {
    std::vector<WeaponLook> looks;
    for (const WeaponRow& row : kWeaponRows) {
        const eObjId id = row.id;
        u8 parts = row.breakStyle == WeaponBreak::TwoHalves ? 3 : 1;
        if (row.breakStyle == WeaponBreak::Rocks) {
            parts = 8;
        } else if (id == 0x3aa || id == 0x3ab) {
            parts = 6;
        } else if (id == 0x42a) {
            parts = 2;
        }
        const bool rock = row.breakStyle == WeaponBreak::Rocks;
        const bool pointed = row.flight == WeaponFlight::Pointed;
        // The knives that some carry in pairs, one in each hand.
        const bool knife = id == 0x365 || id == 0x37d;
        looks.push_back({.id = id,
                         .parts = parts,
                         .length = rock      ? 0.6f
                                   : pointed ? 1.6f
                                   : knife   ? 0.3f
                                             : 0.9f,
                         .thickness = rock ? 0.2f : 0.04f,
                         .butt = buttOf(id),
                         .color = rock    ? Rgba{120, 110, 100}
                                  : knife ? Rgba{175, 178, 185}
                                          : Rgba{static_cast<u8>(120 + (id & 0x1f) * 2), 86, 54},
                         .material = rock    ? Material::Masonry
                                     : knife ? Material::Plain
                                             : Material::Planks});
    }
    return looks;
}

void addRoomObjectPacks(SampleDisc& disc) {
    for (const PropLook& prop : kPropLooks) {
        disc.addObjectFile(prop.id, writeObjectPack({.model = prop.chest ? chestModel() : boxModel(prop.size),
                                                     .textures = objectTexture(prop.material, prop.color)}));
    }
    for (const ItemLook& item : kItemLooks) {
        const bool chest = item.shape == ItemShape::Block && item.chest;
        disc.addObjectFile(item.id, writeObjectPack({.model = chest ? chestModel() : itemModel(item),
                                                     .textures = chest ? objectTexture(Material::Crate, item.color)
                                                                       : plainTexture(item.color)}));
    }
    const Blob motion = swing();
    for (const WeaponLook& weapon : weaponLooks()) {
        if (weapon.id == kBorrowingLauncher) {
            continue;
        }
        const bool paper = weapon.id == kPaper;
        ObjectPack pack{.model = paper ? paperModel() : weaponModel(weapon),
                        .textures = paper ? paperTexture() : objectTexture(weapon.material, weapon.color)};
        // 0x3ae keeps its glow's effect block at word 3, where the others have their first motion.
        const bool charm = weapon.id == 0x3ae;
        if (charm) {
            pack.words.emplace_back(kFirstMotionWord, withArt().effect(1, shrineGlowAt({0, 0.3f, 0})).build());
        }
        const u32 first = charm ? kFirstMotionWord + 1 : kFirstMotionWord;
        for (u32 word = first; word <= kLastMotionWord; ++word) {
            pack.words.emplace_back(word, motion);
        }
        disc.addObjectFile(weapon.id, writeObjectPack(pack));
    }
}

}  // namespace disc
