/*
 * Feeds area camera chunks to the camera manager and checks the pitch, look height and distance
 * that result. The chunk's header frames the hero outside the areas, and its records take over
 * inside theirs. Framing carries over from one framingAt call to the next, so the order of calls
 * is part of each expectation.
 */
#include "disc/formats/area_camera_writer.h"
#include "render/camera/hero_camera_fixture.h"

namespace {

constexpr ACD_HEADER kOutside{.distance = 5, .pitch = 0.1f, .easeRate = 0.5f, .lookHeight = 1.5f};

// AreaSet is given the full width, hence twice the radius.
ACD_RECORD circleAt(f32 x, f32 radius, ACD_RECORD record) {
    record.area.AreaSet({x, -1, 0}, eAreaType::Circle, 2 * radius, 0, 3);
    return record;
}

class AreaCamera : public HeroCameraTest {
protected:
    static bool load(const disc::Blob& chunk) { return CamManager.areaCam.SetData(loadBlob(chunk)); }

    // Pitch, look height and distance after one frame at `x`.
    cVec framingAt(f32 x) {
        hero.pos->x = x;
        run(1);
        return {camera.normalFraming.angleOffset.x, camera.normalFraming.lookOffset.y, camera.normalFraming.distance};
    }
};

TEST_F(AreaCamera, AreasTakeOverByPriorityAndKeepTheHeroBeyondTheirBorder) {
    ASSERT_TRUE(load(
        disc::writeAreaCameras(kOutside, {circleAt(0, 10, {.easeRate = 1, .distance = 6, .priority = 9, .angle = 0.3f}),
                                          circleAt(0, 10, {.easeRate = 1, .distance = 7, .priority = 9}),
                                          circleAt(5, 1,
                                                   {.keepScale = 2,
                                                    .easeRate = 0.5f,
                                                    .distance = 8,
                                                    .priority = 2,
                                                    .kind = AreaCamKind::FixedPitchAndHeight,
                                                    .lookHeight = 2,
                                                    .angle = 0.5f}),
                                          circleAt(20, 5, {.easeRate = 1, .distance = 9, .priority = 255})})));
    // Both circles round 0 have priority 9, and the first listed wins, with distance 6 rather than
    // 7.
    EXPECT_THAT(framingAt(3.5f), IsAt({0.3f, 1.5f, 6}));
    // Priority 2 beats 9. Pitch goes half of the way from 0.3 to 0.5, while height and distance
    // are at their new values at once.
    EXPECT_THAT(framingAt(5), IsAt({0.4f, 2, 8}));
    // The small circle ends at 4, but keepScale 2 holds a hero already inside it as far as 3, so
    // pitch eases on to 0.45. At 2 he is out.
    EXPECT_THAT(framingAt(3.5f), IsAt({0.45f, 2, 8}));
    EXPECT_THAT(framingAt(2), IsAt({0.3f, 1.5f, 6}));
    // The area with priority 255 is not taken although he stands at its centre; the header's
    // framing eases in by half, from 0.3 to 0.2 and from 6 to 5.5.
    EXPECT_THAT(framingAt(20), IsAt({0.2f, 1.5f, 5.5f}));
}

TEST_F(AreaCamera, AFocusTiltsTheViewAsTheHeroTurnsToIt) {
    const ACD_RECORD focus{.easeRate = 1, .distance = 9, .kind = AreaCamKind::Focus, .focus = {0, 3, 3}, .angle = 1};
    load(disc::writeAreaCameras(kOutside, {circleAt(0, 10, focus)}));
    // The focus lies 3 up and 3 ahead, a 45 degree tilt. Its share falls with the turn over
    // `angle`: half at 0.5, none at 2, so distance runs 9, 7, 5.
    for (const auto& [yaw, facing] : {std::pair{0.0f, 1.0f}, {-0.5f, 0.5f}, {2.0f, 0.0f}}) {
        hero.rot.y = yaw;
        EXPECT_THAT(framingAt(0), IsAt({-kPi / 4 * facing, 1.5f, 5 + 4 * facing}, 0.01f));
    }
}

TEST_F(AreaCamera, ReadsAShortHeaderWrittenByHand) {
    constexpr u32 kHalf = 0x3f000000, kOne = 0x3f800000, kTwo = 0x40000000;
    std::vector<u32> words = {'A' | 'C' << 8 | 'D' << 16, 1, 0, kTwo, kHalf, kOne};
    const auto loadWords = [&] {
        disc::ByteWriter out;
        out.putAll(words);
        return load(out.take());
    };
    ASSERT_TRUE(loadWords());
    // This header ends before the look height, so the default 1.06 stands in.
    EXPECT_THAT(framingAt(0), IsAt({0.5f, 1.06f, 2}));

    words[2] = 1;
    words.insert(words.end(), {0x0201, 0,    kOne,  kOne,       0, 0, 0, 0, 0, 0, 0, 0,  // a unit circle
                               kOne,   kOne, kHalf, 0x02070000, 0, 0, 0, 0, 0, 0, 0, kTwo, kOne, 0, 0});
    ASSERT_TRUE(loadWords());
    EXPECT_THAT(framingAt(0), IsAt({1, 2, 0.5f}));
}

TEST_F(AreaCamera, ADamagedChunkLeavesTheFramingAlone) {
    const disc::Blob sound = disc::writeAreaCameras(kOutside, {circleAt(0, 10, {.easeRate = 1, .distance = 6})});
    const disc::Blob damaged[] = {
        {sound.begin(), sound.end() - 1},
        {sound.begin(), sound.begin() + 30},
        disc::writeAreaCameras({.tag = {'A', 'C', 'D', 'x'}}),
        disc::writeAreaCameras({.pitch = NAN}),
        disc::writeAreaCameras(kOutside, {circleAt(0, 10, {.easeRate = 50})}),
    };
    for (const disc::Blob& chunk : damaged) {
        load(sound);
        CamManager.areaCam.selectArea({});
        EXPECT_FALSE(load(chunk));
        // These are the default values, not those of the chunk loaded just before: a refused chunk
        // also drops the earlier areas.
        EXPECT_THAT(framingAt(0), IsAt({0.07f, 1.06f, 4}));
    }
}

}  // namespace
