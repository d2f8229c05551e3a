/*
 * Plays the hero one frame at a time, turning his state, the foes and a frame counter into a
 * controller input. Each call first looks for newly begun blows and runs the dodge countdown, then
 * lets one behaviour drive the pad: wiggling free, resting, dodging, fetching a heal, or closing
 * in and striking. The countdowns and the set of attacking foes carry over between calls, so it
 * expects one call per frame with a frame number that counts up from zero or more.
 */
#include "newcomer_fighter.h"

#include <algorithm>
#include <cmath>

#include "core/objects/object_list.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"

namespace {

constexpr f32 kReach = 2.5f;
constexpr f32 kNear = 1.8f;  // a foe this near who starts a blow is dodged
constexpr int kDodgeFrames = 14;
constexpr s8 kWiggle[][2] = {{0, 127}, {127, 0}, {0, -127}, {-127, 0}};

// Measured on the floor plane only, so a foe high overhead still counts as near.
f32 apart(const cVec& a, const cVec& b) {
    return std::sqrt(kelVu0MagnitudeSqXZ(a, b));
}

// A heal this near a foe is left lying: going for it would wake him, or bring him along.
constexpr f32 kClearOfFoes = 8.5f;
constexpr f32 kOnHeal = 0.6f;
constexpr eObjId kHeals[] = {0x3c0, 0x3c1, 0x3c8, 0x3d1};  // whole, a fifth, three tenths and a half

// The heal that lies nearest the hero, clear of every foe.
const cOmItem* healToTake(const pl00& hero, const std::vector<const cEmBase*>& foes) {
    const cOmItem* nearest = nullptr;
    for (cObj* object : objbaseArray) {
        const auto* item = dynamic_cast<const cOmItem*>(object);
        if (!item || !item->ckGetEnable() || std::ranges::count(kHeals, item->objId) == 0) {
            continue;
        }
        const bool clear =
            std::ranges::none_of(foes, [&](const cEmBase* foe) { return apart(*foe->pos, *item->pos) < kClearOfFoes; });
        if (clear && (!nearest || apart(*item->pos, *hero.pos) < apart(*nearest->pos, *hero.pos))) {
            nearest = item;
        }
    }
    return nearest;
}

// The test is a range over the enum's order: an action numbered between these two counts as a
// blow. It holds in Normal mode only.
bool attacking(const cEmBase& enemy) {
    const u8 action = enemy.action.number();
    return enemy.mode == EmMode::Normal && action >= base::toNumber(Em00Action::AttackSingle) &&
           action <= base::toNumber(Em00Action::Hold100);
}

}  // namespace

bool NewcomerFighter::wantsHeal(const pl00& hero, const cEmBase* nearest) const {
    return static_cast<f32>(hero.vital) < style_.healsBelow * static_cast<f32>(hero.vitalMax) &&
           (!nearest || apart(*nearest->pos, *hero.pos) > kClearOfFoes);
}

platform::ControllerInput NewcomerFighter::next(const pl00& hero, const std::vector<const cEmBase*>& foes, int frame) {
    const cEmBase* nearest = nullptr;
    std::set<const cEmBase*> attackingNow;
    bool blowComing = false;
    for (const cEmBase* enemy : foes) {
        const f32 distance = apart(*enemy->pos, *hero.pos);
        if (attacking(*enemy)) {
            attackingNow.insert(enemy);
            // Only the frame on which a blow begins counts. A foe who starts his blow farther off
            // and then comes near is already in the set and sets off no dodge.
            blowComing |= !wasAttacking_.contains(enemy) && distance < kNear;
        }
        if (!nearest || distance < apart(*nearest->pos, *hero.pos)) {
            nearest = enemy;
        }
    }
    wasAttacking_ = attackingNow;
    // While a dodge is pending, further blows are not even counted. With dodgeEvery 3, a count of
    // 0, 3 or 6 is dodged and those between are let through.
    if (blowComing && untilDodge_ < 0 && blowsSeen_++ % style_.dodgeEvery == 0) {
        untilDodge_ = style_.reactFrames;
    }
    if (untilDodge_ == 0 && dodging_ == 0) {
        dodging_ = kDodgeFrames;
    }
    // Counts down to -1, which means no dodge is pending. With reactFrames 10 the dodge starts on
    // the tenth frame after the blow was seen.
    if (untilDodge_ >= 0) {
        --untilDodge_;
    }
    platform::ControllerInput input;
    const bool held =
        hero.mode == PlMode::Damage && hero.action.number() >= base::toNumber(PlDamageAction::FirstCaught);
    if (style_.wiggles && (held || hero.isIn(PlDamageAction::Dizzy))) {
        // Each direction lasts three frames, so the stick goes full circle in twelve.
        input.leftX = kWiggle[frame / 3 % 4][0];
        input.leftY = kWiggle[frame / 3 % 4][1];
    } else if (resting_ > 0) {
        --resting_;
        untilDodge_ = -1;  // what he did not watch, he does not dodge
    } else if (dodging_ > 0) {
        --dodging_;
        input.rightY = -127;
    } else if (const cOmItem* heal = wantsHeal(hero, nearest) ? healToTake(hero, foes) : nullptr) {
        const f32 toward = VecHeading(*hero.pos, *heal->pos) - hero.camYaw;
        if (apart(*heal->pos, *hero.pos) > kOnHeal) {
            // The heading is taken relative to the camera: 0 pushes the stick straight forward (0,
            // 100), a quarter turn gives (-100, 0).
            input.leftX = static_cast<s8>(-std::sin(toward) * 100);
            input.leftY = static_cast<s8>(std::cos(toward) * 100);
        } else if (frame % 4 < 2) {
            input.buttons = platform::Button::Circle;
        }
    } else if (nearest) {
        const f32 toward = VecHeading(*hero.pos, style_.goal(*hero.pos, *nearest->pos)) - hero.camYaw;
        input.leftX = static_cast<s8>(-std::sin(toward) * 100);
        input.leftY = static_cast<s8>(std::cos(toward) * 100);
        const int burst = style_.strikeEvery * style_.heavyEvery;
        // With strikeEvery 12, heavyEvery 4 and restFrames 30 the cycle is 78 frames: beats 0 to
        // 47 strike, the last slot from 36 with Triangle, and from 48 he only moves.
        const int beat = frame % (burst + style_.restFrames);
        if (apart(*nearest->pos, *hero.pos) < kReach && beat < burst &&
            beat % style_.strikeEvery < style_.pressFrames) {
            input.buttons = beat / style_.strikeEvery == style_.heavyEvery - 1 ? platform::Button::Triangle
                                                                               : platform::Button::Square;
            const bool lastFrameOfPress = beat % style_.strikeEvery == style_.pressFrames - 1;
            // A press counts on its last frame, if he is still in reach then. The rest begins with
            // the next call, so this press still goes out.
            if (lastFrameOfPress && style_.burstPresses > 0 && ++pressesInBurst_ == style_.burstPresses) {
                pressesInBurst_ = 0;
                resting_ = style_.idleFrames;
            }
        }
    }
    return input;
}

std::vector<const cEmBase*> mainEnemiesUp() {
    std::vector<const cEmBase*> up;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        if (dynamic_cast<const cEm00*>(&enemy) && enemy.vital > 0) {
            up.push_back(&enemy);
        }
    }
    return up;
}
