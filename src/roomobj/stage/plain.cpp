#include "roomobj/stage/plain.h"

namespace {

constexpr f32 kPostFlat = kPi / 2;
constexpr eEffDataType kHolderData = static_cast<eEffDataType>(637);
constexpr eEffId kHolderEffect = 1;

}  // namespace

// ---- The falling post

bool cOl16::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    tipSpeed = 0;
    return true;
}

void cOl16::move() {
    if (!moveCheck()) {
        return;
    }
    // First, so that a fade of its own holds.
    calcCamFade();
    switch (mode.as<Mode>()) {
        case Mode::Idle: break;
        case Mode::Tip:
            tipSpeed = std::min(tipSpeed + kTipAccel, kTopTipSpeed);
            rot.x = std::min(rot.x + tipSpeed * tipSpeed * (kPi / 180), kPostFlat);
            break;
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
    calcParts();
    calcWorldParts();
}

// ---- The effect holder

cOl25::~cOl25() {
    effects_.release();
}

bool cOl25::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    effects_.regist(*this, kHolderData);
    PlayOwnEffect(*this, kHolderData, kHolderEffect);
    return true;
}

void cOl25::move() {
    if (!moveCheck()) {
        return;
    }
    // First, so that a fade of its own holds.
    calcCamFade();
    if (mode.as<Mode>() == Mode::Die) {
        dieCommon();
    }
    moveCommon();
}
