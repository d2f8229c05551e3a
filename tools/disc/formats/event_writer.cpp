/*
 * Builds event scenes and camera motions between two poses. Motions and other blocks go into file_
 * at once, while cuts, actor entries and cues gather in tables that build appends behind them.
 * Since play and cue attach to the latest cut, a cut has to come first.
 */
#include "disc/formats/event_writer.h"

#include <stdexcept>

#include "disc/formats/motion_writer.h"

namespace disc {

namespace {

// Effect data hold images, which DMA reads in place.
constexpr u32 kBlockAlignment = 64;

// In the order of a camera motion's tracks.
std::array<f32, 8> trackValues(const CameraPose& pose) {
    return {pose.eye.x, pose.eye.y, pose.eye.z, pose.target.x, pose.target.y, pose.target.z, pose.roll, pose.fov};
}

}  // namespace

Blob writeCameraShot(u16 frames, const CameraPose& from, const CameraPose& to) {
    // Keeps the two keys on different frames: 90 frames put them at 0 and 89, while 0 or 1 frames
    // still give 0 and 1.
    const auto last = static_cast<u16>(std::max(frames - 1, 1));
    const std::array first = trackValues(from);
    const std::array second = trackValues(to);
    MotionWriter motion(last + 1);
    motion.storeAs(MotKeyKind::HermiteFloat);
    for (u8 track = 0; track < first.size(); ++track) {
        motion.track(0, MotChannel{track}, {{0, first[track]}, {last, second[track]}}, Curve::Eased);
    }
    return motion.build();
}

u8 EventWriter::actor(const EventActorRecord& record) {
    actors_.push_back(record);
    return header_.actorCount++;
}

void EventWriter::cut(EventCut record, const Blob& camera) {
    record.camera = store(camera);
    cuts_.add(record);
}

void EventWriter::play(EventActorCut entry, const Blob& motion) {
    // Without a cut this throws before the motion is stored.
    entry.cut = currentCut();
    entry.motion = store(motion);
    actorCuts_.add(entry);
}

u16 EventWriter::currentCut() const {
    if (cuts_.count == 0) {
        throw std::invalid_argument("an event scene has to start with a cut");
    }
    return static_cast<u16>(cuts_.count - 1);
}

u32 EventWriter::store(const Blob& block) {
    if (block.empty()) {
        return 0;
    }
    file_.align(kBlockAlignment);
    return file_.putAll(block);
}

u32 EventWriter::Table::writeTo(ByteWriter& out) const {
    if (count == 0) {
        return 0;
    }
    const u32 offset = out.align(16);
    out.put(EventTableHeader{.count = count});
    // The bytes are taken from a copy, so the table keeps its entries for another build.
    out.putAll(ByteWriter(entries).take());
    return offset;
}

Blob EventWriter::build() const {
    // Works on copies, so the scene can be extended and built again.
    ByteWriter out = file_;
    EventHeader header = header_;
    header.cuts = cuts_.writeTo(out);
    header.actors = actors_.empty() ? 0 : out.putAll(actors_);
    header.actorCuts = actorCuts_.writeTo(out);
    for (u32 kind = 0; kind < kCueKindCount; ++kind) {
        header.*kCueTableOffsets[kind] = cues_[kind].writeTo(out);
    }
    // Goes in last, over the blank header that file_ began with, because the table offsets are
    // known only now.
    out.patch(0, header);
    return out.take();
}

}  // namespace disc
