/*
 * Collects requests for on-screen prompts, picks one on each update and carries it out. The
 * requests sit in a fixed pool of units, linked into a single chain that runs from the highest
 * priority head down to the lowest. Each move takes the first prompt in that chain that the hero's
 * state permits, then either draws it through the cockpit widget or drives the roulette for a
 * command list. It ends by freeing the one-frame requests, so a caller has to ask again before
 * every move for as long as it wants its prompt shown.
 */
#include "scenario/prompt/action_button.h"

#include <algorithm>

#include "core/input/pad.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "player/pl00.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/system_messages.h"

cActionButton g_ActBtn;

namespace {

using Sign = cCockActButton::Sign;

struct ButtonRow {
    eActBtnType type;
    Sign sign;
    std::optional<Key> key;
    f32 x = 200;
    f32 y = 330;
};

constexpr ButtonRow kButtons[] = {
    {.type = eActBtnType::Circle, .sign = Sign::Circle, .key = Key::Circle},
    {.type = eActBtnType::Triangle, .sign = Sign::Triangle, .key = Key::Triangle},
    {.type = eActBtnType::Cross, .sign = Sign::Cross, .key = Key::Cross},
    {.type = eActBtnType::Square, .sign = Sign::Square, .key = Key::Square},
    {.type = eActBtnType::Struggle, .sign = Sign::WiggleStick, .x = 230, .y = 290},
    {.type = eActBtnType::Pummel, .sign = Sign::PushDown, .x = 230, .y = 290},
    {.type = eActBtnType::Stick, .sign = Sign::PushLeft, .x = 230, .y = 290},
};

constexpr u8 kAlwaysShown[] = {19, 20, 27, 37, 50};
constexpr u8 kAttacks[] = {3, 4, 5, 7, 12, 13, 15, 16, 17, 18, 22, 26, 33, 38};
constexpr u8 kFirstNeverShown = 48;

constexpr s16 kOpenFrames = 45;
constexpr s16 kResultFrames = 2;

// A type outside the table, such as 4, gets the circle sign at the default 200, 330 but no key, so
// it is shown and cannot be pressed.
ButtonRow rowOf(eActBtnType type) {
    const auto row = std::ranges::find(kButtons, type, &ButtonRow::type);
    return row != std::end(kButtons) ? *row : ButtonRow{.type = type, .sign = Sign::Circle};
}

bool mayBeShown(eActType type) {
    const u8 number = base::toNumber(type);
    // Tested first, because CommandList is 50 and would otherwise fail the limit of 48 below.
    // These types also need no hero.
    if (std::ranges::count(kAlwaysShown, number)) {
        return true;
    }
    const pl00* const hero = Getplayer();
    if (!hero || number >= kFirstNeverShown) {
        return false;
    }
    // Kick, number 3, is in the attack list and depends on ckAtkActBtnEnable; Open, number 0, is
    // not and depends on CkSubScreen.
    return std::ranges::count(kAttacks, number) ? hero->ckAtkActBtnEnable() : hero->CkSubScreen();
}

// Shows the prompt and tells whether the player has taken it up.
bool show(const cActionButtonUnit& unit) {
    const ButtonRow row = rowOf(unit.btnType);
    cCockActButton& widget = Cockpit->actButton;
    widget.shown = true;
    widget.sign = row.sign;
    widget.x = row.x;
    widget.y = row.y;
    widget.label = system_message::kActionLabels + base::toNumber(unit.actType);
    return row.key && Sys.pad.key.keysPressed.has(*row.key) && unit.callback;
}

void acceptTrigger(const cActionButtonUnit& unit) {
    auto& trigger = *static_cast<cSceAtUnit*>(unit.arg);
    // Set before the callback runs, so that the callback already finds the trigger marked as
    // fired.
    trigger.hit.set(TriggerHit::Fired);
    unit.callback(&trigger);
    if (!trigger.trgType.has(eAreaTrgType::Once)) {
        return;
    }
    if (trigger.number == cSceAtUnit::kNoNumber) {
        trigger.SetDisable();
    } else {
        g_SceAt.SetDisable(trigger.number);
    }
}

void accept(const cActionButtonUnit& unit) {
    // A direct call leaves the press in the pad state, so its callback can still read it.
    if (unit.actFunc == eActFunc::Call) {
        unit.callback(unit.arg);
        return;
    }
    classPAD_WORK::Pad_key_clear(Sys.pad.key);
    Sys.pad.key.keysPressed.reset();  // or the press would also answer what it opens
    if (unit.actFunc == eActFunc::Task) {
        g_Sce->taskExec(unit.callback, unit.arg, cScenario::kAnySlot);
    } else {
        acceptTrigger(unit);
    }
}

}  // namespace

void cActionButtonUnit::setOk() {
    if (listState == kListOpened) {
        Cockpit->roulette.requestStop();
    }
}

void cActionButtonUnit::releaseUnit() {
    // Unlinking comes first, since it reads the unit's next pointer, which the assignment below
    // replaces along with the Allocated flag.
    g_ActBtn.unlink(*this);
    *this = {};
}

// The unit returns to the pool at once, so the caller must drop its pointer: a later request may
// take the same unit.
void cActionButtonUnit::setExit() {
    if (listState == kListOpened) {
        Cockpit->roulette.requestClose();
    }
    releaseUnit();
}

void cActionButton::set(eScePriority priority, eActType type, eActBtnType button, void (*callback)(void*), void* arg,
                        eActFunc func) {
    if (cActionButtonUnit* unit = takeUnit(priority, type, func)) {
        unit->btnType = button;
        unit->callback = callback;
        unit->arg = arg;
    }
}

cActionButtonUnit* cActionButton::setCommandList(eScePriority priority, const cMatrix& placement,
                                                 const COMMAND_LIST* list, u32 count) {
    cActionButtonUnit* const unit = takeUnit(priority, eActType::CommandList, eActFunc::CommandList);
    if (!unit) {
        return nullptr;
    }
    // Only the address is kept, so the matrix has to outlive the unit.
    unit->listMatrix = &placement;
    // Entries past kMaxCommands are dropped: a list of 45 keeps its first 40.
    unit->listNum = static_cast<u8>(std::min(count, kMaxCommands));
    for (u32 i = 0; i < unit->listNum; ++i) {
        commands_[i] = list[i].caption;
        values_[i] = static_cast<s16>(list[i].command);
        flags_[i] = list[i].disabled;
    }
    unit->listCommand = commands_.data();
    unit->listValue = values_.data();
    unit->listFlag = flags_.data();
    return unit;
}

void cActionButton::reset() {
    for (eScePriority priority = 0; priority < kPriorities; ++priority) {
        cOtTag& head = heads_[priority];
        head.flags = UnitFlag::Allocated | UnitFlag::Active;
        // Head 15 leads to 14 and so on down to 0, which ends the chain.
        head.next = priority > 0 ? &heads_[priority - 1] : nullptr;
    }
    units_ = {};
}

// The chain is singly linked, so the walk looks for the node in front of the unit. A linked unit
// has one, as takeUnit inserts it behind a head.
void cActionButton::unlink(const cActionButtonUnit& unit) {
    for (cUnit* node = &heads_.back(); node; node = node->next) {
        if (node->next == &unit) {
            node->next = unit.next;
            return;
        }
    }
}

void cActionButton::move() {
    const bool hidden = Sys.objFlags2.has(HideFlag::Prompts);
    // Hiding outranks stopping. While hidden, the widget goes off and requests are still cleaned
    // up; a mere stop leaves the widget and the units as they were.
    if (!hidden && Sys.objFlags.has(StopFlag::Prompts)) {
        return;
    }
    Cockpit->actButton.shown = false;
    if (cActionButtonUnit* best = hidden ? nullptr : findBest()) {
        if (best->actFunc == eActFunc::CommandList) {
            moveCommandList(*best);
        } else if (best->actFunc < eActFunc::CommandList && show(*best)) {
            accept(*best);
        }
    }
    // Runs after the callback, so a one-frame request made inside a direct callback is dropped as
    // well.
    cleanUp();
}

cActionButtonUnit* cActionButton::takeUnit(eScePriority priority, eActType type, eActFunc func) {
    const auto unit = std::ranges::find(units_, false, &cActionButtonUnit::isAllocated);
    if (unit == units_.end()) {
        return nullptr;
    }
    unit->flags.set(UnitFlag::Allocated);
    unit->priority = std::clamp(priority, 0, kPriorities - 1);  // there is no head for any other
    unit->actType = type;
    unit->actFunc = func;
    cOtTag& head = heads_[unit->priority];
    unit->next = std::exchange(head.next, &*unit);
    return &*unit;
}

cActionButtonUnit* cActionButton::findBest() {
    for (cUnit* node = &heads_.back(); node; node = node->next) {
        if (static_cast<cOtTag*>(node)->kind != cOtTag::kPrompt) {
            continue;
        }
        auto& unit = static_cast<cActionButtonUnit&>(*node);
        // A prompt that is not allowed now is passed over, which lets one of lower priority win.
        if (unit.actType != eActType::None && mayBeShown(unit.actType)) {
            return &unit;
        }
    }
    return nullptr;
}

void cActionButton::moveCommandList(cActionButtonUnit& unit) {
    if (unit.resultReady) {
        return;
    }
    unit.result = kNoCommand;
    if (unit.countdown > 0) {
        --unit.countdown;
    }

    cCockRoulette& roulette = Cockpit->roulette;
    const s32 chosen = roulette.getResult();
    if (chosen >= 0) {
        if (unit.listState == cActionButtonUnit::kListOpened) {
            roulette.requestClose();
        }
        unit.result = chosen;
        unit.countdown = kResultFrames;
        unit.resultReady = true;
        return;
    }
    if (unit.listState == cActionButtonUnit::kListClosed && chosen == cCockRoulette::kIdle) {
        roulette.set(unit.listCommand, unit.listValue, unit.listFlag, unit.listNum, unit.listReqNo);
        unit.countdown = kOpenFrames;
        unit.listState = cActionButtonUnit::kListOpened;
    }
    if (unit.listState == cActionButtonUnit::kListOpened) {
        // Kept as the index plus one, so entry 2 is stored as 3, and 0 is left for a list that has
        // not been opened.
        unit.listReqNo = static_cast<u16>(roulette.currentIndex() + 1);
    }
}

void cActionButton::cleanUp() {
    // A decided list starts with a countdown of 2. The cleanUp of the same move makes it 1, and
    // that of the next makes it 0 and frees the unit, so the result has to be read in between. For
    // an undecided list resultReady is false, which also keeps the decrement from running.
    for (cActionButtonUnit& unit : units_) {
        if (unit.isAllocated() &&
            (unit.actFunc != eActFunc::CommandList || (unit.resultReady && --unit.countdown <= 0))) {
            unit.releaseUnit();
        }
    }
}

// True only while a unit is held, so right after a full move it reports just the command lists
// that remain.
bool cActionButton::hasRequest() const {
    return std::ranges::any_of(units_, &cActionButtonUnit::isAllocated);
}
