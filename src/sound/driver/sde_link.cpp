// The remote calls to the driver's other half.
#include "platform/audio/driver_server.h"
#include "platform/kernel/arena.h"
#include "platform/kernel/log.h"
#include "sound/driver/sde_work.h"

using platform::audio::CallBlock;
using platform::audio::DriverCall;

namespace {

// The other half never follows these addresses, so a bank outside the arena does no harm.
u32 addressOf(const void* table) {
    return platform::inArena(table) ? platform::busAddress(table) : 0;
}

}  // namespace

// The object is reserved on the first call; later calls answer the same one. The send and receive
// blocks, the stream commands and the statuses all live in it.
SdeLink& SdeGetLink() {
    static SdeLink& link = platform::reserveObject<SdeLink>();
    return link;
}

void SdeRpcBind() {
    if (!platform::audio::bindServer(platform::audio::kDriverServerId)) {
        platform::fatal("the sound driver does not answer");
    }
}

// The caller fills the send block first. The answer is the first received word, and the next call
// uses the same two blocks again, so anything else that is needed must be read before then.
u32 SdeRpcCall(DriverCall function) {
    SdeLink& link = SdeGetLink();
    platform::audio::callDriver(function, link.send, link.receive);
    return link.receive.words[0];
}

// Writes only these nine words; the rest of the send block keeps what an earlier call put there.
// The two bank addresses go out as they are, while the tables' pointers are converted by
// addressOf.
void SdeRpcSendTable(DriverCall function, s32 block, const SDE_HED& header) {
    auto& words = SdeGetLink().send.words;
    words[CallBlock::kBlock] = block;
    words[CallBlock::kSoundCount] = static_cast<u32>(header.sounds.size());
    words[CallBlock::kSounds] = addressOf(header.sounds.data());
    words[CallBlock::kSampleDirectory] = header.iopAddress;
    words[CallBlock::kWaveforms] = header.spuAddress;
    words[CallBlock::kCurves] = addressOf(header.curves.data());
    words[CallBlock::kSequenceCount] = static_cast<u32>(header.sequences.size());
    words[CallBlock::kSequences] = addressOf(header.sequences.data());
    words[CallBlock::kSequenceData] = addressOf(header.sequenceData.data());
    SdeRpcCall(function);
}
