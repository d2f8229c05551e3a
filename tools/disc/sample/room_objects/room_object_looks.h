// How the sample disc's room objects look: one row for each id that has a data pack.
#pragma once

#include <vector>

#include "disc/formats/image.h"
#include "disc/sample/rooms/materials.h"
#include "object/math/vec.h"
#include "object/obj_id.h"

namespace disc {

struct PropLook {
    eObjId id;
    cVec size;
    Rgba color;
    Material material = Material::Plain;
    bool chest = false;
};

// The back room's big crate (0x302): where it stands, and how large it is across, high and deep. Numbered scenery, it
// has no body of its own, so the room keeps the hero out of it with a box of the level this large.
inline constexpr cVec kBackRoomCratePlace{-3.6f, 0, 14.2f};
inline constexpr cVec kBackRoomCrateSize{2, 2, 1.6f};

// Plain props, and the two objects that a chest shows while it opens.
inline const PropLook kPropLooks[] = {
    {0x315, {1.2f, 0.8f, 1.2f}, {150, 110, 70}, Material::Crate},
    {0x316, {2.4f, 0.3f, 2.4f}, {120, 120, 130}, Material::Masonry},  // the platform that the building's module moves
    {0x321, {0.8f, 1.6f, 0.8f}, {90, 130, 90}, Material::Planks},
    {0x3c6, {0.3f, 0.5f, 0.1f}, {230, 210, 120}},
    {0x3c7, {0.3f, 0.5f, 0.1f}, {120, 200, 230}},
};

enum class ItemShape : u8 { Coin, Bottle, Card, Gem, Block };

struct ItemLook {
    eObjId id;
    ItemShape shape;
    f32 size;
    Rgba color;
    bool chest = false;
};

// clang-format off
inline const ItemLook kItemLooks[] = {
    // Money in three sizes.
    {0x3c2, ItemShape::Coin, 0.16f, {250, 210, 60}}, {0x3c3, ItemShape::Coin, 0.12f, {230, 200, 70}},
    {0x3c4, ItemShape::Coin, 0.09f, {210, 180, 80}}, {0x3d2, ItemShape::Coin, 0.2f, {255, 230, 90}},
    {0x3d3, ItemShape::Coin, 0.09f, {210, 180, 80}}, {0x3d4, ItemShape::Coin, 0.09f, {210, 180, 80}},
    {0x3d5, ItemShape::Coin, 0.12f, {230, 200, 70}}, {0x3d6, ItemShape::Coin, 0.09f, {210, 180, 80}},
    {0x3d7, ItemShape::Coin, 0.12f, {230, 200, 70}}, {0x3d8, ItemShape::Coin, 0.16f, {250, 210, 60}},
    // Healing.
    {0x3c0, ItemShape::Bottle, 0.14f, {220, 40, 40}}, {0x3c1, ItemShape::Bottle, 0.1f, {240, 120, 120}},
    {0x3c5, ItemShape::Bottle, 0.14f, {220, 40, 40}}, {0x3c8, ItemShape::Bottle, 0.12f, {230, 80, 80}},
    {0x3c9, ItemShape::Bottle, 0.14f, {220, 40, 40}}, {0x3ce, ItemShape::Bottle, 0.14f, {220, 40, 40}},
    {0x3cf, ItemShape::Bottle, 0.14f, {220, 40, 40}}, {0x3d0, ItemShape::Bottle, 0.16f, {200, 20, 30}},
    {0x3d1, ItemShape::Bottle, 0.14f, {230, 60, 60}},
    // Keys, key cards, collectables and the rest.
    {0x3bc, ItemShape::Gem, 0.1f, {200, 200, 220}}, {0x3d9, ItemShape::Gem, 0.12f, {250, 230, 110}},
    {0x3e3, ItemShape::Card, 0.14f, {60, 120, 230}},
    {0x3ca, ItemShape::Gem, 0.12f, {180, 90, 220}}, {0x3cb, ItemShape::Gem, 0.12f, {90, 180, 220}},
    {0x3cc, ItemShape::Gem, 0.12f, {90, 220, 120}}, {0x3cd, ItemShape::Gem, 0.12f, {220, 150, 90}},
    {0x3e0, ItemShape::Gem, 0.1f, {160, 70, 200}}, {0x3e1, ItemShape::Gem, 0.12f, {160, 70, 200}},
    {0x3de, ItemShape::Gem, 0.14f, {160, 70, 200}},
    {0x3df, ItemShape::Gem, 0.14f, {250, 120, 30}},   // power-up
    {0x3e2, ItemShape::Bottle, 0.12f, {250, 160, 40}},  // heat boost
    {0x3ec, ItemShape::Gem, 0.1f, {240, 240, 240}},
    {0x3ed, ItemShape::Block, 0.15f, {60, 60, 60}},   // the fuse
    {0x3da, ItemShape::Block, 0.4f, {140, 90, 40}, true}, {0x3db, ItemShape::Block, 0.4f, {120, 80, 50}, true},
    {0x3dc, ItemShape::Block, 0.4f, {170, 120, 40}, true}, {0x3dd, ItemShape::Block, 0.4f, {100, 70, 40}, true},
};
// clang-format on

struct WeaponLook {
    eObjId id;
    u8 parts;  // part 0 is the handle
    f32 length;
    f32 thickness;
    f32 butt;  // where the shaft begins along the weapon's z
    Rgba color;
    Material material;  // wood, stone or a blade's plain steel
};

std::vector<WeaponLook> weaponLooks();

}  // namespace disc
