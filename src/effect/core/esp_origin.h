// What an emitter, and every particle of it, remembers of the request that started it.
#pragma once

#include "effect/data/effect_format.h"
#include "effect/effect.h"

class cParts;

// A request's link record. That may lie inside its owner, so the owner is watched from out here.
class EspLinkRef {
public:
    EspLinkRef() = default;
    explicit EspLinkRef(const EspLink* link) : link_(link), owner_(link ? link->owner : nullptr) {}

    f32 scale() const { return applies(EspLinkFlag::Scale) ? link_->scale : 1; }
    f32 alpha() const { return applies(EspLinkFlag::Alpha) ? link_->alpha : 1; }

private:
    bool applies(EspLinkFlag factor) const {
        return link_ && !owner_.expired() && link_->marker == EspLink::kValid && link_->flags.has(factor);
    }

    const EspLink* link_ = nullptr;
    ObjRef<cObj> owner_;
};

struct EspOrigin {
    eEffDataType dataType = eEffDataType::Core;
    u16 effectId = 0;
    Flags<EffectFlag> groupFlags{};
    const cObj* killOwner = nullptr;
    s32 key = kNoEffectKey;
    ObjRef<cObj> owner{};
    EspLinkRef link{};

    bool is(eEffDataType type, eEffId id) const { return dataType == type && effectId == id; }
    // False while the owner is paused, or a soft event holds the effect still. Then it is not drawn either.
    bool runsNow() const;
    bool endsWithEvent() const;

    // Null without an owner that has the part.
    const cParts* ownerPart(s32 index) const;
    // For a mirrored request, the number of the part's partner where it has one.
    s32 mirroredPart(s32 index) const;

    // As they are for a plain request, and reflected in the x axis for a mirrored one.
    bool isMirrored() const { return groupFlags.has(EffectFlag::Mirror); }
    cVec mirrorVector(const cVec& v) const { return isMirrored() ? cVec{-v.x, v.y, v.z} : v; }
    cVec mirrorAngles(const cVec& v) const { return isMirrored() ? cVec{v.x, -v.y, -v.z} : v; }
};

// The request's part, or else the record's.
constexpr s8 BindingOf(const EST_EMITTER& record, const tagEFF_PARAM& param) {
    return param.parts >= EspBinding::Refused && param.parts != EspBinding::None ? param.parts : record.partsIndex;
}
