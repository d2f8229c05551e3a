// Writes event files ("event/ev%02x.dat") and the camera motions of their cuts.
//
//     EventWriter scene;
//     const u8 hero = scene.actor({.id = 0x100});
//     scene.cut({.frames = 90, .message = kGreeting}, writeCameraShot(90, {kDoorway, kStreet}, {kCloser, kStreet}));
//     scene.play({.actor = hero, .flags = ActorCutFlag::Loop, .motionWord = kWalk, .pos = {0, 0, 3}});
//     scene.cue(40, SeCue{.actor = hero, .number = kFootstep});
#pragma once

#include "disc/formats/byte_writer.h"
#include "scenario/event/event_format.h"

namespace disc {

struct CameraPose {
    cVec eye{};
    cVec target{};
    f32 fov = 40;  // vertical, in degrees
    f32 roll = 0;
};

// A camera motion that glides from one pose to the other. Rooms keep such shots, by name, in their "CMP" package.
Blob writeCameraShot(u16 frames, const CameraPose& from, const CameraPose& to);

class EventWriter {
public:
    // Answers the actor's index.
    u8 actor(const EventActorRecord& record);

    // Starts the next cut. What `play` and `cue` add from now on belongs to it.
    void cut(EventCut record, const Blob& camera = {});
    // With `motion` the file carries the motion itself.
    void play(EventActorCut entry, const Blob& motion = {});

    template <typename Cue>
    void cue(u16 frame, Cue record) {
        record.at = {currentCut(), frame};
        cues_[base::toNumber(Cue::kKind)].add(record);
    }

    void setEffectData(const Blob& block) { header_.effectData = store(block); }
    void setTicksPerFrame(u8 ticks) { header_.ticksPerFrame = ticks; }

    Blob build() const;

private:
    struct Table {
        ByteWriter entries;
        u32 count = 0;

        void add(const auto& entry) {
            entries.put(entry);
            ++count;
        }

        u32 writeTo(ByteWriter& out) const;
    };

    u16 currentCut() const;
    // Puts a block after the header and answers its offset; 0 for an empty one.
    u32 store(const Blob& block);

    EventHeader header_;
    ByteWriter file_ = [] {
        ByteWriter start;
        start.put(EventHeader{});
        return start;
    }();
    std::vector<EventActorRecord> actors_;
    Table cuts_;
    Table actorCuts_;
    std::array<Table, kCueKindCount> cues_;
};

}  // namespace disc
