// The small services that the brain, the intake, the reactions and the actions share.
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using namespace Em00Kinds;

// Points of stun damage needed; ckStunStart fires at exactly this total.
constexpr s32 kStunPoints = 200;
constexpr f32 kStunFrames = 150;
constexpr KindSet kAlwaysSee{0x260, 0x264, 0x265, 0x26a};
constexpr KindSet kLowGuardBreak{{0x250, 0x252}, 0x256, 0x260, 0x264, 0x265, 0x26a, 0x27e};
constexpr KindSet kStunPromptKinds{{0x227, 0x22b}, 0x23a, 0x243, 0x24a, 0x24b};

s32 gameLevel() {
    return CoreSave.getGameLevel();
}

// Frames of guard, by game level 0-1, 2, 3, 4, 5.
struct GuardRow {
    KindSet kinds;
    std::array<f32, 5> frames;
};

// Searched from the top, and the first row holding the kind wins; a kind in no row gets
// kCommonGuard. A first entry of 0 also switches off the random extra in setGuard, so the last row
// gives no guard time at any level.
constexpr GuardRow kGuardRows[] = {
    {{0x204, 0x208, 0x209,          0x20b, 0x20e, 0x211,          {0x213, 0x215}, 0x217,
      0x218, 0x21c, {0x21f, 0x223}, 0x241, 0x244, 0x247,          {0x250, 0x252}, 0x256,
      0x25b, 0x260, 0x264,          0x265, 0x26a, {0x270, 0x276}, 0x27e},
     {10, 8, 6, 6, 5}},
    {{0x206, 0x20c, 0x20d, 0x224, 0x225, {0x227, 0x22f}, 0x23a, 0x246, 0x24b, 0x24d, 0x25a}, {15, 13, 12, 12, 10}},
    {{0x24f, 0x278, 0x279}, {0, 0, 0, 0, 0}},
};
constexpr std::array<f32, 5> kCommonGuard{40, 30, 20, 20, 15};

// Levels 0 and 1 share column 0 and anything above 5 is held at column 4, so the index stays
// inside a five-entry row. Level 3 gives 3 - 1 = 2.
u32 levelColumn(s32 level) {
    return level <= 1 ? 0 : static_cast<u32>(std::min(level, 5) - 1);
}

struct CatchBox {
    KindSet kinds;
    f32 width;
    f32 depth;
};

constexpr CatchBox kCatchBoxes[] = {
    {{0x20a, 0x20b, 0x20e, 0x218, {0x245, 0x247}, 0x250, 0x251, 0x278, 0x279}, 0.7f, 1.8f},
    {{{0x220, 0x223}, 0x260, 0x265}, 1.0f, 2.0f},
    {{0x264}, 1.0f, 4.0f},
    {{0x275, 0x276}, 0.4f, 1.5f},
    {{0x211}, 1.0f, 1.0f},
};

constexpr KindSet kNoDrop{0x21f, {0x250, 0x252}, 0x256, 0x260, 0x264, 0x265, 0x26a, 0x275, 0x27e};

// Room 0x801's drops of a helper, by a draw below 100.
struct DropBand {
    s32 below;
    eObjId item;
};
// The limits are cumulative and must rise. A draw of 49 fails the limit 49 and takes 0x3d0, a
// chance of one in a hundred. The last limit must stay 100, because dropDeathItem uses the search
// result without testing for the end.
constexpr DropBand kRoom801Drops[] = {{20, 0x3c1}, {40, 0x3c8}, {49, 0x3d1}, {50, 0x3d0}, {59, 0x3e0},
                                      {70, 0x3de}, {80, 0x3e1}, {90, 0x3e2}, {100, 0x3df}};

}  // namespace

// Besides answering, this keeps MayAttack up to date, and think() starts no normal attack without
// that flag. With no hero the flag keeps its former value, except for the kinds that see at all
// times.
bool cEm00::ckLineOfSight() {
    const cGameObj* hero = Getplayer();
    if (kAlwaysSee.has(kind)) {
        emState.set(Em00State::MayAttack);
        return true;
    }
    if (!hero) {
        return false;
    }
    const cVec up{0, 1, 0};
    if (ChkLine(*pos + up, *hero->pos + up, {.categories = SurfaceCategory::Wall})) {
        emState.clear(Em00State::MayAttack);
        return false;
    }
    emState.set(Em00State::MayAttack);
    return true;
}

// Spends all the points at once, so a total of 260 leaves 0 and not 60. It only prepares the
// timer, sound and prompt; setStun chooses the action.
bool cEm00::ckStunStart() {
    if (damagePoint < kStunPoints) {
        return false;
    }
    damagePoint = 0;
    stunTimer = kStunFrames;
    Snd.SeCall(eSeBlk::Core, 140, *this);
    stunPromptType = kStunPromptKinds.has(kind) && (irand() & 1) ? 1 : 0;
    return true;
}

// In his armoured form this boss loses the armour in place of being stunned.
void cEm00::setStun() {
    if (kind == EmId::BossC && emState2.has(Em00State2::ArmouredForm)) {
        setAction(Em00Action::ShedArmor, 0, 1);
        return;
    }
    if (kind == 0x279) {
        dropWeapon();
    }
    setAction(Em00DamageAction::Stun);
}

// Force skips the count but not the room exception. The count must exceed the threshold: 200
// exactly does not break an ordinary guard, and 151 breaks a low one.
void cEm00::ckBreakGuard(bool force) {
    const s32 threshold = kLowGuardBreak.has(kind) ? 150 : 200;
    if (kind == 0x256 && Sys.currentRoom == 0x406) {
        return;
    }
    if (guardCount <= threshold && !force) {
        return;
    }
    if (!kHelpers.has(kind)) {
        Snd.SeCall(eSeBlk::Core, 247, *this);
        Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(this) + 20), *this);
    }
    // While this timer runs, think() ignores the group's wait. The zero points below clear his own
    // wait too, so he can strike back at once; they leave the group wait as it stands.
    powerUpTimer = gameLevel() <= 2 ? 150 : 300;
    guardCount = 0;
    setAngerPoint(0, 0);
}

// Sight is tested first, so MayAttack is refreshed even when a later condition refuses the anger.
bool cEm00::setAnger() {
    if (gotoTimer > 0) {
        return false;
    }
    const bool exempt = (kind == 0x256 && Sys.currentRoom == 0x406) || (kind == 0x218 && Sys.currentRoom == 0x001);
    if (ckLineOfSight() && !emState2.has(Em00State2::NoGuardBreak) && vital > 0 && !exempt) {
        ckBreakGuard(true);
        return true;
    }
    return false;
}

// Points 100 and 30 become waits of 50 and 15 up to level 2, 25 and 7 at levels 3 and 4, and none
// at 5. His own wait is overwritten each time, while a group wait of zero is not passed on.
void cEm00::setAngerPoint(s32 own, s32 group) {
    const s32 level = gameLevel();
    const auto scaled = [&](s32 value) {
        const s32 result = level <= 2 ? value / 2 : level <= 4 ? value / 4 : 0;
        return std::max(result, 0);
    };
    atkWait = scaled(own);
    if (const s32 wait = scaled(group); wait > 0) {
        g_EmManage.SetGroupWait(wait);
    }
}

// The time is drawn only on entering the guard, so a repeated call while guarding keeps what is
// left. Kind 0x206 at level 2 gets 13 frames plus up to 4.
void cEm00::setGuard(u8 newSubStep) {
    if (!emState.has(Em00State::Guarding)) {
        const auto* row = std::ranges::find_if(kGuardRows, [&](const GuardRow& each) { return each.kinds.has(kind); });
        const std::array<f32, 5>& frames = row != std::end(kGuardRows) ? row->frames : kCommonGuard;
        guardTimer = frames[levelColumn(gameLevel())];
        if (gameLevel() < 5 && frames[0] != 0) {
            guardTimer += fRand0_1() * 4;
        }
    }
    if (kind == 0x279) {
        dropWeapon();
    }
    setAction(Em00Action::Guard, 0, newSubStep);
    if (newSubStep != 0) {
        Snd.SeCall(eSeBlk::Core, 124, *this);
    }
}

// True means the catch is committed: his timer is set and his body collision is off by then. The
// tests therefore come first, and a refusal changes nothing.
bool cEm00::setPlayerCatchPos() {
    pl00* hero = Getplayer();
    if (!hero || hero->mutekiTimer > 0 || Sys.gameFlags.has(GameFlag::GameOver) || hero->vital <= 0 ||
        hero->ckStatusFlag12()) {
        return false;
    }
    // Only the yaw and position go into this frame, so its inverse gives the hero's place as seen
    // by the enemy: x to the side, y up, z ahead. A negative z is behind him and is refused.
    cMatrix frame;
    MtxInitRotY(frame, rot.y);
    frame[3] = {pos->x, pos->y, pos->z, 1};
    cMatrix toLocal;
    MtxInverse(toLocal, frame);
    const cVec local = *hero->pos * toLocal;
    f32 width = 0.7f;
    f32 depth = 1.5f;
    f32 height = kind == EmId::Armoured ? 10 : 0.5f;
    if (kind == 0x21c && specialWeapon) {
        width = 1.5f;
        depth = 2.5f;
    } else if (const auto* box =
                   std::ranges::find_if(kCatchBoxes, [&](const CatchBox& each) { return each.kinds.has(kind); });
               box != std::end(kCatchBoxes)) {
        width = box->width;
        depth = box->depth;
    }
    if (std::fabs(local.x) > width || std::fabs(local.y) > height || local.z < 0 || local.z > depth) {
        return false;
    }
    const cVec up{0, 0.5f, 0};
    if (ChkLine(*pos + up, *hero->pos + up, {.categories = SurfaceCategory::Wall})) {
        return false;
    }
    mutekiTimer = 30;
    g_CollSolidManage.SetActive(this, false);
    return true;
}

bool cEm00::ckEmptyHand() const {
    return !heldWeapon && !specialWeapon && !carryObj && !weapon2 && !kNoEmptyHand.has(kind);
}

// The flag is set before the kind is tested, so a second call does nothing, even for a kind that
// drops nothing. Kinds that are not helpers drop whatever dropItem already holds.
void cEm00::dropDeathItem() {
    if (emState2.has(Em00State2::DropDone)) {
        return;
    }
    emState2.set(Em00State2::DropDone);
    if (kNoDrop.has(kind)) {
        return;
    }
    if (kHelpers.has(kind)) {
        if (Sys.currentRoom == 0x801) {
            const s32 draw = irand() % 100;
            dropItem =
                std::ranges::find_if(kRoom801Drops, [&](const DropBand& band) { return draw < band.below; })->item;
        } else {
            dropItem = cEmManage::GetSkillDropId();
            // Draws 70 to 99 replace the skill drop, 30 in 100.
            if (irand() % 100 > 69) {
                dropItem = 0x3d8;
            }
        }
    }
    g_EmManage.CreateItem(*pos, static_cast<eObjId>(dropItem), DropSource::Certain);
}

// Both ends pass through worldMatrix, so the line follows his facing, and a negative distance
// looks behind him.
bool cEm00::checkWallLine(f32 distance) {
    const cVec from = cVec{0, 0.5f, 0} * worldMatrix;
    const cVec to = cVec{0, 0.5f, distance} * worldMatrix;
    return ChkLine(from, to);
}

// The offset is added to the kind's own sound base. Where a list is used, the remainder picks the
// entry: a draw of 7 for the final boss gives 7 % 3 = 1, offset 11.
void cEm00::voiceCall(s32 /*unused*/) {
    const u32 draw = irand();
    s32 offset = (draw & 1) ? 10 : 11;
    const bool cue = inWindow(Em00Window::HitB);
    if (kind == EmId::HeavyDemon) {
        offset = !cue ? ((draw & 1) ? ((irand() & 1) ? 11 : 14) : 15) : ((draw & 1) ? 10 : 15);
    } else if (kind == 0x20b || kind == 0x265) {
        constexpr s32 kFour[] = {10, 11, 14, 15};
        offset = kFour[draw & 3];
    } else if (KindSet{{0x213, 0x215}, 0x217, {0x250, 0x252}, 0x260}.has(kind)) {
        constexpr s32 kFive[] = {10, 11, 14, 15, 16};
        offset = kFive[draw % 5];
    } else if (kind == EmId::Splitter) {
        constexpr s32 kSix[] = {10, 11, 14, 15, 16, 17};
        offset = kSix[draw % 6];
    } else if (kind == 0x256 || kind == 0x27e) {
        constexpr s32 kFive[] = {11, 14, 15, 16, 17};
        offset = cue ? 11 : kFive[draw % 5];
    } else if (kind == EmId::FinalBoss || (kind >= 0x270 && kind <= 0x273)) {
        constexpr s32 kThree[] = {10, 11, 14};
        offset = kThree[draw % 3];
    } else if (kind == 0x274) {
        offset = (draw & 1) ? 11 : 10;
    }
    Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(this) + offset), *this);
}
