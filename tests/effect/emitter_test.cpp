/*
 * Starts effects through SetEffect and follows what their emitters put out: when, where, how many,
 * and how they end. Each case loads its records as effect 1 of the room block, and one call of
 * run(1) moves the emitters and then the particles, so a new particle has already moved once when
 * it is looked at. Ending an effect takes its particles out of the active list first and frees the
 * slots passes later, which is why some tests count active particles and others live slots.
 */
#include "effect/effect_test.h"

namespace {

using Emitters = EffectTest;

TEST(Node, KeepsItsWorldPlacementWhenItLeavesItsParent) {
    cNode parent;
    cNode other;
    cNode first(&parent);
    cNode second(&parent);
    second.setLocalTranslation({0, 0, 1});
    EXPECT_THAT(second.getWorldTranslation(), IsAt({0, 0, 1}));
    parent.setLocalTranslation({5, 0, 0});
    parent.setLocalRotation({0, 1, 0});
    // The call returns the old parent, whose list still holds the node.
    EXPECT_EQ(second.setParent(&other), &parent);
    EXPECT_EQ(parent.getChild(1), &second);

    second.setParent(nullptr);
    // The parent's turn of 1 radian about y takes (0, 0, 1) to (sin 1, 0, cos 1), and its position
    // adds 5 to x.
    EXPECT_THAT(second.getLocalTranslation(), IsAt({5 + std::sin(1.0f), 0, std::cos(1.0f)}));
    EXPECT_THAT(second.getLocalRotation(), IsAt({0, 1, 0}));
    parent.releaseChildren(&other);
    EXPECT_EQ(first.getParent(), &other);
    EXPECT_EQ(parent.getChildNum(), 0);
}

TEST_F(Emitters, FollowTheirSchedule) {
    // An endFrame of 0 means no end; any other is the first frame without output, so 2 a frame up
    // to frame 3 makes 6. A start in frame 1 with a delay of 2 gives the first particle in frame
    // 3. Half speed halves the output unless the record runs in real time.
    const struct {
        const char* what;
        EST_EMITTER record;
        u8 delay;
        f32 rate;
        std::vector<std::size_t> totals;  // after each frame
    } cases[] = {
        {"every frame", {.spawnCount = 2, .endFrame = 3}, 0, 1, {2, 4, 6, 6, 6}},
        {"interval", {.spawnInterval = 3, .endFrame = 0}, 0, 1, {1, 1, 1, 2, 2, 2, 3}},
        {"start and delay", {.startFrame = 1, .endFrame = 2}, 2, 1, {0, 0, 0, 1, 1}},
        {"slowing down", {.spawnInterval = 1, .endFrame = 8, .intervalChange = 8}, 0, 1, {1, 1, 2, 2, 2, 2, 3, 3}},
        {"slow motion", {.endFrame = 0}, 0, 0.5f, {0, 1, 1, 2, 2, 3}},
        {"real time", {.moveFlags = MoveFlag::RealTime, .endFrame = 0}, 0, 0.5f, {1, 2, 3}},
    };
    for (const auto& each : cases) {
        tagEFF_PARAM param;
        param.delay = each.delay;
        start({each.record}, nullptr, param);
        EspSys.speedRate = each.rate;
        std::vector<std::size_t> totals;
        while (totals.size() < each.totals.size()) {
            run(1);
            // Counts active particles, so it equals the total only while none of them has died.
            totals.push_back(particles().size());
        }
        EXPECT_EQ(totals, each.totals) << each.what;
    }
}

TEST_F(Emitters, LingerUntilTheirAttachedParticlesAreGone) {
    start({{.lifeFrames = 10, .detachFrame = -1}});
    run(10);
    // The particle and its emitter, which has nothing more to emit but waits for it.
    EXPECT_EQ(liveObjects(), 2);
    run(1);
    EXPECT_TRUE(particles().empty());
    run(1);
    EXPECT_EQ(EspPool.liveCount(), 1) << "a slot is freed two passes after the request";
    run(2);
    EXPECT_EQ(liveObjects(), 0);
}

TEST_F(Emitters, PassTheirLifeLimitOn) {
    tagEFF_PARAM param;
    param.emitterLife = 5;
    start({{.endFrame = 0}}, nullptr, param);
    run(3);
    EXPECT_EQ(particles().size(), 3);
    run(1);
    // All end together, whatever their age, because each gets only what is left of the emitter's
    // life.
    EXPECT_TRUE(particles().empty());

    u16 limit = 110;
    const EspTimer timer = 10;
    ExtendLifeLimit(limit, timer, 60, LifeExtension::AtLeast);
    // 110 - 10 leaves 100, which is already more than 60, so AtLeast changes nothing; Exactly
    // shortens it to 60.
    EXPECT_EQ(LifeLeft(limit, timer), 100);
    ExtendLifeLimit(limit, timer, 60, LifeExtension::Exactly);
    EXPECT_EQ(LifeLeft(limit, timer), 60);
}

TEST_F(Emitters, RefuseImpossibleBindings) {
    Actor& owner = figure();
    EXPECT_FALSE(start({{.partsIndex = 0}}));
    // The figure has parts 0 to 2, so 3 is the first that does not exist.
    EXPECT_FALSE(start({{.partsIndex = 3}}, &owner));
    EXPECT_FALSE(start({{.partsIndex = EspBinding::Refused}}, &owner));
    EXPECT_FALSE(start({{}, {.emitterKind = EmitterKind::OwnerState}}));
    run(1);
    EXPECT_EQ(particles().size(), 1) << "the records before the failure go on";
}

TEST_F(Emitters, AMirroredRequestTakesThePartnerPartAndReflectsTheMotion) {
    Actor& owner = figure({10, 0, 0});
    tagEFF_PARAM param;
    param.flags = EffectFlag::Mirror;
    param.size = 2;
    start({{.translation = {0.1f, 0.5f, 0}, .velocity = {1, 0, 0}, .speed = 0.2f, .partsIndex = 1}}, &owner, param);
    run(1);
    // The partner hand is at x = 10 - 1 = 9. Size 2 doubles the offset to 0.2 and the step to 0.4,
    // and both are mirrored to the other side; y is 1 + 0.5 * 2.
    EXPECT_THAT(particle().getWorldTranslation(), IsAt({9 - 0.2f - 0.4f, 2, 0}));
}

TEST_F(Emitters, AReleasedOwnerTakesOnlyItsAttachedParticlesAlong) {
    Actor& owner = figure();
    start({{.partsIndex = 1, .detachFrame = -1, .endFrame = 0}, {.partsIndex = 1}}, &owner);
    run(3);
    ReleaseObj(&owner);
    for (int frame = 0; frame < 6; ++frame) {
        run(1);
        // The released owner needs object walks to disappear, so drawing is part of each frame
        // here.
        drawFrame([] {
            ObjTrans();
            TransEsp();
        });
    }
    EXPECT_EQ(liveObjects(), 1);
    // The survivor can still be selected by the owner it was started with.
    KillEffect(&owner, kNoEffectKey);
    EXPECT_TRUE(particles().empty());
}

TEST_F(Emitters, TheKindsPlaceTheirParticles) {
    start(
        {{.speed = 1, .spawnCount = 5, .emitterKind = EmitterKind::RingSpawn, .kindParams = RingSpawnParams{2, 0.5f}}});
    run(1);
    for (espBase* esp : particles()) {
        EXPECT_NEAR(VecLength(esp->getWorldTranslation()), 2.5f, 1e-4f);
    }

    Actor& owner = figure({0, 0, 5});
    for (const s8 detachFrame : {0, -1}) {
        start({{.spawnCount = 4,
                .partsIndex = 0,
                .detachFrame = detachFrame,
                .emitterKind = EmitterKind::RotatingRing,
                .kindParams = RotatingRingParams{.radius = 1, .radiusSpeed = 1}}},
              &owner);
        run(1);
        // The centre is part 0 at (0, 1, 5). One pass widens the radius from 1 to 2, and four
        // particles stand a quarter turn apart, attached or not.
        EXPECT_THAT(particles().at(0)->getWorldTranslation(), IsAt({0, 1, 7}));
        EXPECT_THAT(particles().at(1)->getWorldTranslation(), IsAt({2, 1, 5}));
    }

    owner.setAction(1, 4);
    start({{.endFrame = 0, .emitterKind = EmitterKind::OwnerState}}, &owner);
    run(1);
    ++owner.step;
    run(1);
    ++owner.action;
    run(3);
    // A change of step lets the emitter go on for a second particle; a change of action ends the
    // output.
    EXPECT_EQ(particles().size(), 2);
}

TEST_F(Emitters, ASelfMovingOneLetsGoOfItsPart) {
    Actor& owner = figure();
    start({{.spawnFlags = SpawnFlag::SelfMoving,
            .partsIndex = 0,
            .detachFrame = -1,
            .attachFrames = 3,
            .launchDirection = {0, 0, 9},
            .launchSpeed = 1}},
          &owner);
    for (int frame = 0; frame < 5; ++frame) {
        owner.pos->x += 1;
        owner.calcParts();
        run(1);
    }
    // The owner walks on to x = 5, but the particle stopped following at 2. Five passes at speed 1
    // give z = 5, so the length 9 of the direction does not count.
    EXPECT_THAT(particle().getWorldTranslation(), IsAt({2, 1, 5}));
}

TEST_F(Emitters, FullPoolsDropRequests) {
    // Ten particles from each emitter ask for more than the particle pool holds, so both pools run
    // full.
    define({{.spawnCount = 10}});
    for (u32 i = 0; i < kEmitterCount; ++i) {
        ASSERT_TRUE(SetEffect(kRoom, 1));
    }
    EXPECT_FALSE(SetEffect(kRoom, 1));
    run(1);
    EXPECT_EQ(particles().size(), kEspCount);
    EXPECT_EQ(PullEspFromTop(eEspId::Sprite), nullptr);
}

TEST_F(Emitters, OrdersSelectByRequest) {
    Dummy owner;
    block.effect(2, {{.endFrame = 0}});
    define({{.endFrame = 0}, {.variant = 1}});
    SetEffect(kRoom, 1, &owner, nullptr, 7);
    SetEffect(kRoom, 2);
    run(1);
    KillEffect(nullptr, kNoEffectKey);
    KillEffect(&owner, 8);
    KillEffect(&owner, 7, eEspEraseMode{3});
    // A missing owner, a wrong key and a mode of 3 take no particle away.
    EXPECT_EQ(particles().size(), 2);

    KillEffect(&owner, 7, eEspEraseMode::Emitters);
    KillEffect(kRoom, 2, eEspEraseMode::Particles);
    run(2);
    // Effect 1 keeps its one particle without its emitter, while the emitter of effect 2 goes on
    // and adds one in each of two passes.
    EXPECT_EQ(particles().size(), 3);

    VanishEffect(kRoom, 1, eEspEraseMode::Particles, 2, true);
    VanishEffect(kRoom, 1, eEspEraseMode::Emitters, 0, false);
    run(2);
    ASSERT_EQ(particles().size(), 1);
    EXPECT_EQ(particle().origin.effectId, 1);
}

TEST_F(Emitters, SoftEventsFreezeWhatHasNoOwnerAndEndTheirOwnEffects) {
    Dummy owner;
    Dummy paused;
    define({{}});
    SetEffect(kRoom, 1);
    SetEffect(kRoom, 1, &owner);
    SetEffect(kRoom, 1, &paused);
    run(1);
    paused.setSuspend(true);
    Sys.eventFlags.set(EventFlag::SoftEvent | EventFlag::EffectsFrozen);
    // Started during the event, so this one belongs to it.
    SetEffect(kRoom, 1);
    run(5);
    std::vector<s32> ages;
    std::ranges::transform(particles(), std::back_inserter(ages), &espBase::age);
    // In order of starting: without an owner, frozen at 1; with an active owner, 1 + 5; with a
    // suspended owner, still 1; started in the event, 5.
    EXPECT_EQ(ages, (std::vector{1, 6, 1, 5}));

    Sys.eventFlags.reset();
    EffectEventEndProc();
    run(1);
    // Only the effect started during the event is gone, and the first one ages again.
    EXPECT_EQ(particles().size(), 3);
    EXPECT_EQ(particle().age(), 2);
}

}  // namespace
