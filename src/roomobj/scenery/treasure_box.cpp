/*
 * Runs a box that takes a casino ticket for a random prize, and the dud that may come out of it. A
 * prompt callback pays the ticket, stops the pad and starts the opening. Later updates lift the
 * lid, draw, and either drop an item or raise a reel or skill and grant it. `boxPrize` carries the
 * drawn number between these steps, and `boxTimer` is the one counter for their waits. Closing
 * hands the pad back and frees the box. The dud swells, bursts into pieces, fades and is removed.
 */
#include "roomobj/scenery/treasure_box.h"

#include "core/input/pad.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "effect/esp_sys.h"
#include "enemy/em_manage.h"
#include "object/motion/motion.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"
#include "ui/skill/skill_list.h"
#include "ui/text/message.h"

namespace {

constexpr eScePriority kPromptPriority = 4;
constexpr s16 kOpenSe = 250;  // core
constexpr s32 kDraws = 10;
constexpr s32 kLateSkill = 66;
constexpr s32 kEarlySkill = 44;
constexpr eCommandNo kReels[] = {0, 9, 30};
constexpr eObjId kCommonItem = 978;
constexpr eObjId kRareItem = 984;
constexpr eObjId kAlbumItem = 971;
constexpr u16 kClearedStage = 3;
constexpr f32 kDudLift = 0.3f;
constexpr f32 kDudScale = 2.0f;
constexpr cVec kReelTurn{kPi / 4, -kPi / 4, 0};
constexpr cVec kSkillTurn{4 * kPi / 9, 0, 0};

// One number covers all prizes: object ids lie below `kFirstReelPrize`, then come reels, then
// skills from `kFirstSkillPrize` on. Taking off the start of a range gives the reel or skill
// number.
bool isReel(s32 prize) {
    return prize >= cOmea::kFirstReelPrize && prize < cOmea::kFirstSkillPrize;
}
// Meant for reels and skills alone, since an object id would become a negative skill number. A
// negative result from `getSkill` counts as not owned.
bool owned(s32 prize) {
    if (isReel(prize)) {
        return CoreSave.ckKyrReel(prize - cOmea::kFirstReelPrize);
    }
    return CoreSave.getSkill(prize - cOmea::kFirstSkillPrize) >= 0;
}

}  // namespace

// ---- cOmea

cOmea::cOmea() {
    className = "cOmea";
}

bool cOmea::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    return true;
}

void cOmea::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmea>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

// The ticket count is tested here and not again in `openCallback`, so the prompt must not be
// offered without a ticket.
void cOmea::ChkTreasureBox() {
    pl00* const hero = Getplayer();
    if (boxState.has(BoxState::InUse) || !hero || CoreSave.getCasinoTicketNum() == 0) {
        return;
    }
    if (kelVu0LengthAB(*hero->getPos(), *pos) < kReach) {
        // The callback is static and gets the box back through the pointer, so the box has to
        // exist for as long as the prompt can be answered.
        g_ActBtn.set(kPromptPriority, eActType::Open, eActBtnType::Circle, &cOmea::openCallback, this);
    }
}

void cOmea::openCallback(void* arg) {
    auto* box = static_cast<cOmea*>(arg);
    // Paired with the clearing of `StopFlag::Pad` at the end of `modeClose`; a way out that
    // skipped that step would leave the pad stopped.
    KeyStop();
    CoreSave.addCasinoTicket(-1);
    if (Cockpit) {
        // Read back from the save and not counted down here, so the display shows the stored
        // number.
        Cockpit->item.ticketCount = CoreSave.getCasinoTicketNum();
    }
    box->setAction(Mode::Open, OpenAction::Lift);
    // Keeps `ChkTreasureBox` from offering the prompt again, and so from taking a second ticket,
    // until the lid has closed.
    box->boxState.set(BoxState::InUse);
}

// Of the ten draws, 5 and 6 give the common item, 7 and 8 the rare one and 9 the dud. The other
// five, 0 to 4, go down a list of special prizes and take the first that still applies.
s32 cOmea::drawPrize(s32 draw) {
    if (draw == 5 || draw == 6) {
        return kCommonItem;
    }
    if (draw == 7 || draw == 8) {
        return kRareItem;
    }
    if (draw == 9) {
        return kDudPrize;
    }
    const bool firstGame = CoreSave.getClearNum() == 0;
    const bool stage3 = CoreSave.ckClearStage(kClearedStage);
    // In a first game without skill 66, all five special draws give it, so the later prizes wait
    // until it is owned.
    if (firstGame && CoreSave.getSkill(kLateSkill) < 0) {
        return kFirstSkillPrize + kLateSkill;
    }
    if (firstGame && stage3 && CoreSave.getSkill(kEarlySkill) < 0) {
        return kFirstSkillPrize + kEarlySkill;
    }
    // After the first game the stage no longer matters, and this is the one special prize left;
    // once its flag is set, the draw ends at the common item.
    if ((!firstGame || stage3) && !Sys.gameFlags2.has(GameFlag2::Album1)) {
        return kAlbumItem;
    }
    if (firstGame && stage3) {
        // Handed out in the order of the table: reel 9 comes up only once reel 0 is owned.
        for (const eCommandNo reel : kReels) {
            if (!CoreSave.ckKyrReel(reel)) {
                return kFirstReelPrize + reel;
            }
        }
    }
    return kCommonItem;
}

// Tests before it counts, so a timer of 2 gives true twice and then false, on the third call.
bool cOmea::waiting() {
    if (boxTimer > 0) {
        --boxTimer;
        return true;
    }
    return false;
}

void cOmea::modeOpen() {
    switch (action.as<OpenAction>()) {
        case OpenAction::Lift:
            // A box without its lid opens at once.
            if (cParts* const part = lid()) {
                part->rot.x -= kLidStep;
                // The lid has to pass 90 degrees before it is set back to exactly that, so
                // rounding leaves no trace in the open pose.
                if (part->rot.x >= -kPi / 2) {
                    break;
                }
                part->rot.x = -kPi / 2;
            }
            action = OpenAction::Draw;
            break;
        case OpenAction::Draw: draw(); break;
        case OpenAction::Show: show(); break;
        case OpenAction::Raise: raise(); [[fallthrough]];
        case OpenAction::Hold: hold(); break;
        case OpenAction::Wait:
            if (!waiting()) {
                setAction(Mode::Close, CloseAction::Lower);
            }
            break;
    }
}

// Items go straight to `dropPrize`, while an unowned reel or skill goes on to `show`. A number
// from `kEndOfPrizes` up leaves the action at `Draw`, so the next update draws again.
void cOmea::draw() {
    Snd.SeCall(eSeBlk::Core, kOpenSe, *this);
    boxPrize = drawPrize(static_cast<s32>(irand() % kDraws));
    if (boxPrize < kFirstReelPrize) {
        dropPrize(boxPrize);
        return;
    }
    if (boxPrize >= kEndOfPrizes) {
        return;
    }
    if (owned(boxPrize)) {
        dropPrize(kOwnedFallback);
        return;
    }
    action = OpenAction::Show;
}

// The dud swells only when the drop really is one.
void cOmea::dropPrize(eObjId id) {
    cGameObj* const drop = g_EmManage.CreateItem(*pos, id, DropSource::Object);
    auto* const dud = id == kDudPrize ? dynamic_cast<cOme9*>(drop) : nullptr;
    // Set for an ordinary item first and replaced if the drop is a dud, which has a wait of its
    // own.
    boxTimer = kItemWait;
    if (dud) {
        dud->pos->y += kDudLift;
        dud->scale = {kDudScale, kDudScale, kDudScale, 1};
        dud->rot.y = rot.y;
        dud->setSwell();
        boxTimer = kDudWait;
    }
    action = OpenAction::Wait;
}

// If the object cannot be made or set up, `boxShow` is not set, but the timer and action go on, so
// the prize is still granted.
void cOmea::show() {
    const bool reel = isReel(boxPrize);
    auto* const shown = static_cast<cOmBase*>(CreateObj(reel ? OmId::ShowReel : OmId::ShowSkill));
    if (shown && shown->Initialize()) {
        shown->omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
        shown->setPos(*getPos());
        shown->setRot(reel ? kReelTurn : kSkillTurn);
        boxShow = shown;
    }
    boxTimer = kRiseWait;
    action = OpenAction::Raise;
}

void cOmea::raise() {
    // May be empty after a failed `show`; the wait then runs without anything to raise.
    if (cOmBase* const shown = boxShow) {
        cVec at = *shown->pos;
        at.y += kRise;
        shown->setPos(at);
    }
    if (waiting()) {
        return;
    }
    // Reached once per prize, because the action moves on to `Hold` in the same call.
    grant();
    boxTimer = kHoldWait;
    action = OpenAction::Hold;
}

void cOmea::grant() {
    if (isReel(boxPrize)) {
        // Undoes the offset added by `drawPrize`: `kFirstReelPrize + 9` becomes reel 9.
        const eCommandNo reel = boxPrize - kFirstReelPrize;
        CoreSave.setKyrReel(reel);
        if (Cockpit) {
            Cockpit->scroll.OnScroll(static_cast<u16>(reel), cCockScroll::kReelCommand);
        }
        return;
    }
    const PL_SKILL skill = boxPrize - kFirstSkillPrize;
    SkillList.setSkill(skill, 1);
    if (Cockpit) {
        Cockpit->scroll.OnScroll(static_cast<u16>(skill), cCockScroll::kSkill);
    }
}

// It also runs after the rise in the same update, so that the rise's wait is counted twice an update: its 30 last 15.
// Its own wait, which the rise sets just before, is then never at 0 while the prize still rises.
void cOmea::hold() {
    if (waiting()) {
        return;
    }
    ReleaseObj(boxShow.get());
    boxShow = nullptr;
    Message.deleteMessNo(kPrizeMessage);
    // The timer has run out by now, so `Wait` passes at its first test and the box starts to
    // close.
    action = OpenAction::Wait;
}

void cOmea::modeClose() {
    switch (action.as<CloseAction>()) {
        case CloseAction::Lower:
            if (cParts* const part = lid()) {
                part->rot.x += kLidStep;
                // Mirrors the opening: the angle has to rise above 0 and is then set to exactly 0.
                if (part->rot.x <= 0) {
                    break;
                }
                part->rot.x = 0;
            }
            action = CloseAction::Done;
            break;
        case CloseAction::Done:
            Sys.objFlags.clear(StopFlag::Pad);
            setAction(Mode::Idle, 0);
            // Comes last, when the pad is free and the mode is `Idle` again, so that the next
            // prompt finds the box ready.
            boxState.clear(BoxState::InUse);
            break;
    }
}

// ---- cOme9

cOme9::cOme9() {
    className = "cOme9";
}

cOme9::~cOme9() {
    // Releases the effects only if this object's own registration succeeded.
    if (effectsRegistered_) {
        EspSys.effDataRelease(kEffects);
    }
}

bool cOme9::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    setMeshDispFromLayer(0, true);
    // Layer 64 stays hidden until `scatter` swaps it with layer 0.
    setMeshDispFromLayer(64, false);
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    effectsRegistered_ = EspSys.effDataRegist(kEffects, PackageWord(motionPack, kEffectWord));
    return true;
}

void cOme9::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOme9>(*this, mode, kModes);
    moveCommon();
}

void cOme9::setSwell() {
    setAction(Mode::Swell, 0);
}

void cOme9::modeSwell() {
    SetMotionStep(this, GimmickRate());
    switch (action.as<SwellAction>()) {
        case SwellAction::Start:
            Snd.SeCall(eSeBlk::Room, kSwellSe, *this);
            playMotion(MotionWords(kMotionWord, kSequenceWord));
            action = SwellAction::Play;
            [[fallthrough]];
        case SwellAction::Play:
            if (advanceMotionInPlace()) {
                swellTimer = kBurstWait;
                action = SwellAction::Wait;
            }
            break;
        case SwellAction::Wait:
            // Tested before the count, so the wait lasts until the timer is below 0: a start of 2
            // is let through at 2, 1 and 0 and ends on the fourth update.
            if (swellTimer < 0) {
                action = SwellAction::Break;
            }
            --swellTimer;
            break;
        case SwellAction::Break:
            omStatus.set(OmStatus::OM_ST_BREAKING);
            setAction(Mode::Burst, 0);
            break;
    }
}

void cOme9::modeBurst() {
    switch (action.as<BurstAction>()) {
        case BurstAction::Scatter: scatter(); break;
        case BurstAction::Pieces:
            // Counts before it tests, so a start of 2 ends on the second update, unlike the wait
            // before the burst.
            if (--swellTimer <= 0) {
                swellTimer = kFadeFrames;
                action = BurstAction::Fade;
            }
            break;
        case BurstAction::Fade:
            --swellTimer;
            objFlag.set(ObjFlag::Translucent);
            // The cast to float comes before the division, so the result is a fraction. With 10
            // frames it would start at 0.9 and end at 0.
            alpha() = std::max<f32>(static_cast<f32>(swellTimer), 0) / kFadeFrames;
            if (swellTimer <= 0) {
                action = BurstAction::End;
            }
            break;
        case BurstAction::End: setAction(Mode::Remove, 0); break;
    }
    // Runs whatever the action, so the pieces move from the update of the burst and go on while
    // they fade.
    MovePieces(*this, pieces, 1, kPieces, GimmickRate());
}

void cOme9::scatter() {
    Snd.SeCall(eSeBlk::Room, kBurstSe, *this);
    setMeshDispFromLayer(0, false);
    setMeshDispFromLayer(64, true);
    setMeshFadeFromLayer(0, true);
    setMeshFadeFromLayer(64, true);
    objFlag.set(ObjFlag::NeverClipped);
    const PieceLaunch launch{
        .speed = {0, 0, 0}, .spin = {0, 0, 0}, .speedSpread = {0.05f, 0.2f, 0.05f}, .spinSpread = 0.1f};
    // Bounded by the records and by the model's own parts, so a model with fewer parts is not
    // indexed beyond its end. Part 0 is not launched.
    const s32 last = std::min<s32>(kPieces, partsCount);
    for (s32 part = 1; part < last; ++part) {
        MoveWork& work = pieces[static_cast<std::size_t>(part)];
        // Only a piece that was really launched gets the triple scale.
        if (LaunchPiece(*this, part, work, launch)) {
            work.scale = {3, 3, 3, 1};
        }
    }
    releaseCollision();
    swellTimer = kPieceFrames;
    SetEffectPos(kEffects, kBurstEffect, nullptr, *pos, 1);
    action = BurstAction::Pieces;
}
