/*
 * Turns damage on either of two posts into the fall of the whole structure. Standing reads the
 * posts' takes and either pauses in Shaken or enters Collapse, whose actions run on one shared
 * `timer`. Whole parts are launched first and exchanged for splinters later, with `broken`
 * recording which stages have already gone. The piece records are moved after the mode's work on
 * every update, so pieces keep flying while the actions change.
 */
#include "roomobj/stage/beam.h"

#include "collision/damage/damage_manage.h"
#include "roomobj/stage/stage_common.h"

namespace {

// Each group is a first part and a count. The whole pieces are parts 0 to 2, and the splinters
// follow without a gap: 3 to 7, 8 to 12 and 13 to 18, which makes up the 19 of `kPieces`.
constexpr PieceGroup kWholePost[] = {{0, 1}, {1, 1}};
constexpr PieceGroup kWholeBeam{2, 1};
constexpr PieceGroup kPostSplinters[] = {{3, 5}, {8, 5}};
constexpr PieceGroup kBeamSplinters{13, 6};
constexpr s32 kBeamPart = 2;

constexpr std::array<u32, 3> kIntactLayers{0, 1, 2};
// Each intact layer has a broken twin 64 higher, so layer 2 pairs with layer 66.
constexpr u32 kBrokenLayerOffset = 64;

constexpr s16 kCollapseSe = 4;
constexpr f32 kHitSpeedShare = 0.02f;
constexpr f32 kToppleSpread = 0.01f;
constexpr f32 kGravity = -0.02f;
const cVec kBurstUp{0, 12, 0};  // as a hit vector: the splinters burst upwards

}  // namespace

cStageBeams::~cStageBeams() {
    ReleaseTake(postTakes[0]);
    ReleaseTake(postTakes[1]);
    ReleaseGive(crushGive);
}

bool cStageBeams::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    crushGive = g_DmgManage.CreateDamageGive(DMG_KIND::Object, this);
    // The box is tied to the beam's part matrix and so belongs to the beam, not to the object's
    // origin. It stays off until the collapse starts.
    crushGive->AddDamageCollRectbox(PartMatrix(*this, kBeamPart), {0, -0.2f, 0}, V0001, {7.5f, 0.4f, 2.0f});
    crushGive->attackKind = kCrushKind;
    crushGive->damage = kCrushAmount;
    crushGive->SetDamageCollActive(false);
    for (s32 post = 0; post < 2; ++post) {
        postTakes[post] =
            CreateShapedTake(*this, DMG_KIND::Object, PartMatrix(*this, post), TakeBox(0.3f, 3.0f, 0.3f), true);
        // A post breaks below zero, not at zero: damage of 1 leaves 0 and only shakes it, while
        // damage of 2 breaks it at once.
        postVital[post] = 1;
    }
    for (const u32 layer : kIntactLayers) {
        setMeshDispFromLayer(layer, true);
        setMeshDispFromLayer(layer + kBrokenLayerOffset, false);
    }
    calcParts();
    HoldGroup(*this, kPostSplinters[0]);
    HoldGroup(*this, kPostSplinters[1]);
    HoldGroup(*this, kBeamSplinters);
    return true;
}

void cStageBeams::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Stand: standing(); break;
        case Mode::Shaken: shaken(); break;
        case Mode::Collapse: collapse(); break;
        case Mode::Die: dieCommon(); break;
    }
    MovePieces(*this, pieces_, 0, kPieces, StageSpeedRate());
    moveCommon();
}

void cStageBeams::standing() {
    for (s8 post = 0; post < 2; ++post) {
        cDamageTake* take = postTakes[post];
        if (!checkDamage(take)) {
            continue;
        }
        // The post's own vital, by the take's amount: the tension mode does not double it.
        postVital[post] = static_cast<s16>(postVital[post] - take->damage);
        if (postVital[post] < 0) {
            brokenPost = post;
            setAction(Mode::Collapse, 0);
            omStatus.set(OmStatus::OM_ST_BREAKING);
        } else {
            setAction(Mode::Shaken, 0);
        }
    }
}

void cStageBeams::shaken() {
    // The posts' takes are not read in this mode, so hits during these 15 updates do not lower a
    // post's vital.
    if (step == 0) {
        timer = kShakeFrames;
        step = 1;
    }
    if (--timer <= 0) {
        setAction(Mode::Stand, 0);
    }
}

void cStageBeams::collapse() {
    switch (action.as<Collapse>()) {
        case Collapse::Start: startCollapse(); break;
        case Collapse::Fall:
            if (--timer <= 0) {
                action = Collapse::Burst;
            }
            break;
        case Collapse::Burst: burst(); break;
        case Collapse::Crush:
            if (--timer <= 0) {
                timer = kFadeFrames;
                // The box has been on since the collapse started, through the fall and the burst,
                // and goes off before the remains begin to fade.
                crushGive->SetDamageCollActive(false);
                action = Collapse::Fade;
            }
            break;
        case Collapse::Fade:
            --timer;
            // The first fading update gives 14/15 and the last gives 0; the clamp keeps the alpha
            // from going negative.
            SetFadeAlpha(*this, std::max<f32>(timer, 0) / kFadeFrames);
            if (timer <= 0) {
                action = Collapse::End;
            }
            break;
        case Collapse::End: setAction(Mode::Die, 0); break;
    }
}

void cStageBeams::startCollapse() {
    PlayRoomSe(*this, kCollapseSe);
    const s8 post = brokenPost;
    // Only the struck post splinters now, pushed along the hit. This also marks its stage as
    // broken, which the loop below relies on to pass over it.
    breakStage(*this, broken, post, pieces_, kPostSplinters[post], hitVec * kHitSpeedShare, {});
    if (postTakes[post]) {
        postTakes[post]->SetDamageCollActive(false);
    }
    releaseCollision();
    // One random spread is shared by the remaining post and the beam, so both topple the same way.
    const cVec topple = RandomSpread(kToppleSpread);
    for (s32 other = 0; other < 2; ++other) {
        if (!broken.has(other)) {
            LaunchWhole(*this, pieces_, kWholePost[other], topple, kGravity);
        }
    }
    LaunchWhole(*this, pieces_, kWholeBeam, topple, kGravity);
    if (breakEffId != 0) {
        PlayOwnEffect(*this, breakEffType, breakEffId);
    }
    PlayRoomSe(*this, kCollapseSe);
    // Replaced only after the struck post has used the real hit. The burst scales this one by
    // 0.02, so 12 becomes an upward push of 0.24.
    hitVec = kBurstUp;
    timer = kFallFrames;
    crushGive->SetDamageCollActive(true);
    action = Collapse::Fall;
}

void cStageBeams::burst() {
    for (s32 post = 0; post < 2; ++post) {
        // The struck post went to splinters at the start, so only the post that toppled whole is
        // broken here. Its whole part is passed along because it has moved since it was launched.
        if (!broken.has(post)) {
            breakStage(*this, broken, post, pieces_, kPostSplinters[post], hitVec * kHitSpeedShare, {},
                       getPart(kWholePost[post].first));
        }
    }
    breakStage(*this, broken, kBeamStage, pieces_, kBeamSplinters, hitVec * kHitSpeedShare, {}, getPart(kBeamPart));
    timer = kCrushFrames;
    action = Collapse::Crush;
}
