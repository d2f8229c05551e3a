// `EventEnv`: the scene's clock. It counts cuts and frames, stands still for waits and messages, and lets START skip.
#pragma once

#include "platform/kernel/log.h"
#include "scenario/event/event_module.h"

class cEventEnv : public EventEnvPort {
public:
    void setEventNo(s32) override {}
    // The clock needs no memory, only cuts to count.
    bool allocateWork() override { return !cuts.empty(); }
    void releaseWork() override { cuts = {}; }

    void initPlay() override;
    void updateFrame() override;
    bool calcNextFrame() override;
    void quitPlay() override;
    void setQuitFadeIn() override;
    void setCutSyncMess(s32 cut) override;

    void setExtraPlayMove(cEvent::MoveFunc func) override { onFrame_ = func; }
    void setExtraPlayMoveObj(cEvent::MoveObjFunc func) override { onActor_ = func; }
    void setExtraPlayQuit(cEvent::QuitFunc func) override { onQuit_ = func; }
    void callExtraPlayInit() override;
    void callExtraPlayMove() override;
    void callExtraPlayMoveObj(cObj* actor, u8 instance) const;
    void callExtraPlayQuit() override;

    const EventCut& cut() const { return cuts[cutNo]; }
    // These three hold only in the first update of a frame, however long the clock stands still on it.
    bool isNewFrame() const { return isNewFrame_; }
    bool isNewCut() const { return isNewFrame_ && cutFrame == 0; }
    bool isNow(CueTime time) const { return isNewFrame_ && time.cut == cutNo && time.frame == cutFrame; }

    void standStill(u16 frames) { stillFrames_ = frames; }

private:
    bool isNewFrame_ = false;
    u16 stillFrames_ = 0;
    cEvent::MoveFunc onFrame_ = nullptr;
    cEvent::MoveObjFunc onActor_ = nullptr;
    cEvent::QuitFunc onQuit_ = nullptr;
};

extern cEventEnv EventEnv;

// A table's entries in place; none when they do not fit.
template <typename Entry>
std::span<Entry> EntriesOf(EventTable table) {
    const auto entries = table.entries.array<Entry>(0, table.count);
    if (entries.size() != table.count) {
        platform::logBadData(Event.eventData, "event table");
    }
    return entries;
}
