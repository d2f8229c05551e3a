// Room 0x000: the casino hall. The street door is in its north wall; the arena desk and the jukebox stand along the
// south wall, and the betting window of the dog track in the west wall. The track itself lies beyond, from x -30 to
// -36, with its start at z -6 and its finish at z -45.55: only the race camera looks there. Two lobbies farther out
// hold the points where the map's casino choices arrive.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "rooms/r000.h"
#include "rooms/r102.h"
#include "scenario/door/door.h"

namespace disc {

namespace {

using namespace casino_hall;
using enum Material;

constexpr cVec kHallLow{-12, 0, -12};
constexpr cVec kHallHigh{12, 0, 10};
constexpr f32 kHallHeight = 5;

constexpr f32 kFirstLaneX = -31;  // lane 0; the others follow towards -x, a unit apart
constexpr f32 kLaneWidth = 1;
constexpr u8 kLaneCount = 5;
// Low enough for the race camera to see the dogs over the near rail.
constexpr f32 kRailHeight = 0.45f;
constexpr f32 kGateHeight = 0.45f;
constexpr f32 kGateZ = -6.3f;
constexpr f32 kStartZ = -5.6f;
constexpr f32 kFinishZ = -45.55f;
constexpr cVec kTrackLow{-40, 0, -54};
constexpr cVec kTrackHigh{-22, 0, 4};
constexpr u8 kRaceLayer = 1;

constexpr Finish kWine{Plaster, {0.62f, 0.2f, 0.24f}};
constexpr Finish kGold{Plaster, {1.1f, 0.86f, 0.4f}, true};
constexpr Finish kGreenBaize{Canvas, {0.3f, 0.7f, 0.4f}};

// Texture coordinates reach only so far: long faces are cut into lengths of this.
constexpr f32 kPanelLength = 8;
// From across the hall a unit of depth is some 8 cm, and a large face's depth can be two units out, so what lies on a
// wall stands out from it by at least this much, or the wall shows through it in stripes; on a smaller face, by half.
constexpr f32 kProud = 0.2f;
constexpr f32 kLayer = kProud / 2;

// A face from `corner` along `across`, cut into lengths.
void addLongPanel(StageSet& set, const Finish& finish, const cVec& corner, const cVec& across, const cVec& up) {
    const f32 length = kelVu0Length(across);
    const cVec step = across * (kPanelLength / length);
    for (f32 done = 0; done < length; done += kPanelLength) {
        const f32 part = std::min(kPanelLength, length - done);
        set.panel(finish, corner + step * (done / kPanelLength), across * (part / length), up);
    }
}

// Four walls that face inwards, with their collision, and a ceiling that keeps the sun out.
void addEnclosure(StageSet& set, const cVec& low, const cVec& high, f32 height, const Finish& walls) {
    const f32 width = high.x - low.x;
    const f32 depth = high.z - low.z;
    const cVec up{0, height, 0};
    set.piece();
    addLongPanel(set, walls, {high.x, 0, high.z}, {-width, 0, 0}, up);
    addLongPanel(set, walls, {low.x, 0, low.z}, {width, 0, 0}, up);
    addLongPanel(set, walls, {high.x, 0, low.z}, {0, 0, depth}, up);
    addLongPanel(set, walls, {low.x, 0, high.z}, {0, 0, -depth}, up);
    for (f32 z = low.z; z < high.z; z += kPanelLength) {
        set.piece();
        addLongPanel(set, {Planks, V1111 * 0.5f}, {low.x, height, z}, {width, 0, 0},
                     {0, 0, std::min(kPanelLength, high.z - z)});
    }
    set.shadow({low.x, height, low.z}, {high.x, height + 0.2f, high.z});
    LevelCollision& collision = set.collision;
    collision.addWall({low.x, 0, low.z}, {high.x, 0, low.z}, height);
    collision.addWall({high.x, 0, high.z}, {low.x, 0, high.z}, height);
    collision.addWall({high.x, 0, low.z}, {high.x, 0, high.z}, height);
    collision.addWall({low.x, 0, high.z}, {low.x, 0, low.z}, height);
}

// What makes the hall a casino: dark panelling with a gilt rail round the walls, gilt pilasters, a carpet from the
// street door, a lettered board over the arena desk and a lit cabinet for the jukebox. None of it is walked into.
constexpr Finish kPanelling{Planks, {0.45f, 0.28f, 0.2f}};
constexpr Finish kCarpet{Canvas, {0.55f, 0.08f, 0.12f}};
constexpr Finish kCarpetEdge{Canvas, {0.9f, 0.7f, 0.25f}};
constexpr Finish kDarkWood{Planks, {0.35f, 0.22f, 0.16f}};
constexpr f32 kPanellingHeight = 1.1f;
constexpr f32 kJukeboxFront = -11;

void addPanelling(StageSet& set) {
    constexpr cVec kUp{0, kPanellingHeight, 0};
    constexpr cVec kRail{0, 0.08f, 0};
    struct Run {
        cVec from;  // on the wall
        cVec across;
        cVec inward;
    };
    // Clockwise seen from above, each on the inside of its wall; the north wall's leaves the street door free.
    const Run runs[] = {
        {{kHallLow.x, 0, kHallLow.z}, {kHallHigh.x - kHallLow.x, 0, 0}, {0, 0, 1}},
        {{kHallLow.x, 0, kHallHigh.z}, {0, 0, kHallLow.z - kHallHigh.z}, {1, 0, 0}},
        {{kHallHigh.x, 0, kHallHigh.z}, {-(kHallHigh.x - 1.2f), 0, 0}, {0, 0, -1}},
        {{-1.2f, 0, kHallHigh.z}, {-(-1.2f - kHallLow.x), 0, 0}, {0, 0, -1}},
    };
    for (const Run& run : runs) {
        const cVec face = run.from + run.inward * kProud;
        set.piece();
        addLongPanel(set, kPanelling, face, run.across, kUp);
        addLongPanel(set, kGold, face + kUp, run.across, kRail);
    }
    // Gilt pilasters along the south and west walls, between the things that stand there, out past the panelling;
    // each gives way to the camera.
    constexpr f32 kPilasterDepth = kProud + kLayer;
    const auto pilaster = [&](const cVec& low, const cVec& high) {
        set.piece().block(kGold, low, high).givesWay(low, high);
    };
    for (const f32 x : {-10.0f, -2.0f, 2.0f, 10.0f}) {
        pilaster({x - 0.15f, 0, kHallLow.z}, {x + 0.15f, kHallHeight, kHallLow.z + kPilasterDepth});
    }
    for (const f32 z : {-8.0f, 5.0f}) {
        pilaster({kHallLow.x, 0, z - 0.15f}, {kHallLow.x + kPilasterDepth, kHallHeight, z + 0.15f});
    }
}

void addCarpet(StageSet& set) {
    constexpr f32 kHalf = 1.6f;
    constexpr f32 kEdge = 0.15f;
    constexpr f32 kFrom = kHallHigh.z - 0.1f;
    constexpr f32 kTo = -6;
    set.piece()
        .picture(kCarpetEdge, {-kHalf, 0.01f, kFrom}, {2 * kHalf, 0, 0}, {0, 0, kTo - kFrom})
        .picture(kCarpet, {-kHalf + kEdge, 0.015f, kFrom}, {2 * (kHalf - kEdge), 0, 0}, {0, 0, kTo + kEdge - kFrom});
}

// The board over the desk: a dark frame round the gilt, a red field, and on the field the lettering.
// Each layer stands out from the one behind it.
constexpr f32 kBoardField = kHallLow.z + kProud + kLayer + kLayer;
constexpr cVec kBoardLettering{-6, 2.6f, kBoardField + kLayer};

void addArenaBoard(StageSet& set) {
    constexpr f32 kFrame = kHallLow.z + kProud;
    constexpr f32 kGilt = kFrame + kLayer;
    constexpr f32 kField = kBoardField;
    set.piece()
        .block(kDarkWood, {-7.7f, 1.85f, kHallLow.z}, {-4.3f, 3.35f, kFrame})
        .block(kGold, {-7.5f, 2, kFrame}, {-4.5f, 3.2f, kGilt})
        .block({Plaster, {0.5f, 0.08f, 0.1f}}, {-7.2f, 2.25f, kGilt}, {-4.8f, 2.95f, kField});
}

// The desk's dark top, its inset front and the gilt strip under its top, on the desk's piece.
void dressDesk(StageSet& set) {
    constexpr f32 kDeskFront = -10.6f;
    set.block(kDarkWood, {-8.1f, 1.1f, -11.65f}, {-3.9f, 1.18f, kDeskFront + kLayer})
        .block(kDarkWood, {-7.7f, 0.15f, kDeskFront}, {-4.3f, 0.95f, kDeskFront + kLayer})
        .block(kGold, {-8, 1.0f, kDeskFront}, {-4, 1.06f, kDeskFront + kLayer});
}

// A cabinet with an arched top, a grille, and tubes of light up its front, on the jukebox's piece.
void dressJukebox(StageSet& set) {
    constexpr f32 kFront = kJukeboxFront + kLayer;
    set.block(kDarkWood, {6.25f, 1.9f, -11.8f}, {7.75f, 2.15f, -11})
        .block(kDarkWood, {6.45f, 2.15f, -11.8f}, {7.55f, 2.3f, -11})
        .block({Plaster, {0.15f, 0.12f, 0.12f}}, {6.6f, 0.2f, kJukeboxFront}, {7.4f, 0.9f, kFront});
    const Finish tubes[] = {
        {Plaster, {1.2f, 0.3f, 0.3f}, true}, {Plaster, {0.3f, 1.1f, 0.4f}, true}, {Plaster, {0.4f, 0.5f, 1.3f}, true}};
    for (std::size_t tube = 0; tube < std::size(tubes); ++tube) {
        for (const f32 side : {-1.0f, 1.0f}) {
            const f32 x = 7 + side * (0.5f + 0.07f * static_cast<f32>(tube));
            set.block(tubes[tube], {x - 0.03f, 0.1f, kJukeboxFront}, {x + 0.03f, 1.85f, kFront});
        }
    }
}

void addFurnishing(StageSet& set) {
    addPanelling(set);
    addCarpet(set);
    addArenaBoard(set);
}

void addHall(StageSet& set) {
    constexpr Finish kFloor{Planks, {0.9f, 0.7f, 0.55f}};
    set.ground(kFloor, kHallLow, kHallHigh);
    addEnclosure(set, kHallLow, kHallHigh, kHallHeight, kWine);
    addIndoorSurroundings(set, kHallLow, kHallHigh, kHallHeight, kWine, kFloor);
    addDoor(set, {{0, 0, kHallHigh.z}, kPi}, kProud);
    // The card room's and the slot room's doors in the east wall, where their triggers are.
    for (const Stance& door : {kHallToCardRoom, kHallToSlotRoom}) {
        addDoor(set, {{kHallHigh.x, 0, door.pos.z}, -kHalfPi}, kProud);
    }

    // The arena desk and the jukebox, in the hall's south corners: where the camera looks at the hero past either,
    // above it as well as through it, it gives way.
    constexpr f32 kGivesWayTo = 2.6f;
    set.piece().block(Planks, {-8, 0, -11.6f}, {-4, 1.1f, -10.6f}).solid({-8, 0, -11.6f}, {-4, 1.1f, -10.6f}, Planks);
    dressDesk(set);
    set.givesWay({-8.1f, 0, -11.65f}, {-3.9f, kGivesWayTo, -10.5f});
    set.piece()
        .block(kDarkWood, {6.3f, 0, -11.8f}, {7.7f, 1.9f, kJukeboxFront})
        .solid({6.3f, 0, -11.8f}, {7.7f, 1.9f, kJukeboxFront})
        .block({Plaster, {0.5f, 0.2f, 0.7f}, true}, {6.5f, 1.1f, kJukeboxFront}, {7.5f, 1.7f, kJukeboxFront + kLayer});
    dressJukebox(set);
    set.givesWay({6.25f, 0, -11.8f}, {7.75f, kGivesWayTo, kJukeboxFront + kLayer});
    // The betting window, a counter under an opening in the west wall.
    set.piece().block(kGreenBaize, {-11.9f, 0, -3}, {-10.9f, 1.05f, 1}).solid({-11.9f, 0, -3}, {-10.9f, 1.05f, 1});
    set.piece().picture({Window, V1111, true}, {kHallLow.x + kProud, 1.4f, 1}, {0, 0, -4}, {0, 1.6f, 0});

    for (const f32 x : {-8.0f, 0.0f, 8.0f}) {
        set.lamp({x, 4.3f, -6}, {1, 0.85f, 0.6f}, 11);
        set.lamp({x, 4.3f, 5}, {1, 0.85f, 0.6f}, 11);
    }
    addBarrel(set, {10.8f, 0, 8.6f});
    addCrate(set, {{-10.8f, 0, 8.6f}, 0.2f});
    addFurnishing(set);
}

// Over the betting window in the west wall, proud of it.
const Stance kRaceBoard{{kHallLow.x + kProud + kLayer, 3.45f, -1}, kHalfPi};

// The map's casino choices arrive at the door service's two casino points, far out from the hall: a lobby stands
// around each, with a door behind the arrival that leads into the hall by the street's.
constexpr f32 kLobbyHalf = 3;
constexpr f32 kLobbyHeight = 4;

cVec lobbyLow(const CasinoPoint& point) {
    return {point.pos.x - kLobbyHalf, 0, point.pos.z - kLobbyHalf};
}

cVec lobbyHigh(const CasinoPoint& point) {
    return {point.pos.x + kLobbyHalf, 0, point.pos.z + kLobbyHalf};
}

void addLobbies(StageSet& set) {
    for (std::size_t lobby = 0; lobby < std::size(kCasinoPoints); ++lobby) {
        const CasinoPoint& point = kCasinoPoints[lobby];
        const cVec low = lobbyLow(point);
        const cVec high = lobbyHigh(point);
        set.ground({Planks, {0.9f, 0.7f, 0.55f}}, low, high);
        addEnclosure(set, low, high, kLobbyHeight, kWine);
        if (lobby == 0) {
            addDoor(set, {{point.pos.x, 0, low.z}, 0});
        } else {
            addDoor(set, {{low.x, 0, point.pos.z}, kHalfPi});
        }
        set.lamp({point.pos.x, kLobbyHeight - 0.7f, point.pos.z}, {1, 0.85f, 0.6f}, 8);
    }
}

void addTrack(StageSet& set) {
    set.ground(Sand, kTrackLow, kTrackHigh);
    addEnclosure(set, kTrackLow, kTrackHigh, 7, {Masonry, {0.8f, 0.75f, 0.7f}});
    // Stands for the crowd beyond the far rail, and a rail on either side of the lanes.
    for (f32 z = -52; z < 2; z += kPanelLength) {
        const f32 end = std::min(z + kPanelLength, 2.0f);
        set.piece();
        for (int row = 0; row < 4; ++row) {
            const f32 x = -37.5f - static_cast<f32>(row) * 0.6f;
            set.block({Planks, V1111 * (0.8f - 0.1f * static_cast<f32>(row))}, {x - 0.6f, 0, z},
                      {x, 0.45f * static_cast<f32>(row + 1), end});
        }
        for (const f32 x : {kFirstLaneX + 0.7f, kFirstLaneX - kLaneWidth * kLaneCount + 0.3f}) {
            if (end <= -3) {
                set.block({Plaster, V1111}, {x - 0.05f, 0, z}, {x + 0.05f, kRailHeight, end});
            }
        }
    }
    set.lamp({-33, 6, -10}, {1, 0.95f, 0.8f}, 20);
    set.lamp({-33, 6, -30}, {1, 0.95f, 0.8f}, 20);
    set.lamp({-33, 6, -46}, {1, 0.95f, 0.8f}, 20);
}

Mesh raceMesh(std::string name, const cVec& at, const Surface& surface) {
    Mesh mesh{.name = std::move(name), .surfaces = {surface}};
    mesh.entry.position = FileVec::from(at);
    mesh.entry.layer = kRaceLayer;
    return mesh;
}

f32 laneCentre(u8 lane) {
    return kFirstLaneX - kLaneWidth * static_cast<f32>(lane);
}

// What only a race shows: the ten half gates, each placed at its hinge, the start markers and the finish line.
std::vector<Mesh> raceMeshes() {
    std::vector<Mesh> meshes;
    const u32 white = vertexColor({1.3f, 1.3f, 1.3f});
    const u32 red = vertexColor({1.4f, 0.35f, 0.3f});
    constexpr f32 kHalf = kLaneWidth / 2;
    for (u8 lane = 0; lane < kLaneCount; ++lane) {
        const std::string pair = "_" + std::to_string(kLaneCount - lane) + "door";
        const f32 centre = laneCentre(lane);
        // Shut, each half reaches from its hinge to the middle of the lane.
        Surface right(base::toNumber(Planks));
        right.box({0, 0, -0.04f}, {kHalf - 0.02f, kGateHeight, 0.04f}, {.color = red});
        Surface left(base::toNumber(Planks));
        left.box({-kHalf + 0.02f, 0, -0.04f}, {0, kGateHeight, 0.04f}, {.color = red});
        meshes.push_back(raceMesh(pair + "_r", {centre - kHalf, 0, kGateZ}, right));
        meshes.push_back(raceMesh(pair + "_l", {centre + kHalf, 0, kGateZ}, left));

        Surface marker(base::toNumber(Plain));
        marker.grid({-0.3f, 0.01f, 0.3f}, {0.6f, 0, 0}, {0, 0, -0.6f}, 1, 1, {.color = white});
        meshes.push_back(raceMesh("poly" + std::to_string(lane + 1), {centre, 0, kStartZ}, marker));
    }
    Surface finish(base::toNumber(Plain));
    const f32 width = kLaneWidth * kLaneCount;
    finish.grid({kHalf, 0.01f, 0.1f}, {-width, 0, 0}, {0, 0, -0.2f}, 5, 1, {.color = white});
    meshes.push_back(raceMesh("goal", {kFirstLaneX, 0, kFinishZ}, finish));
    return meshes;
}

std::vector<TriggerRecord> triggers() {
    return {
        // Within a body's length of the desk's ends, back to the wall, and a long step more than a body's length
        // before its front: one who stops where the camera from behind shows him the whole desk is still at it.
        promptTrigger(kArenaDesk, boxArea({-6, 0, -9.9f}, 7, 4.2f), eActType::Check),
        promptTrigger(kJukebox, roundArea({7, 0, -10.2f}, 1.2f), eActType::Check),
        trigger(eSceAt_id::Nothing, kDogRace, roundArea({-10.1f, 0, -1}, 1.5f)),
        messageTrigger(kNotice, roundArea({3, 0, 8.2f}, 1.3f), kNoticeText),
    };
}

MessageTexts texts() {
    MessageTexts all{{kNoticeText,
                      "THE GILDED HOUND\nPrize fights at the desk, music on the box,\n"
                      "and the dogs run at the window.{button}"},
                     {kChooseDogText, "Choose a dog"},
                     {kStakeText, "Place your bet"},
                     {kNoLimitText, "no limit"},
                     {kStakeNotice,
                      "{balloon 0 28 28}{scale 75}The house stakes a newcomer 1000 gold.\n"
                      "Try the cards, the slots, the dogs and the arena.{pause 70}{pause 70}"}};
    constexpr std::array<const char*, kDogNameCount> kNames{
        "Ember",      "Bramble",  "Old Tom", "Whisper", "Rascal", "Juniper", "Copper", "Sable",  "Pip",
        "Thunder",    "Marigold", "Biscuit", "Lantern", "Rook",   "Clover",  "Dusty",  "Nimbus", "Saffron",
        "Grey Peter", "Tansy",    "Cinder",  "Hazel",   "Flint",  "Mistral", "Dapple"};
    for (u16 k = 0; k < kDogNameCount; ++k) {
        all[static_cast<u16>(kFirstDogName + k)] = kNames[k];
    }
    return all;
}

}  // namespace

// The street's door is added by addCasinoStreetDoor.
inline constexpr Stance kHallFromStreet{{0, 0, 8.2f}, kPi};
inline constexpr Stance kStreetFromHall{{-7.5f, 0, 25.6f}, kPi};

void addCasinoHall(SampleDisc& disc) {
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kHallFromStreet, kHallFromStreet};
    room.exits.push_back({.at = {{0, 0, kHallHigh.z - 0.9f}, 0}, .room = street::kRoom, .arrival = kStreetFromHall});
    room.triggers = triggers();

    StageSet set(kEvening);
    addHall(set);
    addTrack(set);
    addLobbies(set);
    std::vector<Mesh> meshes = raceMeshes();
    // The board's word, gold on red.
    const auto firstPicture = static_cast<u8>(set.textures().size());
    meshes.push_back(letteredBoard("arenasign", firstPicture, {kBoardLettering}, 1.15f));
    std::vector<Texture> pictures{{boldLetteringPicture("ARENA")}};
    // What lies behind each door, and the dog race over its betting window, to be read from anywhere in the hall.
    meshes.push_back(letteredBoard("racesign", static_cast<u8>(firstPicture + 1), kRaceBoard, 1.1f));
    pictures.push_back({boldLetteringPicture("DOG RACE")});
    const CasinoPoint& first = kCasinoPoints[0];
    const CasinoPoint& second = kCasinoPoints[1];
    DoorBoards boards = doorBoards({{{{0, 0, kHallHigh.z}, kPi}, "THE STREET"},
                                    {{{kHallHigh.x, 0, kHallToCardRoom.pos.z}, -kHalfPi}, "CARDS"},
                                    {{{kHallHigh.x, 0, kHallToSlotRoom.pos.z}, -kHalfPi}, "SLOTS"},
                                    {{{first.pos.x, 0, lobbyLow(first).z}, 0}, "THE CASINO"},
                                    {{{lobbyLow(second).x, 0, second.pos.z}, kHalfPi}, "THE CASINO"}},
                                   static_cast<u8>(firstPicture + pictures.size()), 3.2f);
    std::ranges::move(boards.meshes, std::back_inserter(meshes));
    std::ranges::move(boards.pictures, std::back_inserter(pictures));
    set.addTo(room, std::move(meshes), std::move(pictures));
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomMessages(room, texts());
    addRoomSound(disc, kRoom, {.reverb = RoomReverb::Hall});
}

// Each lobby's door is in the wall that one who arrives at its casino point faces: the first's in its -z wall, the
// second's in its -x wall. Behind him, a newcomer met a bare wall.
Stance casinoLobbyDoor(std::size_t lobby) {
    const CasinoPoint& point = kCasinoPoints[lobby];
    return lobby == 0 ? Stance{{point.pos.x, 0, lobbyLow(point).z + 0.9f}, kPi}
                      : Stance{{lobbyLow(point).x + 0.9f, 0, point.pos.z}, -kPi / 2};
}

// After the doors of the other casino rooms, so that theirs keep their numbers.
void addCasinoLobbyDoors(SampleDisc& disc) {
    SampleRoom& hall = disc.room(kRoom);
    for (std::size_t lobby = 0; lobby < std::size(kCasinoPoints); ++lobby) {
        hall.exits.push_back({.at = casinoLobbyDoor(lobby), .room = kRoom, .arrival = kHallFromStreet});
    }
}

// A door in the north side of the street's square, into the hall.
void addCasinoStreetDoor(SampleDisc& disc) {
    SampleRoom& street = disc.room(street::kRoom);
    const u8 entry = static_cast<u8>(street.entries.size());
    street.entries.push_back(kStreetFromHall);
    street.exits.push_back({.at = {kStreetToCasino, 0}, .room = kRoom, .arrival = kHallFromStreet, .entry = 1});
    disc.room(kRoom).exits.front().entry = entry;
}

}  // namespace disc
