#include "player/hold_routines.h"

#include "collision/body/solid_manage.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

cEm00* pl00::holdPartner() const {
    return dynamic_cast<cEm00*>(catchPartner.get());
}

void pl00::holdCommonFrame() {
    mutekiTimer = 5;
    objFlag.set(ObjFlag::NeverClipped);
    g_CollSolidManage.SetActive(this, false);
    g_EmManage.SetPlCatched();
}

void pl00::placeForHold(const HoldPlace& place) {
    if (place.given) {
        setCatchPos(catchPartner, {place.x, 0, place.z}, place.facing, place.extraYaw);
    }
}

void pl00::followPartner(bool always) {
    cGameObj* partner = catchPartner;
    if (escapeWait > 0) {
        --escapeWait;
    } else if (!always) {
        return;
    }
    if (partner) {
        *pos += partner->moveDelta;
    }
}

void pl00::holdHit(const HoldHitSpec& hit) {
    const cEm00* partner = holdPartner();
    if (!partner) {
        return;  // the damage comes from the partner
    }
    if (takesNoDamage()) {
        return;
    }
    CoreSave.addGameLevelPoint(hit.points);
    addVitalDamage(base::toInt(partner->atkRate * static_cast<f32>(hit.times)));
    if (hit.shakes) {
        setVibration(hit.vibration);
    }
    if (vital > 0) {
        if (hit.lethality == HoldLethality::Lethal || hit.lethality == HoldLethality::Clinging) {
            playSe(CoreSe::HeroScream);
        }
        return;
    }
    switch (hit.lethality) {
        case HoldLethality::Spared: keepAlive(); break;
        case HoldLethality::Lethal: playSe(CoreSe::HeroDeath); [[fallthrough]];
        case HoldLethality::Jingle:
            vital = 0;
            dieInHold();
            break;
        case HoldLethality::Clinging:
            keepAlive();
            dieInHold();
            break;
        case HoldLethality::Quiet: vital = 0; break;
    }
}

void pl00::dieInHold() {
    Snd.DieDemoStart();
    CoreSave.addGameLevelPoint(-1000);
    motionPlayFlag.set(MotionFlag::NoLoop);
}

// A hold's death phase takes what life he has left, unless the development switch against damage spares him.
void pl00::killInHold() {
    if (takesNoDamage()) {
        return;
    }
    vital = 0;
    setVibration(Vibration::Heavy);
    dieInHold();
}

void pl00::endHold(HoldEnd end) {
    if (end == HoldEnd::Down && vital > 0 && takesNoDamage()) {
        end = HoldEnd::Release;  // spared the death phase, he gets up from it
    }
    if (end == HoldEnd::Stand) {
        start(PlAction::Stand);
        return;
    }
    if (end == HoldEnd::Release && vital > 0) {
        start(PlDamageAction::GetUp, GetUpVariant::Plain);
        clearMotionCam();
        return;
    }
    vital = 0;
    Sys.gameFlags.set(GameFlag::GameOver);
    motionPlayFlag.set(MotionFlag::NoLoop);
}

// Without a partner of the class that the state reads, nothing more is read from him: the motion plays out once
// and the hold lets go.
bool pl00::holdWithoutPartner(bool finisher) {
    if (!advanceMotionInPlace()) {
        return true;
    }
    if (finisher) {
        clearMotionCam();
        start(PlAction::Stand);
    } else {
        endHold(HoldEnd::Release);
    }
    return true;
}
