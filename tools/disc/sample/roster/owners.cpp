// Room 0x201, beyond the works yard: the room of the riders' owners, where the final boss fights alone. The room is his
// arena: he floats with his shooting rider and twins on a ring of radius 26 round the origin.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/creature/em32.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "rooms/r200.h"
#include "rooms/roster_cues.h"
#include "scenario/door/jump_format.h"

namespace disc {

namespace {

using namespace roster;

// The ring and the final boss's body round it fit between the walls, which stand eight units beyond it.
constexpr f32 kHalfWidth = 34;
constexpr f32 kNorthWall = 34;
constexpr f32 kSouthWall = -34;
constexpr f32 kWallHeight = 5;
// The final boss stands some seven units tall, far taller than the walls. The camera stands far back and high, and
// looks at a point high over the hero, nearly level: a hero who fights him a few steps off has him whole in the
// picture, his head and his riders above, and his own feet still at its foot. Nearer or lower, his head and the
// shooting rider on it would leave the picture's top while he stands close, and his shots with them; tilted up
// instead, the eye would sink to the floor.
constexpr f32 kUpwardPitch = -0.02f;
constexpr f32 kWideDistance = 14;
constexpr f32 kHighLook = 3.5f;

// The room's door, in its south wall, and where one arrives through it.
constexpr Stance kOwnersDoor{{0, 0, kSouthWall + 1}, kPi};
constexpr Stance kOwnersFromYard{kOwnersArrival, 0};
// Ahead and to the left of one who comes in, facing him, where the camera behind him shows it: it tells how the
// final boss is fought. Its area stops short of where he arrives, so that the launcher at his feet offers its "Pick
// up" first. It stands off the way from the door to the south of his ring, where he comes to the hero who waits by the
// door: a blow finds nobody across the board, and nearer that way it stood between the two as they fought.
constexpr Stance kBoard{{-4.4f, 0, kOwnersArrival.z + 1.9f}, kPi};
constexpr u16 kBoardTrigger = 0;
constexpr u16 kBoardText = kOwnersBoardText;

// The door answers only one who stands in its doorway and faces it squarely. The final boss's shots throw the hero
// against this wall again and again, where the club knocked from his hands lies by him: one who gets up there turned
// aside, or a step off the doorway, and presses L to take the club up again must not be walked out of the fight.
constexpr u16 kDoorTrigger = 1;
TriggerRecord doorTrigger() {
    constexpr f32 kAcross = 2.4f;    // the doorway's width
    constexpr f32 kOut = 1.2f;       // from the wall's face into the room
    constexpr s8 kFacingSouth = 90;  // in steps of two degrees
    constexpr s8 kFacingRange = 15;  // to either side
    constexpr f32 kWallFace = kSouthWall + 0.2f;
    TriggerRecord door =
        trigger(eSceAt_id::Jump, kDoorTrigger, boxArea({0, 0, kWallFace + kOut / 2 - 0.2f}, kAcross, kOut + 0.4f));
    door.hitType = eAreaHitType::Front | eAreaHitType::Facing;
    door.yaw = kFacingSouth;
    door.facingRange = kFacingRange;
    door.setData(JumpTriggerData{.doorKind = kDoorKindDirect, .jumpIndex = 0});
    return door;
}

// The final boss, at the north point of his ring, facing its centre: the hero who comes in by the south door sees him
// whole across the room, and soon he comes round to the hero's side. The other owners are not placed: each bearer has
// three thousand hit points and his rider takes hold of the hero again and again, and the falconer knocks him down
// again and again, far beyond one who comes here from the works before a fight with the final boss. They keep their
// set numbers.
constexpr Placement kFinalBossPlacement{
    .objId = 0x26a, .position = {0, 0, kRingRadius}, .angle = kPi, .setNo = kFinalBoss};

// Within his ring, for the final boss's fight: clubs, which strike many times as hard as a fist, one some steps from
// wherever he floats on the ring, whole heals about the room's middle and power gems halfway out to his ring. His
// lunge and his sweeps reach some nine units in from the ring: the heals lie well inside that, where a hero who steps
// away from him may take one. By the door, launchers only, the first at the feet of one who comes in: his shots throw
// the hero there again and again, and he comes round to one who waits there, so that most of the fight is by that
// wall, and one whose weapon was knocked away finds another within a few steps. A club lying there took the L of one
// who reached for a launcher, and the K that the board tells him to fire with threw it away. A launcher never runs out
// of shells, and each shell that finds him takes some 600 of his 6000, from a step off or from across the room: fired
// steadily it wears him down within a minute or so, a club in some six. Whole heals and power gems, each of which makes
// the hero's blows half as hard again for twenty seconds, lie along the wall on either side of the door. While five
// items or more lie in the room he summons no helpers, so that they come only once the fight has worn the hero down.
constexpr eObjId kClub = 0x375;
constexpr eObjId kLauncher = 0x390;
constexpr eObjId kWholeHeal = 0x3c0;
constexpr eObjId kPowerGem = 0x3df;
// Each thing to take lies this far from every other, more than twice the reach within which L takes one, so that
// wherever the hero stands, L takes the one thing that he went to: where a heal, a gem and launchers lay a step or two
// apart, an L meant for one took another, and a heal taken at full life is lost for money. The board's area keeps as
// far from each as that reach, where L read its pages in the middle of the fight.
constexpr f32 kApart = 4.5f;
constexpr f32 kByTheWall = kSouthWall + 1.4f;
constexpr f32 kFirstRow = kByTheWall + kApart;
constexpr f32 kSecondRow = kFirstRow + kApart;
// West of the door the first row begins beyond the board, which stands there before one who comes in.
constexpr cVec kLaunchersByTheDoor[] = {kOwnersArrival + cVec{0, 0, 1.2f},
                                        {4.6f, 0, kFirstRow},
                                        {9.1f, 0, kFirstRow},
                                        {13.6f, 0, kFirstRow},
                                        {-8.9f, 0, kFirstRow},
                                        {-13.4f, 0, kFirstRow},
                                        {-2.3f, 0, kSecondRow},
                                        {2.3f, 0, kSecondRow},
                                        {6.9f, 0, kSecondRow},
                                        {-6.9f, 0, kSecondRow}};
constexpr cVec kHealsByTheDoor[] = {
    {4.6f, 0, kByTheWall}, {13.6f, 0, kByTheWall}, {-8.9f, 0, kByTheWall}, {-17.9f, 0, kByTheWall}};
constexpr cVec kGemsByTheDoor[] = {{9.1f, 0, kByTheWall}, {-13.4f, 0, kByTheWall}};
struct Round {
    eObjId objId;
    int count;
    f32 radius;
    f32 firstBearing;  // in turns of the whole round
};
constexpr Round kRounds[] = {
    {kClub, 12, 19, 0},
    {kWholeHeal, 8, 9, 1.0f / 16},
    {kPowerGem, 4, 15, 1.0f / 8},
};

std::vector<RoomObject> armoury() {
    std::vector<RoomObject> all;
    for (const cVec& at : kLaunchersByTheDoor) {
        all.push_back(
            {.objId = kLauncher, .position = at + cVec{0, cOmWeapon::kRestHeight, 0}, .rotation = {0, 0.3f, 0}});
    }
    for (const cVec& at : kHealsByTheDoor) {
        all.push_back({.objId = kWholeHeal, .position = at + cVec{0, cOmItem::kRestHeight, 0}});
    }
    for (const cVec& at : kGemsByTheDoor) {
        all.push_back({.objId = kPowerGem, .position = at + cVec{0, cOmItem::kRestHeight, 0}});
    }
    for (const Round& round : kRounds) {
        const f32 height = round.objId == kClub ? cOmWeapon::kRestHeight : cOmItem::kRestHeight;
        for (int i = 0; i < round.count; ++i) {
            const f32 bearing = kTwoPi * (round.firstBearing + static_cast<f32>(i) / static_cast<f32>(round.count));
            all.push_back({.objId = round.objId,
                           .position = {round.radius * std::sin(bearing), height, round.radius * std::cos(bearing)},
                           .rotation = {0, bearing + kHalfPi, 0}});
        }
    }
    return all;
}

// A gruff voice for each number of a bank.
std::vector<EnemySound> voices(std::initializer_list<s16> numbers, f32 pitch) {
    std::vector<EnemySound> sounds;
    for (const s16 number : numbers) {
        const f32 hz = pitch * (1 + 0.06f * static_cast<f32>(number % 7));
        sounds.push_back({.numbers = {number},
                          .layers = {{Timbre::VowelO, hz, hz * 0.8f, 0.3f, 1, 0, 0.01f},
                                     {Timbre::Noise, hz * 2, hz * 1.5f, 0.15f, 0.3f, 0, 0.005f}},
                          .volume = 60});
    }
    return sounds;
}

void addBanks(SampleDisc& disc) {
    const auto add = [&](s32 kind, const std::vector<EnemySound>& sounds) {
        char path[32];
        std::snprintf(path, sizeof path, "se/em%02x.ses", static_cast<unsigned>(kind & 0xff));
        if (!disc.hasFile(path)) {
            addEnemyBank(disc, kind, sounds);
        }
    };
    // The other owners' banks too, for the rooms that place them.
    for (const s32 kind : {0x264, 0x265, 0x26a, 0x275}) {
        add(kind, {});
    }
    // The passengers and riders speak through their bearers; only the gunner has a bank of his own.
    add(0x263, voices({0, 10, 11, 12, 13, 14, 15, 16}, 140));
    add(cEm32::kTameKind, voices({0, 1, 2, 3, 4, 5}, 700));
}

}  // namespace

void addOwnersRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kOwnersRoom);
    room.entries = {kOwnersFromYard};
    StageSet set(kAfternoon);
    set.ground(Material::Flagstones, {-kHalfWidth, 0, kSouthWall}, {kHalfWidth, 0, kNorthWall});
    // The walls go up in short lengths, so that their tiles' coordinates stay in range.
    constexpr f32 kWallLength = 12;
    const auto wall = [&](const cVec& low, const cVec& high) {
        set.piece().block(Material::Plaster, low, high).solid(low, high);
    };
    for (const f32 side : {-1.0f, 1.0f}) {
        const f32 x = side * kHalfWidth;
        for (f32 z = kSouthWall; z < kNorthWall; z += kWallLength) {
            wall({x - 0.2f, 0, z}, {x + 0.2f, kWallHeight, std::min(z + kWallLength, kNorthWall)});
        }
    }
    for (f32 x = -kHalfWidth; x < kHalfWidth; x += kWallLength) {
        wall({x, 0, kNorthWall - 0.2f}, {std::min(x + kWallLength, kHalfWidth), kWallHeight, kNorthWall + 0.2f});
    }
    // The south wall is one piece, which gives way whole: a camera far behind a hero by this wall stands outside it,
    // and where only the length before him gave way, the next one stood at the picture's edge, close by the camera,
    // a tall bare slab seen from outside. The lantern over the door goes with it, where it hung alone in the sky.
    set.piece();
    for (f32 x = -kHalfWidth; x < kHalfWidth; x += kWallLength) {
        const cVec low{x, 0, kSouthWall - 0.2f};
        const cVec high{std::min(x + kWallLength, kHalfWidth), kWallHeight, kSouthWall + 0.2f};
        set.block(Material::Plaster, low, high).solid(low, high);
    }
    // The way back, drawn on the south wall's face where its exit is.
    constexpr Stance kDoorFace{{0, 0, kSouthWall + 0.2f}};
    addDoor(set, kDoorFace);
    addLanternOver(set, kDoorFace, kHalfWidth);
    addSignBoard(set, kBoard);
    // Past the walls, ground for a camera that has gone behind one, and the town round it, so that no view over a wall
    // ends on the sky.
    constexpr f32 kMargin = 16;  // more than the camera's distance behind the hero
    constexpr cVec kOuterLow{-kHalfWidth - kMargin, 0, kSouthWall - kMargin};
    constexpr cVec kOuterHigh{kHalfWidth + kMargin, 0, kNorthWall + kMargin};
    set.outskirts(Material::Flagstones, kOuterLow, {kOuterHigh.x, 0, kSouthWall});
    set.outskirts(Material::Flagstones, {kOuterLow.x, 0, kNorthWall}, kOuterHigh);
    set.outskirts(Material::Flagstones, {kOuterLow.x, 0, kSouthWall}, {-kHalfWidth, 0, kNorthWall});
    set.outskirts(Material::Flagstones, {kHalfWidth, 0, kSouthWall}, {kOuterHigh.x, 0, kNorthWall});
    addTownAround(set, kOuterLow, kOuterHigh);
    DoorBoards board = doorBoards({{kDoorFace, "THE WORKS' YARD"}}, static_cast<u8>(set.textures().size()), 3.6f);
    set.addTo(room, std::move(board.meshes), std::move(board.pictures));
    room.package.add("ACD", writeAreaCameras({.distance = kWideDistance,
                                              .pitch = kUpwardPitch,
                                              .easeRate = kUsualFraming.easeRate,
                                              .lookHeight = kHighLook}));
    room.triggers = {messageTrigger(kBoardTrigger, signBoardArea(kBoard), kBoardText), doorTrigger()};
    // Two lines a page, as the message window holds.
    addRoomMessages(room,
                    {"THE OWNER OF THE RIDERS\nFists hardly hurt him: fire a launcher.{button}{page}"
                     "The brown sticks by this door are\nlaunchers: take one with {circle}L, and wait.{button}{page}"
                     "He comes to you. Face him, and fire\nat him with {cross}K, again and again.{button}{page}"
                     "A hit knocks it from your hands: take\nit, or another, again with {circle}L.{button}{page}"
                     "A club swung with {triangle}I hurts him too,\nbut takes six times as long.{button}{page}"
                     "A throw leaves you facing away from him:\nQ turns you round; the radar shows him.{button}{page}"
                     "{circle}L by a red cup heals you whole; at\nfull life it gives only money: wait.{button}{page}"
                     "An orange gem makes your blows harder\nfor a while: take one, then your weapon.{button}",
                     "THE OWNER OF THE RIDERS IS BEATEN\nHe and his riders are gone.{button}"});
    room.enemies = {kFinalBossPlacement};
    room.objects = armoury();
    addBanks(disc);
    addRoomSound(disc, kOwnersRoom, {.reverb = RoomReverb::Hall});

    // Back to the works yard, whose east door leads here (the works link the two).
    room.exits = {{.at = kOwnersDoor, .room = works::kYard, .arrival = kWorksYardFromOwners, .entry = 0}};
}

}  // namespace disc
