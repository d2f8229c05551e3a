// The room of the riders' owners, where the final boss fights alone from his ring. He has no death of his own, so this
// room ends his fight once he has no hit points left: he and his riders fade away, and the room says that he is beaten.
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "room_script.h"
#include "rooms/roster_cues.h"

namespace {

// Before the final boss first moves against him, one who has just come in, or just continued, has this long to look
// round and take up the launcher at his feet: from across the room a volley of the boss's or a pair of his rider's
// shots found the hero within two or three seconds of his arrival, before one who had never seen the room could act.
constexpr s32 kFirstLookFrames = 180;  // six seconds

cEm00* finalBoss() {
    return dynamic_cast<cEm00*>(g_EmManage.GetEm(roster::kFinalBoss));
}

void runTheFight() {
    script::waitUntil([] {
        const cEm00* boss = finalBoss();
        return !boss || (boss->vital <= 0 && boss->mode != EmMode::Death);
    });
    if (cEm00* boss = finalBoss()) {
        boss->endFinalFight();
    }
    // His riders fade with him until his release takes them along.
    while (const cEm00* boss = finalBoss()) {
        const f32 opacity = boss->alpha();
        const auto fade = [&](cEmRider* rider) {
            if (rider) {
                rider->alpha() = opacity;
                rider->objFlag.set(ObjFlag::Translucent, opacity < 1);
            }
        };
        fade(boss->rider6b.get());
        fade(boss->rider6c[0].get());
        fade(boss->rider6c[1].get());
        script::wait(1);
    }
    script::say(roster::kOwnersBeatenText);
}

}  // namespace

extern "C" void R201Init() {
    script::setUpBossBars(script::BossBar::Boss | script::BossBar::Last);  // the riders and the final boss
    g_EmManage.SetGroupWait(kFirstLookFrames);
    script::start(runTheFight);
    script::addContributedCues();
}
