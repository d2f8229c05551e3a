// The hero's side of holds, of the command reel, and of the things that he carries.
#include "enemy/em_manage.h"
#include "object/math/matrix.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "sound/snd.h"

namespace {

// A run of pairing types, and the action that its first starts.
struct CatchRun {
    u32 firstType;
    u32 lastType;
    PlMode mode;
    u8 firstAction;
};

// The search tests only the upper bound, so the runs have to stay in rising order without gaps.
constexpr CatchRun kCatchRuns[] = {
    {0, 8, PlMode::Damage, 8},    {9, 11, PlMode::Damage, 26},  {12, 20, PlMode::Damage, 17},
    {21, 27, PlMode::Damage, 29}, {28, 39, PlMode::Normal, 56}, {40, 41, PlMode::Damage, 36},
};

}  // namespace

bool pl00::setCatchAct(cGameObj* partner, u32 type) {
    const CatchRun* run = std::ranges::find_if(kCatchRuns, [&](const CatchRun& row) { return type <= row.lastType; });
    if (run == std::end(kCatchRuns)) {
        return false;
    }
    // Type 23 lies in the run from 21, which starts at action 29, and so gives 29 + 23 - 21 = 31.
    // A type above 41 has already returned false with nothing changed.
    enterMode(run->mode, static_cast<u8>(run->firstAction + type - run->firstType));
    clearActBtnUnit();
    mutekiTimer = 5;
    g_EmManage.SetPlCatched();
    g_EmManage.SetSlotWait(2);
    catchPartner = partner;
    return true;
}

void pl00::setCatchPos(cGameObj* partner, const cVec& offset, CatchFacing facing, f32 extraYaw) {
    if (!partner) {
        return;
    }
    if (facing == CatchFacing::Both) {
        // He turns to the partner first, the partner is set to face him, and only then is the
        // extra yaw added, so it turns him alone.
        rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, *partner->pos, kPi));
        partner->rot.y = Adjust_theta(rot.y + kPi);
        rot.y = Adjust_theta(rot.y + extraYaw);
    } else {
        partner->rot.y = Adjust_theta(rot.y + kPi);
    }
    // The offset is in the partner's frame, so this has to follow the turning above. Height is
    // left alone, and both movements are cleared so that neither drifts out of the pose.
    cVec turned;
    VecRotY(turned, {offset.x * partner->scale.x, 0, offset.z * partner->scale.z}, partner->rot.y);
    pos->x = partner->pos->x + turned.x;
    pos->z = partner->pos->z + turned.z;
    moveDelta = {};
    partner->moveDelta = {};
}

// May be called with no prompt open; the reel choice and the looping sounds are reset either way.
void pl00::clearActBtnUnit() {
    if (cActionButtonUnit* unit = std::exchange(actBtnUnit, nullptr)) {
        unit->setExit();
    }
    reelChoice = kNoCommand;
    Snd.SeStop(std::exchange(loopSe0, 0));
    Snd.setFlag(SndFlag::SlowMotionDuck, false);
    stopLoopSe();
}

const cObj* pl00::weaponInHand() const {
    return heldWeapon;
}
