// The room's music areas: what happens to the music as the hero walks through them.
#include <bit>

#include "base/bit_set.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "object/math/line.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "sound/snd.h"

namespace {

f32 asFloat(s32 parameter) {
    // The integer field holds the bits of a float, so they are reinterpreted, not converted:
    // 0x3f800000 is read as 1.0, not as 1065353216.
    return base::saturate(std::bit_cast<f32>(parameter));
}

cVec toVec(const std::array<f32, 3>& point) {
    return {base::saturate(point[0]), base::saturate(point[1]), base::saturate(point[2])};
}

u32 groupBit(const BgmAreaRecord& record) {
    // Zero means no group, so bit 0 stays unused. A group has to be below 32 to fit the mask.
    return record.type == BgmAreaType::Exclusive && record.group != 0 ? 1u << record.group : 0;
}

u32 changedMask(u32 mask, const BgmAreaRecord& record) {
    // With a = 2 the bit is 4, and a mask of 7 becomes 4 by Replace, stays 7 by Add and becomes 3
    // by Remove. An unknown change returns the mask as it was.
    const u32 bit = 1u << record.a;
    switch (BgmMaskChange{record.b}) {
        case BgmMaskChange::Replace: return bit;
        case BgmMaskChange::Add: return mask | bit;
        case BgmMaskChange::Remove: return mask & ~bit;
    }
    return mask;
}

void trackHero(BgmAreaRecord& record, const cVec& hero) {
    // Read before the reset below. Entered and Left are worked out anew on each call, so they last
    // for one pass, and Entered comes together with Inside.
    const bool wasInside = record.state.has(BgmAreaState::Inside);
    const bool inside = SndAreaHitCheck(record.area, hero, true);
    record.state.reset();
    record.state.set(BgmAreaState::Inside, inside);
    record.state.set(BgmAreaState::Entered, inside && !wasInside);
    record.state.set(BgmAreaState::Left, !inside && wasInside);
}

cVec listenerOf(const BgmAreaRecord& record) {
    switch (record.listener) {
        case BgmAreaListener::Camera: return pCamWork->position;
        case BgmAreaListener::Hero: return *Getplayer()->pos;
    }
    return V0001;
}

f32 distanceToReference(const BgmAreaRecord& record, const cVec& listener) {
    constexpr f32 kOutOfEarshot = 1e6f;
    const SoundArea& area = record.area;
    const cVec bottom = toVec({area.outline[0], area.lowY, area.outline[1]});
    const cVec top = toVec({area.outline[0], area.highY, area.outline[1]});
    switch (record.reference) {
        case BgmAreaReference::Point: return kelVu0LengthAB(toVec(record.firstPoint), listener);
        case BgmAreaReference::Segment:
            return GetDistCalcPointSegment(toVec(record.firstPoint), toVec(record.secondPoint), listener);
        case BgmAreaReference::Shape:
            // A cylinder is measured from its axis, between its low and high ends. For another
            // shape both ends are the same point, so this becomes the distance to that point at
            // the low height.
            return GetDistCalcPointSegment(bottom, area.shape() == SoundShape::Cylinder ? top : bottom, listener);
    }
    // An unknown reference counts as very far away, which normally brings the level down to its
    // floor.
    return kOutOfEarshot;
}

f32 exclusiveLevel(const BgmAreaRecord& record) {
    // A quad has neither a middle nor a radius to measure by.
    if (record.area.shape() == SoundShape::Quad) {
        return 1;
    }
    const f32 distance = distanceToReference(record, listenerOf(record));
    // The level falls in a straight line with distance, and d raises that line: at 750 from the
    // reference with a radius of 1000 and d = 0.25 it is 1 - 0.75 + 0.25 = 0.5. Up to d times the
    // radius the music keeps its full level.
    const f32 level = 1 - base::divide(distance, record.area.radius()) + base::saturate(record.d);
    // A result of zero or less becomes 0.01, so the scale stays above zero.
    return level <= 0 ? cBgm::kHeldLevel : std::min(level, 1.0f);
}

}  // namespace

void cSnd::moveMusicAreas() {
    // Each pass begins from the base values and the occupied areas apply their changes again. That
    // is how an area's effect lapses once the hero has left, without anything to undo it.
    flags = baseFlags;
    bgmMask = baseBgmMask;
    levelOf(SndLevel::Area).target = baseAreaLevel;
    levelOf(SndLevel::Area).step = baseAreaLevelStep_;
    // During a scene, or without a hero, the base values stand and the records keep their last
    // state. A hero who is still in the same area afterwards does not enter it a second time.
    if (Sys.eventFlags.has(EventFlag::Scene) || !Getplayer()) {
        return;
    }

    // All records are tracked before any is acted on, so the result does not depend on their
    // order. If the hero steps from one exclusive area of group 2 into another, bit 4 is occupied
    // and the first area's leaving is skipped; otherwise it would unmute what the second has just
    // muted.
    u32 occupiedGroups = 0;
    for (BgmAreaRecord& record : room_.bgmAreas) {
        trackHero(record, *Getplayer()->pos);
        occupiedGroups |= record.state.has(BgmAreaState::Inside) ? groupBit(record) : 0;
    }
    for (const BgmAreaRecord& record : room_.bgmAreas) {
        if (record.state.has(BgmAreaState::Entered)) {
            enterMusicArea(record);
        }
        if (record.state.has(BgmAreaState::Inside)) {
            stayInMusicArea(record);
        }
        if (record.state.has(BgmAreaState::Left) && (groupBit(record) & occupiedGroups) == 0) {
            leaveMusicArea(record);
        }
    }
}

void cSnd::enterMusicArea(const BgmAreaRecord& record) {
    switch (record.type) {
        case BgmAreaType::LevelRequest: SetBgmLevel(record.a, record.b, record.c, base::saturate(record.d)); break;
        case BgmAreaType::Start: startChannel(eBgmPt{record.a}, {.number = record.b, .type = BgmType::Plain}); break;
        // Only the low byte of b counts, so 0x100 switches the areas off.
        case BgmAreaType::Switch: BgmHitBeSet(static_cast<u8>(record.b) != 0, static_cast<u16>(record.a)); break;
        default: break;
    }
}

void cSnd::stayInMusicArea(const BgmAreaRecord& record) {
    switch (record.type) {
        case BgmAreaType::Mask:
            // Works on the mask as earlier records left it in this pass, so overlapping areas
            // combine in record order.
            bgmMask = changedMask(bgmMask, record);
            if (BgmMaskChange{record.b} == BgmMaskChange::Replace) {
                setFadeOverride(0);
            }
            break;
        case BgmAreaType::Level:
            // Where areas overlap, the last record wins. The step is stored without its sign.
            levelOf(SndLevel::Area).target = asFloat(record.a);
            levelOf(SndLevel::Area).step = std::fabs(asFloat(record.b));
            break;
        // This one outlasts the visit, as it changes the base mask. Repeating it each frame gives
        // the same mask, but it also overwrites what earlier records did to bgmMask in this pass.
        case BgmAreaType::BaseMask: SetBgmDefAttr(changedMask(baseBgmMask, record), 0); break;
        case BgmAreaType::Exclusive: playExclusiveArea(record); break;
        // Flags numbered below 32 go into the set that is rebuilt on each pass and so lapse on
        // leaving; the others go into the base set and stay.
        case BgmAreaType::Flag:
            (record.a < 32 ? flags : baseFlags).set(SndFlag{base::bitMask(record.a)}, record.b == 1);
            break;
        default: break;
    }
}

void cSnd::playExclusiveArea(const BgmAreaRecord& record) {
    // Looked up on each pass and started again if it has gone, so the music goes on for as long as
    // the hero stays inside.
    cBgm* music = findChannel(eBgmPt{record.a}, record.b);
    if (!music) {
        const BgmRequest wanted{.number = record.b, .type = BgmType::Plain, .a = BgmRequest::kPauseAtSilence};
        music = startChannel(eBgmPt{record.a}, wanted);
        if (!music) {
            return;
        }
        // Begins silent, so that on entry the FadeIn below raises it from nothing.
        music->SetVolume(cAdx::kAllTracks, 0);
    }

    const bool entered = record.state.has(BgmAreaState::Entered);
    for (cBgm& channel : activeChannels) {
        // Fades and mutes are given on the entering pass alone; on later passes they would start
        // over each frame. Only the distance scale is kept up to date after that.
        if (entered && &channel == music) {
            channel.FadeIn(asFloat(record.c));
        } else if (entered && record.muteOthers != 0) {
            channel.Mute(BgmFlag::MutedByArea, asFloat(record.c));
        }
    }
    music->setAreaScale(entered, exclusiveLevel(record));
}

void cSnd::leaveMusicArea(const BgmAreaRecord& record) {
    if (record.type == BgmAreaType::LevelRequest) {
        // Drops whatever request is stored, even if something other than this area made it.
        levelRequest_ = {};
    }
    if (record.type != BgmAreaType::Exclusive) {
        return;
    }
    // May be null if the music has ended; the loop then still unmutes the other channels.
    const cBgm* music = findChannel(eBgmPt{record.a}, record.b);
    for (cBgm& channel : activeChannels) {
        if (&channel == music) {
            // Cleared before the fade, or the channel would pause at silence instead of ending.
            channel.ClearFlag(AdxFlag::PauseAtSilence);
            channel.FadeOut(asFloat(record.c));
        } else if (record.muteOthers != 0) {
            channel.Unmute(BgmFlag::MutedByArea, asFloat(record.c));
        }
    }
}

// Ids are compared as signed bytes, so those from 0x80 on never match.
void cSnd::BgmHitBeSet(bool on, u16 areaId) {
    for (BgmAreaRecord& record : room_.bgmAreas) {
        // Several records may share an id, and all of them are switched.
        if (record.area.id == areaId) {
            record.area.flags = (record.area.flags & ~SoundArea::kEnabled) | (on ? SoundArea::kEnabled : 0);
        }
    }
}
