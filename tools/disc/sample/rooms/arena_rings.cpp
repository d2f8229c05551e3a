// The arena's rings, rooms 0x40, 0x41, 0x42, 0x4e and 0x4f: one round sand floor inside a stone wall, with an inner
// fence that stands on collision layer 4 and scroll layer 4, which most battles take away. The opponents are placed
// by battle: the entries that a battle's script brings in are held back.
#include <algorithm>
#include <set>
#include <span>

#include "disc/formats/area_camera_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "enemy/em00/em00.h"
#include "minigame/arena/coliseum_record.h"

namespace disc {

namespace {

using enum Material;

constexpr f32 kWallRadius = 12;
constexpr f32 kWallHeight = 3.5f;
// The wall is this thick, so that a camera outside it, behind a hero with his back to it, sees its outer face where it
// does not give way to the camera's sight.
constexpr f32 kWallThickness = 0.5f;
// Round the ring, the ground that only the camera reaches.
constexpr f32 kOutskirts = 16;
// The arena's outer wall, standing round the ring beyond the farthest that the camera stands behind a hero (5.6) and
// above the ring's wall: where a side of the ring's wall gives way to the camera, the picture shows the arena's own
// walls behind it rather than the town's street, and from inside the ring it stands over the wall like tiers of seats.
constexpr f32 kOuterWallGap = 6.5f;
constexpr f32 kOuterWallHeight = 8;
constexpr f32 kFenceRadius = 8.5f;
constexpr f32 kFenceHeight = 1.1f;
constexpr int kSides = 24;
constexpr u8 kFenceLayer = 4;
// The opponents come from the first gang's package, its kinds taken in turn so that neighbours differ.
constexpr eObjId kGangPackage = 0x201;
constexpr eObjId kOpponentKinds[] = {0x200, 0x201, 0x202, 0x21a, 0x20c};
// A ring that holds one placement for all its battles has its first battle among them: those placed at the start
// are the gang's plain fighters, who hit softest, and its later battles are harder by their arena level and by
// the stronger ones that their scripts bring in.
constexpr eObjId kPlainKinds[] = {0x200, 0x201, 0x202};
constexpr u32 kFirstBattlePlacement = 8;
// The first ring holds the newcomer's first fight: its fighters placed at the start sit resting by its wall, spread
// round it, and each gets up only when the hero comes within eight strides of him, so that he meets them one at a
// time. The ring is wider than the others, so that a fight with one stays out of the others' reach. The later
// battles there bring in the others fighting, at their higher arena levels.
constexpr u16 kFirstRing = 0x40;
constexpr f32 kFirstRingRadius = 16;
constexpr u8 kRestingWaitType = 3;
constexpr f32 kRestingRadius = 14;
constexpr f32 kRestingTurns[] = {0.5f, 0.25f, 0.75f};
// All three are the plainest of the plain: none who throws sand on the ring's floor or runs off when hurt, and not
// the gang's second man, who half the time turns on the hero with a blow that the first keeps for the later stages.
// Nobody brings a man in as he falls, whatever the draw that lets some men do so: the newcomer would come where the
// fallen one was, which after a finishing hold is inside the hero, and would be one more to beat than the counter
// shows.
constexpr eObjId kRestingKinds[] = {0x200, 0x200, 0x200};
// Where the whole heals come out, one for each man beaten, the one nearest the hero (the ring's module keeps them until
// then): between the seats, out of their reach, for a hero who walks on to the next, and behind each seat, by the wall,
// where the fight with the man who sat there ends, so that a newcomer who has just beaten one finds a heal where he
// stands before he goes looking for the next.
constexpr eObjId kHeal = 0x3c0;
constexpr f32 kHealRadius = 12;
constexpr f32 kHealTurns[] = {0.375f, 0.625f};
constexpr f32 kSeatHealRadius = 15.2f;
constexpr u8 kMostPlacedAtOnce = 5;

// The three placed at the start in rings 0x41 and 0x42 rest by the wall like the first ring's, each getting up as the
// hero comes within eight strides, on seats far enough apart that they come one at a time, where three stood round
// him as he came in. Ring 0x41's first battle, the third, is the first whose script brings a man in fighting, ten
// seconds in or once none is up. Ring 0x42's, the fifth, starts the hero with a third of his life and asks for two:
// the third man sits on out of the fight. Both rings' later battles bring their waves in fighting.
struct RestingSeats {
    f32 radius;
    std::span<const f32> turns;
};
constexpr f32 kSeatTurns[] = {0.3f, 0.5f, 0.7f};
constexpr RestingSeats kSeats{10, kSeatTurns};
constexpr u16 kRestingRings[] = {0x41, 0x42};

struct RingLook {
    u16 room;
    Finish wall;
    Finish floor;
    Stance arrival;  // where the desk's jump puts the hero
    f32 radius = kWallRadius;
};

constexpr RingLook kRings[] = {
    {kFirstRing, {Masonry, {0.9f, 0.85f, 0.75f}}, Sand, {{0.3f, 0, 3.8f}, -kPi}, kFirstRingRadius},
    {0x41, {Brick, V1111}, Sand, {{0, 0, 3.5f}, kPi}},
    {0x42, {Masonry, {0.7f, 0.75f, 0.9f}}, Flagstones, {{0, 0, 3.5f}, kPi}},
    {0x4e, {Masonry, {0.55f, 0.5f, 0.55f}}, Flagstones, {{-3, 0, 8.4f}, -kPi}},
    {0x4f, {Brick, {0.8f, 0.6f, 0.55f}}, Sand, {{3.6f, 0, 0.6f}, -1.5882496f}},
};

// The placement entries that each battle's script brings in later.
struct HeldBackRow {
    u16 battle;
    u8 first;
    u8 last;
};

constexpr HeldBackRow kHeldBack[] = {
    {3, 2, 2},  {7, 0, 0},  {10, 1, 7}, {12, 0, 2}, {14, 1, 7},  {17, 0, 11}, {20, 1, 2},
    {27, 2, 7}, {28, 1, 2}, {30, 1, 1}, {36, 1, 7}, {40, 3, 12}, {42, 1, 3},
};

std::set<u8> heldBackFor(u16 battle) {
    std::set<u8> held;
    for (const HeldBackRow& row : kHeldBack) {
        if (row.battle == battle) {
            for (u8 entry = row.first; entry <= row.last; ++entry) {
                held.insert(entry);
            }
        }
    }
    return held;
}

cVec ringPoint(f32 radius, f32 turn) {
    return {radius * std::sin(turn * 2 * kPi), 0, radius * std::cos(turn * 2 * kPi)};
}

// The plain men placed at the start sit down on the seats in turn.
void seatAtRest(std::vector<Placement>& all, const RestingSeats& seats, std::span<const eObjId> kinds) {
    std::size_t seat = 0;
    for (Placement& person : all) {
        if (person.flags.has(EmSetFlag::HeldBack) || seat >= seats.turns.size()) {
            continue;
        }
        person.kind = kinds[seat % kinds.size()];
        person.position = ringPoint(seats.radius, seats.turns[seat++]);
        person.angle = std::atan2(-person.position.x, -person.position.z);
        person.pattern = kRestingWaitType;
        person.flags = Flags<EmSetFlag>::fromWord(base::toNumber(Em00SetFlag::NoSummon));
    }
}

// Those placed at the start stand round the far side; the held-back ones wait by the wall.
std::vector<Placement> opponents(const std::set<u8>& held, s32 placedCount, std::span<const eObjId> placedKinds) {
    std::vector<Placement> all;
    const u8 last = held.empty() ? 0 : *held.rbegin();
    s32 placed = 0;
    for (u8 entry = 0; placed < placedCount || entry <= last; ++entry) {
        const bool heldBack = held.contains(entry);
        if (!heldBack && placed >= placedCount) {
            continue;
        }
        placed += !heldBack;
        const f32 turn = 0.5f + 0.11f * (static_cast<f32>(entry) - 2);
        const cVec at = ringPoint(heldBack ? kFenceRadius + 1.5f : 5, turn);
        const std::span<const eObjId> kinds = heldBack ? kOpponentKinds : placedKinds;
        Placement person{.objId = kGangPackage,
                         .kind = kinds[entry % kinds.size()],
                         .position = at,
                         .angle = std::atan2(-at.x, -at.z),
                         .setNo = entry};
        if (heldBack) {
            person.flags = EmSetFlag::HeldBack;
        }
        all.push_back(person);
    }
    return all;
}

std::vector<Placement> placementFor(const ColiseumRecord& battle) {
    const std::set<u8> held = heldBackFor(battle.number);
    const s32 placed = battle.number == 17 ? 0
                                           : std::clamp(battle.toDefeat - static_cast<s32>(held.size()), 0,
                                                        static_cast<s32>(kMostPlacedAtOnce));
    return opponents(held, placed, kOpponentKinds);
}

// The rings that hold one placement for all their battles take what each of those battles holds back.
std::vector<Placement> sharedPlacement(u16 room) {
    std::set<u8> held;
    for (const ColiseumRecord& battle : ColiseumBattleTable()) {
        if (battle.room == room) {
            held.merge(heldBackFor(battle.number));
        }
    }
    std::vector<Placement> all = opponents(held, 3, kPlainKinds);
    if (room == kFirstRing) {
        seatAtRest(all, {kRestingRadius, kRestingTurns}, kRestingKinds);
    } else if (std::ranges::count(kRestingRings, room) != 0) {
        seatAtRest(all, kSeats, kPlainKinds);
    }
    return all;
}

Mesh fenceMesh(int side, const Finish& finish) {
    const cVec from = ringPoint(kFenceRadius, static_cast<f32>(side) / kSides);
    const cVec to = ringPoint(kFenceRadius, static_cast<f32>(side + 1) / kSides);
    Surface surface(base::toNumber(finish.material));
    surface.grid(from, to - from, {0, kFenceHeight, 0}, 2, 1, {.color = vertexColor(finish.tint)});
    surface.addBackFaces();
    Mesh mesh{.name = "fence" + std::to_string(side), .surfaces = {surface}};
    mesh.entry.layer = kFenceLayer;
    return mesh;
}

void addRing(SampleDisc& disc, const RingLook& look) {
    SampleRoom& room = disc.room(look.room);
    room.entries = {look.arrival, look.arrival};

    StageSet set(kAfternoon);
    const f32 wall = look.radius;
    set.ground(look.floor, {-wall, 0, -wall}, {wall, 0, wall});
    const f32 out = wall + kOutskirts;
    set.outskirts(Flagstones, {-out, 0, -out}, {out, 0, -wall});
    set.outskirts(Flagstones, {-out, 0, wall}, {out, 0, out});
    set.outskirts(Flagstones, {-out, 0, -wall}, {-wall, 0, wall});
    set.outskirts(Flagstones, {wall, 0, -wall}, {out, 0, wall});
    // The town around the ring, where the outskirts end.
    addTownAround(set, {-out, 0, -out}, {out, 0, out});
    // The outer face reaches a little past each side's ends, so that neighbours meet at its corners.
    const f32 outerStretch = 1 + kWallThickness / wall;
    for (int side = 0; side < kSides; ++side) {
        const f32 fromTurn = static_cast<f32>(side) / kSides;
        const f32 toTurn = static_cast<f32>(side + 1) / kSides;
        const cVec from = ringPoint(wall, fromTurn);
        const cVec to = ringPoint(wall, toTurn);
        const cVec outerFrom = ringPoint(wall + kWallThickness, fromTurn) * outerStretch;
        const cVec outerTo = ringPoint(wall + kWallThickness, toTurn) * outerStretch;
        const cVec up{0, kWallHeight, 0};
        // Seen from inside, and met there; seen from outside too.
        set.piece().panel(look.wall, to, from - to, up).panel(look.wall, outerFrom, outerTo - outerFrom, up);
        set.collision.addWall(to, from, kWallHeight);
        // Only the camera's sight meets this, a step outside the face that is met: where it crosses the wall between
        // the camera and the hero, the side is taken out of the picture.
        const CollisionSurface sightOnly{
            .kind = SurfaceKind::HeroPasses | SurfaceKind::SeeThrough | SurfaceKind::SoundPasses,
            .models = {set.pieceName()}};
        const cVec sightFrom = ringPoint(wall + kWallThickness / 2, fromTurn) * outerStretch;
        const cVec sightTo = ringPoint(wall + kWallThickness / 2, toTurn) * outerStretch;
        set.collision.addWall(sightTo, sightFrom, kWallHeight, sightOnly);
        set.collision.addWall(sightFrom, sightTo, kWallHeight, sightOnly);
        const cVec fenceFrom = ringPoint(kFenceRadius, static_cast<f32>(side) / kSides);
        const cVec fenceTo = ringPoint(kFenceRadius, static_cast<f32>(side + 1) / kSides);
        set.collision.addWall(fenceTo, fenceFrom, kFenceHeight, {.layer = kFenceLayer});
        set.collision.addWall(fenceFrom, fenceTo, kFenceHeight, {.layer = kFenceLayer});
        const f32 outerRadius = wall + kOuterWallGap;
        const f32 outerReach = 1 + kWallThickness / outerRadius;  // its sides meet at their corners too
        const cVec standsFrom = ringPoint(outerRadius, fromTurn) * outerReach;
        const cVec standsTo = ringPoint(outerRadius, toTurn) * outerReach;
        set.piece().panel(look.wall, standsTo, standsFrom - standsTo, {0, kOuterWallHeight, 0});
    }
    set.lamp({0, 8, 0}, {1, 0.95f, 0.85f}, wall + 6);

    std::vector<Mesh> fence;
    for (int side = 0; side < kSides; ++side) {
        fence.push_back(fenceMesh(side, {Planks, {0.9f, 0.75f, 0.55f}}));
    }
    set.addTo(room, std::move(fence));
    room.package.add("ACD", writeAreaCameras(kUsualFraming));

    if (look.room == kFirstRing) {
        for (const f32 turn : kHealTurns) {
            room.objects.push_back({.objId = kHeal, .position = ringPoint(kHealRadius, turn) + cVec{0, 0.5f, 0}});
        }
        for (const f32 turn : kRestingTurns) {
            room.objects.push_back({.objId = kHeal, .position = ringPoint(kSeatHealRadius, turn) + cVec{0, 0.5f, 0}});
        }
    }
    if (look.room != 0x4e && look.room != 0x4f) {
        room.enemies = sharedPlacement(look.room);
    } else {
        // Written here, in order: occurrence 0 for a visit outside the arena's battles, 1 to 7 never asked for, and
        // 8 + n for battle n.
        room.package.add("EMS", writePlacements(opponents({}, 3, kOpponentKinds)));
        for (u32 occurrence = 1; occurrence <= kFirstBattlePlacement + kColiseumBattleCount; ++occurrence) {
            const ColiseumRecord* battle = nullptr;
            if (occurrence > kFirstBattlePlacement) {
                battle = &ColiseumBattleTable()[occurrence - kFirstBattlePlacement - 1];
            }
            const bool ours = battle && battle->room == look.room;
            room.package.add("EMS", writePlacements(ours ? placementFor(*battle) : std::vector<Placement>{}));
        }
    }
    addRoomSound(disc, look.room, {.reverb = RoomReverb::Hall});
}

}  // namespace

void addArenaRings(SampleDisc& disc) {
    for (const RingLook& look : kRings) {
        addRing(disc, look);
    }
}

}  // namespace disc
