// The memory-card module: the check at start-up, and the menus for saving and loading.
#include "scenario/save/card_module.h"

#include "card/screen.h"
#include "scenario/save/mc.h"

namespace {

bool isSaved(const SlotInfo& slot) {
    return slot.state == SlotInfo::State::Saved;
}

class cMcPort : public CardPort {
    void Initialize() override {}
    void End() override { ReleaseCardTexts(); }
};

// Only speaks up when there is something to warn of.
class cMcBoot : public CardMenu {
    void StopSet() override {}

    void Main() override {
        if (platform::card::isWritable()) {
            return;
        }
        CardScreen screen(CardText::BootTitle);
        screen.open();
        screen.tell(CardText::CannotSave);
        screen.close(false);
    }
};

// What saving and loading have in common.
class cMcSys : public CardMenu {
protected:
    explicit cMcSys(CardText title) : screen(title) {}

    // Chooses slots until one has worked or the player gives up. True when a game has been loaded.
    virtual bool run() = 0;
    // Where the cursor stands when the list opens: the same place every time, so that a player who counts his
    // presses from there meets the slot that he meant.
    virtual u32 openingSlot(const SlotList& slots) const = 0;

    CardScreen screen;

private:
    // The save menu puts these flags back when it closes.
    void StopSet() override {
        Sys.objFlags.set(StopFlag::Scenario | StopFlag::Messages | StopFlag::RoomObjects);
        wasPauseBlocked_ = Sys.eventFlags.has(EventFlag::PauseBlocked);
        Sys.eventFlags.set(EventFlag::PauseBlocked);
    }

    void Main() override {
        const SlotList& slots = screen.slots.emplace(ReadSlotList());
        screen.cursor = openingSlot(slots) % slots.size();
        screen.open();
        const bool loaded = run();
        screen.close(loaded);

        Sys.eventFlags.set(EventFlag::PauseBlocked, wasPauseBlocked_);
        Sys.saveFlags.clear(SaveFlag::CardTaskRunning);
    }

    bool wasPauseBlocked_ = false;
};

class cMcSave : public cMcSys {
public:
    cMcSave() : cMcSys(CardText::SaveTitle) {}

private:
    u32 openingSlot(const SlotList&) const override { return 0; }

    bool run() override {
        while (screen.chooseSlot(CardText::ChooseToSave)) {
            const bool isEmpty = (*screen.slots)[screen.cursor].state == SlotInfo::State::Empty;
            if (!isEmpty && !screen.askYesNo(CardText::Overwrite)) {
                continue;
            }
            const bool saved = SaveGame(screen.cursor);
            screen.slots = ReadSlotList();
            screen.tell(saved ? CardText::Saved : CardText::SaveFailed);
            if (saved) {
                break;
            }
        }
        return false;
    }
};

class cMcLoad : public cMcSys {
public:
    cMcLoad() : cMcSys(CardText::LoadTitle) {}

private:
    // The first slot that holds a game.
    u32 openingSlot(const SlotList& slots) const override {
        return static_cast<u32>(std::ranges::find_if(slots, isSaved) - slots.begin());
    }

    bool run() override {
        if (std::ranges::none_of(*screen.slots, isSaved)) {
            screen.tell(CardText::NothingToLoad);
            return false;
        }
        while (screen.chooseSlot(CardText::ChooseToLoad)) {
            if (LoadGame(screen.cursor)) {
                return true;
            }
            screen.tell(CardText::LoadFailed);
        }
        return false;
    }
};

cMcPort McPort;
cMcBoot McBoot;
cMcSave McSave;
cMcLoad McLoad;

}  // namespace

extern "C" const CardModule McModule{.McPort = &McPort, .McBoot = &McBoot, .McSave = &McSave, .McLoad = &McLoad};
