// Room 0x005: the slot room, east of the casino hall. Two cabinets stand against its north wall, and a shrine by its
// east wall; what a visit shows of each machine is a large front high above the room: drums of 21 painted symbols, a
// lever, lamps and panels, each on the display group that its machine's layer table names.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/effect_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/casino/casino_content.h"
#include "disc/sample/effects/recipe.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/room_text.h"
#include "minigame/slot/slot1.h"
#include "minigame/slot/slot2.h"
#include "rooms/r000.h"
#include "rooms/r005.h"

namespace disc {

namespace {

using namespace slot_room;
using namespace paint;
using enum Material;

constexpr cVec kLow{-6, 0, -6};
constexpr cVec kHigh{6, 0, 6};
constexpr f32 kHeight = 4;
constexpr Finish kWalls{Plaster, {0.42f, 0.2f, 0.5f}};

constexpr std::array<cVec, 2> kCabinets{{{-2.5f, 0, -5.4f}, {2.5f, 0, -5.4f}}};
constexpr cVec kCabinetHalf{0.7f, 1.9f, 0.4f};  // half its width and depth, and its height
// A cabinet offers itself to one who stands within about a body's length of its side, as a hero does whose run slid
// him along its face and past a corner, and a little farther before its front: from behind him the camera shows him
// at the cabinet while he is still a body and a quarter off. The two areas leave a gap between the cabinets.
constexpr f32 kPromptAhead = 2.2f;
constexpr f32 kPromptBeside = 1.5f;

// Arrivals and the hall's door, in the hall's east wall south of the card room's.
constexpr Stance kRoomFromHall{{0, 0, 4.8f}, kPi};
constexpr Stance kHallFromRoom{{10.6f, 0, 4}, -kHalfPi};

// ---- The fronts: sizes in units, as the machines' cameras see them from about 415 away

constexpr f32 kDrumRadius = 80;
constexpr f32 kDrumWidth = 46;
constexpr f32 kReelPitch = 52;
constexpr f32 kRowPitch = 24;  // about one face of the drum
constexpr f32 kWindowHalfWidth = 80;
constexpr f32 kWindowHalfHeight = 37;
constexpr f32 kPlateHalfWidth = 190;
constexpr f32 kPlateHalfHeight = 140;
constexpr s32 kFaces = 21;

constexpr std::array<const char*, 9> kSymbolNames{"777", "BAR", "V", "T", "G", "Z", "BONUS", "END", "$"};
constexpr std::array<Rgba, 9> kSymbolColours{{{210, 30, 40},
                                              {30, 30, 40},
                                              {40, 150, 70},
                                              {40, 90, 190},
                                              {150, 90, 40},
                                              {220, 120, 30},
                                              {230, 180, 30},
                                              {110, 110, 120},
                                              {200, 150, 20}}};

Image symbolFace(s32 symbol) {
    paint::Canvas face(64, 64);
    face.fill(box(0, 0, 64, 64), Rgba{250, 244, 226});
    const Rgba colour = kSymbolColours[static_cast<std::size_t>(symbol)];
    switch (symbol) {
        case 1: face.fill(box(8, 20, 56, 44, 3), colour); break;
        case 8: face.inked(box(10, 24, 54, 52, 4), colour).inked(box(8, 14, 56, 28, 6), Rgba{170, 110, 20}); break;
        case 6: face.inked(star(32, 30, 26, 12, 5), colour); break;
        default: face.inked(circle(32, 32, 26), colour); break;
    }
    const int height = symbol <= 1 ? 26 : symbol >= 6 && symbol <= 7 ? 14 : 30;
    const Rgba ink = symbol == 1 ? Rgba{255, 236, 170} : Rgba{255, 255, 255};
    face.letter(kSymbolNames[static_cast<std::size_t>(symbol)], 32, 34, {.height = height}, ink, 1.5f);
    return face;
}

Image signPicture(std::string_view text) {
    constexpr int kLetterRoom = 224;  // inside the rim and its rounded corners
    paint::Canvas sign(256, 64);
    sign.plate(box(2, 2, 254, 62, 10), 3);
    sign.letter(text, 128, 34, fitting(text, {.height = 34}, kLetterRoom), kPaleGold, 1.5f);
    return sign;
}

// The textures this room adds after the stage's own: the nine symbols, then the two machines' signs.
struct Pictures {
    u8 firstSymbol = 0;
    u8 firstSign = 0;
};

Mesh frontMesh(std::string name, const cVec& at, u8 group, std::vector<Surface> surfaces) {
    Mesh mesh{.name = std::move(name), .surfaces = std::move(surfaces)};
    mesh.entry.position = FileVec::from(at);
    mesh.entry.layer = group;
    // Seen from far off, the room's fog would swallow it.
    mesh.entry.fogAndBlend = base::toNumber(ScrFog::None);
    return mesh;
}

// A flat rectangle facing +z, centred on `centre`.
Surface plate(u8 texture, const cVec& centre, f32 halfWidth, f32 halfHeight, u32 colour) {
    Surface surface(texture);
    surface.grid(centre + cVec{-halfWidth, -halfHeight, 0}, {2 * halfWidth, 0, 0}, {0, 2 * halfHeight, 0}, 1, 1,
                 {.color = colour});
    return surface;
}

// A drum turning about x through its entry position: face k is centred at k / 21 of a turn, upwards, so that a drum
// turned on by k positions shows symbol k of its strip in the centre row and k + 1 above it.
Mesh drumMesh(const char* name, const cVec& axis, u8 group, const Strip& strip, const Pictures& pictures) {
    constexpr f32 kStep = 2 * kPi / kFaces;
    std::vector<Surface> bySymbol;
    for (s32 symbol = 0; symbol < 9; ++symbol) {
        bySymbol.emplace_back(static_cast<u8>(pictures.firstSymbol + symbol));
    }
    const auto at = [](f32 x, f32 angle) {
        return cVec{x, kDrumRadius * std::sin(angle), kDrumRadius * std::cos(angle)};
    };
    const u32 white = vertexColor({1.25f, 1.25f, 1.25f});
    for (s32 face = 0; face < kFaces; ++face) {
        const f32 low = (static_cast<f32>(face) - 0.5f) * kStep;
        const f32 high = (static_cast<f32>(face) + 0.5f) * kStep;
        constexpr f32 kHalf = kDrumWidth / 2;
        bySymbol[static_cast<std::size_t>(strip[static_cast<std::size_t>(face)])].quad(
            at(-kHalf, low), at(kHalf, low), at(kHalf, high), at(-kHalf, high), {.color = white});
    }
    std::erase_if(bySymbol, [](const Surface& surface) { return surface.strips.empty(); });
    return frontMesh(name, axis, group, std::move(bySymbol));
}

// The plate round the window, in four strips.
std::vector<Surface> framePlate(const cVec& front, u32 colour) {
    const cVec centre = front + cVec{0, 0, 6};
    const f32 sideWidth = (kPlateHalfWidth - kWindowHalfWidth) / 2;
    const f32 bandHeight = (kPlateHalfHeight - kWindowHalfHeight) / 2;
    const u8 plain = base::toNumber(Plain);
    return {
        plate(plain, centre + cVec{-kWindowHalfWidth - sideWidth, 0, 0}, sideWidth, kWindowHalfHeight, colour),
        plate(plain, centre + cVec{kWindowHalfWidth + sideWidth, 0, 0}, sideWidth, kWindowHalfHeight, colour),
        plate(plain, centre + cVec{0, kWindowHalfHeight + bandHeight, 0}, kPlateHalfWidth, bandHeight, colour),
        plate(plain, centre + cVec{0, -kWindowHalfHeight - bandHeight, 0}, kPlateHalfWidth, bandHeight, colour),
    };
}

// What lies on the plate stands well in front of it: at this distance the depth buffer is coarse.
constexpr f32 kOnPlate = 40;

// A lamp: a small bright square in front of the plate.
Mesh lamp(std::string name, const cVec& front, f32 x, f32 y, f32 size, u8 group, const cVec& colour) {
    return frontMesh(std::move(name), front + cVec{x, y, kOnPlate}, group,
                     {plate(base::toNumber(Plain), {}, size, size, vertexColor(colour))});
}

// The frame of one window cell, in four thin bars.
Mesh cellFrame(std::string name, const cVec& front, s32 reel, s32 row, u8 group) {
    const cVec centre{static_cast<f32>(reel - 1) * kReelPitch, static_cast<f32>(1 - row) * kRowPitch, 0};
    const u32 colour = vertexColor({1.6f, 1.4f, 0.3f});
    const u8 plain = base::toNumber(Plain);
    constexpr f32 kBar = 2.5f;
    constexpr f32 kHalfW = kDrumWidth / 2;
    constexpr f32 kHalfH = kRowPitch / 2;
    return frontMesh(std::move(name), front + cVec{0, 0, kOnPlate}, group,
                     {plate(plain, centre + cVec{0, kHalfH, 0}, kHalfW, kBar, colour),
                      plate(plain, centre + cVec{0, -kHalfH, 0}, kHalfW, kBar, colour),
                      plate(plain, centre + cVec{-kHalfW, 0, 0}, kBar, kHalfH, colour),
                      plate(plain, centre + cVec{kHalfW, 0, 0}, kBar, kHalfH, colour)});
}

Mesh leverMesh(const char* name, const cVec& pivot, u8 group) {
    Surface stick(base::toNumber(Plain));
    stick.cylinder({0, 0, 0}, {0, 70, 0}, 4, 8, {.color = vertexColor({0.8f, 0.8f, 0.85f})});
    Surface knob(base::toNumber(Plain));
    knob.ellipsoid({0, 76, 0}, {10, 10, 10}, 10, {.color = vertexColor({1.5f, 0.3f, 0.3f})});
    return frontMesh(name, pivot, group, {stick, knob});
}

// What both fronts have: the plate, the drums and the lever, all on the visit panel's group.
void addFront(std::vector<Mesh>& meshes, const cVec& front, const MachineParts& parts, u8 panel,
              const std::array<Strip, 3>& strips, const Pictures& pictures, u8 sign, std::string prefix) {
    const u32 body = vertexColor({0.55f, 0.12f, 0.16f});
    meshes.push_back(frontMesh(prefix + "plate", {}, panel, framePlate(front, body)));
    for (s32 reel = 0; reel < 3; ++reel) {
        const cVec axis = front + cVec{static_cast<f32>(reel - 1) * kReelPitch, 0, -kDrumRadius};
        meshes.push_back(drumMesh(parts.reels[static_cast<std::size_t>(reel)], axis, panel,
                                  strips[static_cast<std::size_t>(reel)], pictures));
    }
    meshes.push_back(leverMesh(parts.lever, front + cVec{kWindowHalfWidth + 30, -30, kOnPlate}, panel));
    meshes.push_back(frontMesh(prefix + "sign", front + cVec{0, 64, kOnPlate}, panel,
                               {plate(sign, {}, 56, 14, vertexColor({1.2f, 1.2f, 1.2f}))}));
}

constexpr cVec kRed{1.7f, 0.3f, 0.25f};
constexpr cVec kAmber{1.7f, 1.1f, 0.2f};
constexpr cVec kGreen{0.3f, 1.6f, 0.4f};
constexpr cVec kBlue{0.4f, 0.7f, 1.8f};
constexpr cVec kWhite{1.8f, 1.8f, 1.8f};

void addFirstFront(std::vector<Mesh>& meshes, const std::array<Strip, 3>& strips, const Pictures& pictures) {
    const cVec& f = kFirstFront;
    const auto group = [](s32 layer) { return static_cast<u8>(kFirstGroups + layer); };
    addFront(meshes, f, kFirstParts, group(Slot1::VisitPanel), strips, pictures, pictures.firstSign, "s1");
    for (s32 row = 0; row < 3; ++row) {
        for (s32 reel = 0; reel < 3; ++reel) {
            meshes.push_back(cellFrame("s1win" + std::to_string(row * 3 + reel), f, reel, row,
                                       group(Slot1::FirstWindow + row * 3 + reel)));
        }
    }
    meshes.push_back(lamp("s1line", f, 0, 46, 8, group(Slot1::LineShown), kWhite));
    meshes.push_back(lamp("s1hit", f, -40, 46, 7, group(Slot1::HitLamp), kAmber));
    meshes.push_back(lamp("s1big", f, 40, 46, 7, group(Slot1::BigLamp), kRed));
    // Line lamps left of the window: centre, upper, lower, falling, rising.
    constexpr std::array<f32, 5> kLineLampY{0, kRowPitch, -kRowPitch, 2 * kRowPitch, -2 * kRowPitch};
    for (s32 k = 0; k < 5; ++k) {
        meshes.push_back(lamp("s1lamp" + std::to_string(k), f, -kWindowHalfWidth - 16, kLineLampY[k], 7,
                              group(Slot1::FirstLineLamp + k), kGreen));
    }
    for (s32 reel = 0; reel < 3; ++reel) {
        meshes.push_back(lamp("s1stop" + std::to_string(reel), f, static_cast<f32>(reel - 1) * kReelPitch, -50, 7,
                              group(Slot1::FirstStopLamp + reel), kBlue));
    }
    // The announcing pairs right of the window: 777, BAR, the chest.
    constexpr std::array<s32, 3> kPairs{Slot1::SevenLampA, Slot1::BarLampA, Slot1::TicketLampA};
    for (s32 pair = 0; pair < 3; ++pair) {
        const f32 y = kRowPitch * static_cast<f32>(1 - pair);
        meshes.push_back(
            lamp("s1pa" + std::to_string(pair), f, kWindowHalfWidth + 14, y, 7, group(kPairs[pair]), kRed));
        meshes.push_back(
            lamp("s1pb" + std::to_string(pair), f, kWindowHalfWidth + 30, y, 7, group(kPairs[pair] + 1), kAmber));
    }
    // The bonus display: two plates, their flashes, and the marks that run across while it lasts.
    meshes.push_back(lamp("s1bonus", f, -90, -76, 12, group(Slot1::BonusShown), kAmber));
    meshes.push_back(lamp("s1bonus2", f, 90, -76, 12, group(Slot1::BonusShownB), kAmber));
    meshes.push_back(lamp("s1flash", f, -90, -76, 15, group(Slot1::BonusFlashA), kWhite));
    meshes.push_back(lamp("s1flash2", f, 90, -76, 15, group(Slot1::BonusFlashB), kWhite));
    meshes.push_back(lamp("s1extra", f, -60, -76, 5, group(Slot1::BonusExtraA), kGreen));
    meshes.push_back(lamp("s1extra2", f, 60, -76, 5, group(Slot1::BonusExtraB), kGreen));
    meshes.push_back(lamp("s1blamp", f, 0, -76, 9, group(Slot1::BonusLamp), kRed));
    // The running marks stand at x 0 and are moved from there.
    const cVec mark{0, f.y, f.z + kOnPlate + 1};
    meshes.push_back(frontMesh(kBonusDisplay[0], mark + cVec{0, -98, 0}, group(Slot1::BonusShown),
                               {plate(pictures.firstSymbol + 6, {}, 12, 12, vertexColor(kWhite))}));
    meshes.push_back(frontMesh(kBonusDisplay[1], mark + cVec{0, 104, 0}, group(Slot1::BonusShownB),
                               {plate(pictures.firstSymbol + 6, {}, 12, 12, vertexColor(kWhite))}));
}

void addSecondFront(std::vector<Mesh>& meshes, const std::array<Strip, 3>& strips, const Pictures& pictures) {
    const cVec& f = kSecondFront;
    const auto group = [](s32 layer) { return static_cast<u8>(kSecondGroups + layer); };
    addFront(meshes, f, kSecondParts, group(Slot2::VisitPanel), strips, pictures,
             static_cast<u8>(pictures.firstSign + 1), "s2");
    // The rest of the visit panel: two columns and a tray.
    const u32 trim = vertexColor({1.2f, 0.95f, 0.4f});
    meshes.push_back(frontMesh("s2colL", f + cVec{-kPlateHalfWidth + 10, 0, kOnPlate}, group(2),
                               {plate(base::toNumber(Plain), {}, 8, kPlateHalfHeight - 10, trim)}));
    meshes.push_back(frontMesh("s2colR", f + cVec{kPlateHalfWidth - 10, 0, kOnPlate}, group(3),
                               {plate(base::toNumber(Plain), {}, 8, kPlateHalfHeight - 10, trim)}));
    meshes.push_back(frontMesh("s2tray", f + cVec{0, -kPlateHalfHeight + 18, kOnPlate}, group(4),
                               {plate(base::toNumber(Plain), {}, kPlateHalfWidth - 30, 8, trim)}));
    // Line lamps left of the window, in the layer table's order: centre, upper, falling, lower, rising.
    constexpr std::array<f32, 5> kLineLampY{0, kRowPitch, 2 * kRowPitch, -kRowPitch, -2 * kRowPitch};
    for (s32 k = 0; k < 5; ++k) {
        meshes.push_back(lamp("s2lamp" + std::to_string(k), f, -kWindowHalfWidth - 16, kLineLampY[k], 7,
                              group(Slot2::CentreLineLamp + k), kGreen));
    }
    meshes.push_back(lamp("s2hit", f, -40, 46, 8, group(Slot2::HitLamp), kAmber));
    meshes.push_back(lamp("s2hit2", f, 40, 46, 8, group(Slot2::SecondHitLamp), kRed));
}

// A cabinet stands on its base, with a ledge for the coins before a set-back body, the reel window in a dark frame
// and a lit housing on top for the machine's sign; a lever stands at its right side. `at` is its foot's middle.
constexpr Finish kCabinetRed{Plaster, {0.75f, 0.18f, 0.2f}};
constexpr Finish kCabinetPanel{Plaster, {0.45f, 0.08f, 0.12f}};
constexpr Finish kTrim{Plain, {0.95f, 0.74f, 0.3f}};
constexpr Finish kWindowFrame{Plain, {0.1f, 0.09f, 0.12f}};
constexpr Finish kLeverRod{Plain, {0.7f, 0.72f, 0.75f}};
constexpr Finish kKnob{Plain, {0.9f, 0.12f, 0.1f}};
// Before the cabinet's foot, as the parts below lie.
constexpr f32 kBodyFront = 0.28f;
constexpr f32 kWindowY = 1.48f;  // the reel window's middle
constexpr f32 kSignY = 2.2f;     // the sign's middle
constexpr f32 kCabinetTop = 2.5f;

void addCabinet(StageSet& set, const cVec& at) {
    const f32 half = kCabinetHalf.x;
    const f32 back = -kCabinetHalf.z;
    const f32 front = kCabinetHalf.z;
    set.piece({at})
        .block(kCabinetRed, {-half, 0, back}, {half, 1, front})
        .block(kCabinetPanel, {-half + 0.12f, 0.15f, front}, {half - 0.12f, 0.85f, front + 0.02f})
        .block(kTrim, {-half - 0.03f, 1, back}, {half + 0.03f, 1.06f, front + 0.1f})
        .block(kCabinetRed, {-half, 1.06f, back}, {half, 1.9f, kBodyFront})
        .block(kWindowFrame, {-0.58f, kWindowY - 0.38f, kBodyFront}, {0.58f, kWindowY + 0.38f, kBodyFront + 0.03f})
        .block(kTrim, {-half - 0.03f, 1.9f, back}, {half + 0.03f, 1.94f, kBodyFront + 0.06f})
        .block(kCabinetPanel, {-half, 1.94f, back}, {half, kCabinetTop, kBodyFront + 0.04f})
        .block(kTrim, {-half - 0.03f, kCabinetTop, back}, {half + 0.03f, kCabinetTop + 0.05f, kBodyFront + 0.06f})
        .block(kLeverRod, {half, 1.2f, -0.04f}, {half + 0.06f, 1.32f, 0.04f})
        .block(kLeverRod, {half + 0.06f, 1.2f, -0.03f}, {half + 0.11f, 1.95f, 0.03f})
        .shape(kKnob, Surface().ellipsoid({half + 0.085f, 2.02f, 0}, V1111 * 0.09f, 8))
        .solid({-half, 0, back}, {half + 0.12f, kCabinetTop, front + 0.1f});
    set.lamp({0, 3.2f, 1.2f}, {1, 0.85f, 0.7f}, 7);
}

void addRoomShell(StageSet& set) {
    constexpr Finish kFloor{Planks, {0.7f, 0.5f, 0.42f}};
    set.ground(kFloor, kLow, kHigh);
    addSideRoomShell(set, kLow, kHigh, kHeight, kWalls);
    addIndoorSurroundings(set, kLow, kHigh, kHeight, kWalls, kFloor);
    for (const cVec& at : kCabinets) {
        addCabinet(set, at);
    }
    addShrine(set, {kShrinePlace});
}

// Each cabinet's window shows three faces of each of its machine's reels, the middle row on the line, and its idle
// sign lights in the housing above it.
void addCabinetFaces(std::vector<Mesh>& meshes, const Pictures& pictures) {
    constexpr f32 kReelApart = 0.36f;
    constexpr f32 kRowApart = 0.24f;
    constexpr s32 kFirstFace[] = {0, 7};  // the machines' drums at rest, so that the two differ
    for (std::size_t machine = 0; machine < kCabinets.size(); ++machine) {
        const cVec face = kCabinets[machine] + cVec{0, kWindowY, kBodyFront + 0.08f};
        std::vector<Surface> symbols;
        for (s32 reel = 0; reel < 3; ++reel) {
            for (s32 row = -1; row <= 1; ++row) {
                const s32 position = (kFirstFace[machine] + row + kFaces) % kFaces;
                const auto symbol =
                    static_cast<u8>(kStrips[static_cast<std::size_t>(reel)][static_cast<std::size_t>(position)]);
                // The rows off the line are shaded, as the drum turns away from the glass.
                const u32 shade = vertexColor(row == 0 ? kWhite : cVec{1.1f, 1.1f, 1.1f});
                symbols.push_back(plate(static_cast<u8>(pictures.firstSymbol + symbol),
                                        {static_cast<f32>(reel - 1) * kReelApart, static_cast<f32>(row) * kRowApart, 0},
                                        0.15f, row == 0 ? 0.12f : 0.1f, shade));
            }
        }
        meshes.push_back(frontMesh("cab" + std::to_string(machine), face, 0, std::move(symbols)));
        const u8 idle = machine == 0 ? static_cast<u8>(kFirstGroups + Slot1::IdlePanel)
                                     : static_cast<u8>(kSecondGroups + Slot2::IdlePanel);
        meshes.push_back(
            frontMesh("idle" + std::to_string(machine), kCabinets[machine] + cVec{0, kSignY, kBodyFront + 0.09f}, idle,
                      {plate(static_cast<u8>(pictures.firstSign + machine), {}, 0.64f, 0.16f, vertexColor(kWhite))}));
    }
}

// The machines' big wins: 777 throws gold sparks over the whole front, BAR and the chest a smaller silver shower.
// Both fronts lie within their reach.
Blob winEffects() {
    const cVec between = (kFirstFront + kSecondFront) * 0.5f + cVec{0, 0, kOnPlate + 10};
    EffectBlockWriter block;
    block.effect(1, {Recipe(Art::Star, 50)
                         .count(40)
                         .at(between, {150, 70, 0})
                         .thrown(V0101, 1.2f, 1)
                         .falling(-0.04f)
                         .size(18, 6)
                         .tumbling(0.1f)
                         .tint({1.6f, 1.2f, 0.3f})
                         .fading(1, 0.2f),
                     Recipe(Art::Glow, 30).at(between).size(120, 200).tint({1.2f, 0.9f, 0.3f}).fading(0.5f)});
    block.effect(2, {Recipe(Art::Glint, 40)
                         .count(24)
                         .at(between, {110, 50, 0})
                         .thrown(V0101, 0.9f, 1)
                         .falling(-0.03f)
                         .size(12, 4)
                         .tint({1.3f, 1.3f, 1.5f})
                         .fading(1, 0.2f)});
    return block.build();
}

std::vector<TriggerRecord> triggers() {
    std::vector<TriggerRecord> all;
    for (u16 machine = 0; machine < kCabinets.size(); ++machine) {
        // From the wall behind the cabinet to a body's length before its face.
        const f32 back = kLow.z;
        const f32 front = kCabinets[machine].z + kCabinetHalf.z + kPromptAhead;
        const cVec centre{kCabinets[machine].x, 0, (back + front) / 2};
        all.push_back(trigger(eSceAt_id::Nothing, machine == 0 ? kFirstMachine : kSecondMachine,
                              boxArea(centre, 2 * (kCabinetHalf.x + kPromptBeside), front - back)));
    }
    all.push_back(promptTrigger(kShrine, roundArea(kShrinePlace, 1.7f), eActType::Check));
    return all;
}

}  // namespace

void addSlotRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kRoomFromHall};
    room.exits.push_back({.at = {{0, 0, kHigh.z - 0.9f}, 0}, .room = casino_hall::kRoom, .arrival = kHallFromRoom});
    room.triggers = triggers();

    StageSet set(kEvening);
    addRoomShell(set);
    std::vector<Texture> textures = set.textures();
    Pictures pictures{.firstSymbol = static_cast<u8>(textures.size())};
    for (s32 symbol = 0; symbol < 9; ++symbol) {
        textures.push_back({symbolFace(symbol)});
    }
    pictures.firstSign = static_cast<u8>(textures.size());
    textures.push_back({signPicture("LUCKY SEVENS")});
    textures.push_back({signPicture("AUTO REELS")});

    std::array<Strip, 3> strips{};
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        std::ranges::transform(kStrips[reel], strips[reel].begin(),
                               [](s32 symbol) { return static_cast<SlotReelBase::ePattId>(symbol); });
    }
    // Indoors there is no sky.
    std::vector<Mesh> meshes = set.bakedMeshes();
    meshes.erase(meshes.begin());
    addCabinetFaces(meshes, pictures);
    addFirstFront(meshes, strips, pictures);
    addSecondFront(meshes, strips, pictures);

    LightBaker light(kEvening);
    const FilterRecord noFilter{};
    room.addScenery(meshes, writeTm3(textures));
    room.package.add("AKT", writeLevelCollision(set.collision))
        .add("LI3", writeLights({light.roomLights()}))
        .add("FI2", writeFilters({&noFilter, 1}))
        .add("ACD", writeAreaCameras(kUsualFraming))
        .add("EFF", winEffects())
        .add("SSD", writeAreaEffects({{{.number = 0}, shrineGlowAt(kShrinePlace + V0101 * kShrineLightHeight)}}));
    addRoomMessages(room, {"SLOTS", "A casino ticket! Tickets open the treasure chests of the streets.",
                           "You hold nine tickets or more: time to open some chests.",
                           "You hold nine tickets or more: time to open some chests."});
    addRoomSound(disc, kRoom, {.reverb = RoomReverb::Room});

    // The door in the hall's east wall.
    SampleRoom& hall = disc.room(casino_hall::kRoom);
    const u8 hallEntry = static_cast<u8>(hall.entries.size());
    hall.entries.push_back(kHallFromRoom);
    hall.exits.push_back({.at = kHallToSlotRoom, .room = kRoom, .arrival = kRoomFromHall});
    room.exits.front().entry = hallEntry;
}

}  // namespace disc
