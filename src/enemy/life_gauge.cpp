/*
 * Places, fades and draws one enemy's gauge. After init has picked a cockpit layout, each draw
 * moves the gauge after the head, works out from distance and view direction how visible it is,
 * and fills the bars from the vital. Between frames it keeps the position, the fades and a ratio
 * that lags behind the real life. The layouts are shared, so draw writes its values into one and
 * sends it off within the same call.
 */
#include "enemy/life_gauge.h"

#include "core/sys.h"
#include "enemy/em_base.h"
#include "enemy/enemy_ids.h"
#include "object/human.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "scenario/progress/core_save.h"
#include "ui/cockpit/cockpit.h"
#include "ui/cockpit/cockpit_layouts.h"

namespace {

constexpr f32 kFarthest = 10;
constexpr f32 kFadeFrom = 4;
// The cosine between the view and the enemy's direction at which the gauge has faded away.
constexpr f32 kLeastFacing = -0.7f;

struct Placement {
    f32 scale;
    cVec offset;
};

// The Plain test comes first, so a plain gauge over a giant demon takes the plain scale.
Placement placementOf(const cEmBase& enemy) {
    if (enemy.lifeGaugeType == LifeGauge::Type::Plain) {
        return {0.00724635f, {enemy.kind == EmId::HeavyDemon ? -0.35f : -0.3f, 0.2f, 0}};
    }
    if (enemy.kind == EmId::GiantDemon) {
        return {0.0096956f, {0.6f, 0.55f, 0}};
    }
    return {0.0144927f, {-0.3f, enemy.kind == EmId::HeavyDemon ? -0.3f : 0.2f, 0}};
}

// Null for the kinds that keep the layout of their object id.
cIDBase* specialLayoutOf(s32 kind) {
    // Cockpit is not tested here: draw gets this far only with a layout that init took from
    // Cockpit.
    cCockEmBar& layouts = Cockpit->emBar;
    if (kind >= EmId::EliteDemon && kind <= EmId::LastEliteDemon) {
        return &layouts.eliteGauge;
    }
    return kind == EmId::HeavyDemon ? &layouts.heavyGauge : kind == EmId::GiantDemon ? &layouts.giantGauge() : nullptr;
}

COL greyWithOpacity(f32 opacity) {
    return WithAlpha(kPlainColor, base::toInt<u8>(kOpaque * opacity));
}

bool gaugesAreHidden() {
    return Sys.gameFlags.has(GameFlag::GameOver) || Sys.objFlags2.has(HideFlag::EnemyGauges) || CoreSave.ckOptionFlag();
}

}  // namespace

void LifeGauge::init(const cEmBase& enemy) {
    // This also drops Placed, so the next draw snaps to the head instead of gliding from an old
    // place, and looks for a special layout again.
    gaugeFlag.reset();
    gaugeFade = 1;
    gaugeRate = 1;
    if (Cockpit) {
        gaugeLayout = enemy.objId >= EmId::FirstCivilian ? &Cockpit->emBar.rosterGauge : &Cockpit->emBar.generalGauge;
        gaugeLayout->restartAnim();
    }
}

void LifeGauge::draw(const cEmBase& enemy) {
    if (gaugesAreHidden() || enemy.bossGauge || enemy.noLifeGauge || enemy.vitalMax == 0 || !gaugeLayout ||
        !Sys.player) {
        return;
    }
    // Comes before the range and view tests, so the gauge keeps up with the head even while it is
    // not drawn.
    follow(enemy);
    if (gaugeFlag.has(GaugeFlag::FadingOut)) {
        // A fifth goes with each call; from 1, the fade is cut to 0 on the 42nd.
        gaugeFade = gaugeFade * 0.8f < 0.0001f ? 0 : gaugeFade * 0.8f;
    }

    const cVec toEnemy = *enemy.pos - *Sys.player->pos;
    const f32 distance = kelVu0Length(toEnemy);
    const f32 facing = VecDot(VecUnit(pCamWork->target - pCamWork->position), VecUnit(toEnemy));
    // The lagging ratio is tested, not the vital, so the bar of an enemy at 0 still runs down
    // before it vanishes.
    if (gaugeRate <= 0.001f || distance >= kFarthest || facing <= kLeastFacing) {
        return;
    }
    // Falls from 1 at a right angle to 0 at kLeastFacing: a facing of -0.35 gives 0.5, which both
    // narrows and fades the frame. In front, distance decides instead: 7 gives (10 - 7) / 6 = 0.5.
    const f32 sideways = 1 - facing / kLeastFacing;
    const f32 presence = facing < 0 ? sideways : std::min((kFarthest - distance) / (kFarthest - kFadeFrom), 1.0f);
    cIDWork& frame = gaugeLayout->element(EnemyGaugeId::Frame);
    frame.scaleX = facing < 0 ? sideways : 1;
    frame.scaleY = 1;
    frame.color = greyWithOpacity(gaugeFade * presence);

    const f32 life = base::divide(enemy.vital, enemy.vitalMax);
    enemy.lifeGaugeType == Type::Plain ? fillPlain(life) : fillTrail(life, enemy.vital);
    // Follows the fill, so fillTrail sees the ratio from before this step. With life at 0.5, a
    // rate of 1 becomes 0.965.
    gaugeRate -= (gaugeRate - life) * 0.07f;

    const Placement placement = placementOf(enemy);
    gaugeLayout->worldScale = placement.scale;
    gaugeLayout->worldOfs = placement.offset;
    gaugeLayout->worldPos = gaugePos;
    gaugeLayout->worldPri = enemy.depthPriority;
    gaugeLayout->move();
    gaugeLayout->trans();
}

// The gauge ignores small movements of the head, so that it does not jitter.
void LifeGauge::follow(const cEmBase& enemy) {
    const cVec anchor{enemy.pos->x, enemy.partPos(kHumanHeadPart).y, enemy.pos->z};
    if (!gaugeFlag.has(GaugeFlag::Placed)) {
        gaugeFlag.set(GaugeFlag::Placed);
        gaugePos = anchor;
        if (cIDBase* special = specialLayoutOf(enemy.kind)) {
            gaugeLayout = special;
        }
        gaugeLayout->restartAnim();
    }
    const f32 gap = kelVu0LengthAB(gaugePos, anchor);
    // A gap must pass 0.1 to start a glide, but the glide then runs on until the gap is under
    // 0.0001. Without the flag it would stop 0.1 short of the head.
    if (gap > 0.1f || gaugeFlag.has(GaugeFlag::Gliding)) {
        gaugePos = VecLerp(gaugePos, anchor, 0.3f);
        gaugeFlag.set(GaugeFlag::Gliding, gap >= 0.0001f);
    }
}

void LifeGauge::fillPlain(f32 life) {
    gaugeLayout->element(EnemyGaugeId::Life).scaleX = life;
    gaugeLayout->element(EnemyGaugeId::Shown).scaleX = gaugeRate;
}

void LifeGauge::fillTrail(f32 life, s16 vital) {
    // A change of vital freezes the lagging ratio as the trail's width and lights it fully; while
    // the vital holds, the trail fades and gaugeRate glides on.
    if (std::exchange(gaugeVital, vital) != vital) {
        gaugeTrail = gaugeRate;
        gaugeTrailFade = 1;
    } else {
        gaugeTrailFade = gaugeTrailFade * 0.7f < 0.001f ? 0 : gaugeTrailFade * 0.7f;
    }
    cIDWork& flash = gaugeLayout->element(EnemyGaugeId::Shown);
    cIDWork& trail = gaugeLayout->element(EnemyGaugeId::Trail);
    gaugeLayout->element(EnemyGaugeId::Life).scaleX = flash.scaleX = life;
    trail.scaleX = gaugeTrail;
    flash.color = trail.color = greyWithOpacity(gaugeTrailFade);
}
