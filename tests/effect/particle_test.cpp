/*
 * Starts single particles from hand-written emitter records and checks them against sums that can
 * be done on paper. The path is the same in nearly every test: start takes the records, with an
 * owner and a request if needed, run lets frames pass, and then particle, particles or a drawn
 * picture is examined. A particle's age equals the frames run at normal speed, which is what the
 * expected numbers count on. Some tests also touch shared state such as the lights, the camera
 * work, EspSys or EffectHeap, because their classes act through it.
 */
#include "effect/effect_test.h"
#include "render/camera/camera.h"
#include "render/light/world_light.h"

namespace {

class Particles : public EffectTest {
protected:
    // Only TransEsp draws into the frame, so no model or scenery can colour the pixels that are
    // read.
    static Picture picture() { return drawFrame(TransEsp); }

    // A curve with a single key holds its value for the whole life, so the tint does not depend on
    // the age.
    static constexpr ColorCurve tinted(f32 red, f32 green, f32 blue, f32 alpha = 1) {
        return {.alpha = {{{1, alpha}}}, .color = {{{1, {red, green, blue}}}}};
    }
};

TEST_F(Particles, MoveAndFollowTheirCurves) {
    start({{.lifeFrames = 10,
            .scaleX = 2,
            .scaleCurve = ValueKeys{{{0, 1}, {0.5f, 3}, {1, 0}}},
            .rotationSpeed = {0, 0, 2},
            .velocity = {5, 0, 0},
            .speed = 1,
            .drag = 0.5f,
            .velocityParamA = -2,
            .colorData = ColorCurve{.alpha = {{{0, 0}, {0.4f, 1}}}, .color = {{{0, {1, 0, 0}}, {1, {0, 0, 1}}}}},
            .scaleMode = ScaleMode::Keys}});
    run(2);
    // The velocity gives only the direction, speed the length: x goes 1, then 0.5 after the drag.
    // In y the pull of -2 is halved by the same drag before the second step, which gives -1.
    EXPECT_THAT(particle().getWorldTranslation(), IsAt({1.5f, -1, 0}));
    // Age 2 of 10 is time 0.2. Between the keys 1 at 0 and 3 at 0.5 the factor is 1.8, so 2
    // becomes 3.6 and the default 1 becomes 1.8.
    EXPECT_THAT(particle().getLocalScale(), IsAt({3.6f, 1.8f, 1}));
    // Two frames at 2 radians make 4, which is beyond half a turn and is stored as 4 less a full
    // turn.
    EXPECT_NEAR(particle().getLocalRotation().z, 4 - kTwoPi, 1e-5f);
    EXPECT_THAT(particle().color, IsAt({0.8f, 0, 0.2f}));
    // Time 0.2 is halfway to the alpha key at 0.4.
    EXPECT_FLOAT_EQ(particle().color.w, 0.5f);

    start({{.spawnFlags = SpawnFlag::CellsAdvance,
            .scaleParamA = 0.4f,
            .scaleCurve = ScaleGrowth{.limitX = 2},
            .colorData = ColorFade{.multiplier = {1, 1, 1, 0.5f}},
            .cellColumns = 3,
            .cellRows = 0,
            .colorMode = ColorMode::Fade,
            .fadeInFrames = 2,
            .holdFrames = 3}});
    // Two frames of fading in and three of holding make five, so the sixth is the first to be
    // multiplied by 0.5.
    run(6);
    EXPECT_FLOAT_EQ(particle().getLocalScale().x, 2);
    EXPECT_EQ(particle().cell, 2);
    EXPECT_FLOAT_EQ(particle().color.w, 0.5f) << "scaled time fades by the decrement of the frame before";
    run(8);
    EXPECT_TRUE(particles().empty());
}

// x runs at a speed that halves every frame; y stands still with a wave of a quarter turn a frame riding on it.
TEST_F(Particles, AWobblingScaleRunsOnAndWaves) {
    start({{.scaleX = 1,
            .scaleY = 1,
            .scaleCurve =
                ScaleWobble{.speed = {0.5f, 0}, .decay = {0.5f, 1}, .amplitude = {0, 100}, .phaseStep = {0, 512}},
            .scaleMode = ScaleMode::Wobble}});
    run(1);
    std::vector<cVec> scales;
    for (int frame = 0; frame < 4; ++frame) {
        scales.push_back(particle().getLocalScale());
        run(1);
    }
    // An amplitude of 100 moves y by 1 at the crest, and a phase of 512 is a quarter turn: the
    // sines 1, 0, -1, 0 on a scale of 1 give 2, 1, 0, 1.
    EXPECT_THAT(scales,
                ElementsAre(IsAt({1.5f, 2, 1}), IsAt({1.75f, 1, 1}), IsAt({1.875f, 0, 1}), IsAt({1.9375f, 1, 1})));
}

TEST_F(Particles, ARequestsColourTintsTheKeys) {
    tagEFF_PARAM param;
    param.color = {0.2f, 1, 1, 0.6f};
    start({{.lifeFrames = 10, .colorData = tinted(1, 0.5f, 1)}}, nullptr, param);
    run(2);
    // The request multiplies the key, channel by channel: 0.2 * 1, 1 * 0.5 and 1 * 1.
    EXPECT_THAT(particle().color, IsAt({0.2f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(particle().color.w, 0.6f);
}

TEST_F(Particles, SlowMotionDoesNotDrift) {
    start({{.moveFlags = MoveFlag::Orbit,
            .velocity = {0, 1, 0},
            .speed = 1,
            .orbitAmplitude = {1, 0, 1},
            .orbitAxisRate = {1, 1, 1},
            .orbitSpeed = 10}});
    run(1);
    EspSys.speedRate = 0.1f;
    run(100);
    // One full frame and a hundred tenths make 11. The orbit advances 0.1 a frame, hence the angle
    // 1.1; a rounding error added up over the small steps would show in both.
    EXPECT_EQ(particle().now.ageTimer.value(), 11);
    EXPECT_THAT(particle().getWorldTranslation(), IsAt({std::sin(1.1f), 11, std::cos(1.1f)}));
}

TEST_F(Particles, BlendsDoTheirSums) {
    // The grey background leaves the subtracting blends something to take away and the adding ones
    // room below 255.
    Sys.bgColor = gs::rgba(100, 100, 100, 0);
    // The particle is 64, at half strength. There is no eleventh blend.
    constexpr int kResults[] = {82, 132, 36, 118, 150, 164, 114, 50, 0, 68, 14, 82};
    // Blend 0 mixes: 64 * 0.5 + 100 * 0.5 = 82. Blend 1 adds, 100 + 32 = 132, and blend 9
    // subtracts, 100 - 32 = 68. The last id has no blend of its own and must come out as 82, like
    // blend 0.
    for (u8 id = 0; id < std::size(kResults); ++id) {
        start({{.colorData = tinted(0.25f, 0.25f, 0.25f, 0.5f), .blendId = EspBlend{id}}});
        run(1);
        EXPECT_THAT(colorAt(picture(), {}), IsColor(kResults[id], kResults[id], kResults[id], 2)) << +id;
    }
}

TEST_F(Particles, ShowTheirCellUprightAndAtItsSize) {
    const auto quarters = [](int x, int y) {
        return disc::Rgba{u8(x < 48 ? 255 : 0), u8(y < 16 ? 255 : 0), u8(x < 32 ? 255 : 0)};
    };
    block.texture(0, disc::writeTim2(disc::Image::generate(64, 32, quarters)));
    // Two columns cut the 64 pixels into cells of 32, and cell 1 covers x from 32 to 63. Blue
    // exists only below 32, so any blue in the picture would betray cell 0. Within the cell red
    // marks the left half and green the upper.
    start({{.quadSize = 2, .cellColumns = 2, .startCell = 1, .texDataType = 1}});
    run(1);
    const Picture drawn = picture();
    EXPECT_THAT(colorAt(drawn, {-0.9f, 0.4f, 0}), IsColor(255, 255, 0));
    EXPECT_THAT(colorAt(drawn, {-0.9f, -0.4f, 0}), IsColor(255, 0, 0));
    EXPECT_THAT(colorAt(drawn, {0.9f, 0.4f, 0}), IsColor(0, 255, 0));
    EXPECT_THAT(colorAt(drawn, {-1.05f, 0.4f, 0}), IsColor(0, 0, 0));

    // The camera now looks away from the particle, which must not appear mirrored from behind it.
    lookAt({0, 0, 5}, {0, 0, 10});
    EXPECT_EQ(countOtherThan(picture(), 0), 0);
}

TEST_F(Particles, AnOwnersFadeTakesThePlaceOfTheirOwn) {
    const auto brightness = [] { return colorAt(picture(), {}) & 0xff; };
    Dummy owner;
    EspLink link{.alpha = 0.5f, .owner = nullptr, .flags = EspLinkFlag::Alpha};
    tagEFF_PARAM param;
    param.link = &link;
    for (cObj* each : std::array<cObj*, 2>{nullptr, &owner}) {
        start({{}}, each, param);
        run(1);
        particle().vanish(4);
        run(2);
        // Without an owner, two of four vanishing frames leave 0.5, and the link's 0.5 makes it
        // 0.25, or 64. With an owner both are set aside and his full alpha gives 255.
        EXPECT_NEAR(brightness(), each ? 255 : 64, 2);
    }
    owner.objFlag.set(ObjFlag::Hidden);
    // The last particle of the loop still belongs to the owner. No frame is run, so hiding him
    // must work at the time of drawing.
    EXPECT_EQ(brightness(), 0);

    start({{.nearFade = 40, .nearFadeLength = 20}});  // its depth is 100
    run(1);
    EXPECT_NEAR(brightness(), 128, 8);
}

TEST_F(Particles, AHaloLiesUnderItsSpriteOrOverIt) {
    for (const bool haloFirst : {true, false}) {
        EST_EMITTER record{.moveFlags = MoveFlag::Halo,
                           .espId = eEspId::ShadedSprite,
                           .classParams = ShadedSpriteParams{},
                           .haloColor = {255, 0, 0, 0},
                           .haloSize = 20};
        record.moveFlags.set(MoveFlag::HaloFirst, haloFirst);
        start({record});
        run(1);
        const Picture drawn = picture();
        // Beyond the sprite the halo is red in either order; only the centre tells which of the
        // two was drawn last.
        EXPECT_THAT(colorAt(drawn, {0.9f, 0, 0}), IsColor(255, 0, 0));
        EXPECT_THAT(colorAt(drawn, {}), haloFirst ? IsColor(255, 255, 255) : IsColor(255, 0, 0));
    }
}

TEST_F(Particles, BounceStartTheirHitEffectAndLand) {
    disc::LevelCollision level;
    level.addFloor({-5, 0, -5}, {5, 0, 5});
    loadLevel(level);
    const BounceParams bounce{.bounceFactor = {0, 5}, .hitAction = HitAction::EffectAndBounce, .landFadeFrames = 3};
    start({{.translation = {0, 1, 0},
            .velocity = {0, -1, 0},
            .speed = 0.3f,
            .velocityParamA = -0.01f,
            .espId = eEspId::Bouncing,
            .classParams = bounce},
           {.lifeFrames = 2, .variant = 1}});
    run(3);
    EXPECT_NEAR(particle().velocity.y, 0.15f, 1e-4f);
    // The second particle comes from the record of variant 1, which the hit sets off.
    ASSERT_EQ(particles().size(), 2);
    EXPECT_THAT(particles()[1]->getWorldTranslation(), IsAt({0, 0.65f, 0}));
    run(60);
    EXPECT_EQ(liveObjects(), 0);
}

TEST_F(Particles, ClassesRefuseImpossibleRecords) {
    using enum eEspId;
    const std::pair<eEspId, Overlay<96>> cases[] = {
        {eEspId{10}, {}},
        {Bouncing, BounceParams{.wallVariant = 0}},
        {Bouncing, BounceParams{.groundEffectType = 1, .groundEffectId = 9}},
        {BouncingModel, BounceParams{}},
        {Light, LightParams{.lightId = 1, .C4 = 1}},
        {Light, LightParams{.lightId = 1, .C7 = 1}},
        {Grid, GridParams{.edgeFade = 4}},
        {Spawner, SpawnerParams{.spawnInterval = 1, .keepSize = 2}},
        {Flare, FlareParams{.number = 9}},
        {ScrollingModel, {}},
        {Copies, CopiesParams{.copyMode = CopyMode{3}}},
        {CameraShake, ShakeParams{.framesA = -1, .framesB = -2}},
        {BetweenParts, {}},
        {Ribbon, RibbonParams{.usesPart = 1}},
        {Tube, TubeParams{.bound = {1, 0}}},
    };
    // This light has the same id as the refused Light records. Their clean-up must not take it
    // away.
    World_light_work.Set_LightData({{.type = LightType::Point, .id = 1}});
    for (const auto& [id, params] : cases) {
        start({{.espId = id, .classParams = params}});
        run(1);
        EXPECT_TRUE(particles().empty()) << +base::toNumber(id);
    }
    EXPECT_EQ(World_light_work.getLightCount(), 1) << "a light that never shone removes no other";

    // Trail is tried apart from the table because it is the cleared heap, and not its record, that
    // makes it fail.
    EffectHeap.clear();
    start({{.espId = Trail}});
    run(1);
    EXPECT_TRUE(particles().empty());
}

TEST_F(Particles, ALightOutlivesItsOwnerOnlyUntilItsSlotIsFreed) {
    Actor& owner = figure({3, 0, 0});
    start({{.partsIndex = 0,
            .detachFrame = -1,
            .espId = eEspId::Light,
            .classParams = LightParams{.lightId = 4, .C7 = 1}}},
          &owner);
    run(2);
    ASSERT_EQ(World_light_work.getLightCount(), 1);
    EXPECT_THAT(World_light_work.getLightWork(0)->position, IsAt({3, 1, 0}));
    ReleaseObj(&owner);
    run(3);
    EXPECT_EQ(World_light_work.getLightCount(), 0);
}

TEST_F(Particles, AHomingOneArrivesAtTheEndOfItsLife) {
    start({{.lifeFrames = 40,
            .translation = {8, 0, 1},
            .espId = eEspId::Homing,
            .classParams = HomingParams{.targetOffset = {0, 0, 1}, .arrivalFrame = 10}}});
    run(25);
    // The approach fits a start at frame 10: 15 of the remaining 30 frames are half, squared a
    // quarter, and a quarter of the 8 units leaves x at 6.
    EXPECT_THAT(particle().getWorldTranslation(), IsAt({6, 0, 1}));
    run(15);
    EXPECT_THAT(particle().getWorldTranslation(), IsAt({0, 0, 1}));
}

TEST_F(Particles, AHeldShakeLastsAsLongAsItsParticle) {
    start({{.lifeFrames = 20,
            .espId = eEspId::CameraShake,
            .classParams =
                ShakeParams{.channels = {{{1, 1, 1}, {1, 1, 1}}}, .framesA = 5, .framesB = ShakeParams::kHeld}}});
    std::array<int, 2> shaken{};
    for (int frame = 0; frame < 30; ++frame) {
        run(1);
        shaken[0] += pCamWork->shakeX.frames != 0;
        shaken[1] += pCamWork->shakeY.frames != 0;
        // No camera runs in this test, so the shakes are advanced by hand, after they have been
        // counted.
        pCamWork->shakeX.advance();
        pCamWork->shakeY.advance();
    }
    EXPECT_EQ(shaken, (std::array{5, 22}));
}

TEST_F(Particles, TheFlareFadesBehindAWall) {
    block.effect(2,
                 {{.moveFlags = MoveFlag::FixedOnScreen, .scaleX = 9, .scaleY = 9, .partsIndex = EspBinding::Screen}});
    start({{.translation = {1, 0, 0}, .espId = eEspId::Flare, .classParams = FlareParams{.type = 1, .number = 1}}});
    const auto brightnessAfter = [&](int frames) {
        u32 color = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // The order matters: the check judges the picture just drawn, so its result shows one
            // frame later. Three frames show two checks, 0.2 each, hence 0.4.
            run(1);
            color = colorAt(picture(), {1, 0, 0});
            EspFlareZCheck();
        }
        return color & 0xff;
    };
    EXPECT_NEAR(brightnessAfter(3), 0.4 * 255, 4);
    EXPECT_NEAR(brightnessAfter(4), 255, 4);

    // The wall stands between camera and flare and writes depth. It is black, so what is read at
    // this spot is the flare's light alone.
    const EST_EMITTER wall{
        .spawnFlags = SpawnFlag::WritesDepth, .scaleX = 3, .translation = {0, 0, 1}, .colorData = tinted(0, 0, 0)};
    EspSys.effDataRegist(eEffDataType::Hero, loadBlob(disc::EffectBlockWriter().effect(1, {wall}).build()));
    SetEffect(eEffDataType::Hero, 1);
    // Fading out is slower, 0.05 a check: the eleventh picture shows ten checks, which leaves a
    // half.
    EXPECT_NEAR(brightnessAfter(11), 128, 4);
    EXPECT_EQ(brightnessAfter(11), 0);
}

TEST_F(Particles, TheGlowFollowsTheFramesAlpha) {
    const auto spot = [](f32 x, f32 alpha) {
        return EST_EMITTER{.moveFlags = MoveFlag::WritesAlpha,
                           .scaleX = 0.4f,
                           .scaleY = 0.4f,
                           .translation = {x, 0, 0},
                           .colorData = tinted(0, 1, 0, alpha)};
    };
    start({spot(-1, 1), spot(1, 1.1f), {.espId = eEspId::ScreenGlow}});
    run(1);
    const Picture drawn = picture();
    // Both samples lie 0.24 outward from their spot, just beyond the sprite, so colour there can
    // only come from the glow. An alpha of 1 gives none, 1.1 does.
    EXPECT_THAT(colorAt(drawn, {-1.24f, 0, 0}), IsColor(0, 0, 0));
    EXPECT_GT(colorAt(drawn, {1.24f, 0, 0}) >> 8 & 0xff, 20);
}

}  // namespace
