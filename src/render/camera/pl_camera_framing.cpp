// Which framing the hero camera aims for, and how it gets there.

#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "render/camera/pl_camera.h"

namespace {

using enum CameraPreset;

// For which a preset outlasts its cause.
constexpr u32 kHoldFrames = 15;
// The share of the old framing that survives a frame. After 15 frames 0.9^15, about a fifth of the
// gap, is left.
constexpr f32 kFramingInertia = 0.9f;

// By CameraPreset.
constexpr struct {
    cVec look;
    f32 pitch;
    f32 yaw;
    f32 distance;
} kPresets[] = {
    {.look = {-0.10f, 1.26f, 0.84f}, .pitch = 0.18f, .yaw = 0.42f, .distance = 3.08f},   // Duel
    {.look = {-0.15f, 1.06f, 0.84f}, .pitch = 0.11f, .yaw = 0.35f, .distance = 4.38f},   // Crowd
    {.look = {-0.15f, 1.16f, 0.84f}, .pitch = 0.05f, .yaw = 0.35f, .distance = 4.38f},   // LargeEnemy
    {.look = {-0.05f, 0.41f, 0.00f}, .pitch = -0.07f, .yaw = 0.00f, .distance = 1.50f},  // CloseUp
    {.look = {-0.05f, 0.58f, 0.00f}, .pitch = 0.10f, .yaw = 0.00f, .distance = 3.20f},   // HandOver
    {.look = {-0.10f, 1.56f, 0.85f}, .pitch = -0.18f, .yaw = 0.35f, .distance = 5.31f},  // Giant
    {.look = {-0.15f, 1.21f, 0.45f}, .pitch = 0.07f, .yaw = 0.39f, .distance = 4.50f},   // Tall
    {.look = {-0.10f, 1.36f, 0.78f}, .pitch = -0.14f, .yaw = 0.42f, .distance = 4.50f},  // Boss
    {.look = {-0.40f, 1.06f, 0.55f}, .pitch = 0.07f, .yaw = 0.14f, .distance = 4.00f},   // Throwing
    {.look = {-0.15f, 0.56f, 0.84f}, .pitch = 0.18f, .yaw = 0.35f, .distance = 6.00f},   // HeroLow
    {.look = {-0.10f, 1.86f, 0.78f}, .pitch = -0.14f, .yaw = 0.42f, .distance = 7.00f},  // BossRaised
    {.look = {-0.10f, 1.31f, 0.83f}, .pitch = -0.07f, .yaw = 0.42f, .distance = 5.00f},  // LargeBoss
    {.look = {-0.35f, 1.45f, 0.45f}, .pitch = -0.12f, .yaw = 0.21f, .distance = 6.00f},  // Rider
    {.look = {-0.15f, 1.36f, 0.00f}, .pitch = 0.14f, .yaw = 0.00f, .distance = 3.00f},   // Cue
};
// Rows are found by the enumerator's number, so they must stand in its order. This checks the
// count only, and only while Cue stays the last enumerator.
static_assert(std::size(kPresets) == base::toNumber(Cue) + 1);

// The enemies that have a framing of their own.
constexpr struct {
    // Both ends belong to the range. The ranges do not overlap, so the order of the rows does not
    // matter.
    eObjId first;
    eObjId last;
    CameraPreset preset;
} kEnemyPresets[] = {
    {0x204, 0x209, LargeEnemy}, {0x218, 0x218, LargeEnemy}, {0x21f, 0x222, LargeEnemy}, {0x223, 0x223, Tall},
    {0x224, 0x224, LargeEnemy}, {0x227, 0x22f, LargeEnemy}, {0x241, 0x241, LargeEnemy}, {0x243, 0x244, LargeEnemy},
    {0x246, 0x247, LargeEnemy}, {0x24a, 0x24b, LargeEnemy}, {0x24f, 0x251, LargeEnemy}, {0x260, 0x260, Giant},
    {0x264, 0x264, Boss},       {0x265, 0x265, LargeBoss},  {0x26a, 0x26a, Rider},      {0x275, 0x276, LargeEnemy},
    {0x278, 0x279, LargeEnemy},
};

std::optional<CameraPreset> presetFor(const cGameObj& opponent) {
    if (KindOf(opponent.objId) != ObjKind::Enemy) {
        return Crowd;
    }
    // Tested before the table, so an enemy in this state gets the raised framing whatever row its
    // id falls in.
    if (const auto* const enemy = dynamic_cast<const cEm00*>(&opponent); enemy && enemy->ckEm64State()) {
        return BossRaised;
    }
    for (const auto& row : kEnemyPresets) {
        if (opponent.objId >= row.first && opponent.objId <= row.last) {
            return row.preset;
        }
    }
    // No framing of its own, as for id 0x210: the caller's choice between the general presets
    // stands.
    return std::nullopt;
}

bool hasSecondEnemyNear(const pl00& hero) {
    constexpr f32 kRange = 8;
    return g_EmManage.SearchTarget(*hero.pos, hero.rot.y, kRange, kPi, hero.idleVariant) != nullptr;
}

// With an enemy in sight the camera looks past the hero's shoulder, unless he is on the move.
f32 shoulderYaw(const pl00& hero) {
    constexpr f32 kPastShoulder = 0.21f;
    const bool facesEnemy =
        hero.isNormalAct0or10() || hero.isNormalAct3() || hero.isNormalAct6() || hero.ckDamageMode();
    return hero.idleVariant && facesEnemy ? kPastShoulder : 0;
}

}  // namespace

// Runs in a fixed order: a snap ends the old hold, the rules choose and renew holds, the goal is
// taken from the held preset or the normal framing, and the current framing moves towards it.
void cPlCamera::updateFraming(const pl00& hero) {
    const bool snap = hero.isNormalAct6() || hero.ckDamageMode() || snapFrames != 0;
    if (snap) {
        // Cleared before the choice, so a preset whose cause is gone ends at once, while one whose
        // cause still stands is held again in this same frame.
        holdFrames_ = 0;
    }
    choosePreset(hero);

    SET_PL_CAM_ZOOM_OUT_PARAM goal = normalFraming;
    if (holdFrames_ != 0) {
        // The frame that sets a hold also uses it up by one. A hold of 15 thus covers that frame
        // and 14 more, and a hold of 1 only the frames in which its cause is present.
        --holdFrames_;
        const auto& preset = kPresets[base::toNumber(preset_)];
        goal = {.lookOffset = preset.look, .angleOffset = {preset.pitch, preset.yaw, 0}, .distance = preset.distance};
    } else {
        goal.angleOffset.y += shoulderYaw(hero);
    }

    // The blend runs from the goal to the current value, so 0 lands on the goal at once. With 0.9,
    // a distance of 4.38 heading for 3.08 becomes 4.25 in the first frame.
    const f32 inertia = snap ? 0 : kFramingInertia;
    currentFraming.lookOffset = VecLerp(goal.lookOffset, currentFraming.lookOffset, inertia);
    currentFraming.angleOffset = VecLerp(goal.angleOffset, currentFraming.angleOffset, inertia);
    currentFraming.distance = base::lerp(goal.distance, currentFraming.distance, inertia);
}

// Later rules override earlier ones.
void cPlCamera::choosePreset(const pl00& hero) {
    if (const cGameObj* const lockOn = lockOnOf(hero)) {
        chooseFightPreset(hero, *lockOn);
        if (hero.ckStatusFlag21()) {
            hold(HeroLow, 0);  // held for no frame, so the normal framing takes over
        }
    }
    if (hero.ckStatusFlag20()) {
        hold(Throwing, kHoldFrames);
    }
    if (hero.ckStatusFlag24()) {
        hold(Cue, kHoldFrames);
    }
    if (hero.ckStatusFlag12()) {
        hold(HandOver, 1);
    }
}

void cPlCamera::chooseFightPreset(const pl00& hero, const cGameObj& lockOn) {
    CameraPreset preset = preset_;
    // The coin is tossed only when no hold is running. Since a lock-on renews the hold on each
    // call, the choice does not flicker from frame to frame.
    if (holdFrames_ == 0) {
        preset = Rnd() & 1 ? Crowd : Duel;
    }
    if (!hero.idleVariant) {
        preset = Duel;
    } else if (preset == Duel && hasSecondEnemyNear(hero)) {
        preset = Crowd;
    }
    // Overrides both outcomes above, the close framing for a zero idleVariant included.
    if (hero.isNormalAct17() || lookHeight_ > 1) {
        preset = Crowd;
    }
    // A framing that belongs to the opponent beats the general choice made above.
    hold(presetFor(lockOn).value_or(preset), kHoldFrames);
}

void cPlCamera::hold(CameraPreset preset, u32 frames) {
    // Replaces the running hold and does not extend it: HandOver with 1 frame cuts short the 15
    // that an earlier rule has just set.
    preset_ = preset;
    holdFrames_ = frames;
}
