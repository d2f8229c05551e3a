// The calls through which room modules drive one main enemy.
#include "enemy/em00/em00.h"
#include "enemy/placement.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/model/mesh.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"

namespace {

constexpr KindSet kNoDevil{0x208, 0x209,          0x20b,          0x20e, {0x213, 0x215}, 0x217,
                           0x21c, {0x21f, 0x223}, {0x250, 0x252}, 0x256, 0x260,          0x264,
                           0x265, 0x26a,          {0x270, 0x276}, 0x278, 0x279,          0x27e};
constexpr Flags<EmSetFlag> kNoMoveBits = Flags<EmSetFlag>::fromWord(0x10008000);
constexpr u8 kSeatedPattern = 5;

// Seconds of rage after the sunglasses come off, by game level 0 to 5.
constexpr f32 kSunglassRage[] = {300, 300, 450, 600, 600, 600};

}  // namespace

void cEm00::setGoto(const cVec& point, EM00_GOTO_TYPE type, u32 startNow, f32 frames) {
    gotoPos = point;
    gotoTimer = frames;
    gotoType = type;
    if (startNow != 0) {
        setAction(Em00Action::GotoPoint);
    }
    if (type == EM00_GOTO_TYPE::Exit) {
        setAlphaMode(false);
        vital = vitalMax = 1;
    }
    dropActWeapon();
}

void cEm00::setSitChair(const cVec& point, f32 angle) {
    powerUpTimer = 0;
    emState.clear(Em00State::StartOrder);
    prevPos.setXYZ(point);
    pos->setXYZ(point);
    rot.y = angle;
    setType() = kSeatedPattern;
    setAction(Em00Action::WaitPlaced);
}

void cEm00::setR302Switch() {
    if (kind == 0x252) {
        setAction(Em00Action::ThrowSwitch);
    }
}

void cEm00::setDevilFlag() {
    if (!kNoDevil.has(kind)) {
        emState.set(Em00State::MaySummon);
        emState2.set(Em00State2::SummonUnlimited);
    }
}

void cEm00::setDevilEventFlag() {
    setFlag().set(Flags<EmSetFlag>::fromWord(base::toNumber(Em00SetFlag::SummonOnDeath)));
}

bool cEm00::CkDevilEvent() const {
    return mode == EmMode::Normal && action == Em00Action::ScenePose && step >= 2;
}

void cEm00::offSunglass(bool /*unused*/) {
    if (kind != 0x256) {
        return;
    }
    if (MESH_WORK* glasses = getMeshPtr("z_05")) {
        glasses->setDisplay(false);
    }
    rageWait = 0;
    emState2.set(Em00State2::Rage);
    const s32 level = std::clamp(CoreSave.getGameLevel(), 0, 5);
    rageTimer = kSunglassRage[level];
    setAction(Em00Action::RageStart);
}

void cEm00::setR608EventEnd() {
    setAction(Em00Action::LieStill, 4);
}

void cEm00::setEm65Separate() {
    mutekiTimer = 3;
    setAction(Em00Action::SetPassengerDown);
}

// The final boss has no death of his own; his room calls this once he has no hit points left. His riders come to rest
// and he fades out, is counted as beaten and is released.
void cEm00::endFinalFight() {
    vital = 0;
    emFlag.clear(EmFlag::Clipped);  // his fade is seen whole
    if (cEm6b* shooter = rider6b.get()) {
        shooter->setAct00();
    }
    for (auto& twin : rider6c) {
        if (cEm6c* rider = twin.get()) {
            rider->setAct00();
        }
    }
    setAction(Em00DeathAction::Dying);
}

void cEm00::clearNoMove() {
    setFlag().clear(kNoMoveBits);
    g_EmSet.updateSetDataFlag(setData.setNo, setFlag());
}
