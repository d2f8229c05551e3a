/*
 * Turns an object id into a new object by walking a table whose rows pair ids with a constructor
 * and a home. Ordinary creation and event scenes have a table each but share the walk in `create`.
 * The first row that holds the id settles the result, so a refusal there never leads on to a later
 * row. The chosen constructor gets the row's heap and builds the object in it.
 */
#include "core/objects/object_classes.h"

#include "core/memory/heap.h"
#include "core/objects/placeholder_objects.h"
#include "core/sys.h"
#include "enemy/bystander/ema2.h"
#include "enemy/bystander/ema5.h"
#include "enemy/cloth/em_cloth.h"
#include "object/placed/obj_cock.h"
#include "object/placed/obj_scroll.h"
#include "object/placed/obj_simple.h"
#include "object/placed/obj_test_set.h"
#include "player/pl00.h"
#include "player/pl01.h"

namespace {

// Both ends belong to the range. The one-argument constructor is implicit so that a table can list
// a lone id as a bare number. Mind the braces in the rows: {0x257, 0x259} is two single ids and
// leaves 0x258 out, while {{0x3e4, 0x3e8}} is one range of five ids.
struct IdRange {
    constexpr IdRange(eObjId id) : first(id), last(id) {}
    constexpr IdRange(eObjId first, eObjId last) : first(first), last(last) {}

    eObjId first;
    eObjId last;
};

// Where a class's objects live, and the debug switch that keeps them from being created.
struct Home {
    // Only the heap's address is kept, so the tables can be built before the heap has a region.
    cHeap* heap;
    Flags<TestFlag> blockedBy;
};

// The empty set names no debug switch, so scenery has none of its own to hold it back.
constexpr Home kScenery{&ScrHeap, {}};
constexpr Home kObjects{&ObjHeap, TestFlag::NoNewObjects};
constexpr Home kRoom{&RoomHeap, TestFlag::NoNewEnemies};

using Construct = cObj* (*)(cHeap& heap);

// Gives every class the same signature, so that a row can store a plain function pointer. A full
// heap comes back as null.
template <typename Class>
cObj* make(cHeap& heap) {
    return heap.create<Class>();
}

// TODO: the rows that have this name classes of the enemy roster and the room objects, which do not exist yet.
cObj* notBuilt(cHeap&) {
    // Null looks the same to the caller as a full heap. The row still matters in the event table:
    // without it 0x36e and 0x374 would reach the last row and become a `cObjSimple`.
    return nullptr;
}

// `ids` only refers to its ranges. They live as long as the table that is initialised with them,
// so a row should not be filled from a temporary list that is gone by the time of the walk.
struct ClassRow {
    Construct construct;
    Home home;
    std::initializer_list<IdRange> ids;
};

// clang-format off
const ClassRow kClasses[] = {
    {make<objScroll>, kScenery, {0x000}},

    {make<pl00>, kObjects, {0x100}},
    {make<pl01>, kObjects, {0x101}},
    {notBuilt /* pl03 */, kObjects, {0x103}},

    {notBuilt /* cEm00 */, kRoom, {{0x200, 0x211}, {0x213, 0x218}, {0x21a, 0x220}, {0x223, 0x225}, {0x23a, 0x23b},
                                   {0x240, 0x244}, {0x246, 0x247}, 0x24f, 0x252, 0x256, 0x258, 0x25a, 0x260,
                                   {0x264, 0x265}, 0x26a, 0x270, {0x275, 0x276}, {0x278, 0x279}, 0x27e}},
    {make<cEm12>, kRoom, {0x212}},
    {notBuilt /* cEm30 */, kRoom, {0x230}},
    {notBuilt /* cEm32 */, kRoom, {0x231, 0x232}},
    {notBuilt /* cEm3f */, kRoom, {0x23f}},
    {make<cEm53>, kRoom, {0x253}},
    {make<cEm57>, kRoom, {0x257, 0x259}},
    {notBuilt /* cEm63 */, kRoom, {0x263}},
    {notBuilt /* cEm66 */, kRoom, {0x266}},
    {notBuilt /* cEm6b */, kRoom, {0x26b}},
    {notBuilt /* cEm6c */, kRoom, {0x26c}},
    {make<cEm7a>, kRoom, {0x27a}},
    {make<cEm7f>, kRoom, {0x27f}},
    {make<cEma2>, kRoom, {{0x2a2, 0x2a4}, {0x2a7, 0x2a9}}},
    {make<cEma5>, kRoom, {0x2a5}},
    {notBuilt /* cEma6 */, kRoom, {0x2a6}},
    {notBuilt /* cEmad */, kRoom, {0x2ad}},

    {notBuilt /* cOm52 */, kObjects, {0x352, 0x3a6, 0x3a7}},
    {notBuilt /* cOm60 */, kObjects, {0x360, 0x364}},
    {notBuilt /* cOmNN, one for each low byte NN */, kObjects,
        {{0x300, 0x314}, {0x317, 0x320}, {0x322, 0x349}, {0x34f, 0x351}, {0x353, 0x35a}, {0x35c, 0x35f}, 0x371, 0x381,
         0x3b0, 0x3b2, 0x3b3, 0x3b5, 0x3b6, 0x3bb, {0x3bd, 0x3bf}, {0x3e9, 0x3eb}}},
    {notBuilt /* cOmWeapon */, kObjects, {{0x361, 0x363}, {0x365, 0x370}, {0x372, 0x380}, 0x382, 0x390, {0x3a8, 0x3ab},
                                          {0x3ad, 0x3af}, 0x3b1, 0x3b4, {0x3b7, 0x3ba}, 0x42a}},
    {notBuilt /* cOmItem */, kObjects, {0x3bc, {0x3c0, 0x3c5}, {0x3c8, 0x3e3}, {0x3ec, 0x3ff}}},
    {notBuilt /* cOmTrump */, kObjects, {{0x3e4, 0x3e8}}},
    {notBuilt /* cOmBase */, kObjects, {{0x315, 0x316}, 0x321, {0x34a, 0x34e}, 0x35b, {0x383, 0x38f}, {0x391, 0x3a5},
                                        0x3ac, {0x3c6, 0x3c7}, 0x40b, 0x40f, 0x41e, 0x427, {0x433, 0x43f},
                                        {0x441, 0x4ff}}},
    {notBuilt /* cOlNN, one for each low byte NN */, kObjects,
        {{0x400, 0x40a}, {0x40c, 0x40e}, {0x410, 0x41d}, {0x41f, 0x426}, {0x428, 0x429}, {0x42b, 0x432}, 0x440}},

    {make<cObjTestSet>, kObjects, {0x500, 0xff01}},
    {make<cObjSimple>, kObjects, {0x600}},
    {make<objDummy>, kObjects, {0x1100}},
    {make<objCock>, kObjects, {0x1200}},
    {make<dbObj>, kObjects, {0xff02}},
};

// The first row that has the id counts.
const ClassRow kEventClasses[] = {
    {nullptr, kRoom, {0x000, 0x1100, 0x1200, 0xff01, 0xff02, 0xffff}},
    {make<pl01>, kObjects, {0x101}},
    {make<cEm12>, kRoom, {0x212}},
    {make<cEm53>, kRoom, {0x253}},
    {make<cEm57>, kRoom, {0x257, 0x628}},
    {notBuilt /* cOmWeapon */, kRoom, {0x36e, 0x374}},
    {make<cObjSimple>, kRoom, {{0x0000, 0xffff}}},
};
// clang-format on

cObj* create(std::span<const ClassRow> table, eObjId id) {
    const auto holdsId = [id](const IdRange& range) { return id >= range.first && id <= range.last; };
    for (const ClassRow& row : table) {
        if (std::ranges::any_of(row.ids, holdsId)) {
            // The constructor is tested first, so a null row answers null whatever the switches
            // say, and its heap is not used.
            return row.construct && !Sys.debug.has(row.home.blockedBy) ? row.construct(*row.home.heap) : nullptr;
        }
    }
    // Reached when no row holds the id, such as 0x628 in `kClasses`. The last row of
    // `kEventClasses` keeps ids up to 0xffff from getting here.
    return nullptr;
}

}  // namespace

cObj* createObjById(eObjId id) {
    return create(kClasses, id);
}

// The same id can differ between the tables: 0x259 is a `cEm57` in the ordinary one but a
// `cObjSimple` here.
cObj* createEventObjById(eObjId id) {
    return create(kEventClasses, id);
}
