/*
 * Carries out the calls that the game's half makes to the sound driver. Initialise tells where the
 * shared buffers are, Start clears what was known, SoundTable registers a bank, and Frame does the
 * work: it compares each voice record with the last report for that voice, has the VoiceBank
 * start, change, release or stop it, and writes the answers to the status buffer. Frame does
 * nothing before Initialise, and banks must be registered after Start, which forgets them.
 */
#include "platform/audio/driver_server.h"

#include <cmath>

#include "platform/audio/iop_memory.h"
#include "platform/audio/sample_directory.h"
#include "platform/audio/voice_bank.h"
#include "platform/host/audio_output.h"
#include "platform/kernel/arena.h"

namespace platform::audio {

namespace {

// `mix` hands its frames to the host one for one, without resampling, so another output rate would
// change both pitch and speed.
static_assert(kSampleRate == kOutputSampleRate);

class DriverServer {
public:
    // Keeps pointers into the buffers, not copies, so every later frame reads what the game has
    // written there since.
    void initialise(const CallBlock& send) {
        commands_ = busBytes(send.words[CallBlock::kCommandBuffer], sizeof(CommandBuffer)).at<CommandBuffer>();
        statuses_ = busBytes(send.words[CallBlock::kStatusBuffer], sizeof(StatusBuffer)).at<StatusBuffer>();
    }

    void start() {
        banks_ = {};
        reports_ = {};
        voices_.reset();
        setAudioSource(mix);
    }

    void setBank(const CallBlock& send) {
        // The comparison is unsigned, so a block of -1 becomes a huge number and is ignored too.
        // Only the addresses are stored; they are looked up when a sample starts, by which time
        // the bank's data must be in place.
        if (const u32 block = send.words[CallBlock::kBlock]; block < banks_.size()) {
            banks_[block] = {send.words[CallBlock::kSampleDirectory], send.words[CallBlock::kWaveforms]};
        }
    }

    void frame() {
        if (!commands_ || !statuses_) {
            return;
        }
        // Effects go first, so that a voice started in this frame meets the effect settings of the
        // same frame.
        for (s32 core = 0; core < kCoreCount; ++core) {
            voices_.setEffect(core, commands_->effects[core]);
        }
        for (s32 index = 0; index < kVoiceCount; ++index) {
            serveVoice(index, commands_->voices[index]);
        }
        // Copied after all voices are served, so the game reads answers to the commands of this
        // very frame.
        statuses_->voices = reports_;
        for (s32 index = 0; index < kDriverStreamCount; ++index) {
            statuses_->streams[index] = streamStatus(commands_->streams[index]);
        }
    }

private:
    // A block that was not registered has directory address 0, which the heap does not hand out,
    // so it leads to no directory.
    struct Bank {
        IopAddress directory = 0;
        SoundAddress waveforms = 0;
    };

    // Driver streams are silent: they only go through their states.
    static StreamStatus streamStatus(const StreamRecord& record) {
        if (record.state.none()) {
            return {};
        }
        // There is nothing to wait for: a stream in use is ready at once, and a requested stop is
        // answered as released in the same frame.
        const bool stopped = record.state.has(StreamState::StopRequested);
        return {.flags = stopped ? StreamReport::Released : StreamReport::Ready, .id = record.id};
    }

    static f32 levelGain(s16 level) {
        // Bit 14 is the sign and bit 15 is ignored. 0x3fff gives 1, and 0x4001 gives 1 - 16384 =
        // -16383, a gain of -1.
        const s32 signExtended = (level & 0x3fff) - (level & 0x4000);
        return static_cast<f32>(signExtended) / VoiceRecord::kFullLevel;
    }

    static VoiceSettings settingsOf(const VoiceRecord& record) {
        // An octave is 12 * 128 = 1536 steps, so a pitch of 1536 doubles the rate, -1536 halves it
        // and 0 leaves it alone.
        return {.pitchRatio = std::exp2(static_cast<f32>(record.pitch) / (12 * VoiceRecord::kPitchPerSemitone)),
                .gain = {levelGain(record.left), levelGain(record.right)},
                .effectSend = record.funcFlags.has(VoiceFunction::EffectSend)};
    }

    // There is no key-on bit: a new id in a record is what starts its sample.
    void serveVoice(s32 index, const VoiceRecord& record) {
        // The last report doubles as the memory of which id this voice is serving.
        VoiceStatus& report = reports_[index];
        if (record.state.none()) {
            voices_.stop(index);
            // Forgetting the id lets the same id start again later. It also means that a record
            // with id 0 does not count as new.
            report = {};
            return;
        }
        if (record.state.has(VoiceState::StopRequested | VoiceState::Released)) {
            // A stop wins when both bits are set. A released voice is reported as stopped at once,
            // though it may still be dying away. Storing the id keeps the sample from starting
            // anew if the bits are cleared later.
            record.state.has(VoiceState::StopRequested) ? voices_.stop(index) : voices_.release(index);
            report = {.flags = VoiceReport::Stopped, .id = record.id};
            return;
        }
        const bool isStreamChannel = record.kind.has(VoiceKind::Stream);
        if (report.id != record.id) {
            voices_.stop(index);
            // The id is stored even when the sample cannot start, so a bad record is answered with
            // Stopped once and not tried again each frame. A stream channel has no sample here and
            // simply counts as sounding.
            const bool sounds = isStreamChannel || startSample(index, record);
            report = {.flags = sounds ? VoiceReport::Sounding : VoiceReport::Stopped, .id = record.id};
        } else if (voices_.isPlaying(index)) {
            voices_.change(index, settingsOf(record));
        } else if (!isStreamChannel && report.flags.has(VoiceReport::Sounding)) {
            report.flags.set(VoiceReport::Finished);
        }
    }

    bool startSample(s32 index, const VoiceRecord& record) {
        // Negative numbers have to be turned away before they serve as an index or are cast to
        // unsigned.
        if (record.block < 0 || record.block >= kBankBlockCount || record.sample < 0) {
            return false;
        }
        const Bank& bank = banks_[record.block];
        const Bytes directory = iopBlock(bank.directory);
        if (static_cast<u32>(record.sample) >= directory.read<SampleDirectoryHeader>().sampleCount) {
            return false;
        }
        const auto sample =
            directory.read<SampleRecord>(sizeof(SampleDirectoryHeader) + record.sample * sizeof(SampleRecord));
        // Sample offsets count from the start of the bank's waveforms, so the view begins there;
        // it is also what the sample's size is checked against.
        const Bytes waveforms = soundRam().from(bank.waveforms);
        const std::span<const s16> frames = waveforms.array<s16>(sample.offset, sample.length);
        if (!sample.fitsIn(waveforms.size()) || frames.empty()) {
            return false;
        }
        voices_.start(index, frames, sample, settingsOf(record));
        return true;
    }

    const CommandBuffer* commands_ = nullptr;
    StatusBuffer* statuses_ = nullptr;
    std::array<Bank, kBankBlockCount> banks_{};
    std::array<VoiceStatus, kVoiceCount> reports_{};
    VoiceBank voices_;
};

DriverServer& server() {
    static DriverServer instance;
    return instance;
}

}  // namespace

bool bindServer(u32 serverId) {
    return serverId == kDriverServerId;
}

void callDriver(DriverCall function, const CallBlock& send, CallBlock& receive) {
    switch (function) {
        case DriverCall::Initialise: server().initialise(send); break;
        case DriverCall::Start: server().start(); break;
        case DriverCall::Frame: server().frame(); break;
        case DriverCall::SoundTable: server().setBank(send); break;
        case DriverCall::SequenceTable: break;  // sequences are run by the game's half
    }
    // Cleared last, so a caller may pass the same block for both arguments and still have its
    // words read first.
    receive = {};
}

}  // namespace platform::audio
