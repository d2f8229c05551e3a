// Sequences: event lists that play a bank's sounds as notes, on up to eight tracks.
#include <utility>

#include "platform/kernel/log.h"
#include "sound/driver/sde_work.h"

namespace {

using State = SDE_SEQ::State;

// Requests wait here until the next SdeSsqUpdate, which empties every place. A player is chosen by
// the sequence's own entry, not by what is free, so two sequences with the same player number
// compete for it.
std::array<SDE_SEQ_REQ, 96> requests;
std::array<SDE_SEQ, 48> players;

bool queue(const SDE_SEQ_REQ& request) {
    const auto place = std::ranges::find(requests, false, &SDE_SEQ_REQ::pending);
    if (place == requests.end()) {
        return false;
    }
    *place = request;
    // The callers leave this flag out, so it has to be set after the copy.
    place->pending = true;
    return true;
}

// Idle players are passed over, so an id is found only while its sequence is alive.
SDE_SEQ* findPlayer(u32 id) {
    const auto found = std::ranges::find_if(players, [id](const SDE_SEQ& p) { return p.state.any() && p.id == id; });
    return found != players.end() ? &*found : nullptr;
}

Bytes dataOf(const SDE_SEQ& player) {
    return Sde_ssq_hed[player.entry.block].sequenceData;
}

// An event that is not there, or makes no sense, ends the sequence.
SeqEvent currentEvent(const SDE_SEQ& player) {
    // The default event that stands in for a bad one has command End, wait 0 and track 0. It
    // therefore runs without delay, and its track is a valid index in runEvent.
    const auto event = dataOf(player).tryRead<SeqEvent>(player.current);
    if (!event || event->track >= player.tracks.size() || event->command > SeqCommand::End) {
        platform::logBadData(dataOf(player), "sound sequence");
        return {};
    }
    return *event;
}

// The voices are looked up by the player's id, so they must be switched off before the player is
// cleared.
void release(SDE_SEQ& player, s16 frames) {
    SdeForOwnedVoices(VoiceKind::Sequence, player.id, [frames](SDE_VOICE& voice) { SdeVoiceOff(voice, frames); });
    player = {};
}

// Has to run again after any change of the volumes or the ramp, because modsOf hands out these
// stored products.
void updateLevels(SDE_SEQ& player) {
    player.steLevel = SdeVolMul(player.entry.steVol, player.ramp.level);
    player.srdLevel = SdeVolMul(player.entry.srdVol, player.ramp.level);
}

SdeMods modsOf(const SDE_SEQ& player) {
    return {.flags = player.entry.flags,
            .levelSte = player.steLevel,
            .levelSrd = player.srdLevel,
            .pan = player.entry.stePan,
            .pitch = player.entry.pitchOfs};
}

// Every check on the new sequence comes before the player is touched, so a start that fails leaves
// the running sequence alone.
void start(const SDE_SEQ_REQ& request) {
    const SDE_SSQ& entry = request.entry;
    if (static_cast<u32>(entry.player) >= players.size() || static_cast<u32>(entry.block) >= Sde_ssq_hed.size()) {
        return;
    }
    const Bytes offsets = Sde_ssq_hed[entry.block].sequenceData;
    // The data begin with the offset table: sequence 3 finds the offset of its first event at byte
    // 12.
    const auto first = entry.sequence >= 0 ? offsets.tryRead<u32>(entry.sequence * sizeof(u32)) : std::nullopt;
    if (!first) {
        return;
    }
    SDE_SEQ& player = players[entry.player];
    if (player.state.any()) {
        // Against a running priority of 5, a 4 is refused and a 6 takes over. Another 5 takes over
        // only with LastWins.
        if (entry.priority < player.entry.priority ||
            (entry.priority == player.entry.priority && !entry.flags.has(SdeEntryFlag::LastWins))) {
            return;
        }
        release(player, kSdeKeyOff);
    }
    // The loop point begins at the first event, so a Jump without an earlier LoopMark repeats the
    // whole sequence.
    player = {.state = State::InUse,
              .index = entry.player,
              .id = request.id,
              .entry = entry,
              .ramp = {.level = entry.level},
              .current = *first,
              .loopPoint = *first};
    updateLevels(player);
    // The first event's wait is loaded here, since stepEvents takes a wait of 0 or less as leave
    // to run the event. The same update goes on to step the player, so an event with wait 0 runs
    // at once.
    player.wait = static_cast<s32>(currentEvent(player).wait);
}

// Copies only what the mask names. The dirty bits gather until passChangesOn brings the voices up
// to date, so several changes in one frame cost one pass.
void change(SDE_SEQ& player, const SDE_SSQ& entry) {
    if (entry.changeMask.has(SdeChange::StereoVolume)) {
        player.entry.steVol = entry.steVol;
        player.dirty.set(SdeDirty::Volume);
    }
    if (entry.changeMask.has(SdeChange::SurroundVolume)) {
        player.entry.srdVol = entry.srdVol;
        player.dirty.set(SdeDirty::Volume);
    }
    if (entry.changeMask.has(SdeChange::Pan)) {
        player.entry.stePan = entry.stePan;
        player.dirty.set(SdeDirty::Pan);
    }
    if (entry.changeMask.has(SdeChange::Pitch)) {
        player.entry.pitchOfs = entry.pitchOfs;
        player.dirty.set(SdeDirty::Pitch);
    }
}

void control(SDE_SEQ& player, const SDE_SEQ_REQ& request) {
    const s16 frames = request.entry.fadeFrames;
    if (request.control == SdeControl::Change) {
        change(player, request.entry);
    } else if (frames == kSdeStopNow || frames == kSdeKeyOff) {
        release(player, frames);
    } else {
        // The end and the count go in before SdeRampSet, which derives the step from both. The
        // ramp sets out from the present level, so a new fade can take over from one that is still
        // running. A fade to a level other than 0 leaves the sequence playing.
        player.ramp.end = SdeVolScale(request.entry.fadeLevel);
        player.ramp.count = frames;
        SdeRampSet(player.ramp);
        player.state.set(State::Fading);
    }
}

void takeNote(SDE_SEQ::Track& track, const SeqEvent& event) {
    track.volume = event.volume;
    track.pan = event.pan;
    track.pitch = event.pitch;
    track.delay = SdeRandSpread(event.randomDelay);
}

SDE_ISS withNote(SDE_ISS entry, const SDE_SEQ::Track& track) {
    entry.steVol = entry.srdVol = track.volume;
    entry.stePan = track.pan;
    entry.pitchOfs = track.pitch;
    return entry;
}

void runEvent(SDE_SEQ& player, const SeqEvent& event) {
    constexpr Flags<SdeChange> kNoteChange = SdeChange::StereoVolume | SdeChange::Pan | SdeChange::Pitch;
    SDE_SEQ::Track& track = player.tracks[event.track];
    // The position moves on before the command runs. LoopMark thus stores the event after itself,
    // and Jump can simply overwrite the position.
    player.current += sizeof(SeqEvent);
    switch (event.command) {
        case SeqCommand::Nothing: break;
        case SeqCommand::NoteOn:
            // A note that is still waiting out its delay is kept, and the new one is dropped.
            // Otherwise the track gets a fresh id, which later NoteOff and NoteChange events use
            // to reach the note.
            if (!track.pending) {
                track = {.pending = true, .noteId = SdeNewId(), .sound = event.sound};
                // Must follow the assignment above, which resets the whole track.
                takeNote(track, event);
            }
            break;
        case SeqCommand::NoteOff:
            // Id 0 would mean the notes of every sequence.
            if (track.noteId != 0) {
                SdeReqStop(VoiceKind::Sequence, track.noteId, kSdeKeyOff);
            }
            break;
        case SeqCommand::NoteChange:
            // The track is updated as well as the voice, so a note that is still pending starts
            // with the new values. The delay is drawn again too.
            takeNote(track, event);
            SdeReqChange(VoiceKind::Sequence, track.noteId, withNote({.changeMask = kNoteChange}, track));
            break;
        case SeqCommand::LoopMark: player.loopPoint = player.current; break;
        case SeqCommand::Jump: player.current = player.loopPoint; break;
        case SeqCommand::End: player.state.set(State::Ended); break;
    }
}

// Runs all events that are due in this frame, then uses up one frame of the next wait. A wait of 3
// becomes 2 at once, then 1 and 0, and its event runs three frames after the one before it.
void stepEvents(SDE_SEQ& player) {
    // A loop without a wait in it gets two rounds a frame.
    for (s32 jumps = 0; player.wait <= 0 && jumps < 2;) {
        const SeqEvent event = currentEvent(player);
        runEvent(player, event);
        if (player.state.has(State::Ended)) {
            return;
        }
        jumps += event.command == SeqCommand::Jump;
        player.wait = static_cast<s32>(currentEvent(player).wait);
    }
    player.wait = std::max(player.wait, 1) - 1;
}

// The bank's sound gives only its numbers, sample and random pitch range; volume, pan and pitch
// come from the event. The sequence's own settings travel apart in the mods, so that they can
// change later without disturbing the note's. A sound that is not in the bank makes the note
// silent.
void queueNote(const SDE_SEQ& player, s16 trackIndex) {
    const SDE_SEQ::Track& track = player.tracks[trackIndex];
    SDE_ISS sound;
    if (SdeIssTblGet(player.entry.block, track.sound, sound) != kSdeOk) {
        return;
    }
    SDE_ISS entry = withNote(SdeOwnedEntry(player.entry.firstSlot + trackIndex, player.entry.funcFlags), track);
    entry.block = sound.block;
    entry.number = sound.number;
    entry.sample = sound.sample;
    entry.randPitchLow = sound.randPitchLow;
    entry.randPitchHigh = sound.randPitchHigh;
    SdeReqQueue({.state = VoiceState::InUse | VoiceState::Sounding,
                 .id = track.noteId,
                 .owner = {.id = player.id, .index = player.index, .track = trackIndex},
                 .type = player.entry.type.without(VoiceType::Control),
                 .kind = VoiceKind::Sequence,
                 .mods = modsOf(player),
                 .entry = entry});
}

// Runs after stepEvents, so a note without a delay is queued in the frame of its event. With a
// delay of 2, two frames count down and the third queues it.
void stepTracks(SDE_SEQ& player) {
    for (s16 index = 0; index < std::ssize(player.tracks); ++index) {
        SDE_SEQ::Track& track = player.tracks[index];
        if (track.pending && track.delay > 0) {
            --track.delay;
        } else if (track.pending) {
            track.pending = false;
            queueNote(player, index);
        }
    }
}

void stepFade(SDE_SEQ& player) {
    if (!player.state.has(State::Fading)) {
        return;
    }
    // Reaching the end and finishing the fade fall in different frames, so the last level is still
    // passed on to the voices before a release.
    if (player.ramp.level != player.ramp.end) {
        SdeRampStep(player.ramp);
        player.dirty.set(SdeDirty::Volume);
        return;
    }
    player.state.clear(State::Fading);
    if (player.ramp.level == 0) {
        release(player, kSdeStopNow);
    }
}

void passChangesOn(SDE_SEQ& player) {
    if (player.dirty.none()) {
        return;
    }
    // The products must be fresh before modsOf reads them for each voice.
    updateLevels(player);
    SdeForOwnedVoices(VoiceKind::Sequence, player.id, [&](SDE_VOICE& voice) {
        voice.mods = modsOf(player);
        voice.dirty.set(player.dirty | SdeDirty::Output);
    });
    player.dirty.reset();
}

bool holdsSlots(const SDE_SEQ& player) {
    return std::ranges::any_of(Sde_slot, [&](const SDE_SLOT& slot) { return slot.voice && slot.owner == player.id; });
}

// After its last event a player stays until its notes have given up their slots, so that its id
// can still be found for stops and changes.
void step(SDE_SEQ& player) {
    if (!player.state.has(State::Ended)) {
        stepEvents(player);
        stepTracks(player);
    } else if (!holdsSlots(player)) {
        player = {};
        return;
    }
    // Also after the last event, or a looping note that is left over could not be faded out.
    stepFade(player);
    passChangesOn(player);
}

}  // namespace

void SdeSsqInit() {
    requests = {};
    players = {};
}

// Room is checked before an id is drawn, so the queue call cannot fail. An id only means that the
// start is queued: a bad sequence number or a stronger sequence on the player can still make it
// come to nothing.
u32 SdeSsqPlay(const SDE_SSQ& record) {
    if (record.flags.has(SdeEntryFlag::Empty) || std::ranges::all_of(requests, &SDE_SEQ_REQ::pending)) {
        return 0;
    }
    const u32 id = SdeNewId();
    queue({.id = id, .entry = record});
    return id;
}

// Success means queued. If no player has the id when the request is handled, it is dropped without
// a word.
s32 SdeSsqParamSet(u32 id, const SDE_SSQ& record) {
    return queue({.id = id, .control = SdeControl::Change, .entry = record}) ? kSdeOk : kSdeError;
}

// The level counts only for a fade; with kSdeStopNow or kSdeKeyOff it is ignored. Id 0 queues one
// request for each active player and gives up when the queue is full, with the earlier requests
// still in it. Starts that are still queued have no player yet and are not reached.
s32 SdeSsqStop(u32 id, s16 level, s16 frames) {
    if (id != 0) {
        const SDE_SSQ fade{.fadeLevel = level, .fadeFrames = frames};
        return queue({.id = id, .control = SdeControl::Stop, .entry = fade}) ? kSdeOk : kSdeError;
    }
    for (const SDE_SEQ& player : players) {
        if (player.state.any() && SdeSsqStop(player.id, level, frames) != kSdeOk) {
            return kSdeError;
        }
    }
    return kSdeOk;
}

// A fade to a level other than 0 also answers Fading until it is finished.
SdeStatus SdeSsqStatus(u32 id) {
    const auto isItsStart = [id](const SDE_SEQ_REQ& request) {
        return request.pending && request.control == SdeControl::Start && request.id == id;
    };
    if (std::ranges::any_of(requests, isItsStart)) {
        return SdeStatus::Queued;
    }
    const SDE_SEQ* player = findPlayer(id);
    if (!player) {
        return SdeStatus::Gone;
    }
    return player->state.has(State::Fading) ? SdeStatus::Fading : SdeStatus::Sounding;
}

// The queue is emptied each time and filled from the front, so requests run in the order of the
// calls, and a start can be followed by its change in the same frame. The voice requests run last,
// to take in what the steps have just queued.
void SdeSsqUpdate() {
    SdeVoiceApplyReset(SdeFamily::Sequence, VoiceKind::Sequence);
    for (SDE_SEQ_REQ& request : requests) {
        if (!std::exchange(request.pending, false)) {
            continue;
        }
        if (request.control == SdeControl::Start) {
            start(request);
        } else if (SDE_SEQ* player = findPlayer(request.id)) {
            control(*player, request);
        }
    }
    for (SDE_SEQ& player : players) {
        if (player.state.any()) {
            step(player);
        }
    }
    SdeVoiceRequestRun();
}

// Stops at once, because a player reads its events straight from the block's data, which must not
// go while it runs.
void SdeSsqReleaseBlock(s32 block) {
    for (SDE_SEQ& player : players) {
        if (player.state.any() && player.entry.block == block) {
            release(player, kSdeStopNow);
        }
    }
}
