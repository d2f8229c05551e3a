// How he looks from frame to frame: head, hands, tint, twist, lean, fade, head gear, and what a hit looks like.
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/cloth/em_cloth.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using namespace Em00Kinds;

// Each lasting effect is started under its own key, so KillEffect can end the stars, say, and
// leave the aura running.
enum class EffectKey : s32 { Rage = 1, Stars = 3, Aura = 4, Glow = 5 };
constexpr eEffDataType kEnemyEffects{0x58};

constexpr f32 kNeckLimit = base::radians(60);
constexpr f32 kNeckRate = 0.19634955f;
// At playSpeed 1 the power tint needs about ten frames to come up fully or to fade out.
constexpr f32 kTintStep = 0.1f;
constexpr s32 kGunPart = 37;

// Room 0x409's live stretch of wall: once the room's progress flag is up, a body knocked into it within the ring
// round the centre takes a heavy blow and falls back from it.
constexpr RoomId kLiveWallRoom = 0x409;
constexpr u32 kLiveWallFlag = 40;  // the progress flag that the room raises
constexpr cVec kLiveWallCentre{-33, -17, -4};
// The ring counts distances from 7.5 to 12 inclusive, height included: a body 9 units from the
// centre is in it, one 5 units away is not.
constexpr f32 kLiveWallNear = 7.5f;
constexpr f32 kLiveWallFar = 12;
constexpr s32 kLiveWallDamage = 100;
constexpr eEffId kLiveWallEffect = 0x57;
constexpr f32 kGunLimit = base::radians(45);
constexpr f32 kGunRate = base::radians(3);  // a frame

// The flesh of kinds 0x250 and 0x251: eight parts that swing about their x axis, pushed by how the arms move.
struct WobbleSlot {
    s32 part;
    // The gain is picked by the sign of the push, and its own sign sets the way the part swings. A
    // push of 0.01 adds -0.005 to the speed of slot 0 and 0.005 to that of slot 3.
    f32 gainUp;    // for a positive push
    f32 gainDown;  // for a negative push
    // The limits are absolute angles of the part. In the table no range contains 0, so a part that
    // starts at 0 is put on its nearest limit by the first update: slot 0 goes to -0.1.
    f32 min;
    f32 max;
};
// The index into this table is also the index into wobbleVel and the number that kWobbleDrivers
// refers to, so rows cannot be reordered alone.
constexpr WobbleSlot kWobbleSlots[8] = {
    {30, -0.5f, -1.0f, -0.2f, -0.1f},  {31, -0.75f, -0.75f, -0.25f, -0.15f}, {32, -1.0f, -0.5f, -0.3f, -0.2f},
    {33, 0.5f, 1.0f, 0.1f, 0.2f},      {34, 0.75f, 0.75f, 0.15f, 0.25f},     {35, 1.0f, 0.5f, 0.2f, 0.3f},
    {40, -0.5f, -1.0f, -0.2f, -0.05f}, {41, 0.5f, 1.0f, 0.05f, 0.2f},
};

// A pair of parts whose motion drives a run of slots.
struct WobbleDriver {
    s32 a;
    s32 b;
    // Both ends of the run are included. A driver's place in the table also picks its two entries
    // in wobblePrev.
    u32 firstSlot;
    u32 lastSlot;
};
// The runs cover slots 0 to 7 once each. A slot named by two drivers would be moved twice in one
// update, and a further driver would need two more entries in wobblePrev.
constexpr WobbleDriver kWobbleDrivers[] = {{10, 8, 0, 2}, {16, 14, 3, 5}, {8, 7, 6, 6}, {14, 13, 7, 7}};
// Kept squared because it is compared with a squared distance.
constexpr f32 kCatchReach2 = 0.6f * 0.6f;  // a returning carried object is hung again this near, across the floor
constexpr cVec kPowerTint{0.9f, 0.5f, 0.5f, 1};
constexpr cVec kChillTint{0.6f, 0.6f, 1, 1};

struct AuraRow {
    KindSet kinds;
    s32 effect;  // 0: none
};
// The rows are searched from the top and the first match wins. A kind in no row gets kCommonAura,
// so a kind that should have no aura must stand in the row with effect 0.
constexpr AuraRow kAuras[] = {
    {{{0x205, 0x207}, 0x224, 0x241}, 0xd},
    {{0x20a, 0x20c, 0x20d, 0x245, 0x247, 0x24f}, 0xc},
    {{0x20f, 0x210, 0x226}, 0xe},
    {{{0x21a, 0x21b}, 0x21d, 0x21e, 0x225, {0x22c, 0x22f}, 0x248, 0x249, {0x24c, 0x24e}, 0x25a}, 0x6d},
    {{0x208,          0x209, 0x20b, 0x20e, 0x211, {0x213, 0x215}, 0x217,          0x21c, {0x21f, 0x223}, 0x23b,
      {0x250, 0x252}, 0x256, 0x260, 0x264, 0x265, 0x26a,          {0x270, 0x276}, 0x278, 0x279,          0x27e},
     0},
};
constexpr s32 kCommonAura = 0xb;

constexpr KindSet kNoHandShapes{0x20b, 0x260, 0x264, 0x265, 0x26a};
constexpr KindSet kNoSlopeSink{0x20f, 0x210, 0x223, 0x226, 0x260, 0x264, 0x265, 0x26a, {0x270, 0x274}};
// These sink in proportion more steeply with the slope, but to a much lower limit; see
// updateSlopeSink.
constexpr KindSet kDeepSink{{0x205, 0x209}, 0x21f, 0x224, 0x241};
constexpr KindSet kTails{{0x21a, 0x21e}, 0x225, {0x22c, 0x22f}, 0x248, 0x249, {0x24c, 0x24e}, 0x252, 0x25a};
// These flinch by about 7 degrees instead of 15 and swing from side to side while it dies down.
constexpr KindSet kSmallTwist{0x223, 0x275, 0x276};
constexpr KindSet kGearOnPart30{0x20a, 0x20c, 0x20d, 0x218, {0x244, 0x247}};
constexpr KindSet kWideSpark{0x260, 0x264, 0x265};
constexpr KindSet kBigBodies{0x260, 0x264, 0x265, 0x26a};

// A name that the model does not have is passed over, so callers can list meshes without first
// checking for them.
void show(cModel& model, const char* name, bool visible) {
    if (MESH_WORK* mesh = model.getMeshPtr(name)) {
        mesh->setDisplay(visible);
    }
}

// The Spin flag goes up only for an angle other than 0, so turning a part by 0 also takes its spin
// away.
void turnPart(cModel& model, s32 index, f32 angle) {
    if (cParts* part = model.getPart(index)) {
        part->rotOffset.y = angle;
        part->partsFlag.set(PartsFlag::Spin, angle != 0);
    }
}

// Shape 3 when both bits are set, 2 when only the second, 1 when only the first.
u32 handShape(SeqBits window, u16 first, u16 second) {
    const bool a = window.has(SeqBits(first));
    const bool b = window.has(SeqBits(second));
    return a && b ? 3 : b ? 2 : a ? 1 : 0;
}

// The kind's own look of its package, which shows while the exchange flag is up.
void takeOwnLook(cEm00& enemy) {
    enemy.setTextureExchange(enemy.textureData, SearchData(enemy.motionPack, "TXE", 0), kOwnLookSet);
}

// dropHeadGear and updateHeadGear both ask here, so the part that is thrown off is the same one
// that is moved afterwards.
s32 gearPart(s32 kind) {
    return kind == 0x206 ? 31 : kGearOnPart30.has(kind) ? 30 : 29;
}

}  // namespace

// The StunStars flag remembers that the stars are up, so they start on the first frame of a stun
// and not again on each frame that stunTimer still runs.
void cEm00::updateStunStar() {
    const s32 key = base::toNumber(EffectKey::Stars);
    if (stunTimer > 0 && !emState.has(Em00State::StunStars)) {
        emState.set(Em00State::StunStars);
        SetEffectParts(kEnemyEffects, 3, this, kHumanHeadPart, 0, 0.3f, 0, scale.y, key);
    } else if (stunTimer <= 0 && emState.take(Em00State::StunStars)) {
        KillEffect(this, key);
    }
}

void cEm00::updateDarkAura() {
    const s32 key = base::toNumber(EffectKey::Aura);
    // Kinds 0x214 and 0x215 count as wanting the aura outside the dark world too.
    const bool wanted = g_EmManage.DarkWorldCk() || kind == 0x214 || kind == 0x215;
    if (wanted && !emState.has(Em00State::DarkAura)) {
        emState.set(Em00State::DarkAura);
        const auto* row = std::ranges::find_if(kAuras, [&](const AuraRow& each) { return each.kinds.has(kind); });
        const s32 effect = row != std::end(kAuras) ? row->effect : kCommonAura;
        // A kind whose row says 0 still gets the DarkAura flag, so the table is not searched again
        // while the aura is wanted.
        if (effect != 0) {
            SetEffect(kEnemyEffects, effect, this, nullptr, key);
        }
    } else if (!wanted && emState.take(Em00State::DarkAura)) {
        KillEffect(this, key);
    }
}

// Runs the glow effect and the tint together. tintFade is the share of the tint that has gone: at
// 0 the meshes take kPowerTint, at 1 they take V1111. It moves a step at a time, so the colour
// changes smoothly although the glow starts and stops at once.
void cEm00::updatePowerGlow() {
    const s32 key = base::toNumber(EffectKey::Glow);
    if (powerUpTimer >= 1) {
        if (!emState.has(Em00State::PowerGlow)) {
            emState.set(Em00State::PowerGlow);
            SetEffect(kEnemyEffects, 7, this, nullptr, key);
            // This one is not started under the Glow key, unlike the one before it, so ending the
            // glow by its key is not meant for it.
            SetEffect(kEnemyEffects, 15, this);
        }
        tintFade = std::max(tintFade - kTintStep * playSpeed, 0.0f);
    } else {
        if (emState.take(Em00State::PowerGlow)) {
            KillEffect(this, key);
        }
        tintFade = std::min(tintFade + kTintStep * playSpeed, 1.0f);
    }
    // The helpers, 0x220 to 0x223, have the glow and keep tintFade running, but their meshes are
    // not coloured.
    if (kHelpers.has(kind)) {
        return;
    }
    const cVec tint = kPowerTint + (V1111 - kPowerTint) * tintFade;
    const auto colour = [](MESH_WORK* mesh, const cVec& factor) {
        if (mesh) {
            // The fourth component is fixed at 1, whatever the factor carries there, so the tint
            // does not touch it.
            mesh->colorFactor = {factor.x, factor.y, factor.z, 1};
        }
    };
    // While he is Finishable the chill tint replaces the power tint on the head meshes. The hands
    // and body keep the power tint, so both can show at once.
    const bool chilled = emState.has(Em00State::Finishable);
    for (MESH_WORK* head : {headMesh, headMipMesh, bareHeadMesh}) {
        colour(head, chilled ? kChillTint : tint);
    }
    if (kind == 0x250 || kind == 0x251) {
        for (MESH_WORK* hand : handMesh) {
            colour(hand, tint);
        }
    }
    colour(bodyMesh, tint);
    // This kind's body and hands are also coloured by mesh name, since the members above do not
    // reach all of them by that route.
    if (kind == 0x252) {
        for (const char* name : {"BY_00", "RH_00a", "RH_01a", "LH_00a", "LH_01a"}) {
            colour(getMeshPtr(name), tint);
        }
    }
}

// Builds the look of the hands anew on each call: first it hides what may be showing, then it
// shows what the stance and the motion's sequence bits ask for. Kinds with fixed hands return
// halfway, before the shapes are chosen. A mesh shown elsewhere but hidden here will not last past
// the next call.
void cEm00::updateHandMesh() {
    if (kNoHandShapes.has(kind)) {
        return;
    }
    if (kind == 0x256 || kind == 0x27e) {
        const bool raging = emState2.has(Em00State2::Rage | Em00State2::RageLook);
        if (raging) {
            // The exchange set is supplied before the flag below turns the exchange on.
            takeOwnLook(*this);
        }
        objFlag2.set(ObjFlag2::TextureExchange, raging);
        // RageEffect keeps the effect from being started again on each raging frame. Kind 0x256
        // takes it from its own data block, 0x27e from the Core block, and both use the Rage key
        // so that one call can end either.
        if (raging && !emState2.has(Em00State2::RageEffect)) {
            emState2.set(Em00State2::RageEffect);
            SetEffect(kind == 0x256 ? eEffDataType{0xae} : eEffDataType::Core, kind == 0x256 ? 1 : 0x72, this, nullptr,
                      base::toNumber(EffectKey::Rage));
        } else if (!raging && emState2.take(Em00State2::RageEffect)) {
            KillEffect(this, base::toNumber(EffectKey::Rage));
        }
    }
    // All shapes go off first; otherwise the shape of the last frame would stay visible beside the
    // new one.
    for (MESH_WORK* hand : handMesh) {
        if (hand) {
            hand->setDisplay(false);
        }
    }
    if (kind == 0x252) {
        for (const char* name : {"RH_00a", "RH_01a", "LH_00a", "LH_01a"}) {
            show(*this, name, false);
        }
    } else if (kind == EmId::GiantDemon) {
        // This kind shows the 00 pair of meshes on both hands and ignores the sequence bits.
        for (const char* name : {"RH_00_1", "RH_00_2", "LH_00_1", "LH_00_2"}) {
            show(*this, name, true);
        }
        for (const char* name : {"RH_01_1", "RH_01_2", "LH_01_1", "LH_01_2"}) {
            show(*this, name, false);
        }
        return;
    } else if (kind >= 0x242 && kind <= 0x244) {
        // These kinds keep shape 1 on both hands whatever the motion says.
        show(*this, "RH_01", true);
        show(*this, "LH_01", true);
        return;
    } else if (kind == 0x275 || kind == 0x276) {
        if (kind == 0x276) {
            show(*this, "magic-h", false);
        }
        // Every weapon piece goes off before the stance is read, so a change of stance leaves
        // nothing of the old one behind.
        for (const char* name : {"misso_h", "misso_1", "misso_2", "misso_3", "misso_4", "dolil1", "dolil2", "Z_te_DR",
                                 "A_te_DR", "Z_te_DL", "A_te_DL"}) {
            show(*this, name, false);
        }
        // Stance3 is tested apart from the chain below, so its pieces come on in addition to
        // whatever the chain shows.
        if (emState2.has(Em00State2::Stance3)) {
            for (const char* name : {"magic-h", "Z_te_DR", "A_te_DR"}) {
                show(*this, name, true);
            }
        }
        if (emState2.has(Em00State2::Stance1)) {
            show(*this, "dolil1", true);
            show(*this, "dolil2", true);
        } else if (emState2.has(Em00State2::Stance2)) {
            show(*this, "misso_h", true);
            constexpr const char* kMissiles[] = {"misso_1", "misso_2", "misso_3", "misso_4"};
            // One missile is drawn for each round left: ammoCount 2 shows misso_1 and misso_2. The
            // clamp keeps the index inside the four names and draws none for a negative count.
            for (s32 i = 0; i < std::clamp<s32>(ammoCount, 0, 4); ++i) {
                show(*this, kMissiles[i], true);
            }
        } else if (!emState2.has(Em00State2::EmptyHanded)) {
            show(*this, "Z_te_DR", true);
            show(*this, "A_te_DR", true);
        }
        show(*this, "Z_te_DL", true);
        show(*this, "A_te_DL", true);
    } else if (kind == 0x256 || kind == 0x27e) {
        // Shape 3 may show these again further down, but only if both sequence bits of that hand
        // are set.
        show(*this, "RH_03", false);
        show(*this, "LH_03", false);
    }
    // Each hand reads two bits of the motion's sequence flags, and a mirrored motion swaps the
    // hands. Unmirrored, the right hand reads 0x40 and 0x4000 and the left 0x80 and 0x8000: flags
    // of 0x4040 give RH_03 on the right and LH_00 on the left. Mirrored, the same flags give RH_00
    // and LH_03.
    const u16 firstA = mirror ? 0x80 : 0x40;
    const u16 secondA = mirror ? 0x8000 : 0x4000;
    const u16 firstB = mirror ? 0x40 : 0x80;
    const u16 secondB = mirror ? 0x4000 : 0x8000;
    constexpr const char* kRight[] = {"RH_00", "RH_01", "RH_02", "RH_03"};
    constexpr const char* kLeft[] = {"LH_00", "LH_01", "LH_02", "LH_03"};
    if (!emState2.has(Em00State2::EmptyHanded | Em00State2::Stance2 | Em00State2::Stance1)) {
        const u32 shape = handShape(motSeqFlag, firstA, secondA);
        show(*this, kRight[shape], true);
        // Kind 0x252 has a second mesh that goes with right-hand shapes 0 and 1; shapes 2 and 3
        // stand alone.
        if (kind == 0x252 && shape <= 1) {
            show(*this, shape == 0 ? "RH_00a" : "RH_01a", true);
        }
    }
    // In Stance3 no shape is chosen for the left hand, so it stays as the hiding above left it.
    if (!emState2.has(Em00State2::Stance3)) {
        const u32 shape = handShape(motSeqFlag, firstB, secondB);
        show(*this, kLeft[shape], true);
        if (kind == 0x252) {
            show(*this, shape == 1 ? "LH_01a" : shape == 2 ? "" : "LH_00a", true);
        }
    }
}

// The extra mesh z_hana_m follows the same flag as noseMesh; a model without noseMesh leaves both
// untouched.
void cEm00::updateNoseMesh() {
    if (noseMesh) {
        const bool shown = emState.has(Em00State::NoseShown);
        noseMesh->setDisplay(shown);
        show(*this, "z_hana_m", shown);
    }
}

// Turns the head towards the hero, up to 60 degrees to either side. The common kinds and the giant
// split the angle evenly over two parts, so a full turn bends each by 30 degrees; the final boss
// turns one part by the whole angle.
void cEm00::updateNeck() {
    if (kind == EmId::BossB || kind == EmId::BossC) {
        return;
    }
    const cGameObj* hero = Getplayer();
    cVec origin = *pos;
    if (kind == EmId::FinalBoss) {
        // His turn is measured from the part that does the turning, not from his position on the
        // floor; without that part the position serves.
        if (const cParts* head = getPart(16)) {
            origin = *head->pos;
        }
    }
    // With NormalRan down or no hero the wanted angle is 0, so the head eases back to the front
    // instead of jumping there.
    const f32 wanted =
        emState.has(Em00State::NormalRan) && hero ? Turn_dest(origin, rot.y, *hero->pos, kNeckLimit) : 0.0f;
    // The final boss turns his head at a sixteenth of the common rate.
    const f32 rate = (kind == EmId::FinalBoss ? 0.012271847f : kNeckRate) * playSpeed;
    neckAngle = Adjust_theta(Turn_dest_dir(neckAngle, wanted, rate));
    // NeckOff straightens the neck at once, without easing. The stored angle is cleared too, so
    // the neck starts from the front when the flag goes down.
    if (emState2.has(Em00State2::NeckOff)) {
        neckAngle = 0;
    }
    if (kind == EmId::GiantDemon) {
        turnPart(*this, 5, neckAngle / 2);
        turnPart(*this, 6, neckAngle / 2);
    } else if (kind == EmId::FinalBoss) {
        turnPart(*this, 16, neckAngle);
    } else {
        turnPart(*this, 3, neckAngle / 2);
        turnPart(*this, 4, neckAngle / 2);
        // These parts are held at a turn of 0, which clears any spin set on them before.
        turnPart(*this, 26, 0);
        if (kind == 0x256 || kind == 0x27e) {
            for (s32 part = 29; part <= 34; ++part) {
                turnPart(*this, part, 0);
            }
        }
    }
}

// Aims the gun on part 37 at a point 1.7 above the hero's position. Pitch and turn are each
// limited to 45 degrees and each move at most 3 degrees a frame at playSpeed 1, so a swing from
// one limit to the other takes 30 frames.
void cEm00::updateGunAim() {
    cParts* gunPart = kind == EmId::BossB ? getPart(kGunPart) : nullptr;
    const cGameObj* hero = Getplayer();
    if (!gunPart || !hero) {
        return;
    }
    const cVec aim = *hero->pos + cVec{0, 1.7f, 0};
    const cVec from = *gunPart->pos;
    // The sign is reversed: a target above the gun gives a negative pitch. One 2 units higher and
    // 2 units away gives -45 degrees, just at the limit.
    const f32 wantedPitch =
        std::clamp(-kelVu0Atan2(aim.y - from.y, kelVu0MagnitudeXZ(aim, from)), -kGunLimit, kGunLimit);
    // The gun sits on his back: its turn is measured from behind him.
    const f32 wantedTurn = std::clamp(Diff_theta(VecHeading(from, aim), rot.y + kPi), -kGunLimit, kGunLimit);
    const f32 rate = kGunRate * playSpeed;
    gunPitch += std::clamp(wantedPitch - gunPitch, -rate, rate);
    gunTurn += std::clamp(wantedTurn - gunTurn, -rate, rate);
    gunPart->rot.x = gunPitch;
    turnPart(*this, kGunPart, gunTurn);
}

// Swells parts 29 to 35 of kind 0x222 while swellFrames runs and lets them shrink afterwards. The
// present size is read back from each part's own scale, so a part whose scale is reset elsewhere
// starts again from there.
void cEm00::updateSwell() {
    if (kind != 0x222) {
        return;
    }
    // Counts calls, not playSpeed, and counts before the size is worked out: a value of 1 reaches
    // 0 here and already shrinks the parts.
    if (swellFrames != 0) {
        --swellFrames;
    }
    for (s32 index = 29; index <= 35; ++index) {
        if (cParts* part = getPart(index)) {
            f32 size = part->scale.x;
            // Growth is twice as fast as shrinking. At playSpeed 1 with a swellScale of 3, a part
            // goes from 1 to 3 in two frames and back to 1 in four.
            size = swellFrames != 0 ? std::min(size + playSpeed, swellScale) : std::max(size - playSpeed / 2, 1.0f);
            part->scale = {size, size, size, 1};
        }
    }
}

// Successive flinches go to opposite sides: an even twistCount gives a negative twist, an odd one
// a positive. The new twist replaces what is left of the last one, and updateTwist lets it die
// down.
void cEm00::setFlinchTwist() {
    const f32 size = kSmallTwist.has(kind) ? 0.122173f : 0.261799f;
    twistAngle = twistCount % 2 == 0 ? -size : size;
    ++twistCount;
}

void cEm00::updateTwist() {
    for (s32 index : {1, 2}) {
        if (cParts* part = getPart(index)) {
            part->rotOffset.z = twistAngle;
        }
    }
    // The angle is applied before it decays, so the full twist is seen for one frame. A common
    // twist of 15 degrees goes 9, 5.4, 3.2, 1.9, 1.2 and then to 0. The small one changes sides
    // each time: 7, -4.2, 2.5, -1.5, then 0.
    twistAngle *= kSmallTwist.has(kind) ? -0.6f : 0.6f;
    // Below one degree the twist ends, which the decay alone would not reach.
    if (std::fabs(twistAngle) <= base::radians(1)) {
        twistAngle = 0;
    }
}

void cEm00::updateHalfLife() {
    // Once HalfLife is set nothing here runs again, so the look that setHalfLifeLook turned on is
    // not switched off by hitMark.
    if (kind != 0x251 || emState2.has(Em00State2::HalfLife)) {
        return;
    }
    if (vital <= vitalMax / 2) {
        setHalfLifeLook();
        return;
    }
    takeOwnLook(*this);
    // The own look flickers with hitMark: on for 1, 3, 5 and 7, off for 0, 2, 4 and 6, and on for
    // good from 8.
    objFlag2.set(ObjFlag2::TextureExchange, hitMark % 2 == 1 || hitMark >= 8);
}

// Checks the kind itself, so a call for another kind changes nothing. It can be called whatever
// his hit points are.
void cEm00::setHalfLifeLook() {
    if (kind != 0x251) {
        return;
    }
    emState2.set(Em00State2::HalfLife);
    objFlag2.set(ObjFlag2::TextureExchange);
    takeOwnLook(*this);
    show(*this, "eye", true);
}

// Tilts a lying body to fit the ground under it. When he is not lying, or the ground is missing
// under either end, the wanted slope is 0 and the tilt eases away.
void cEm00::updateLean() {
    f32 slope = 0;
    if (inWindow(Em00Window::Lying)) {
        // The two probes lie 0.25 before and behind him, and the 0.5 used for the slope below is
        // the distance between them; the three numbers belong together.
        const cVec front = cVec{0, 0, 0.25f} * worldMatrix;
        const cVec back = cVec{0, 0, -0.25f} * worldMatrix;
        cVec frontGround = front;
        cVec backGround = back;
        const cVec up{0, 1, 0};
        // Each probe looks from 1 unit above the point to 3 below it, so ground that rises into
        // the body is found as well.
        const bool hitFront = ChkLine(front + up, front - up * 3, {.hitPos = &frontGround});
        const bool hitBack = ChkLine(back + up, back - up * 3, {.hitPos = &backGround});
        if (hitFront && hitBack) {
            slope = -kelVu0Atan2(frontGround.y - backGround.y, 0.5f);
        }
    }
    // Each call takes a tenth of the way: a slope of 0.5 from flat gives 0.05, then 0.095.
    leanAngle = leanAngle * 0.9f + slope * 0.1f;
    // Ends the easing, and then leaves rot.x alone. From flat, a slope under 0.1 gives less than
    // 0.01 on the first call and so never builds up.
    if (std::fabs(leanAngle) < 0.01f) {
        leanAngle = 0;
        return;
    }
    rot.x = leanAngle;
}

// True for a body that is hit or dying, that is near the camera or moving, or that stands in the
// half plane the camera looks into. False is left for a distant, still body behind the camera.
bool cEm00::ckNeedUpdate() const {
    if (mode == EmMode::Damage || mode == EmMode::Death) {
        return true;
    }
    const cCamera* camera = pCamWork;
    if (!camera) {
        return true;
    }
    const cVec& eye = camera->position;
    // The distances are squared: 10 units from the eye across the floor, and a movement of more
    // than 0.03 since the previous position.
    if (kelVu0MagnitudeSqXZ(eye, *pos) < 100 || kelVu0MagnitudeSqXZ(*pos, prevPos) > 0.03f * 0.03f) {
        return true;
    }
    return std::fabs(Turn_dest(eye, kelVu0Atan2(camera->target.x - eye.x, camera->target.z - eye.z), *pos, kPi)) <
           kHalfPi;
}

// Drives the loose flesh from the arms. Each driver yields two pushes for its run of slots, one
// from how steeply its two parts stand to each other and one from how far the first part has
// moved.
void cEm00::updateWobble() {
    if (kind != 0x250 && kind != 0x251) {
        return;
    }
    for (u32 pair = 0; pair < std::size(kWobbleDrivers); ++pair) {
        const WobbleDriver& driver = kWobbleDrivers[pair];
        const cParts* a = getPart(driver.a);
        const cParts* b = getPart(driver.b);
        // If either part is missing the driver is skipped and its stored positions stay as they
        // were.
        if (!a || !b) {
            continue;
        }
        cVec& prevA = wobblePrev[2 * pair];
        cVec& prevB = wobblePrev[2 * pair + 1];
        const cVec d = *a->pos - *b->pos;
        const f32 lean = kelVu0Atan2(d.y, base::sqrt(d.x * d.x + d.z * d.z));
        // Part a straight above part b gives a push of -0.03, level with it 0, and straight below
        // it 0.03.
        const f32 push1 = std::sin(-lean) * 0.03f;
        const f32 moved = kelVu0MagnitudeXZ(*a->pos, prevA);
        // A product of 0.5 is the neutral point, so a still arm gives -1 here; the factor moved is
        // then 0 and cancels the push.
        const f32 along = std::clamp(2 * (VecDot(prevA - prevB, *a->pos - prevA) - 0.5f), -1.0f, 1.0f);
        const f32 push2 = -along * moved * 0.1f;
        // The old positions are needed for both products above, so they are replaced only after
        // them.
        prevA = *a->pos;
        prevB = *b->pos;
        for (u32 slot = driver.firstSlot; slot <= driver.lastSlot; ++slot) {
            swingFlesh(slot, push1, push2);
        }
    }
}

void cEm00::swingFlesh(u32 slot, f32 push1, f32 push2) {
    const WobbleSlot& row = kWobbleSlots[slot];
    hitBlendRate += push1;
    for (const f32 push : {push1, push2}) {
        wobbleVel[slot] += push * (push > 0 ? row.gainUp : row.gainDown);
    }
    cParts* flesh = getPart(row.part);
    if (!flesh) {
        return;
    }
    // Nothing here damps the speed or pulls the part back; it changes through the pushes and stops
    // at a limit.
    const f32 angle = flesh->rot.x + wobbleVel[slot] * playSpeed;
    if (angle <= row.min || angle >= row.max) {
        // Stopped at the limit, or the speed would go on growing against it and hold the part
        // there long after the push had turned.
        wobbleVel[slot] = 0;
    }
    flesh->rot.x = std::clamp(angle, row.min, row.max);
}

// Lets the tail lag behind his movement like a damped spring, within 30 degrees either way.
void cEm00::updateTail() {
    cParts* tail = kTails.has(kind) ? getPart(kHairPart) : nullptr;
    if (!tail) {
        return;
    }
    constexpr f32 kLimit = base::radians(30);
    // tailVec still holds a point 0.03 along the tail as it stood at the last call. It is carried
    // along with his step across the floor and then brought into the tail's present frame, where
    // its height shows how far the tail has been turned since.
    tailVec += {pos->x - prevPos.x, 0, pos->z - prevPos.z};
    cMatrix toPart;
    MtxInverse(toPart, tail->worldMatrix);
    const cVec local = tailVec * toPart;
    const f32 pitch = base::clamp(-kelVu0Atan2(local.y, kelVu0MagnitudeXZ(local, {})), -kLimit, kLimit);
    f32& angle = tail->rot.x;
    angle += pitch * 0.5f * playSpeed + tailVel * playSpeed;
    // At the stop the speed is cleared, so that the pull back below starts from rest.
    if (std::fabs(angle) > kLimit) {
        angle = base::clamp(angle, -kLimit, kLimit);
        tailVel = 0;
    }
    // Loses a fifth of the speed per frame at playSpeed 1 and pulls towards 0 by half the angle:
    // an angle of 0.2 at rest gives a speed of -0.1.
    tailVel = tailVel * (1 - 0.2f * playSpeed) - angle * 0.5f * playSpeed;
    // Kept for the next call, so it has to come after tailVec has been used.
    tailVec = cVec{0, 0, 0.03f} * tail->worldMatrix;
}

void cEm00::updateCloth() {
    if (penInfo) {
        // Exactly 44 entries are handed over, so penInfo must point at no fewer.
        EmClothMove(static_cast<eObjId>(kind), this, std::span(penInfo, 44), &clothInfo);
    }
}

// Picks the point where a hit's effect appears, with some scatter so that repeated hits do not all
// flash in one spot. Without damage data it is the head, or his position if the model has no such
// part.
void cEm00::getHitPos(cVec* out) const {
    const f32 spread = kWideSpark.has(kind) ? 0.8f : 0.4f;
    if (!dmgTake) {
        const cParts* head = getPart(kHumanHeadPart);
        *out = head ? *head->pos : *pos;
        return;
    }
    cVec point = dmgTake->hitPos;
    // On a big body the true point of the hit is used, since the effect could otherwise end up
    // deep inside it or far from the blow.
    if (kBigBodies.has(kind)) {
        point += {fRand1_1() * 0.1f, fRand1_1() * 0.1f, fRand1_1() * 0.1f};
    } else {
        // On other bodies only the direction and height of the hit are kept. The point is put
        // about 0.4 from his axis on that side, shifted a little sideways: for a hit from straight
        // along z, ahead goes to z and across to x.
        const f32 toward = kelVu0Atan2(point.x - pos->x, point.z - pos->z);
        const f32 across = fRand1_1() * 0.2f;
        const f32 ahead = spread + fRand1_1() * 0.1f;
        point.x = pos->x + std::sin(toward) * ahead + std::cos(toward) * across;
        point.z = pos->z + std::cos(toward) * ahead - std::sin(toward) * across;
    }
    // For these two attacks the point is taken from the hero's part 20 instead, if there is one.
    if (dmgTake->attackKind == 0x21 || dmgTake->attackKind == 0x2b) {
        if (const cGameObj* hero = Getplayer(); hero && hero->getPart(20)) {
            point = *hero->getPart(20)->pos;
        }
    }
    *out = point;
}

void cEm00::setHitSpark() {
    cVec point;
    getHitPos(&point);
    SetEffectPos(kEnemyEffects, 11, nullptr, point);
}

// Chooses the effects and sounds of one hit. The metal sounds come first and do not exclude the
// rest; after them the cases are tried in order and each one returns, so an earlier case hides the
// later ones.
void cEm00::updateHitEffect() {
    if (!dmgTake) {
        return;
    }
    const s32 attack = dmgTake->attackKind;
    if (attack == 0x55) {
        Snd.SeCall(eSeBlk::Core, 299, *this);
    }
    // Attacks 0x34 and 0x35 sound of metal on any kind.
    if (kMetalSound.has(kind) || kind == 0x275 || kind == 0x276 || attack == 0x34 || attack == 0x35) {
        if (kind == 0x275 || kind == 0x276) {
            SetEffect(eEffDataType{0xcd}, 0x16, this);
        } else {
            SetEffect(kEnemyEffects, 0x9e, this);
        }
        Snd.SeCall(eSeBlk::Core, 299, *this);
    }
    cVec point;
    getHitPos(&point);
    const pl00* hero = Getplayer();
    const bool heroStrong = g_HeatSys.heatMode || (hero && hero->ckPowerUpTime());
    if (attack == 0x23) {
        if (kBigBodies.has(kind)) {
            if (hero) {
                // The place is given in the hero's own frame, about 1.5 up and 0.5 ahead of him,
                // and the matrix carries it into the world.
                const cVec local{fRand1_1() * 0.3f, 1.5f + fRand1_1() * 0.2f, 0.5f + fRand1_1() * 0.3f};
                SetEffectPos(kEnemyEffects, 12, nullptr, local * hero->worldMatrix);
            }
        } else {
            // The mask 7 picks an index from 0 to 7, so the table must keep eight entries.
            constexpr s32 kParts[] = {1, 2, 3, 4, 9, 15, 18, 22};
            if (const cParts* part = getPart(kParts[irand() & 7])) {
                SetEffectPos(kEnemyEffects, 12, nullptr,
                             *part->pos + cVec{fRand1_1() * 0.1f, fRand1_1() * 0.1f, fRand1_1() * 0.1f});
            }
        }
        return;
    }
    if (g_EmManage.slotWait >= 1) {
        SetEffectPos(kEnemyEffects, 12, nullptr, point);
        if (heroStrong) {
            Snd.SeCall(eSeBlk::Core, 289, *this);
        }
        return;
    }
    if (!inWindow(Em00Window::CounterHit)) {
        if (heroStrong) {
            SetEffectPos(kEnemyEffects, 0x40, nullptr, point);
            Snd.SeCall(eSeBlk::Core, 289, *this);
        } else {
            const u8 costume = CoreSave.getCostumeNo();
            // An odd costume number shows the effect of a strong hero, but without the sound that
            // goes with it.
            SetEffectPos(kEnemyEffects, costume % 2 == 1 ? 0x40 : 0x10, nullptr, point);
        }
        return;
    }
    if (!Sys.debug.has(DevelopFlag::NoBigHitEffect) && !emState2.has(Em00State2::CounterForced)) {
        // The wait holds back only the big effect; its sound plays either way.
        if (!g_EmManage.CkBigHitEffWait()) {
            SetEffectPos(kEnemyEffects, 0x12, nullptr, point);
        }
        Snd.SeCall(eSeBlk::Core, 1, *this);
    }
    SetEffectPos(kEnemyEffects, 0x40, nullptr, point);
    Snd.SeCall(eSeBlk::Core, 289, *this);
}

// Looks for a wall in the way of a body knocked back and answers with what happened: 0 for no
// wall, 1 for a blow against a wall, 2 for a rebound. For 1 and 2 the next damage action is
// already set. It compares pos with prevPos, so it must run after this frame's movement.
s32 cEm00::moveKnockBack() {
    const f32 heading = kelVu0Atan2(pos->x - prevPos.x, pos->z - prevPos.z);
    // Below 90 degrees he is travelling the way he faces; above it he is flying backwards.
    const f32 turn = std::fabs(Adjust_theta(heading - rot.y));
    f32 reach = scale.z * 0.7f;
    // These two bodies reach further on one side: the one needs 4 units before him and 2 behind,
    // the other the reverse.
    if (kind == EmId::BossB) {
        reach = turn < kHalfPi ? 4 : 2;
    } else if (kind == EmId::BossC) {
        reach = turn < kHalfPi ? 2 : 4;
    }
    cMatrix along;
    MtxInitRotY(along, heading);
    const cVec from = prevPos + cVec{0, 0.8f, 0};
    cVec hit;
    cVec normal;
    AK_HIT_INFO* face = nullptr;
    u32 faces = 0;
    bool found = false;
    // Two lines run from the middle of his old position to points 0.3 to either side of the new
    // one, lengthened by his reach. The first that meets a wall decides, and its hit, normal and
    // face are the ones used below.
    for (const f32 side : {0.3f, -0.3f}) {
        const cVec to = *pos + cVec{side, 0.8f, reach} * along;
        if (ChkLine(from, to,
                    {.hitPos = &hit,
                     .hitNormal = &normal,
                     .categories = SurfaceCategory::Wall,
                     .ignore = kEm00FlightPasses,
                     .hits = std::span(&face, 1),
                     .hitCount = &faces})) {
            found = true;
            break;
        }
    }
    if (!found) {
        return 0;
    }
    // A fast slide can carry him into the wall, or through it, within one frame: he stops his reach short of it.
    const cVec moved{pos->x - prevPos.x, 0, pos->z - prevPos.z};
    const cVec way = VecUnit(moved);
    // The hit is measured along the way he moved. With a wall 3 units ahead and a reach of 0.7 he
    // may go 2.3, so a slide of 5 is cut to that. A wall nearer than his reach gives 0 and leaves
    // him where he was.
    const f32 allowed = std::max(VecDot(hit - prevPos, way) - reach, 0.0f);
    if (kelVu0Length(moved) > allowed) {
        pos->x = prevPos.x + way.x * allowed;
        pos->z = prevPos.z + way.z * allowed;
    }
    if (faces > 0 && face && face->kind.has(SurfaceKind::Rebound)) {
        // The normal points out of the wall, so adding half a turn makes him face it.
        rot.y = Adjust_theta(kelVu0Atan2(normal.x, normal.z) + kPi);
        fallSpeed = kind == EmId::GiantDemon ? 0 : 0.5f;
        kind == EmId::GiantDemon ? setAction(Em00DamageAction::KnockDown, 2, 1)
                                 : setAction(Em00DamageAction::KnockDown, 0, 1);
        Snd.SeCall(eSeBlk::Room, 263, *this);
        return 2;
    }
    // Asked after he has been pulled back from the wall, so the ring is measured from where he
    // really stands. A rebound face has already returned by now.
    if (againstLiveWall()) {
        addDamage(kLiveWallDamage, nullptr, false, false);
        rot.y = Adjust_theta(kelVu0Atan2(normal.x, normal.z) + kPi);
        SetEffectPos(kEnemyEffects, kLiveWallEffect, nullptr, *pos);
        Snd.SeCall(eSeBlk::Room, 210, pos);
        Snd.SeCall(eSeBlk::Room, 211, pos);
        mutekiTimer = 15;
        setAction(Em00DamageAction::KnockDown, 0, 2);
        return 1;
    }
    addDamage(10, nullptr, false, false);
    // The last argument tells the action how he met the wall: 1 when he travelled forwards, 0 when
    // backwards.
    setAction(Em00DamageAction::KnockFlat, 2, turn >= kHalfPi ? 0 : 1);
    return 1;
}

bool cEm00::againstLiveWall() const {
    if (Sys.currentRoom != kLiveWallRoom || !CoreSave.ckProgressFlag(kLiveWallFlag)) {
        return false;
    }
    const f32 distance = kelVu0Length(*pos - kLiveWallCentre);
    return distance >= kLiveWallNear && distance <= kLiveWallFar;
}

// Kind 0x244 always has gear to lose. For the others the language is asked first, so under
// Japanese and Korean none does; elsewhere the set and the NoLost flag decide.
bool cEm00::ckHeadGear() const {
    const bool japaneseOrKorean = Sys.language == Language::Japanese || Sys.language == Language::Korean;
    if (kind == 0x244) {
        return true;
    }
    if (japaneseOrKorean) {
        return false;
    }
    return kHeadGear.has(kind) && !emState2.has(Em00State2::NoLost);
}

void cEm00::dropHeadGear() {
    // Kind 0x206 passes whatever ckHeadGear says, so neither the language nor NoLost stops it.
    if (!ckHeadGear() && kind != 0x206) {
        return;
    }
    cParts* gear = getPart(gearPart(kind));
    if (!gear) {
        return;
    }
    // From here updateHeadGear writes the part's world matrix itself, so the part has to be
    // released from the pose of the body.
    gear->partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix | PartsFlag::HoldPosition);
    cMatrix facing;
    MtxInitRotY(facing, rot.y);
    // Thrown 0.4 up and 0.1 backwards as he faces. The fourth component is 0 because this is a
    // direction.
    gearVelocity = cVec{0, 0.4f, -0.1f, 0} * facing;
    gearSpin = {base::radians(-30), 0, 0};
    gearPos = *gear->pos;
    gearRot = rot;
    for (MESH_WORK* head : {headMesh, headMipMesh}) {
        if (head) {
            head->setDisplay(false);
        }
    }
    if (bareHeadMesh) {
        bareHeadMesh->setDisplay(true);
    }
    switch (kind) {
        case 0x201:
        case 0x228:
            show(*this, "MOHI_00", false);
            show(*this, "MOHI_mip", false);
            // The cut piece is left out if ShotFired is set.
            show(*this, "MOHI_01", !emState2.has(Em00State2::ShotFired));
            break;
        case 0x204:
            show(*this, "eyeP", false);
            show(*this, "eyeP_mip", false);
            show(*this, "eyeP2", true);
            break;
        case 0x206:
            show(*this, "MOHI_00", false);
            show(*this, "MOHI_mip", false);
            break;
        case 0x207:
            show(*this, "visor", false);
            show(*this, "visor_mip", false);
            break;
        case 0x218: show(*this, "glass", false); break;
        case 0x240:
            show(*this, "visor", false);
            show(*this, "visor_mip", false);
            show(*this, "visor_cut", true);
            break;
        case 0x243:
            show(*this, "ben_00", false);
            show(*this, "ben_mip", false);
            show(*this, "ben_01", true);
            break;
        case 0x244:
            for (const char* name : {"ben_00", "ben_mip", "Atooth_u", "Atooth_d"}) {
                show(*this, name, false);
            }
            show(*this, "ben_01", true);
            show(*this, "UP_AFRO", true);
            break;
        case 0x247:
            for (const char* name : {"Zmao_mip", "Zmao2_mip", "Z_hige", "Y_hige", "X_mage", "W_mage", "V_mage",
                                     "U_mage", "T_mage", "S_mage"}) {
                show(*this, name, false);
            }
            // The bare head was switched on for all kinds above; this one has to switch it off
            // again.
            if (bareHeadMesh) {
                bareHeadMesh->setDisplay(false);
            }
            break;
        default: break;
    }
    // Set last, when position, speed and spin are ready, since this flag starts updateHeadGear. If
    // the gear part is missing the flag stays down.
    emState.set(Em00State::HeadGearOff);
}

// Moves the lost gear through the air frame by frame, bounces it off the floor and lets it come to
// rest.
void cEm00::updateHeadGear() {
    if (!emState.has(Em00State::HeadGearOff)) {
        return;
    }
    cParts* gear = getPart(gearPart(kind));
    if (!gear) {
        return;
    }
    gearPos += gearVelocity * playSpeed;
    gearVelocity.y -= gravity * playSpeed;
    cVec ground = gearPos;
    // The line starts 0.2 above the gear, so a floor it has just sunk into is still found; below
    // it the search goes 10 units down.
    const bool onGround = ChkLine(gearPos + cVec{0, 0.2f, 0}, gearPos - cVec{0, 10, 0},
                                  {.hitPos = &ground, .categories = SurfaceCategory::Floor});
    if (onGround && gearPos.y < ground.y + 0.15f) {
        gearPos.y = ground.y + 0.15f;
        // Too slow to bounce on: less than four frames' worth of gravity. Otherwise it leaves with
        // 60 percent of its speed, so a fall at 0.4 rises again at 0.24, and the spin is halved
        // and reversed.
        if (std::fabs(gearVelocity.y) < 4 * gravity) {
            gearVelocity = {};
            gearSpin = {};
        } else {
            gearVelocity = {gearVelocity.x * 0.6f, -gearVelocity.y * 0.6f, gearVelocity.z * 0.6f};
            gearSpin = {gearSpin.x * -0.5f, 0, 0};
        }
    }
    gearRot += gearSpin * playSpeed;
    MtxInitRotVec(gear->worldMatrix, gearRot);
    // The matrix has just been built from the rotation, so the position must be written after it.
    gear->worldMatrix[3] = {gearPos.x, gearPos.y, gearPos.z, 1};
    if (gearPos.y > pos->y + 3) {
        if (kind != 0x244 && bareHeadMesh) {
            bareHeadMesh->setDisplay(false);
        }
        if (kind == 0x204) {
            show(*this, "eyeP2", false);
        }
        if (kind == 0x201 || kind == 0x228) {
            show(*this, "MOHI_01", false);
        }
        if (kind == 0x244) {
            show(*this, "UP_AFRO", false);
        }
    }
}

// Hangs the carried object in the pose that fits what he is doing, and for the pot also eases its
// size.
void cEm00::updateCarryPose() {
    if (!carryObj || (kind != 0x208 && kind != 0x22f)) {
        return;
    }
    // The first carries a board in poses 1 (raised) and 0; the second a pot in 3 (raised) and 2, which swells
    // while raised, caught or in flight.
    const bool pot = kind == 0x22f;
    const s32 restPose = pot ? 2 : 0;
    const s32 raisedPose = pot ? 3 : 1;
    // Stays -1 while the object is away from him, which leaves its hold untouched.
    s32 pose = -1;
    bool swells = false;
    if (carryInFlight()) {
        swells = true;
        // During ThrowAndCatch itself nearness does not count, or the object would be hung again
        // just as it leaves his hand.
        if (!isIn(Em00Action::ThrowAndCatch) && kelVu0MagnitudeSqXZ(*carryObj->pos, *pos) < kCatchReach2) {
            pose = restPose;
        }
    } else {
        pose = emState.has(Em00State::CarryRaised) ? raisedPose : restPose;
        swells = pose == raisedPose;
    }
    if (pose >= 0) {
        setWeaponHold(carryObj, pose);
    }
    if (!pot) {
        return;
    }
    if (cParts* body = carryObj->getPart(1)) {
        const f32 target = swells ? 4.0f : 1.0f;
        const f32 keep = 1 - 0.1f * playSpeed;
        // A tenth of the difference per frame at playSpeed 1: from 1 towards 4 the sizes are 1.3,
        // 1.57 and so on.
        const f32 size = body->scale.x * keep + target * (1 - keep);
        body->scale.setXYZ({size, size, size});
    }
    carryObj->objFlag.set(ObjFlag::ScaleCompensated);
}

// Shows the own look while atkLookTimer is 0 and drops it for as many calls as the timer holds.
void cEm00::updateArmorLook() {
    if (kind != EmId::BossC) {
        return;
    }
    if (atkLookTimer == 0) {
        objFlag2.set(ObjFlag2::TextureExchange);
    } else {
        objFlag2.clear(ObjFlag2::TextureExchange);
        --atkLookTimer;
    }
    takeOwnLook(*this);
}

// Tilts the eye of kind 0x20d up or down to the hero while EyeAim is set, and back to level when
// it is not. It moves by a limited step, so it never jumps.
void cEm00::updateEyeAim() {
    cParts* eye = kind == 0x20d ? getPart(31) : nullptr;
    const cGameObj* hero = Getplayer();
    if (!eye || !hero) {
        return;
    }
    f32 wanted = 0;
    if (emState2.has(Em00State2::EyeAim)) {
        const cVec target = *hero->pos + cVec{0, 1.7f, 0};
        wanted = -kelVu0Atan2(target.y - eye->pos->y, kelVu0MagnitudeXZ(target, *eye->pos));
    }
    eye->rot.x = Adjust_theta(Turn_dest_dir(eye->rot.x, wanted, 0.09817477f * playSpeed));
}

// Lowers the body on a slope, where feet set for level ground would partly hang in the air. The
// steeper the ground, the smaller groundNormal.y and the deeper he goes.
void cEm00::updateSlopeSink() {
    if (kNoSlopeSink.has(kind)) {
        return;
    }
    const bool deep = kDeepSink.has(kind);
    const f32 a = (deep ? 0.7f : 0.5f) * scale.y;
    const f32 b = (deep ? 0.06f : 0.4f) * scale.y;
    groundNormal = VecUnit(groundNormal);
    f32 wanted = 0;
    if (groundNormal.y != 0 && vital > 0) {
        // At scale 1 on a slope of 30 degrees, 1 - 0.866 is 0.134: a common kind sinks 0.067,
        // while a deep one would reach 0.094 and is held at 0.06.
        wanted = std::min((1 - groundNormal.y) * a, b);
    }
    if (motSeqFlag.has(SeqBits(0x42c)) || mode == EmMode::Death) {
        wanted = 0;
    }
    const f32 k = 1 - 0.15f * playSpeed;
    // Covers 15 percent of the gap per frame at playSpeed 1, so he does not jump when the slope
    // changes under him.
    slopeSink = std::max(slopeSink * k + wanted * (1 - k), 0.0f);
    if (cParts* root = getPart(0)) {
        // Taken off whatever height the root has now, so it counts on that height being set anew
        // between calls; otherwise the sinking would add up.
        root->localPos->y -= slopeSink;
    }
}

namespace {

// The nearest that a point comes to a bone of the figure, squared: to the segment from each part to the part that
// carries it. A rider's first bone runs to the part of his bearer that he hangs on.
f32 nearestBone2(const cModel& figure, const cVec& point) {
    // Stays this large for a figure without a usable bone, so such a figure counts as far away.
    f32 nearest = base::kFloatLimit;
    for (const cParts* const part : figure.partsTable) {
        const cParts* const carrier = part ? part->parentParts : nullptr;
        // A part that hangs directly on the figure has no bone of its own to measure.
        if (!carrier || carrier == &figure) {
            continue;
        }
        const cVec bone = *carrier->pos - *part->pos;
        const f32 length2 = kelVu0LengthSq(bone);
        // The share of the way from the part to its carrier, held between the two ends: on a bone
        // of length 2, a point 3 units along gives 1.5 and counts as 1. A bone of no length is
        // measured as a point, which avoids dividing by 0.
        const f32 along = length2 > 0 ? base::clamp(VecDot(point - *part->pos, bone) / length2, 0.0f, 1.0f) : 0;
        nearest = std::min(nearest, kelVu0LengthSq(point - (*part->pos + bone * along)));
    }
    return nearest;
}

}  // namespace

// The final boss towers over the camera: whenever the eye comes close to his head, or to his chest while it is laid
// open, he is drawn faint so that the fight stays in view. So is he wherever the eye comes within a few steps of his
// body or a rider's, as beside or behind a hero who fights him close, and wherever his body stands across the sight
// from the eye to the hero. Only an eye within their flesh, which would see nothing but their insides, takes him and
// his riders, who follow his clipping and his faintness, away until it has left them. Scenes and soft events see him
// whole.
void cEm00::updateCameraFade() {
    constexpr f32 kFaint = 0.3f;
    constexpr f32 kHeadReach2 = 8 * 8;
    constexpr f32 kChestReach2 = 6 * 6;
    constexpr f32 kCloseReach2 = 5 * 5;   // from his bones and his riders', for a figure some seven units tall
    constexpr f32 kFlesh2 = 1.5f * 1.5f;  // his robe and limbs about the bones
    constexpr f32 kHeroChest = 1.2f;
    // Gives seven samples, at 1/8 to 7/8 of the way; the eye itself is measured apart. From 8
    // units away they lie 1 apart, less than the 1.5 of flesh about a bone.
    constexpr int kSightSteps = 8;
    // Cleared before the early return, so a scene that starts while he is clipped gets him back.
    emFlag.clear(EmFlag::Clipped);
    if (Sys.eventFlags.has(EventFlag::Scene | EventFlag::Running | EventFlag::SoftEvent) || !pCamWork) {
        return;
    }
    const cVec& eye = pCamWork->position;
    const auto near = [&](s32 index, f32 reach2) {
        const cParts* part = getPart(index);
        return part && kelVu0LengthSq(eye - *part->pos) < reach2;
    };
    // Any of the three may be absent, so each use below tests for null.
    const std::array<cEmRider*, 3> riders{rider6b.get(), rider6c[0].get(), rider6c[1].get()};
    const auto nearestOfAll2 = [&](const cVec& point) {
        f32 nearest2 = nearestBone2(*this, point);
        for (const cEmRider* const rider : riders) {
            nearest2 = rider ? std::min(nearest2, nearestBone2(*rider, point)) : nearest2;
        }
        return nearest2;
    };
    const f32 nearest2 = nearestOfAll2(eye);
    bool acrossTheSight = false;
    if (const cGameObj* const hero = Getplayer()) {
        const cVec chest = *hero->pos + cVec{0, kHeroChest, 0};
        // Stops at the first sample inside the body, since each one searches all the bones of him
        // and his riders.
        for (int step = 1; step < kSightSteps && !acrossTheSight; ++step) {
            const f32 along = static_cast<f32>(step) / kSightSteps;
            acrossTheSight = nearestOfAll2(eye + (chest - eye) * along) < kFlesh2;
        }
    }
    const bool faint = near(16, kHeadReach2) || (emState.has(Em00State::Exposed) && near(9, kChestReach2)) ||
                       nearest2 < kCloseReach2 || acrossTheSight;
    alpha() = faint ? kFaint : 1;
    objFlag.set(ObjFlag::Translucent, faint);
    // This reach is smaller than the one for faintness, so a clipped body is also faint and comes
    // back faint when the eye leaves it.
    emFlag.set(EmFlag::Clipped, nearest2 < kFlesh2);
    for (cEmRider* const rider : riders) {
        if (rider) {
            rider->alpha() = alpha();
            rider->objFlag.set(ObjFlag::Translucent, faint);
        }
    }
}

// The counterpart of updateFadeIn, which must then be called each frame: he is invisible until it
// runs.
void cEm00::startFadeIn() {
    alpha() = 0;
    fadeTimer = 1;
    objFlag.set(ObjFlag::Translucent);
}

// True while the fade is running, including the call that completes it; false from the next one
// on. At 0.02 a call, whatever playSpeed is, the fade takes about 50 calls.
bool cEm00::updateFadeIn() {
    if (fadeTimer <= 0) {
        return false;
    }
    // Asked for again on each call of the fade, so he is no obstacle while he is still appearing.
    g_CollSolidManage.SetActive(this, false);
    fadeTimer -= 0.02f;
    alpha() = 1 - fadeTimer;
    if (alpha() >= 1) {
        alpha() = 1;
        objFlag.clear(ObjFlag::Translucent);
    }
    return true;
}

// Makes one splash when he falls into water; splashDone bars any further one until it is cleared
// elsewhere.
void cEm00::updateWaterSplash() {
    // Only a downward step counts, and only in the air or while falling, so walking down a slope
    // makes no splash.
    if (splashDone || pos->y >= prevPos.y || !(inWindow(Em00Window::Airborne) || fallSpeed < 0)) {
        return;
    }
    cVec hit;
    AK_HIT_INFO* face = nullptr;
    u32 faces = 0;
    // The line spans the whole step since the last frame, so a fast fall cannot pass the surface
    // unseen. A hit on anything but water leaves splashDone down.
    if (ChkLine(prevPos, *pos, {.hitPos = &hit, .hits = std::span(&face, 1), .hitCount = &faces}) && faces > 0 &&
        face && face->kind.has(SurfaceKind::Water)) {
        SetEffectPos(eEffDataType::Core, 0x55, nullptr, hit);
        Snd.SeCall(eSeBlk::Room, 80, pos);
        splashDone = true;
    }
}
