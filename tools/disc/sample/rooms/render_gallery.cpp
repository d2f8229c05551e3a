// Room 0x002: a walk between two rows of plinths, each with one way of drawing a mesh on it.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/sample/rooms/noise.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/room_text.h"
#include "object/math/half_float.h"
#include "rooms/r002.h"
#include "rooms/r020.h"

namespace disc {

namespace {

using namespace gallery;
using enum ScrMeshFlag;

// The walk is 44 long. The ground, walls and houses in gallerySet follow from these three, but the
// exhibits stand where placeOf puts them, so a change here does not move them.
constexpr f32 kHalfWidth = 6;
constexpr f32 kSouth = -8;
constexpr f32 kNorth = 36;

// By Exhibit.
constexpr const char* kCaptions[kExhibitCount] = {
    "Skinned and lit",
    "With a highlight",
    "Environment map",
    "Unlit model",
    "Translucent model",
    "A flickering light",
    "Water",
    "Scrolling texture",
    "Swaying texture",
    "Spinning texture",
    "Spinning scenery",
    "Pulsing",
    "Blinking",
    "Cut-out",
    "Depth-sorted glass",
    "Added billboard",
    "Panorama",
    "A fog of its own",
    "Fades with distance",
    "Day and night only",
};

// These follow the set's own.
enum ExtraTexture : u8 { kRainbow = base::toNumber(Material::Count) + 1, kSpiral, kLattice, kHalo, kGlass };

// The hue runs down the picture with y, and bit 4 of x ^ y picks the brightness, which gives
// checks of 16 texels: (16, 0) gets 0.78, (16, 16) gets 0.62.
Image rainbow() {
    return Image::generate(
        64, 64, [](int x, int y) { return paint::hue(static_cast<f32>(y) / 64).scaled((x ^ y) & 16 ? 0.78f : 0.62f); });
}

// The order of the pictures is that of ExtraTexture, because the meshes name them by number.
std::vector<Texture> extraTextures() {
    // Hands `colorAt` a radius and an angle about the picture's middle. The half texel puts that
    // middle between texels 31 and 32, so the radius is never 0; it is about 1 halfway along an
    // edge and 1.39 in a corner.
    const auto polar = [](auto colorAt) {
        return Image::generate(64, 64, [&](int x, int y) {
            const f32 across = static_cast<f32>(x - 32) + 0.5f;
            const f32 down = static_cast<f32>(y - 32) + 0.5f;
            return colorAt(std::hypot(across, down) / 32, std::atan2(down, across));
        });
    };
    return {
        {rainbow()},
        {polar([](f32 radius, f32 angle) {
            // The angle is multiplied by a whole number, so the colours meet where atan2 jumps
            // from pi to -pi. The 2 gives two arms, which the radius term winds into a spiral.
            return paint::kCrimson.mixedWith({220, 196, 170}, 0.5f + 2 * std::sin(angle * 2 + radius * 12));
        })},
        {Image::generate(64, 64,
                         [](int x, int y) {
                             // The 64 keeps the remainder from going negative: at (0, 63) the sum
                             // is 1, where -63 % 16 would be -15 and count as a bar. Being a
                             // multiple of 16, it does not shift the pattern. The gaps keep the
                             // gold at alpha 0, so blending with a neighbouring texel brings in no
                             // other colour.
                             return (x + y) % 16 < 6 || (x - y + 64) % 16 < 6 ? paint::kGold
                                                                              : paint::kGold.withAlpha(0);
                         })},
        {polar([](f32 radius, f32 angle) {
            // Six rays: where the cosine is 1 the glow reaches 0 at radius 1, between rays already
            // at 0.625. The max holds it at 0 from there to the corners.
            const f32 glow = std::max(1 - radius * (1.3f - 0.3f * std::cos(angle * 6)), 0.0f);
            return Rgba{255, 170, 60}.mixedWith(kWhite, glow).withAlpha(glow * 1.5f);
        })},
        {Image(8, 8, kWhite.withAlpha(0.45f))},
    };
}

// What water and polished things reflect.
Image environment() {
    // `down` goes from 0 to almost 2, with the horizon at 1: row 16 is halfway from zenith to
    // horizon, row 48 halfway through the ground colours. The ripple shifts both mixes so that the
    // bands are uneven.
    return Image::generate(64, 64, [](int x, int y) {
        const f32 down = static_cast<f32>(y) / 32;
        const f32 ripple = mottle(static_cast<f32>(x) / 64, down / 2, 4, 4) - 0.5f;
        return down < 1 ? kAfternoon.zenith.mixedWith(kAfternoon.horizon, down + ripple)
                        : Rgba{60, 80, 70}.mixedWith({200, 170, 120}, down - 1 + ripple);
    });
}

// ---- Models

Blob exhibitModel(const SCR_MESH& entry, bool skinned) {
    // The vase is the same either way; a second bone under the root is all that `skinned` changes.
    Skeleton bones;
    const u8 root = bones.add({});
    if (skinned) {
        bones.add({}, root);
    }
    Surface vase;
    // The rings go from the top down. The first has no radius and lies 0.02 below the rim, which
    // closes the mouth with a shallow dish. No such ring closes the foot, which stands on the
    // plinth.
    vase.loft({{{0, 1, 0}, 0, 0},
               {{0, 1.02f, 0}, 0.2f, 0.2f},
               {{0, 0.85f, 0}, 0.11f, 0.11f},
               {{0, 0.72f, 0}, 0.26f, 0.26f},
               {{0, 0.55f, 0}, 0.35f, 0.35f},
               {{0, 0.35f, 0}, 0.32f, 0.32f},
               {{0, 0.1f, 0}, 0.15f, 0.15f},
               {{}, 0.2f, 0.2f}},
              28);
    return writeModel({{"vase", {vase}, entry}}, bones);
}

// The models come in the order of the first six captions, each with its own texture right after
// it. The last has a plain entry: its flicker comes from the torch that lightSets puts beside
// kFlickerLit.
void addModels(PackageWriter& package) {
    const auto add = [&](const Image& texture, const SCR_MESH& entry = {}, bool skinned = true) {
        package.add("MD", exhibitModel(entry, skinned)).add("TM3", writeTm3({{texture}}));
    };
    add(rainbow());
    add(Image(8, 8, {150, 20, 24}), {.highlightPower = 4, .highlightStrength = 15});
    add(Image(8, 8, {16, 16, 20}), {.flags = EnvMapped | ConstantLight});
    add(rainbow(), {}, false);
    add(Image(8, 8, {80, 220, 200}));
    add(Image(8, 8, {150, 150, 150}));
}

// ---- Scenery

// Stands on the plinth and faces the start of the walk.
Surface card(u8 texture, f32 z = 0, u32 color = kPlainColor) {
    // The grid starts at +x and runs towards -x, which turns its front to -z, where the walk
    // begins. It is 1 by 1 about its own middle.
    return Surface(texture).grid({0.5f, -0.5f, z}, -V1001, V0101, 1, 1, {.color = color});
}

Surface twoSided(Surface surface) {
    return surface.addBackFaces();
}

Surface cube(u8 texture) {
    return Surface(texture).box(V1111 * -0.3f, V1111 * 0.3f);
}

Surface ball(const cVec& color) {
    return Surface(base::toNumber(Material::Plaster))
        .ellipsoid({}, V1111 * 0.4f, 16)
        .forEachVertex([&](Vertex& vertex) { vertex.color = vertexColor(color * (0.6f + 0.35f * vertex.normal.y)); });
}

std::vector<Mesh> sceneryExhibits() {
    constexpr u8 kAdding = 5 << 4;
    std::vector<Mesh> meshes;
    // `entry` is a copy whose position is overwritten here, so callers place a mesh by `offset`
    // from the plinth's top. The usual 0.55 leaves a card, 0.5 from middle to edge, 0.05 clear of
    // it. Names are numbered by mesh, not by exhibit, because some exhibits have several.
    const auto show = [&](Exhibit exhibit, const Surface& surface, SCR_MESH entry, const cVec& offset = {0, 0.55f, 0}) {
        entry.position = FileVec::from(placeOf(exhibit) + offset);
        meshes.push_back({"x" + std::to_string(meshes.size()), {surface}, entry});
    };
    const Paint blue{.color = vertexColor({0.6f, 0.85f, 1})};
    // The grid is 4 across, and the scale of 0.2 brings it to 0.8, the width of the plinth.
    show(kWater, Surface(0).grid({-2, 0, 2}, V1001 * 4, V0011 * -4, 24, 24, blue),
         {.scale = {0.2f, 0.2f, 0.2f}, .flags = Water}, {0, 0.06f, 0});
    show(kScrolling, twoSided(card(kRainbow)), {.scrollSpeedV = F32toF16(0.01f)});
    show(kSwaying, twoSided(card(kSpiral)),
         {.flags = SwayU | SwayV, .scrollSpeedU = F32toF16(3), .scrollSpeedV = F32toF16(2)});
    show(kSpinningTexture, twoSided(card(kSpiral)), {.flags = SpinTexture, .scrollSpeedU = F32toF16(0.08f)});
    show(kSpinningObject, cube(base::toNumber(Material::Crate)), {.spinSpeed = {1.5f, 2.5f, 0}});
    show(kPulsing, ball({1.6f, 0.5f, 0.3f}), {.flags = FastPulse, .pulseSpeed = 133, .pulseDepth = 255});
    show(kBlinking, ball({0.4f, 1.6f, 0.5f}), {.flags = FastPulse | SquarePulse, .pulseSpeed = 134, .pulseDepth = 255});
    show(kCutout, twoSided(cube(kLattice)), {.flags = Cutout, .spinSpeed = {0, 1, 0}}, {0, 0.32f, 0});
    for (const int pane : {0, 1, 2}) {
        const f32 shift = 0.2f * static_cast<f32>(pane - 1);
        // The panes are red, green and blue. They stand 0.2 apart sideways and 0.3 in depth, so
        // they overlap in view, and without depth writes one does not cut away another behind it.
        cVec color = V1111 * 0.15f;
        (pane == 0 ? color.x : pane == 1 ? color.y : color.z) = 1;
        show(kSortedGlass, twoSided(card(kGlass, 0, vertexColor(color))),
             {.scale = {0.6f, 0.9f, 1}, .flags = DepthSorted | NoDepthWrite}, {shift, 0.45f, shift * 1.5f});
    }
    show(kBillboard, twoSided(card(kHalo)),
         {.scale = {1.5f, 1.5f, 1}, .flags = FaceCamera | DepthSorted | NoDepthWrite, .fogAndBlend = kAdding});
    show(kPanorama, twoSided(card(kRainbow)), {.flags = Panorama});
    show(kOwnFog, cube(base::toNumber(Material::Brick)), {.fogAndBlend = base::toNumber(ScrFog::Fog1)}, {0, 0.3f, 0});
    show(kDistanceFade, ball({0.6f, 0.7f, 1.6f}), {.flags = DepthSorted, .farDistance = 11});
    // Two meshes share this plinth, and their flags let one show by day and the other by night.
    show(kDayAndNight, ball({1.8f, 1.5f, 0.4f}), {.flags = DayOnly});
    show(kDayAndNight, cube(base::toNumber(Material::LitWindow)), {.flags = NightOnly | DepthSorted | ConstantLight});
    return meshes;
}

StageSet gallerySet() {
    constexpr f32 kMargin = 7;
    StageSet set(kAfternoon);
    set.ground(Material::Flagstones, {-3, 0, kSouth - kMargin}, {3, 0, kNorth + kMargin});
    for (const f32 side : {-1.0f, 1.0f}) {
        // For the side at -1 the products are -3 and -13, so they need sorting into low and high.
        // The braces matter: that form of minmax returns values, while the one with two arguments
        // would return references to temporaries.
        const auto [left, right] = std::minmax({side * 3, side * (kHalfWidth + kMargin)});
        set.ground(Material::Grass, {left, 0, kSouth - kMargin}, {right, 0, kNorth + kMargin});
        for (const f32 quarter : {0.25f, 0.75f}) {
            // The middles are z = 3 and z = 25. Two walls of 22 make up a side because addYardWall
            // takes at most 30.
            const f32 z = base::lerp(kSouth, kNorth, quarter);
            addYardWall(set, {{side * kHalfWidth, 0, z}, -side * kHalfPi}, (kNorth - kSouth) / 2);
            addTree(set, {side * 4.6f, 0, z + 3 * side + 4}, 5);
        }
    }
    addHouse(set, {{0, 0, kSouth}}, {.width = 2 * kHalfWidth, .storeys = 1, .walls = Material::Brick});
    addHouse(set, {{0, 0, kNorth}, kPi},
             {.width = 2 * kHalfWidth, .walls = {Material::Plaster, {0.85f, 0.76f, 0.62f}}, .litShare = 0.5f});
    for (u16 exhibit = 0; exhibit < kExhibitCount; ++exhibit) {
        constexpr cVec kLow{-0.4f, 0, -0.4f};
        // placeOf gives the plinth's top, so the piece starts a plinth's height lower. The solid
        // has a height of its own, 1.6 from the foot, and does not follow the drawn block.
        set.piece({placeOf(exhibit) - V0101 * kPlinthHeight})
            .block({Material::Plaster, V1111 * 0.8f}, kLow, {0.4f, kPlinthHeight, 0.4f})
            .solid(kLow, {0.4f, 1.6f, 0.4f});
    }
    return set;
}

// ---- Lights and filters

// By Lighting.
std::vector<RoomLights> lightSets() {
    constexpr Daylight kMoonlight{.sunDirection = kAfternoon.sunDirection,
                                  .sunColor = {0.15f, 0.2f, 0.35f},
                                  .skyColor = {0.16f, 0.18f, 0.3f},
                                  .horizon = {20, 26, 54},
                                  .haze = {8, 70}};
    // The sets are indexed by kNight and kSunset just below, so their order here has to agree with
    // Lighting.
    std::vector sets{LightBaker(kAfternoon).roomLights(), LightBaker(kMoonlight).roomLights(),
                     LightBaker(kEvening).roomLights()};
    sets[kNight].sceneryAmbient = {0.24f, 0.28f, 0.48f};
    sets[kSunset].sceneryAmbient = {1, 0.72f, 0.6f};

    LightRecord torch = pointLight(placeOf(kFlickerLit) + cVec{0.6f, 0.6f, -0.8f}, {1.6f, 0.6f, 0.1f}, 1);
    torch.flags.set(LightFlag::Animated);
    torch.animation = LightAnimation::Flicker;
    torch.speedBase = F32toF16(40);
    torch.amplitudeBase = torch.amplitudeSpread = 40;
    // All the sets get the same torch and fog, so the exhibits that need them work under whichever
    // lighting is chosen.
    for (RoomLights& set : sets) {
        set.lights.push_back(torch);
        set.presetFogs[0] = {{255, 60, 220}, {2, 16}};
    }
    return sets;
}

// The module chooses the effects.
FilterRecord filterSettings() {
    // In the fog ramp the colour is constant and the second list does the work: 0 up to 222, then
    // rising to 0x70000000 at 250, so the near part of the range stays clear.
    return {
        .ramps = {.fog = FilterRamp::make({{0xd8d0c8, 0}, {0xd8d0c8, 255}},
                                          {{0, 0}, {0, 222}, {0x70000000, 250}, {0x70000000, 255}}),
                  .tone = FilterRamp::make({{0xc07050, 0}, {0x788080, 128}, {0x608098, 255}}, {}),
                  .tint = FilterRamp::make({{0x808080, 0}, {0x808080, 222}, {0xc060a0, 248}, {0xc060a0, 255}}, {}),
                  .glow = FilterRamp::make({{0x808080, 0}, {0x808080, 255}}, {{0, 0}, {0, 150}, {0x70000000, 255}})},
        .blurStart = 8,
        .blurEnd = 18,
        .glowIterations = 2,
        .afterimageStrength = 96,
        .glowStep = 32};
}

MessageTexts texts() {
    // An exhibit's number is also its message's number, and filter names follow from kFilterNames.
    // The hint is written first, so a number shared with either loop would lose it.
    MessageTexts all{{kKeysHint, "{left-right}Filter   {up-down}Lighting   {start}Title"}};
    for (u16 exhibit = 0; exhibit < kExhibitCount; ++exhibit) {
        all[exhibit] = kCaptions[exhibit];
    }
    for (u16 filter = 0; filter < std::size(kFilters); ++filter) {
        all[kFilterNames + filter] = kFilters[filter].name;
    }
    return all;
}

}  // namespace

void addRenderGallery(SampleDisc& disc) {
    const StageSet set = gallerySet();
    std::vector<Mesh> meshes = set.bakedMeshes();
    std::ranges::move(sceneryExhibits(), std::back_inserter(meshes));
    // The set's pictures must come first and number Material::Count + 1, where ExtraTexture
    // begins; one more or fewer would shift the texture of the exhibits that use the extra ones.
    std::vector<Texture> textures = set.textures();
    std::ranges::move(extraTextures(), std::back_inserter(textures));
    // Kept in a local because writeFilters is given a pointer to it.
    const FilterRecord filters = filterSettings();

    SampleRoom& room = disc.room(title::kRenderGalleryRoom);
    room.entries = {{{0, 0, -1.5f}}};
    room.addScenery(meshes, writeTm3(textures));
    room.package.add("AKT", writeLevelCollision(set.collision))
        .add("LI3", writeLights(lightSets()))
        .add("FI2", writeFilters({&filters, 1}))
        .add("ENV", writeTim2(environment()))
        .add("ACD", writeAreaCameras(kUsualFraming));
    addRoomMessages(room, texts());
    addRoomSound(disc, title::kRenderGalleryRoom);
    // The models go into the object data under kModelsId, not into the room's package.
    addModels(disc.objectData(kModelsId));
}

}  // namespace disc
