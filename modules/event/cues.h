// The twelve play objects that work through a table of timed cues. Each undoes what it has changed when the scene ends,
// so a scene leaves the room the same whether it is skipped or not.
#pragma once

#include "core/objects/scroll_layer.h"
#include "event/env.h"
#include "render/filter/filter.h"

// Holds the table of one kind and calls `play` for the cues that are due, in table order, so of
// two at the same time the later has the last word. `isNow` is false while the clock stands still
// on a frame, so a cue is not repeated. `Cue` must supply `kKind` and `at`.
template <typename Cue>
class cEventCues : public EventCuePort {
public:
    static constexpr CueKind kKind = Cue::kKind;

    void setTable(EventTable table) override { cues_ = EntriesOf<Cue>(table); }

    void movePlay() override {
        for (const Cue& cue : cues_) {
            if (EventEnv.isNow(cue.at)) {
                play(cue);
            }
        }
    }

protected:
    virtual void play(const Cue& cue) = 0;

    // Lets `quitPlay` leave alone what a scene without such cues has not touched.
    bool hasCues() const { return !cues_.empty(); }

private:
    std::span<Cue> cues_;
};

// Serves as a cue table and as the port that takes the effect block. `registEffData` just keeps
// the block; `initPlay` registers it.
class cEventEffect : public cEventCues<EffectCue>, public EventEffectPort {
public:
    void registEffData(Bytes block) override { block_ = block; }
    void initPlay() override;
    void movePlay() override;
    void quitPlay() override;

private:
    void play(const EffectCue& cue) override;

    Bytes block_;
};

class cEventScrLight : public cEventCues<ScrLightCue> {
public:
    void initPlay() override;
    void quitPlay() override;

private:
    void play(const ScrLightCue& cue) override;

    u32 roomSet_ = 0;
};

// Needs no undoing: the colours are the actor's, and the actor is released with the scene.
class cEventObjLight : public cEventCues<ObjLightCue> {
    void play(const ObjLightCue& cue) override;
};

// The cues change some of the parameters, but the whole set is saved and restored, with or without
// cues.
class cEventFilter : public cEventCues<FilterCue> {
public:
    void initPlay() override { roomParams_ = cFilter_tag.params; }
    void quitPlay() override { cFilter_tag.params = roomParams_; }

private:
    void play(const FilterCue& cue) override;

    FilterParams roomParams_;
};

class cEventBgm : public cEventCues<BgmCue> {
public:
    void initPlay() override;
    void movePlay() override;
    void quitPlay() override;

private:
    void play(const BgmCue& cue) override;
};

class cEventSe : public cEventCues<SeCue> {
public:
    void quitPlay() override;

private:
    void play(const SeCue& cue) override;
};

// A wait of 30 holds the clock for 30 calls of `calcNextFrame`, and the next call moves it on. Two
// waits on one frame do not add up; the last one counts.
class cEventWait : public cEventCues<WaitCue> {
    void play(const WaitCue& cue) override { EventEnv.standStill(cue.frames); }
};

class cEventScrLayer : public cEventCues<ScrLayerCue> {
public:
    void initPlay() override { GetViewScrollIdAll(roomHidden_); }
    void quitPlay() override { SetViewScrollIdAll(roomHidden_); }

private:
    void play(const ScrLayerCue& cue) override { displayScrollLayer(cue.group, cue.show != 0); }

    GroupBits roomHidden_;
};

class cEventFade : public cEventCues<FadeCue> {
    void play(const FadeCue& cue) override;
};

class cEventVertex : public cEventCues<VertexCue> {
    void play(const VertexCue& cue) override;
};

class cEventVib : public cEventCues<VibCue> {
public:
    void quitPlay() override;

private:
    void play(const VibCue& cue) override;
};

class cEventAdditionalLight : public cEventCues<AdditionalLightCue> {
public:
    void quitPlay() override;

private:
    void play(const AdditionalLightCue& cue) override;
    void putOut(u32 slot);

    std::array<u16, AdditionalLightCue::kSlots> lightIds_{};  // 0: not lit
};
