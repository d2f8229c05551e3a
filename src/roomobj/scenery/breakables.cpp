/*
 * Runs the state machine shared by the breakable scenery. Set-up makes the damage take, shows the
 * intact look and holds the piece parts still. While waiting, each update polls the take and moves
 * on to a hit reaction or to breaking. Breaking swaps the look, launches the pieces from the hit
 * vector and then counts down one shared timer until the object goes. The explosive barrel keeps
 * the set-up and the burst but runs its own modes, with a wobble and a longer, blast-dealing end.
 */
#include "roomobj/scenery/breakables.h"

#include "collision/damage/damage_manage.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/model/mesh.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

constexpr u32 kIntactLayer = 0;
constexpr u32 kBrokenLayer = 64;
constexpr s32 kBrokenMesh = 0;
constexpr s32 kIntactMesh = 1;

void showMesh(cOmBase& self, s32 index, bool show, bool keepFromFade) {
    // An index past the model's mesh count is skipped, so a model with a single mesh is accepted.
    // The fade flag is only ever set here, never cleared.
    if (MESH_WORK* mesh = index < self.getMeshNum() ? self.getMeshPtr(index) : nullptr) {
        mesh->setDisplay(show);
        if (keepFromFade) {
            mesh->flags.set(MeshFlag::NoDistanceFade);
        }
    }
}

}  // namespace

bool BreakableState::setUp(cOmBase& self) {
    // The qualified call matters: the virtual Initialize of a breakable leads back into this
    // function and would recurse without end.
    if (!self.cOmBase::Initialize()) {
        return false;
    }
    dmgTake = g_DmgManage.CreateDamageTake(&self, DMG_KIND::Object);
    AddHurtShape(dmgTake, self.worldMatrix, row_.shape);
    self.vital = 1;
    self.vitalMax = 1;
    showBroken(self, false);
    HoldPieceParts(self, 1, row_.pieces, true);
    return true;
}

void BreakableState::release() {
    // The member is nulled as the take is handed back, so the null checks in burst and
    // LiftBreakable hold afterwards.
    g_DmgManage.ReleaseDamageTake(std::exchange(dmgTake, nullptr));
}

void BreakableState::showBroken(cOmBase& self, bool broken) {
    if (row_.look == BreakLook::Layers) {
        self.setMeshDispFromLayer(kIntactLayer, !broken);
        self.setMeshDispFromLayer(kBrokenLayer, broken);
        if (broken) {
            self.setMeshFadeFromLayer(kIntactLayer, false);
            self.setMeshFadeFromLayer(kBrokenLayer, false);
        }
        return;
    }
    showMesh(self, kIntactMesh, !broken, broken);
    showMesh(self, kBrokenMesh, broken, broken);
}

void BreakableState::wait(cOmBase& self) {
    if (!self.checkDamage(dmgTake)) {
        return;
    }
    // Set-up gives a vital of 1, so a hit that takes even one point goes straight to breaking; the
    // reaction is for hits that leave the vital above zero.
    if (self.vital > 0) {
        self.setAction(Mode::Hit, 0);
        return;
    }
    self.omStatus.set(OmStatus::OM_ST_BREAKING);
    self.setAction(Mode::Break, 0);
}

void BreakableState::hitReaction(cOmBase& self) {
    ShakeOffHit(self, timer);
}

void ShakeOffHit(cOmBase& self, s16& timer) {
    if (self.step == 0) {
        timer = kSceneryHitFrames;
        self.step = 1;
    }
    // The count starts and drops in the same call, so a timer of 15 returns to mode 0 on the 15th
    // call.
    if (--timer <= 0) {
        self.setAction(0, 0);
    }
}

void BreakableState::startBreak(cOmBase& self) {
    if (row_.breakEffect != 0) {
        SetEffectPos(eEffDataType::Core, row_.breakEffect, nullptr, *self.getPos(), 1);
    }
    // Sound 0 is a real sound; only a negative number means silence, whereas for the effect above
    // 0 means none.
    if (row_.breakSe >= 0) {
        Snd.SeCall(row_.breakSeBlock, row_.breakSe, self);
    }
    burst(self);
    self.releaseCollision();
    StartBreakTail(self, timer);
}

bool BreakableState::breakTail(cOmBase& self) {
    return MoveBreakTail(self, timer);
}

void BreakableState::movePieces(cOmBase& self) {
    MovePieces(self, pieces_, 1, row_.pieces, g_EmManage.GetSpeedRate());
}

void BreakableState::burst(cOmBase& self) {
    if (dmgTake) {
        dmgTake->SetDamageCollActive(false);
    }
    showBroken(self, true);
    self.objFlag.set(ObjFlag::NeverClipped);
    HoldPieceParts(self, 1, row_.pieces, false);
    self.calcParts();
    // A hundredth of the hit vector plus a fixed lift: a hitVec of (5, 0, 0) gives a base speed of
    // (0.05, 0.1, 0). For a thrown object, setBreak has filled hitVec with the last frame's
    // movement.
    const PieceLaunch launch{.speed = self.hitVec * kHitVecShare + cVec{0, kBurstLift, 0},
                             .spin = {0, 0, 0},
                             .speedSpread = {row_.sideSpread, row_.upSpread, row_.sideSpread},
                             .spinSpread = kSpinSpread};
    // The smallest of row, model and record counts bounds the loop. A jar with 6 pieces launches
    // parts 1 to 5; cOm15 has no records, so nothing is launched.
    const s32 last = std::min<s32>({row_.pieces, self.partsCount, static_cast<s32>(pieces_.size())});
    for (s32 part = 1; part < last; ++part) {
        LaunchPiece(self, part, pieces_[static_cast<std::size_t>(part)], launch);
    }
}

void LiftBreakable(cOmThrow& self, BreakableState& state) {
    self.omStatus.clear(OmStatus::OM_ST_CARRY);
    // While this flag is set, the breakable's move hands each update to the throw code instead of
    // its own modes; setBreak clears it so that breaking can run.
    self.omStatus.set(OmStatus::NoTarget);
    if (state.dmgTake) {
        state.dmgTake->SetDamageCollActive(false);
    }
    self.setScrSollEnable(false);
    // Qualified so that only the throw's set-up runs. The virtual call would repeat setUp,
    // replacing the take and resetting the vital.
    self.cOmThrow::Initialize();
}

// ---- cOm04

cOm04::~cOm04() {
    g_DmgManage.ReleaseDamageGive(dmgGive);
}

bool cOm04::Initialize() {
    if (!cOmBreakable::Initialize()) {
        return false;
    }
    dmgGive = CreateSceneryGive(*this, kGive);
    return true;
}

void cOm04::onBurst() {
    if (dmgGive) {
        dmgGive->SetDamageCollFlashActive(true, 1);
    }
}

// ---- cOm10

cOm10::~cOm10() {
    g_DmgManage.ReleaseDamageGive(blastGive);
}

bool cOm10::Initialize() {
    if (!cOmBreakable::Initialize()) {
        return false;
    }
    // Must follow the base Initialize, which sets both values to 1.
    vital = kVital;
    vitalMax = kVital;
    // The hero's factor is read once, here, and the product is cut to a whole number: a factor of
    // 1.33 gives 106.
    const GiveRow give{.shape = sphere(kBlastRadius),
                       .side = DMG_KIND::All,
                       .attackKind = kBlastKind,
                       .amount = static_cast<s32>(kBlastAmount * HeroAttackFactor())};
    blastGive = CreateSceneryGive(*this, give);
    return true;
}

void cOm10::runMode() {
    switch (mode.as<Mode>()) {
        case Mode::Wait:
            // Hits never break it.
            if (breakable.dmgTake && checkDamage(breakable.dmgTake)) {
                setAction(Mode::Hit, 0);
            }
            break;
        case Mode::Hit: wobble(); break;
        case Mode::Break:
            blast();
            breakable.movePieces(*this);
            break;
        case Mode::Gone: dieCommon(); break;
    }
}

void cOm10::fadeNearCamera() {
    if (!omStatus.has(OmStatus::OM_ST_DEAD)) {
        calcCamFade();
    }
}

// Three swings about x, each smaller than the last.
void cOm10::wobble() {
    if (step == 0) {
        Snd.SeCall(eSeBlk::Room, kWobbleSe, *this);
        spin = kWobbleSpin;
        wobbleTimer = kWobbleFrames;
        wobbleCount = 0;
        step = 1;
    }
    cVec angles = rot;
    angles.x += spin;
    Adjust_theta_vec(angles);
    rot = angles;
    // With two frames a swing, the first adds 1.5 and 1.35 degrees, the second takes back about
    // 1.22 and 1.09, and the third adds about 0.98 and 0.89. The angle does not return to zero by
    // itself, hence the reset at the end.
    spin *= kWobbleDecay;
    if (--wobbleTimer > 0) {
        return;
    }
    if (wobbleCount < kWobbleSwings) {
        ++wobbleCount;
        spin = -spin;
        wobbleTimer = kWobbleFrames;
        return;
    }
    rot.x = 0;
    rot.z = 0;
    setAction(Mode::Wait, 0);
}

void cOm10::blast() {
    switch (action.as<BlastAction>()) {
        case BlastAction::Start:
            SetEffectPos(eEffDataType::Core, kRow.breakEffect, nullptr, *getPos(), 1);
            Snd.SeCall(kRow.breakSeBlock, kRow.breakSe, *this);
            breakable.burst(*this);
            if (blastGive) {
                blastGive->SetDamageCollFlashActive(true, kBlastFrames);
            }
            releaseCollision();
            breakable.timer = kBlastWaitFrames;
            action = BlastAction::Pass;
            break;
        // Falls through, so the wait count already drops on the frame after the explosion.
        case BlastAction::Pass: action = BlastAction::Wait; [[fallthrough]];
        case BlastAction::Wait:
            if (--breakable.timer <= 0) {
                breakable.timer = kBreakFadeFrames;
                action = BlastAction::Fade;
            }
            break;
        case BlastAction::Fade:
            --breakable.timer;
            objFlag.set(ObjFlag::Translucent);
            // The division is in floating point because max yields f32; the clamp keeps alpha from
            // going below zero.
            alpha() = std::max<f32>(breakable.timer, 0) / kBreakFadeFrames;
            if (breakable.timer <= 0) {
                action = BlastAction::End;
            }
            break;
        case BlastAction::End: setAction(Mode::Gone, 0); break;
    }
}

// ---- cOm21

void cOm21::move() {
    if (!moveCheck()) {
        return;
    }
    if (mode == Mode::Gone) {
        dieCommon();
    }
    moveCommon();
}
