// The hall of posed figures, room 0x107, off the yard: eight figures in a row, each of a kind with something of its own
// (cloth, a swinging part, props, a texture variant, extra hand meshes, a costume), and the package that serves them.
#include "disc/formats/trigger_writer.h"
#include "disc/sample/figure/clips.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "enemy/cloth/cloth_chains.h"
#include "enemy/figure/ema6.h"
#include "rooms/roster_cues.h"
#include "scenario/room_table.h"

namespace disc {

namespace {

constexpr eObjId kFigureId = 0x2a6;

struct FigureKind {
    eObjId kind;
    u8 texturesWord;
    u8 modelWord;
    Look look;
    u8 chains = 0;  // of own swinging parts from part 30, hanging from the pelvis
    u8 links = 0;
    bool extraHands = false;
};

// A figure's model: the human one, perhaps with chains of swinging parts that a strip of cloth hangs from.
Blob figureModel(const FigureKind& figure) {
    Skeleton bones = humanSkeleton();
    std::vector<Mesh> meshes = humanMeshes(figure.look);
    Surface cloth;
    for (u8 chain = 0; chain < figure.chains; ++chain) {
        const f32 x = figure.chains == 1 ? 0 : (chain == 0 ? -0.1f : 0.1f);
        s16 parent = joint::kPelvis;
        std::vector<u8> parts;
        for (u8 link = 0; link < figure.links; ++link) {
            parts.push_back(bones.add({x, 0.9f - 0.12f * link, -0.14f}, parent));
            parent = parts.back();
        }
        for (u8 link = 0; link + 1 < figure.links; ++link) {
            const f32 top = 0.9f - 0.12f * link;
            cloth.quad({x - 0.09f, top - 0.12f, -0.14f}, {x + 0.09f, top - 0.12f, -0.14f}, {x + 0.09f, top, -0.14f},
                       {x - 0.09f, top, -0.14f},
                       {.texture = atlas::kJacket.rect(), .skin = Skin::between(parts[link], parts[link + 1])});
        }
    }
    if (!cloth.strips.empty()) {
        meshes.push_back({"cloth", {cloth.addBackFaces()}});
    }
    if (figure.extraHands) {
        for (const char* name : {"RH_00a", "RH_01a", "LH_00a", "LH_01a"}) {
            Surface ring;
            const bool right = name[0] == 'R';
            const u8 part = joint::hand(right ? kRight : kLeft);
            ring.ellipsoid({right ? -0.3f : 0.3f, 0.84f, 0.04f}, {0.02f, 0.02f, 0.02f}, 5,
                           {.texture = atlas::kMetal.rect(), .skin = Skin::on(part)});
            meshes.push_back({name, {ring}});
        }
    }
    return writeModel(meshes, bones);
}

const FigureKind kKinds[] = {
    {0x2a2, 71, 72, {.jacket = {150, 90, 60}}},
    {0x214, 107, 108, {.jacket = {60, 90, 150}, .accent = {200, 180, 60}}, 1, 5},
    {0x21a, 89, 90, {.hair = {30, 24, 20}, .jacket = {120, 40, 40}, .hairCut = Hair::Ponytail}},
    {0x252, 127, 128, {.skin = {210, 170, 140}, .jacket = {90, 40, 110}, .fighter = true}, 2, 5, true},
    {0x2ff, 133, 134, {.jacket = {60, 60, 60}, .hat = Hat::Headband}},
    {0x21e, 87, 88, {.jacket = {70, 120, 70}, .hat = Hat::Cap}},
    {0x216, 73, 74, {.jacket = {170, 150, 110}, .hairCut = Hair::Bald}},
    {0x217, 121, 122, {.jacket = {40, 70, 60}, .trousers = {50, 45, 40}, .hat = Hat::Brimmed}},
};
// Kinds without a row of their own, 0x205 and 0x200 among them.
const FigureKind kOtherKind{0, 85, 86, {.jacket = {110, 110, 130}, .trousers = {40, 40, 50}}};

// The 27 poses, by number; none moves the figure.
Pose poseNumber(u32 number) {
    const f32 t = static_cast<f32>(number) / static_cast<f32>(cEma6::kPoseCount);
    const Pose pose = Pose().torso(0.3f * std::sin(6 * t), 0.6f * std::cos(4 * t)).head(0.2f * std::cos(9 * t));
    return number % 3 == 0   ? pose.bothHands({0.3f, 1.2f + 0.4f * t, 0.2f})
           : number % 3 == 1 ? pose.hand(kRight, {-0.35f, 1.5f, 0.3f})
                             : guard().twist(t - 0.5f);
}

PackageWriter figurePackage() {
    PackageWriter package;
    for (const FigureKind& figure : kKinds) {
        package.set(figure.texturesWord, "TM3", writeTm3({{.image = humanTexture(figure.look), .name = "body"}}));
        package.set(figure.modelWord, "MD", figureModel(figure));
    }
    const Look variant{.jacket = {200, 160, 40}, .trousers = {120, 30, 30}};
    package.set(kOtherKind.texturesWord, "TM3",
                writeTm3({{.image = humanTexture(kOtherKind.look), .name = "body"},
                          {.image = humanTexture(variant), .name = "variant"}}));
    package.set(kOtherKind.modelWord, "MD", figureModel(kOtherKind));
    package.set(1, "TXE", writeTextureExchange({{{"body", 1}}}));
    for (u32 pose = 0; pose < cEma6::kPoseCount; ++pose) {
        package.set(cEma6::kFirstPoseWord + pose, "MOT", bake(breathing(poseNumber(pose), 60)));
    }
    package.set(23, "PAK", garmentPackage(kEm53Chains, {{70, 40, 110}, {214, 176, 84}, 0.9f, 2.6f, 0.22f}));
    return package;
}

struct InRow {
    eObjId kind;
    u8 pose;
    u32 param = 0;
    u32 flags = 0;
};

// Kinds whom no room sets to fight are posed where a fighter's bank would be loaded in vain.
constexpr InRow kRow[] = {
    {0x2a2, 1},       {0x216, 5},          {0x21a, 9, 0, 0x1}, {0x205, 12},
    {0x200, 15, 0x1}, {0x252, 20, 0, 0x6}, {0x2ff, 24},        {0x217, 26},
};

// A long room of plaster, with the figures along its east wall. It is wide enough that the camera behind a hero who
// looks at them stays inside.
constexpr f32 kHallHalfWidth = 8;
constexpr f32 kHallHalfLength = 12;

constexpr f32 kFigureReach = 0.35f;

cVec figurePlace(u8 number) {
    return {3.5f, 0, -8.0f + 2.2f * number};
}

// Beyond the walls, for a camera behind a hero who stands by one: the floor goes on to a second wall farther out, so
// that what the camera sees past the wall that it looks through is never the sky under the floor.
void addHallSurroundings(StageSet& set) {
    constexpr f32 kMargin = 6.5f;  // more than the camera's distance behind the hero
    constexpr f32 kOuterX = kHallHalfWidth + kMargin;
    constexpr f32 kOuterZ = kHallHalfLength + kMargin;
    const Finish floor{Material::Planks, V1111 * 0.8f};
    set.ground(floor, {-kOuterX, 0, -kOuterZ}, {kOuterX, 0, -kHallHalfLength});
    set.ground(floor, {-kOuterX, 0, kHallHalfLength}, {kOuterX, 0, kOuterZ});
    set.ground(floor, {-kOuterX, 0, -kHallHalfLength}, {-kHallHalfWidth, 0, kHallHalfLength});
    set.ground(floor, {kHallHalfWidth, 0, -kHallHalfLength}, {kOuterX, 0, kHallHalfLength});
    for (const f32 side : {-1.0f, 1.0f}) {
        set.piece().block(Material::Plaster, {side * kOuterX - 0.2f, 0, -kOuterZ}, {side * kOuterX + 0.2f, 4, kOuterZ});
        set.piece().block(Material::Plaster, {-kOuterX, 0, side * kOuterZ - 0.2f}, {kOuterX, 4, side * kOuterZ + 0.2f});
    }
}

void addHall(SampleDisc& disc) {
    using namespace roster;
    SampleRoom& room = disc.room(kHallRoom);
    room.entries = {{kArrivalFromDoor, 0}};
    StageSet set(kAfternoon);
    set.ground(Material::Planks, {-kHallHalfWidth, 0, -kHallHalfLength}, {kHallHalfWidth, 0, kHallHalfLength});
    for (const f32 side : {-1.0f, 1.0f}) {
        const cVec low{side * kHallHalfWidth - 0.2f, 0, -kHallHalfLength};
        const cVec high{side * kHallHalfWidth + 0.2f, 4, kHallHalfLength};
        set.piece().block(Material::Plaster, low, high).solid(low, high);
    }
    for (const f32 end : {-1.0f, 1.0f}) {
        const cVec low{-kHallHalfWidth, 0, end * kHallHalfLength - 0.2f};
        const cVec high{kHallHalfWidth, 4, end * kHallHalfLength + 0.2f};
        set.piece().block(Material::Plaster, low, high).solid(low, high);
    }
    addHallSurroundings(set);
    // The way back to the yard, drawn in the south wall where its exit is, a little before the plaster, under a lantern
    // and the yard's name.
    const Stance wayOut{{kHallDoor.x, 0, -kHallHalfLength + 0.2f}, 0};
    addDoor(set, wayOut);
    addLanternOver(set, wayOut);
    // A figure has no body of its own: an unseen post where each stands keeps the hero from walking into it.
    for (u8 number = 0; number < std::size(kRow); ++number) {
        const cVec at = figurePlace(number);
        set.collision.addBox({at - cVec{kFigureReach, 0, kFigureReach}, at + cVec{kFigureReach, 1.8f, kFigureReach}},
                             {});
    }
    DoorBoards board = doorBoards({{wayOut, "THE YARD"}}, static_cast<u8>(set.textures().size()), 3.4f);
    set.addTo(room, std::move(board.meshes), std::move(board.pictures));
    room.exits = {{.at = {kHallDoor, kPi}, .room = kFirstRoom, .arrival = {kArrivalFromDoor, 0}}};
    for (u8 number = 0; number < std::size(kRow); ++number) {
        const InRow& figure = kRow[number];
        room.enemies.push_back({.objId = kFigureId,
                                .kind = figure.kind,
                                .position = figurePlace(number),
                                .angle = -kHalfPi,
                                .setNo = number,
                                .pattern = figure.pose,
                                .flags = Flags<EmSetFlag>::fromWord(figure.flags),
                                .param = figure.param});
    }
    room.triggers = {scriptTrigger(kLanternCue, boxArea({0, 0, -9}, 8, 2), eAreaTrgType::Enter | eAreaTrgType::Once)};
    addRoomSound(disc, kHallRoom, {.reverb = RoomReverb::Hall});
}

}  // namespace

void addPosedFigures(SampleDisc& disc) {
    disc.addObjectFile(kFigureId, figurePackage().build());
    // Figures make no sound, but each kind in the row asks for its bank.
    for (const InRow& figure : kRow) {
        const eObjId bankKind = figure.param & 0x1 && figure.kind == 0x200 ? 0x227 : figure.kind;
        char path[32];
        std::snprintf(path, sizeof path, "se/em%02x.ses", static_cast<unsigned>(bankKind & 0xff));
        if (!disc.hasFile(path) && bankKind < 0x2a0) {
            addEnemyBank(disc, bankKind, {});
        }
    }
    addHall(disc);
    SampleRoom& yard = disc.room(kFirstRoom);
    const auto arrival = static_cast<u8>(yard.entries.size());
    yard.entries.push_back({roster::kArrivalFromDoor, 0});
    yard.exits.push_back({.at = {roster::kHallDoor, kPi},
                          .room = roster::kHallRoom,
                          .arrival = {roster::kArrivalFromDoor, 0},
                          .entry = 0});
    disc.room(roster::kHallRoom).exits[0].entry = arrival;
}

}  // namespace disc
