/*
 * Gives game objects their starting state, their motions with the effects tied to them, and their
 * fade near the camera. The calls that play a motion all end in `setMotion`, which first ends the
 * effects of the motion before unless told to keep them. Advancing updates the motion and then
 * moves the object by it.
 */
#include "object/game_obj.h"

#include "core/objects/player_place.h"
#include "core/package.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"

namespace {

// How opaque an object at `point` may be without hiding the hero.
f32 occluderAlpha(const cVec& point, bool isEnemy) {
    constexpr f32 kClearDistance = 2;
    constexpr f32 kEnemyHeight = 1.7f;
    const cVec& eye = pCamWork->position;
    const f32 distance = kelVu0MagnitudeXZ(eye, point);
    const pl00* hero = Getplayer();
    // Distances are taken on the ground plane. Something level with the hero or behind him cannot
    // hide him, and without a hero nothing fades.
    if (!hero || distance >= kelVu0MagnitudeXZ(eye, *hero->pos)) {
        return 1;
    }
    // An enemy whose top, 1.7 above its point, is below the camera stays solid, and so do all
    // enemies under any camera but the player's.
    if (isEnemy && (point.y + kEnemyHeight < eye.y || pCamWork != &CamManager.plCamera)) {
        return 1;
    }
    // The cube makes the fade steep: 0.125 at distance 2.5, 0.512 at 2.8 and 1 from 3 on. Nearer
    // than 2 it is negative, which `calcCamFade` turns into 0.
    const f32 beyond = distance - kClearDistance;
    return std::min(beyond * beyond * beyond, 1.0f);
}

}  // namespace

cGameObj::cGameObj() {
    className = "cGameObj";
    pathBuffer.fill(kNoPathNode);
}

bool cGameObj::Initialize() {
    pathTarget.setXYZ({});
    motionEffectNo = -1;
    motionEffectErase = eEspEraseMode::Both;
    lastMotionSpeed = 1;
    playSpeed = 1;
    emFlag.reset();
    vitalMax = 0;
    vital = 0;
    mutekiTimer = 0;
    objFlag2.set(ObjFlag2::OwnLights);
    return true;
}

bool cGameObj::isClip() {
    return emFlag.has(EmFlag::Clipped | EmFlag::ClippedThisFrame) || cModel::isClip();
}

void cGameObj::setSuspend(bool suspend) {
    cObj::setSuspend(suspend);
    emFlag.set(EmFlag::Suspended, suspend);
}

void cGameObj::setPos(const cVec& position) {
    // Both positions are set, so a jump leaves no difference between them that could pass for
    // movement.
    prevPos.setXYZ(position);
    pos->setXYZ(position);
}

void cGameObj::playMotion(MotionWords words, const MotionOptions& options) {
    playMotionFrom(motionPack, words, options);
}

void cGameObj::playMotionFrom(Bytes package, MotionWords words, const MotionOptions& options) {
    setMotion(PackageWord(package, words.motion), PackageWord(package, words.sequence), options.blend,
              options.startFrame, options.flags, options.keepEffects);
}

void cGameObj::setMotion(Bytes motionData, Bytes sequenceData, u32 blend, f32 startFrame, Flags<MotionFlag> flags,
                         bool keepEffects) {
    if (!keepEffects) {
        // Must come before the new motion is set, because the effects to end are looked up in the
        // sequence still in place.
        killMotionEffect();
    }
    setMotionInfo(this, motionData, sequenceData, blend, playSpeed, startFrame, flags);
}

bool cGameObj::advanceMotion(f32 travel) {
    // The answer is kept until the object has moved, so the last frame of a motion still counts.
    const bool ended = advanceMotionInPlace();
    addNullSpeed_Rotation();
    addNullSpeed(travel);
    return ended;
}

bool cGameObj::advanceMotionStraight() {
    const bool ended = advanceMotionInPlace();
    calcNullPart();
    Add_nullspeed(this);
    return ended;
}

void cGameObj::setMotionEffect(eEffDataType type, eEffId id, s16 number, eEspEraseMode erase, cObj* owner) {
    motionEffectNo = number;
    motionEffectErase = erase;
    tagEFF_PARAM param = motionEffectParam();
    if (owner) {
        param.flags.clear(EffectFlag::Mirror);
    }
    SetEffect(type, id, owner ? owner : this, &param, number, this);
}

void cGameObj::killMotionEffect() {
    const u32 count = motion.sequence.read<SEQ_DATA_HEADER_1>().effects.count;
    for (u32 i = 0; i < count; ++i) {
        if (const SeqEffect effect = Motion_seq_readEffectData(motion.sequence, i);
            effect.number != SeqEffect::kNoNumber) {
            const bool takesParticles = effect.flags.has(SeqEffectFlag::EraseParticles);
            KillEffect(this, effect.number, takesParticles ? eEspEraseMode::Both : eEspEraseMode::Emitters);
        }
    }
    if (motionEffectNo != kNoEffectKey) {
        KillEffect(this, motionEffectNo, motionEffectErase);
        // Forgotten once ended, so a second call does not end it again.
        motionEffectNo = kNoEffectKey;
        motionEffectErase = eEspEraseMode::Both;
    }
}

void cGameObj::SetTgtTurn(const cVec& target, f32 rate) {
    rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, target, rate * Sys.frameScale));
}

void cGameObj::calcCamFade(const cVec* point) {
    constexpr f32 kFaintest = 0.15f;
    const bool inEvent = Sys.eventFlags.has(EventFlag::Scene | EventFlag::Running | EventFlag::SoftEvent);
    const f32 opacity = inEvent ? 1 : occluderAlpha(point ? *point : *pos, KindOf(objId) == ObjKind::Enemy);
    // Below 0.15 the object vanishes altogether and is not marked translucent; 0.125 becomes 0,
    // while 0.5 stays and is marked.
    alpha() = opacity < kFaintest ? 0 : opacity;
    objFlag.set(ObjFlag::Translucent, opacity >= kFaintest && opacity < 1);
}
