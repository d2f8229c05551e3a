/*
 * Checks how a room's light sets are loaded, how they share one table with lights added at run
 * time, and how fog, fades, light areas and flicker develop. Tests work on the global
 * World_light_work: enter() loads a room from a package and selects set 0, and Move() then
 * advances everything by one update. table() and fogAfter() reduce the state to a few numbers that
 * can be compared. Areas act through the position of the hero for fog and of the object itself for
 * its light group.
 */
#include "core/objects/object_list.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/package_writer.h"
#include "object/math/half_float.h"
#include "player/pl00.h"
#include "render/light/world_light.h"
#include "support/game_test.h"
#include "support/level.h"
#include "support/test_figure.h"

namespace {

using testing::ElementsAre;

cWorldLight& light = World_light_work;

// The lights of a set are told apart by their red.
LightRecord setLight(f32 red) {
    return disc::directionalLight({0, -1, 0}, {red, 0, 0});
}

// The id must not be 0, because such a light is refused.
LIGHT_DATA_TBL runtimeLight(u16 id, u32 lifetime = 0) {
    return {{.type = LightType::Point, .id = id, .lifetime = lifetime}};
}

// The id of each light in the table, or for a set's light minus its red.
std::vector<int> table() {
    std::vector<int> names;
    for (const LIGHT_DATA_TBL& each : light.current.activeLights()) {
        // Lights of a set have id 0, so they are listed by their red with a minus sign, which
        // keeps them apart from runtime ids.
        names.push_back(each.id != 0 ? each.id : -base::toInt(each.color.x));
    }
    return names;
}

cArea squareAt(f32 x) {
    cArea area;
    // The position is the centre: a square at 10 covers x from 8 to 12, and one at 12 covers 10 to
    // 14.
    area.AreaSet({x, 0.25f, 0}, eAreaType::Quad, 4, 4, 1);
    return area;
}

struct FogNow {
    u32 color = 0;
    f32 value = 0;  // at depth 20
};

FogNow fogAfter(int updates) {
    for (int i = 0; i < updates; ++i) {
        light.Move();
    }
    FogNow fog;
    cMatrix block;
    light.calcFogValue(block, fog.color, 20);
    // The value has to be taken now, because calcFogCoeff() below writes to the same block.
    fog.value = block[1].w;
    light.calcFogCoeff(block, fog.color);
    // The coefficients describe a straight line over depth. Evaluated at 20 and clamped to 0 to
    // 255, it must agree with the value computed directly. 255 means no fog and 0 full fog.
    EXPECT_NEAR(base::clamp(block[0].w + block[1].w * 20, 0, 255), fog.value, 0.1f);
    return fog;
}

class WorldLight : public GameTest {
protected:
    static void enter(const disc::PackageWriter& room) {
        // The light object outlives a single test, so what it holds from the room before is
        // released before the package is replaced.
        LightData_Release(light);
        Sys.roomPackage = loadBlob(room.build());
        LightData_RoomLoad(light);
        light.Light_curent_set(0);
    }

    static disc::PackageWriter twoSets() {
        disc::PackageWriter room;
        // Set 0 has fog from 10 to 30, which is 127.5 at depth 20, and a denser one for area 7
        // that is full there. Its third light is empty and does not reach the table. Set 1 is
        // black with one light, and set 2 has a background but no lights.
        room.add("LI3", disc::writeLights({{.sceneryAmbient = V1111,
                                            .background = {200, 0, 0},
                                            .fog = {{100, 0, 0}, {10, 30}},
                                            .areaFogs = {{.color = {0, 200, 0}, .range = {0, 20}, .areaId = 7}},
                                            .lights = {setLight(1), setLight(2), {}}},
                                           {.sceneryAmbient = {}, .lights = {setLight(3)}},
                                           {.background = {9, 9, 9}}}));
        return room;
    }
};

TEST_F(WorldLight, ReadsAChunkWrittenByHand) {
    // A word that names the format is followed by eight sets of 112 + 264 bytes, plus room for one
    // light. The light lies directly behind its own set, at 4 + 376, and the sets after it move
    // back by its 112 bytes. Writing at fixed offsets checks the reader without relying on
    // writeLights().
    disc::Blob chunk(4 + 8 * (112 + 264) + 112);
    const Bytes bytes(chunk);
    std::ranges::copy(std::string_view("LI33"), chunk.begin());
    bytes.write<f32>(4 + 20, 0.25f);
    bytes.write<u8>(4 + 56, 11);
    bytes.write<f32>(4 + 96, 33);
    bytes.write<f32>(4 + 104, 44);
    bytes.write<u32>(4 + 112 + 260, 1);
    bytes.write<u16>(4 + 376, 1);
    bytes.write<f32>(4 + 376 + 68, 0.5f);
    bytes.write<u32>(4 + 376 + 88, 0x200000);
    bytes.write<u8>(4 + 376 + 97, 50);
    enter(disc::PackageWriter().add("LI3", chunk));

    EXPECT_EQ(light.current.ambientB.y, 0.25f);
    EXPECT_EQ(light.current.fogs[1].color.r, 11);
    EXPECT_EQ(light.current.fogs[3].range.farZ, 33);
    EXPECT_EQ(light.current.fogs[4].range.nearZ, 44);
    ASSERT_EQ(light.getLightCount(), 1);
    const LIGHT_DATA_TBL& first = *light.getLightWork(0);
    EXPECT_TRUE(first.type == LightType::Point && first.b == 0.5f && first.flags == LightFlag::Sky &&
                first.amplitudeSpread == 50);
}

TEST_F(WorldLight, BadDataGivesTheDefaults) {
    const disc::Blob good = disc::writeLights({{.lights = {setLight(1)}}});
    const auto patched = [&](u32 offset, u32 word) {
        disc::Blob blob = good;
        Bytes(blob).write(offset, word);
        return blob;
    };
    constexpr u32 kNotANumber = 0x7fc00000;
    // In order: no data, a wrong first word, a chunk cut short, two numbers beyond what can be
    // held, and a value that is not a number, once in the set and once in its light.
    const disc::Blob chunks[] = {{},
                                 patched(0, 0x3233494c),
                                 {good.begin(), good.end() - 100},
                                 patched(4 + 112, 17),
                                 patched(4 + 112 + 260, 0x80000000),
                                 patched(4 + 64, kNotANumber),
                                 patched(4 + 376 + 48, kNotANumber)};
    for (const disc::Blob& chunk : chunks) {
        SCOPED_TRACE(&chunk - chunks);
        // The comma matters: the lights are released first, so the number is the heap use without
        // them. A rejected chunk must bring the heap back to exactly this, with the useless area
        // chunk beside it.
        const u32 used = (LightData_Release(light), RoomHeap.usedBytes());
        enter(disc::PackageWriter().add("LAR", disc::Blob(16, 0xff)).add("LI3", chunk));
        EXPECT_EQ(fogAfter(1).value, 255);
        EXPECT_EQ(Sys.bgColor, 0x5b7b84u);
        EXPECT_EQ(light.getLightCount(), 0);
        EXPECT_EQ(light.searchLightData(255), 1);
        EXPECT_EQ(RoomHeap.usedBytes(), used);
    }
}

TEST_F(WorldLight, RuntimeLightsStayInFrontThroughChangesOfSet) {
    enter(twoSets());
    EXPECT_FALSE(light.Set_LightData(runtimeLight(0)));
    light.Set_LightData(runtimeLight(5));
    light.Set_LightData(runtimeLight(0xffff));
    EXPECT_THAT(table(), ElementsAre(5, 0xffff, -1, -2));
    // Free ids are handed out from the top, and 0xffff is already taken.
    EXPECT_EQ(light.getFreeLightId(), 0xfffe);

    light.Light_curent_set(1);
    EXPECT_THAT(table(), ElementsAre(5, 0xffff, -3));

    // None of these touches the table.
    light.Light_curent_set(2);
    // The preset brings back the colours of set 0, hence the background of 200 below, but leaves
    // the lights alone.
    light.setLightPreset(0);
    // Sets are numbered 0 to 7, so 8 is refused.
    EXPECT_FALSE(light.Light_curent_set(8));
    Sys.eventFlags.set(EventFlag::Scene);
    EXPECT_FALSE(light.Light_curent_set2(0));
    EXPECT_THAT(table(), ElementsAre(5, 0xffff, -3));
    EXPECT_EQ(light.current.background.r, 200);

    // Assigning the flags also clears Scene. The sub screen gets a table with a single light of
    // its own, and RestoreLight() must bring back the runtime lights as well as those of the set.
    Sys.eventFlags = EventFlag::SubScreenOpen;
    light.SetSubScrLight();
    EXPECT_THAT(table(), ElementsAre(1));
    light.RestoreLight();
    EXPECT_THAT(table(), ElementsAre(5, 0xffff, -3));
}

TEST_F(WorldLight, LightsGoByIdAndOwnerOrWhenTheirTimeIsUp) {
    enter({});
    Dummy rider;
    light.Set_LightData(runtimeLight(9, 3));
    light.Init_SatanLight(&rider);
    light.Del_LightData(1, nullptr);
    light.Del_LightData(2, &rider);
    EXPECT_THAT(table(), ElementsAre(9, 1, 2));
    EXPECT_EQ(light.Get_LightData2(2, &rider)->color.y, 0.53f);

    fogAfter(2);
    EXPECT_THAT(table(), ElementsAre(9, 1, 2));
    // The third update ends the lifetime of light 9. The last light takes over its place, which
    // turns 9, 1, 2 into 2, 1.
    fogAfter(1);
    EXPECT_THAT(table(), ElementsAre(2, 1));
}

TEST_F(WorldLight, ALightCanStillBeRemovedAfterItsOwnersRelease) {
    enter({});
    Dummy rider;
    light.Init_SatanLight(&rider);
    rider.markReleased();
    light.Del_LightData(1, &rider);
    // A null owner does not stand for an owner that has been released, so this call leaves light 2
    // in the table.
    light.Del_LightData(2, nullptr);
    EXPECT_THAT(table(), ElementsAre(2));
}

TEST_F(WorldLight, AttachedSetLightsBelongToTheHerosPartOrElseToHisFirst) {
    pl00& hero = *ObjHeap.create<pl00>();
    // The model has to exist before the room is loaded, since loading looks up the owners among
    // the hero's parts.
    ASSERT_TRUE(hero.setupModel(loadBlob(TestFigure::model()), {}));
    Sys.player = &hero;
    const auto attached = [](s32 part, u32 allGroups) {
        return LightRecord{
            .type = LightType::Point, .group = part, .allGroups = allGroups, .flags = LightFlag::Attached};
    };
    const disc::Blob chunk =
        disc::writeLights({{.lights = {attached(TestFigure::Head, 1), attached(TestFigure::PartCount, 1),
                                       attached(-1, 1), attached(2, 0)}}});
    enter(disc::PackageWriter().add("LI3", chunk));

    const cParts* const owners[] = {hero.getPart(TestFigure::Head), hero.getPart(0), hero.getPart(0), nullptr};
    for (u32 i = 0; i < std::size(owners); ++i) {
        EXPECT_EQ(light.getLightWork(i)->owner.get(), owners[i]) << i;
    }
}

TEST_F(WorldLight, AFullTableRefusesMoreLights) {
    enter(twoSets());
    u16 added = 0;
    // Ids start at 1 because 0 would be refused and end the loop at once.
    while (light.Set_LightData(runtimeLight(added + 1))) {
        ++added;
    }
    // The table holds 256 lights, and two places are taken by the set.
    EXPECT_EQ(added, 254);
    light.Del_LightData(1, nullptr);
    // The gap is closed when a light goes, so the free place is at the end.
    EXPECT_EQ(light.getLightWork(255)->type, LightType::Empty);
    light.Set_LightData(runtimeLight(1000));
    EXPECT_EQ(light.getLightCount(), 256);
    EXPECT_FALSE(light.getLightWork(256));
}

TEST_F(WorldLight, AFadeMovesTheColoursAndSwitchesOneUpdateAfterItsLength) {
    enter(twoSets());
    light.startLightFade(1, 10);
    // A second fade is ignored while one is running, so the switch below goes to set 1.
    light.startLightFade(2, 1);
    fogAfter(3);
    // An update takes away count / length of what is left, and the count starts at 0. Three
    // updates leave 1, then 0.9, then 0.9 * 0.8 = 0.72 of the way to black, and 200 * 0.72 = 144
    // for the background.
    EXPECT_FLOAT_EQ(light.current.ambientA.x, 0.9f * 0.8f);
    EXPECT_EQ(light.current.background.r, 144);
    fogAfter(7);
    EXPECT_THAT(table(), ElementsAre(-1, -2));
    fogAfter(1);
    EXPECT_THAT(table(), ElementsAre(-3));
    EXPECT_FALSE(light.isFading());

    Sys.eventFlags.set(EventFlag::Scene);
    // During an event scene the fade is skipped, and a length of 100 does not delay the new set.
    light.startLightFade(0, 100);
    fogAfter(1);
    EXPECT_EQ(light.currentSet(), 0u);
}

TEST_F(WorldLight, TheFogEasesTowardThatOfTheHerosArea) {
    pl00& hero = *ObjHeap.create<pl00>();
    Sys.player = &hero;
    enter(twoSets().add("FAR", disc::writeLightAreas({{7, squareAt(10)}, {8, squareAt(12)}})));
    EXPECT_NEAR(fogAfter(300).value, 127.5f, 0.5f);

    hero.pos->x = 11;  // in both: the first wins
    // One update covers about a twenty-fifth of the way: green goes from 0 to 8 of 200.
    EXPECT_NEAR(fogAfter(1).color >> 8, 8, 1);
    EXPECT_NEAR(fogAfter(300).value, 0, 0.5f);

    hero.pos->x = 13;  // in an area that has no fog of its own
    EXPECT_NEAR(fogAfter(300).value, 127.5f, 0.5f);
}

TEST_F(WorldLight, ObjectsGetTheGroupOfTheirLightArea) {
    enter(twoSets().add("LAR", disc::writeLightAreas({{3, squareAt(10), 0.5f}})));
    // Only some kinds of object take part. 0x500 gets group 0 even inside the area, and 0x1200
    // keeps the 9 it had before.
    constexpr struct {
        eObjId id;
        f32 x;
        Flags<KageFlag> kage;
        u8 group;
    } kCases[] = {{0x200, 10, {}, 3},
                  {0x200, 0, {}, 0},
                  {0x500, 10, {}, 0},
                  {0x200, 10, KageFlag::IgnoresLightAreas, 0},
                  {0x1200, 10, {}, 9}};
    for (const auto& each : kCases) {
        Dummy object({each.x, 0, 0});
        object.setId(each.id);
        object.kageFlag = each.kage;
        object.lightGroup = 9;
        objArray.add(&object);
        light.Move();
        // The object lives only for this pass of the loop, so it must leave the global list before
        // it is destroyed.
        objArray.remove(&object);
        EXPECT_EQ(object.lightGroup, each.group) << &each - kCases;
    }
    EXPECT_EQ(light.searchLightData(3), 0.5f);
    EXPECT_EQ(light.searchLightData(4), 1);
}

TEST_F(WorldLight, AFlickerFindsItsFirstTargetsAfter256Updates) {
    enter({});
    LIGHT_DATA_TBL lamp = runtimeLight(1);
    lamp.flags = LightFlag::Animated;
    lamp.speedBase = F32toF16(90);
    lamp.amplitudeBase = 30;
    // Both lamps have id 1. Ids need not be unique, and the second lamp takes the place behind the
    // first.
    light.Set_LightData(lamp);
    lamp.animation = LightAnimation::Flicker;
    light.Set_LightData(lamp);

    fogAfter(255);
    // A speed of 90 adds a quarter of 256 to the phase. 255 steps of 64 make 16320, which leaves
    // 192 modulo 256.
    EXPECT_EQ(light.getAreaLight(0).phase, 192);
    EXPECT_EQ(light.getAreaLight(1).targetSpeed, 0);
    fogAfter(2);
    // The targets are found in update 256, and the one after it moves a twentieth of the way to
    // them: 90 / 20 = 4.5. The amplitude counts in hundredths, so 30 means 0.3 and gives 0.015.
    EXPECT_FLOAT_EQ(light.getAreaLight(1).speed, 4.5f);
    EXPECT_FLOAT_EQ(light.getAreaLight(1).amplitude, 0.015f);
}

}  // namespace
