// The steps that both slot machines run alike, over the members that both name alike: the visit task, betting, the
// count-up of a payout and leaving. Each machine gives its numbers through `Machine::kVisit` and its keys through
// `Machine::kBetKeys`, and keeps its own `visitReset`, `frame`, `showPanel`, `relightLines` and `resetGame`.
// Included by the machines' own files only.
#pragma once

#include <algorithm>

#include "core/sys.h"
#include "effect/effect.h"
#include "minigame/arena/arena_timing.h"
#include "minigame/cards/card_table.h"
#include "minigame/slot/slot_machine.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

namespace slot {

inline constexpr Flags<Key> kAddCoin = Key::Square;
inline constexpr Flags<Key> kPayTableOpens = Key::R1;
inline constexpr eScePriority kPromptPriority = 4;
inline constexpr f32 kMusicPause = 20;
inline constexpr f32 kMusicFade = 15;
inline constexpr u32 kFadeFrames = 15;
// Frames that the help highlight gets before the pay table appears.
inline constexpr s32 kHelpFrames = 15;
// Used twice: the shortest time the pay table stays open, and the wait after it closes before
// betting keys count again.
inline constexpr s32 kPayTableFrames = 10;

}  // namespace slot

// Holds no data of its own. A handler runs once a frame and returns, so its place is kept in the
// machine: `state` picks the handler, `subState` the phase inside it, and `step` the phase of a
// win state, whose `subState` is already taken by the dispatcher's selector.
struct SlotSteps {
    template <typename Machine>
    static void enter(Machine& m, s32 next) {
        // Both inner counters go back to 0, so the handler entered starts at its first case
        // whatever the last one left behind.
        m.state = next;
        m.subState = 0;
        m.step = 0;
    }

    // The dispatcher's way into a win state: `Machine::WinCheck` + `selector`, from its first step.
    template <typename Machine>
    static void dispatchTo(Machine& m, s32 selector) {
        // The selector must stay in `subState` for as long as the win lasts, because `dispatch`
        // reads it again each frame.
        m.state = Machine::Dispatch;
        m.subState = selector;
        m.step = 0;
    }

    // One reel without the bit is enough for false, so the slowest reel decides when the game goes
    // on.
    template <typename Machine>
    static bool reelsHave(const Machine& m, u32 bit) {
        for (const auto& reel : m.reels) {
            if (!reel.has(bit)) {
                return false;
            }
        }
        return true;
    }

    template <typename Machine>
    static slot::ReelRows rows(const Machine& m) {
        return {m.reels[0].rows, m.reels[1].rows, m.reels[2].rows};
    }

    // ---- Prompt and visit

    template <typename Machine>
    static void offer(Machine& m) {
        // `Initialize` sets up all three reels or none, so the first answers for the others. A
        // machine whose set-up was refused gets no prompt.
        if (!m.reels[0].bound()) {
            return;
        }
        // The prompt keeps a bare pointer to the machine, and the task started from it does too,
        // so the machine must outlive both.
        g_ActBtn.set(slot::kPromptPriority, eActType::SlotMachine, eActBtnType::Circle, &begin<Machine>, &m);
    }

    template <typename Machine>
    static void begin(void* machine) {
        Machine& m = *static_cast<Machine*>(machine);
        // The trigger stays disabled for the whole visit; `visit` enables it again near its end.
        // The visit runs as a task because it sleeps between frames.
        g_SceAt.SetDisable(m.trigger);
        g_Sce->taskExec(&visit<Machine>, &m, cScenario::kAnySlot);
    }

    template <typename Machine>
    static void fadeWhileDrawing(Machine& m, bool toBlack) {
        // `frame` does not run during a fade, so the overlay has to be updated and drawn here to
        // stay on the screen. The body runs at least once, even if the fade is done straight away.
        startArenaFade(toBlack);
        do {
            m.screen.Update();
            m.screen.Draw();
            cScenario::sleep(1);
        } while (!arenaFadeDone());
    }

    // The whole visit in one task: fade to black, set up unseen, fade in, run `frame` until the
    // end flag is set, fade out, undo the set-up unseen, fade in. What is changed before the loop
    // is put back after it, so a new step in the first half needs its partner in the second.
    template <typename Machine>
    static void visit(void* machine) {
        using namespace slot;
        Machine& m = *static_cast<Machine*>(machine);
        g_Sce->startSoftEvent(eSoftEventType::Freeze);
        Sys.objFlags.clear(StopFlag::Pad);
        Snd.BattleBgmAllPause(kMusicPause);
        startArenaFade(true);
        // The overlay is not open yet, so this fade is waited out without drawing it.
        while (!arenaFadeDone()) {
            cScenario::sleep(1);
        }

        Snd.BgmEventStart(kMachineMusic, 0, 0);
        Sys.ticksPerFrame = 1;
        // Must come before the loop: the end flag of the previous visit is still set, and without
        // this reset a second visit would be over at once.
        m.visitReset();
        m.screen.Open(Machine::visitSetUp().screen);
        // Opening the screen puts 0 on the counter, so the real amount is set before the first
        // draw.
        m.screen.SetGold(CoreSave.getGold());
        m.screen.Update();
        m.screen.Draw();
        m.showPanel(true);
        m.camera = card_table::setCamera(Machine::visitSetUp().eye, Machine::visitSetUp().target);
        fadeWhileDrawing(m, false);
        Fade.kill();

        // The flag is tested between frames, so the frame that sets it still finishes its lamps,
        // reels and drawing.
        while ((m.flag & kEndOfVisit) == 0) {
            m.frame();
            cScenario::sleep(1);
        }

        Snd.BgmEventFade(kMachineMusic, kMusicFade, 0, -1);
        // The overlay is still drawn while the picture goes dark. It is closed, and the panel and
        // camera given up, only once all is black.
        fadeWhileDrawing(m, true);
        Sys.ticksPerFrame = 2;
        Snd.BattleBgmAllResume(kMusicPause);
        m.screen.Close();
        CoreSave.initAddGold();
        m.showPanel(false);
        card_table::clearCamera();
        m.camera = nullptr;
        startArenaFade(false);
        // With the screen closed there is nothing to draw during the last fade, so a plain sleep
        // covers it.
        cScenario::sleep(kFadeFrames);
        Fade.kill();
        g_SceAt.SetEnable(m.trigger);
        g_Sce->endSoftEvent();
    }

    // ---- Betting: a new game's reset, then coins, the spin and the pay table

    template <typename Machine>
    static void betting(Machine& m) {
        using namespace slot;
        const BetKeys& keys = Machine::betKeys();
        switch (m.subState) {
            case 0:
                for (s32 symbol = 0; symbol < kPayouts; ++symbol) {
                    m.screen.SetPayValue(symbol, m.payout[static_cast<std::size_t>(symbol)]);
                }
                // No gold is given back here. Coins are paid for as they go in, so those of the
                // last game are already spent and only the count is cleared.
                m.betCount = 0;
                m.newGameLamps();
                m.relightLines();
                for (auto& reel : m.reels) {
                    // Starts the reels' reset; the next phase ignores the betting keys until all
                    // three report that they are ready.
                    reel.state = SlotReelBase::Reset;
                }
                m.subState = 1;
                break;
            case 1:
                debugGold();
                if (!reelsHave(m, SlotReelBase::Ready)) {
                    return;
                }
                // One key is taken per frame, in this order. Leaving needs a bet of 0 and taking
                // back needs more than 0, so the two never compete, and nobody can walk away with
                // coins still in.
                if (m.betCount == 0 && pressed(keys.leave)) {
                    menuSe(kSeCancel);
                    enter(m, Machine::Leave);
                } else if (pressed(kAddCoin)) {
                    // Gold is checked against one coin at a time. With a price of 50 and 60 gold,
                    // the first coin leaves 10 and the next press does nothing, without a sound.
                    if (m.betCount < kMaxCoins && CoreSave.getGold() >= m.betPrice) {
                        ++m.betCount;
                        CoreSave.subGold(m.betPrice);
                        m.relightLines();
                        menuSe(kSeCursor);
                    }
                } else if (m.betCount > 0 && pressed(keys.takeBack)) {
                    --m.betCount;
                    // Gives back what one coin took, so `betPrice` must not change while coins are
                    // in.
                    CoreSave.addGold(m.betPrice, false);
                    m.relightLines();
                    menuSe(kSeCancel);
                } else if (m.betCount > 0 && pressed(keys.spin)) {
                    // Entering the spin keeps `betCount`, so the spin and the win states can still
                    // read how many coins were played.
                    enter(m, Machine::Spin);
                } else if (pressed(kPayTableOpens)) {
                    m.screen.HelpLook(1);
                    // The pay table takes three phases: the highlight alone, the table until it is
                    // closed, and a short wait. The reels and the bet are left as they are
                    // throughout.
                    m.timer = kHelpFrames;
                    menuSe(kSeConfirm);
                    m.subState = 2;
                }
                break;
            case 2:
                if (!card_table::waiting(m.timer)) {
                    m.screen.PayTable(true);
                    m.timer = kPayTableFrames;
                    m.subState = 3;
                }
                break;
            case 3:
                // The closing key counts only after the table has been up for its minimum time; an
                // earlier press is dropped, not remembered.
                if (!card_table::waiting(m.timer) && pressed(kPayTableCloses)) {
                    m.screen.PayTable(false);
                    m.screen.HelpLook(2);
                    m.timer = kPayTableFrames;
                    m.subState = 4;
                }
                break;
            case 4:
                if (!card_table::waiting(m.timer)) {
                    // Back to 1, not 0, which would clear the bet and reset the reels.
                    m.subState = 1;
                }
                break;
            default: break;
        }
    }

    // The lever, then the reels five frames apart; true once all three can be stopped.
    template <typename Machine>
    static bool spinUp(Machine& m) {
        // Sub-state 0 is left to the machine's own handler. This function works in 1 to 4 and
        // answers false in any other.
        constexpr s32 leverStep = 1;
        using namespace slot;
        switch (m.subState - leverStep) {
            case 0:
                // Nothing spins until the lever reports that it is pulled. `frame` keeps updating
                // the lever meanwhile, so this phase only has to look.
                if ((m.lever.flag & SlotLever::kPulled) != 0) {
                    m.spinSe = reelLoop(m.reels[0], kSeSpinLoop);
                    m.reels[0].state = SlotReelBase::SpinUp;
                    m.timer = kReelGap;
                    ++m.subState;
                }
                break;
            case 1:
            case 2:
                if (!card_table::waiting(m.timer)) {
                    // Sub-state 2 starts reel 1 and sub-state 3 starts reel 2; reel 0 was started
                    // by the lever phase.
                    m.reels[static_cast<std::size_t>(m.subState - leverStep)].state = SlotReelBase::SpinUp;
                    m.timer = kReelGap;
                    ++m.subState;
                }
                break;
            // The sub-state does not move on from here, so the caller has to leave once it gets
            // true.
            case 3: return reelsHave(m, SlotReelBase::Stoppable);
            default: break;
        }
        return false;
    }

    // The dispatcher: entry `Machine::WinCheck` + the sub-state of the machine's own table.
    template <typename Machine>
    static void dispatch(Machine& m) {
        const s32 entry = Machine::WinCheck + m.subState;
        // A selector that is negative or runs past the table starts a new game instead of reading
        // outside the handlers.
        if (entry >= Machine::WinCheck && entry < Machine::StateCount) {
            (m.*Machine::kHandlers[static_cast<std::size_t>(entry)])();
        } else {
            enter(m, Machine::Betting);
        }
    }

    // ---- Payouts

    // Three of `symbol`, 0 to 5: a while of lamps, then the music of the big symbols and the count-up, 100 at a time
    // for 777 and BAR and 10 for the others.
    template <typename Machine>
    static void payoutWin(Machine& m, slot::Symbol symbol) {
        constexpr s32 kPayoutWait = 60;
        switch (m.step) {
            case 0:
                // The caller has to pass the same symbol on each frame of the win and cannot take
                // it from `winSymbol`, which is cleared here.
                m.winSymbol = SlotReelBase::None;
                m.showPayout(symbol);
                // The room effects start with the lamps, while the music waits for the next step.
                if (symbol == SlotReelBase::Seven) {
                    SetEffect(eEffDataType::Room, 1);
                } else if (symbol == SlotReelBase::Bar) {
                    SetEffect(eEffDataType::Room, 2);
                }
                m.timer = kPayoutWait;
                m.step = 1;
                break;
            case 1:
                if (card_table::waiting(m.timer)) {
                    break;
                }
                if (symbol == SlotReelBase::Seven) {
                    Snd.BgmEventStart(slot::kSevenMusic, 0, 0);
                } else if (symbol == SlotReelBase::Bar) {
                    Snd.BgmEventStart(slot::kBarMusic, 0, 0);
                }
                // The comparison relies on 777 and BAR having the lowest symbol numbers. A symbol
                // placed before them would be counted in big steps too.
                startCountUp(m, m.payout[static_cast<std::size_t>(symbol)],
                             symbol <= SlotReelBase::Bar ? slot::kBigStep : slot::kSmallStep);
                m.step = 2;
                break;
            case 2:
                if (countUp(m)) {
                    m.payoutLampsOff();
                    m.step = 3;
                }
                break;
            // Step 3 ends here one frame after the count-up. Betting then starts at its reset,
            // which readies the reels for the next game.
            default: enter(m, Machine::Betting); break;
        }
    }

    template <typename Machine>
    static void startCountUp(Machine& m, s32 amount, s32 stepSize) {
        m.countStep = stepSize;
        // Whole steps only: 1000 in steps of 100 makes 10 frames of counting, and 1050 makes 10 as
        // well, so payouts are to be multiples of their step. The handle of the looping sound is
        // kept for `countUp` to stop.
        m.countLeft = amount / stepSize;
        m.payoutSe = slot::reelLoop(m.reels[0], slot::kSePayoutLoop);
    }

    // One frame of the count-up; true once it has ended, the rest added at once.
    template <typename Machine>
    static bool countUp(Machine& m) {
        // With 3 steps of 100 left, three calls add 100 each and the fourth ends with nothing more
        // to add. A face button pressed with 2 left adds the 200 at once. Full money ends the
        // count the same way.
        if (m.countLeft <= 0 || CoreSave.ckMoneyFull() || slot::repeated(slot::kFaceButtons)) {
            slot::stopLoop(m.payoutSe);
            CoreSave.addGold(m.countStep * m.countLeft, false);
            m.countLeft = 0;
            return true;
        }
        CoreSave.addGold(m.countStep, false);
        --m.countLeft;
        return false;
    }

    // A ticket won: a while of lamps and music, then the ticket, with the message of a first ticket or of a ninth.
    // Where the machine opens no window, the steps that would close one still wait for a face button.
    template <typename Machine>
    static void ticketWin(Machine& m) {
        constexpr s32 kTicketWait = 120;
        constexpr s32 kMessageGap = 30;
        const auto message = [&m](bool first, bool on) {
            // A text number of 0 means that this machine has no such message, and the screen is
            // left alone.
            if (const u16 text = Machine::ticketText(first)) {
                m.screen.Message(text, on);
            }
        };
        switch (m.step) {
            case 0:
                m.winSymbol = SlotReelBase::None;
                // The wait is set here but first looked at in step 2, so the lamps and music of
                // step 1 come before it.
                m.timer = kTicketWait;
                m.step = 1;
                break;
            case 1:
                m.showTicketWin();
                Snd.BgmEventStart(slot::kSevenMusic, 0, 0);
                m.step = 2;
                break;
            case 2:
                if (card_table::waiting(m.timer)) {
                    break;
                }
                m.ticketLampsOff();
                // True leads to the message of a first ticket. Otherwise the player goes straight
                // to the check for many tickets, with the timer already run out, so no gap is
                // added.
                if (slot::giveTicket()) {
                    message(true, true);
                    m.step = 3;
                } else {
                    m.step = 4;
                }
                break;
            case 3:
                if (slot::pressed(slot::kFaceButtons)) {
                    message(true, false);
                    // Keeps the two messages apart when both are due.
                    m.timer = kMessageGap;
                    m.step = 4;
                }
                break;
            case 4:
                // The test is for at least that many tickets, so the second message comes with
                // each further win too, not just once.
                if (CoreSave.getCasinoTicketNum() < slot::kManyTickets) {
                    m.step = 6;
                } else if (!card_table::waiting(m.timer)) {
                    message(false, true);
                    m.step = 5;
                }
                break;
            case 5:
                if (slot::pressed(slot::kFaceButtons)) {
                    message(false, false);
                    m.step = 6;
                }
                break;
            default: enter(m, Machine::Betting); break;
        }
    }

    template <typename Machine>
    static void leave(Machine& m) {
        // Without a cockpit its gold display is skipped and the visit still ends.
        if (m.subState == 0 && Cockpit) {
            Cockpit->printData.resetGold();
            m.subState = 1;
        }
        m.flag |= slot::kEndOfVisit;
    }
};

// ---- The shared members of both machines

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::Initialize(unsigned short triggerId, objScroll* left,
                                                    SlotReelBase::ePattId* leftStrip, objScroll* centre,
                                                    SlotReelBase::ePattId* centreStrip, objScroll* right,
                                                    SlotReelBase::ePattId* rightStrip, unsigned short stripLength,
                                                    objScroll* leverScroll) {
    // All or nothing: one missing object or strip, or a length outside 1 to `kMaxStrip` - 1,
    // leaves the machine untouched.
    if (!left || !leftStrip || !centre || !centreStrip || !right || !rightStrip || !leverScroll || stripLength == 0 ||
        stripLength >= SlotReelBase::kMaxStrip) {
        return;
    }
    reels[0].Initialize(left, leftStrip, stripLength);
    reels[1].Initialize(centre, centreStrip, stripLength);
    reels[2].Initialize(right, rightStrip, stripLength);
    lever.Initialize(leverScroll);
    trigger = triggerId;
    // Called once the reels, the lever and the trigger are in place, so the machine's own part can
    // rely on them.
    self().bound();
    show(kIdlePanel, true);
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::SetSlotLayer(int* layers) {
    if (layers) {
        // Copies as many numbers as `slotLayer` holds, so the caller's array must be at least that
        // long. It need not live on afterwards.
        std::copy_n(layers, slotLayer.size(), slotLayer.begin());
    }
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::SetActBtn() {
    SlotSteps::offer(self());
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::visitReset() {
    flag = 0;
    // State 0 is the first entry of `kHandlers`, so each visit starts with whatever handler stands
    // there.
    state = subState = step = 0;
    betCount = 0;
    winSymbol = SlotReelBase::None;
    self().visitLampsOff();
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::frame() {
    // The handler goes first, so the lamps, lever and reels act on its changes in the same frame.
    // A state outside the table runs no handler, but the rest of the frame goes on.
    if (state >= 0 && state < Machine::StateCount) {
        (self().*Machine::kHandlers[static_cast<std::size_t>(state)])();
    }
    self().runLamps();
    lever.Update();
    for (Reel& reel : reels) {
        reel.Update();
    }
    Machine& m = self();
    // Read after the handler, so a coin or a payout shows in the frame that it happens.
    m.screen.SetGold(CoreSave.getGold());
    m.screen.Update();
    m.screen.Draw();
    if (slot::debugOn()) {
        m.debugOverlay();
    }
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::betting() {
    // `kHandlers` is a table of member pointers and cannot hold a static template, hence this
    // member and the three after it.
    SlotSteps::betting(self());
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::dispatch() {
    SlotSteps::dispatch(self());
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::ticketWin() {
    SlotSteps::ticketWin(self());
}

template <typename Machine, typename Reel, s32 Layers>
void SlotMachine<Machine, Reel, Layers>::leave() {
    SlotSteps::leave(self());
}
