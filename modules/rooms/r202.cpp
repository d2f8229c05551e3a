// The works' yard. The module hangs one hand on the arm, marked on the radar as an enemy, and shows its bar while the
// hero is within the arm's reach, where it strikes at him; it sends the top round its course forth and back, switches
// the statue on, and the mortar while the hero is in the court of the arm, queues the two held-back bystanders on the
// lift, which brings them down once the hero comes near it, and runs the shuttle platform along its track with its
// walls up while it carries the hero.
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "room_script.h"
#include "roomobj/scenery/arm_hands.h"
#include "roomobj/scenery/fire_spitter.h"
#include "roomobj/scenery/hazards.h"
#include "roomobj/scenery/lift.h"
#include "roomobj/scenery/minor_props.h"
#include "roomobj/scenery/top.h"
#include "roomobj/stage/platform.h"
#include "rooms/r200.h"
#include "ui/cockpit/cockpit.h"
#include "ui/cockpit/radar_format.h"

using namespace works;

namespace {

constexpr f32 kLiftCall2 = 64;   // within 8
constexpr f32 kAboard2 = 2.89f;  // within 1.7 of the platform's middle

ObjRef<cOm53> lift;
ObjRef<cOl21> shuttle;
bool liftCalled = false;
std::array<cVec, kTopCourse.size()> topCourse{};

template <class T>
T* find(const char* key) {
    return dynamic_cast<T*>(objbaseArray.SearchOM(PackName(key)));
}

template <class T>
T* make(eObjId id, const cVec& at) {
    auto* object = dynamic_cast<T*>(CreateObj(id));
    if (!object || !object->Initialize()) {
        return nullptr;
    }
    object->setPos(at);
    return object;
}

void hangHand() {
    auto* arm = make<cOm5c>(OmId::Arm, kArmPlace);
    if (!arm) {
        return;
    }
    arm->setRot({0, kPi, 0});
    // Its column, between the court's camera and a hero who has turned his back to it, gives way as the fist does.
    arm->emFlag.set(EmFlag::HideBeforeCamera);
    // One hand, under the middle of the beam, so that its fist comes down on the line on which the arm aims: a
    // newcomer sees it come at him and can step aside, where two fists came down side by side at once, too wide to
    // step out of, and the fight lasted twice as long.
    auto* hand = make<cOm59>(OmId::Hand, kArmPlace);
    if (!hand) {
        return;
    }
    arm->setArm(0, hand, {0, 0, -kHandBehindArm}, {0, 0, 0});
    // A fist that lies slammed down between the court's camera and the hero, or hangs before it, would fill the
    // picture: it gives way to the camera as the scenery does.
    hand->emFlag.set(EmFlag::HideBeforeCamera);
    // The radar marks the hand red, as it does enemies, where room objects are plain dots.
    hand->raderType = base::toNumber(RadarKind::Enemy);
}

}  // namespace

// The yard's set-up runs under its neighbour's name.
extern "C" void R203PreInit() {}

extern "C" void R202Init() {
    script::setUpBossBars(script::BossBar::Middle);
    if (Cockpit) {
        Cockpit->middleBoss.shown = false;  // until he comes near the hand
    }
    hangHand();
    if (auto* top = find<cOmb3>(kTopKey)) {
        std::ranges::copy(kTopCourse, topCourse.begin());
        top->SetPointTbl(topCourse.data(), static_cast<unsigned short>(topCourse.size()));
        top->SetNextPoint(1);
        top->topFlags.set(TopFlag::BackAndForth);
    }
    if (auto* statue = find<cOmb5>(kStatueKey)) {
        statue->setActive(true);
    }
    shuttle = find<cOl21>(kShuttleKey);
    if (cOl21* platform = shuttle) {
        platform->initMove(kShuttleStart, kShuttleEnd, kShuttleFrames);
        platform->setCollisionActive(false);
    }
    lift = find<cOm53>(kLiftKey);
    liftCalled = false;
    if (cOm53* carrier = lift) {
        for (const u8 setNo : kLiftRiders) {
            carrier->setGetOnEm(setNo);
        }
    }
    script::addContributedCues();
}

extern "C" void R202Move() {
    const pl00* hero = Getplayer();
    if (hero) {
        // The arm measures its reach from its pivot, in front of the hand that the bar is for.
        script::showMiddleBarsNear(*hero->pos, std::sqrt(cOm5c::kReach2) + kHandBehindArm);
    }
    if (cOmbd* mortar = find<cOmbd>(kMortarKey); mortar && hero) {
        mortar->omAttr.set(OmAttr::On, hero->pos->z > kCourtSouth);
    }
    if (cOm5e* cart = find<cOm5e>(kCartKey); cart && cart->mode == cOm5e::Mode::Moving && cart->pos->z > kCartStop) {
        cart->setStop();
    }
    if (cOl21* platform = shuttle; platform && hero) {
        const cVec gap = *hero->pos - *platform->pos;
        const bool aboard = gap.x * gap.x + gap.z * gap.z < kAboard2;
        platform->setCollisionActive(platform->action == cOl21::Action::Moving && aboard);
    }
    cOm53* carrier = lift;
    if (!carrier || !hero || liftCalled) {
        return;
    }
    const cVec gap = *hero->pos - *carrier->pos;
    if (gap.x * gap.x + gap.z * gap.z < kLiftCall2) {
        liftCalled = carrier->setGetOffEm(std::size(kLiftRiders)) != 0;
    }
}
