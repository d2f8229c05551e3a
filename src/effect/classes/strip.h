// `espStrip`: a trail, that is, a ribbon through the last places of a moving point. Its history and its packets come
// from `EffectHeap` at set-up.
#pragma once

#include <memory>

#include "effect/core/esp_base.h"
#include "object/model/heap_block.h"
#include "platform/gfx/bit_fields.h"

struct EspCell;

// An array in `EffectHeap`, which is empty once that heap has gone.
template <typename T>
class EspBuffer {
public:
    EspBuffer() = default;
    EspBuffer(const EspBuffer&) = delete;
    ~EspBuffer() { block_.free(); }

    bool alloc(u32 count, const T& value = {}) {
        count_ = block_.alloc(&EffectHeap, count * sizeof(T), alignof(T)) ? count : 0;
        std::ranges::uninitialized_fill(span(), value);
        return count_ != 0;
    }

    std::span<T> span() const {
        auto* first = static_cast<T*>(block_.get());
        return {first, first ? count_ : 0};
    }

private:
    HeapBlock block_;
    u32 count_ = 0;
};

enum class StripFlag : u32 {
    Animated = 0x1,  // it shows the particle's cell, not the whole texture
    Taper = 0x2,
    TwoRails = 0x4,
    Shaded = 0x8,
};

class espStrip : public espBase {
protected:
    static constexpr s32 kMaxPoints = 120;

    void update() override;
    void draw() override;

    // Takes the record's point count, and starts every point at the node. Set the strip flags first.
    virtual bool allocStrip(s32 count);
    bool allocPackets(u32 quadwords);
    std::span<Quad> currentPacket() const;

    // Ages the points by one step, each going this share of the way to the one before it, and puts `head` first.
    void pushPoint(std::span<cVec> history, const cVec& head, f32 follow = 1) const;
    // In whole units of distance.
    s32 sortDistance(const cVec& point) const;

    EspBuffer<cVec> historyA;  // newest first
    EspBuffer<cVec> historyB;
    Flags<StripFlag> stripFlags;
    s32 subdivision = 1;  // samples for each step of the history
    u32 shadedColor = 0;  // at the head; it fades towards the tail
    f32 tScale = 1;
    f32 scrollOffset = 0;
    f32 scrollSpeed = 0;

private:
    using Points = std::array<cVec, kMaxPoints>;

    void sample(std::span<const cVec> history, Points& out) const;
    void widen(Points& left, Points& right, s32 count) const;
    EspCell stripCell(const EspCell& cell) const;

    std::array<EspBuffer<Quad>, 2> packets;  // by frame parity
};

// The plain trail, which follows its own node.
class esp09 : public espStrip {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
};

// A whip: its points hang on springs behind the head, which stirs the first of them.
class esp31 : public espStrip {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void pullTogether(std::span<cVec> points, std::span<cVec> speeds) const;

    EspBuffer<cVec> velocities;
    cVec tilt;
    f32 swirlPhase = 0;
};

// A ribbon between two rails: the node, and a point beside it or a part of the owner.
class esp32 : public espStrip {
protected:
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;

private:
    cVec offsetPoint();

    std::optional<s32> railPart;
};

// The same, fading from head to tail in the colour that it was born with.
class esp36 : public esp32 {
    bool setup(const tagEFF_PARAM& param) override;
};
