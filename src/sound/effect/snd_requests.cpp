// How the sound manager accepts, steps and stops requests for sound effects.
#include <utility>

#include "core/random.h"
#include "core/sys.h"
#include "object/obj.h"
#include "sound/driver/sde.h"
#include "sound/effect/se_misses.h"
#include "sound/snd.h"

namespace {

constexpr s16 kStopFrames = 5;

// The core numbers that are the hero's own voice and clothes.
bool isHeroSound(s16 number) {
    constexpr s16 kLastOfRange = 232;
    constexpr s16 kOthers[] = {234, 238, 239, 242, 243, 248, 249, 265, 267};
    return (number >= kHeroSeBase && number <= kLastOfRange) || std::ranges::find(kOthers, number) != std::end(kOthers);
}

bool getEntry(const cSeReq& request, SDE_ISS& entry) {
    return SdeIssTblGet(base::toNumber(request.block), request.number, entry) == kSdeOk;
}

// The emitter is tested before the output mode, so it keeps its fixed distance in mono too. For
// the rest, mono ignores the table's surround type and keeps the caller's mode. In the other
// output modes `Off` and `Direct` drop the position, and `Once` applies only to a request that has
// one.
SePositionMode positionModeFor(const cSeReq& request, SurroundType type) {
    if (request.flags.has(SeFlag::Emitter)) {
        return type == SurroundType::Off ? SePositionMode::None : SePositionMode::FixedDistance;
    }
    if (SdeSystemOutModeGet() == SdeOutMode::Mono) {
        return request.mode;
    }
    if (type == SurroundType::Off || type == SurroundType::Direct) {
        return SePositionMode::None;
    }
    return type == SurroundType::Once && request.mode != SePositionMode::None ? SePositionMode::Once : request.mode;
}

void takeSettings(cSeReq& request, const SDE_ISS& entry) {
    // The two table fields make one word: low 0x01 and high 0x02 give 0x0201.
    const auto tableFlags = Flags<SeFlag>::fromWord(entry.seFlagsLow | entry.seFlagsHigh << 8);
    // Comes before the table's flags are added, so only an `Emitter` flag from the caller counts
    // here.
    request.mode = positionModeFor(request, entry.surroundType);
    request.flags.set(tableFlags);
    request.state.set(SeState::Cuttable, tableFlags.has(SeFlag::Cuttable));
    request.state.set(SeState::RoomBound, Sys.eventFlags.has(EventFlag::SoftEvent));
    request.slowMotion = entry.slowMotion;
    if (entry.slowMotion.has(SlowMotion::Louder | SlowMotion::Silent)) {
        request.slowMotion.set(SlowMotion::Reacts);
    }
}

// Seen through the camera, what is not ahead counts as farther away.
f32 wideningAt(s32 angle) {
    constexpr s32 kAheadCone = 50;
    // Angle 90 is straight ahead: adding 270 turns it into 0, and the shorter way round is the
    // angle off the axis. At angle 0 that is 90, which is 40 past the cone and gives 1.32.
    // Straight behind, at 270, it is 180 and gives 2.04.
    const s32 turn = (angle + 270) % 360;
    const s32 offAxis = std::min(turn, 360 - turn);
    return 1 + 0.008f * static_cast<f32>(std::max(offAxis - kAheadCone, 0));
}

// Set while `SeCallObj` asks for an enemy whose kind's bank is in no block, in a block that holds another bank.
bool askingInAnotherBank = false;

}  // namespace

cSeMisses SeMisses;
cBgmMisses BgmMisses;

eSndId cSnd::SeCall(eSeBlk block, s16 number, s16 volume, s16 pan, Flags<SeFlag> seFlags, s32 delay) {
    return request({.block = block,
                    .number = number,
                    .flags = seFlags,
                    .delay = delay,
                    .volumeOverride = volume,
                    .panOverride = pan});
}

eSndId cSnd::SeCall(eSeBlk block, s16 number, const cVec* position, Flags<SeFlag> seFlags, s32 delay) {
    cSeReq wanted{.block = block, .number = number, .flags = seFlags, .delay = delay};
    if (position) {
        wanted.mode = SePositionMode::Follow;
        wanted.position = *position + cVec{0, kSeSourceHeight, 0};
    }
    return request(wanted);
}

eSndId cSnd::SeCallObj(eSeBlk block, s16 number, cObj* owner, cObj* kindSource, cParts* source, Flags<SeFlag> seFlags,
                       s32 delay) {
    // `kindSource` only picks the bank. The position and the owner kept in the request still come
    // from `owner`.
    const cObj* kindOwner = kindSource ? kindSource : owner;
    cSeReq wanted{.block = block == eSeBlk::Enemy ? enemyBlockOf(kindOwner) : block,
                  .number = number,
                  .mode = owner ? SePositionMode::Follow : SePositionMode::None,
                  .flags = seFlags,
                  .delay = delay,
                  .owner = owner,
                  .source = source};
    if (owner) {
        wanted.position = *(source ? source : owner)->pos + cVec{0, kSeSourceHeight, 0};
    }
    // `enemyBlockOf` falls back on `Enemy` when no block has the bank, so its answer alone does
    // not tell a match from a fallback, and the ids are compared here. `request` reads the mark on
    // a miss. It is cleared right after, so that later calls are not marked by it.
    askingInAnotherBank = block == eSeBlk::Enemy && kindOwner && wanted.block == eSeBlk::Enemy &&
                          bank(eSeBlk::Enemy)->bankId() != enemyBankIdOf(*kindOwner);
    const eSndId id = request(wanted);
    askingInAnotherBank = false;
    return id;
}

// Turns a call into a linked request, or answers 0. A missing bank or table entry is noted in
// `SeMisses`, while a full pool, a failed variant and the guard refuse silently. `passesGuard`
// comes last of the checks because it can free an older request, which must not be lost to a sound
// that is then refused.
eSndId cSnd::request(cSeReq wanted) {
    const auto slot = std::ranges::find(requests_, eSndId{0}, &cSeReq::id);
    // `wanted` is captured by reference, so a miss after the move to the hero block is noted under
    // that block and the number there.
    const auto missed = [&] {
        const cObj* owner = wanted.owner.get();
        SeMisses.note({.block = wanted.block,
                       .number = wanted.number,
                       .owner = owner ? owner->objId : eObjId{0},
                       .bankLoaded = isBankAlive(wanted.block),
                       .ownBank = !askingInAnotherBank});
        return eSndId{0};
    };
    if (!isBankAlive(wanted.block)) {
        return missed();
    }
    if (slot == requests_.end()) {
        return 0;
    }
    if (wanted.block == eSeBlk::Core && isHeroSound(wanted.number)) {
        wanted.block = eSeBlk::Hero;
        wanted.number -= kHeroSeBase;
    }
    SDE_ISS entry;
    if (!getEntry(wanted, entry)) {
        return missed();
    }
    if (!chooseVariant(wanted, entry) || !passesGuard(wanted, entry.guardFrames)) {
        return 0;
    }
    takeSettings(wanted, entry);
    wanted.id = SdeNewId();
    *slot = wanted;
    // Linked only after the copy, which overwrites the record's `prev` and `next` as well.
    activeRequests.link(*slot);
    return wanted.id;
}

// `entry` becomes that of the number drawn, and stays so when a repeat is then avoided.
bool cSnd::chooseVariant(cSeReq& wanted, SDE_ISS& entry) {
    // `variantCount` counts the further variants: with first number 40 and a count of 2, the draw
    // is among 40, 41 and 42.
    const VariantGroup group{.first = wanted.number, .size = entry.variantCount + 1};
    if (group.size == 1) {
        return true;
    }
    wanted.number = static_cast<s16>(group.first + irand() % group.size);
    if (!getEntry(wanted, entry)) {
        return false;
    }
    // A recent number is passed over for the next one, wrapping within the group. In a group of 40
    // to 42 with 41 drawn, 41 and 42 are tested, and if both are recent, 40 is taken untested, so
    // the search ends. Only a number that passed the test enters the history. A depth of 0 skips
    // both test and record.
    for (s32 tries = entry.historyDepth != 0 ? group.size - 1 : 0; tries > 0; --tries) {
        if (!isRecent(wanted, group, entry.historyDepth)) {
            newestHistory_ = (newestHistory_ + 1) % history_.size();
            history_[newestHistory_] = {wanted.block, wanted.number, wanted.owner};
            break;
        }
        wanted.number = static_cast<s16>(group.first + (wanted.number - group.first + 1) % group.size);
    }
    return true;
}

// Walks back from the newest entry and gives up after more than `depth` other plays from the
// group: with depth 1, a number is recent if it is among the group's last two. Entries of another
// block do not count, nor those of another owner when the request has one.
bool cSnd::isRecent(const cSeReq& wanted, VariantGroup group, s32 depth) const {
    s32 others = 0;
    for (u32 back = 0; back < history_.size() && others <= depth; ++back) {
        const HistoryEntry& past = history_[(newestHistory_ + history_.size() - back) % history_.size()];
        if (past.block != wanted.block || (wanted.owner && past.owner.get() != wanted.owner.get())) {
            continue;
        }
        if (past.number == wanted.number) {
            return true;
        }
        others += past.number >= group.first && past.number < group.first + group.size;
    }
    return false;
}

// Within the guard window a sound does not start twice; of two that would start together, the nearer stays.
bool cSnd::passesGuard(const cSeReq& wanted, s32 guardFrames) {
    cSeReq* youngest = nullptr;
    for (cSeReq& other : activeRequests) {
        if (guardFrames != 0 && other.block == wanted.block && other.number == wanted.number &&
            other.age <= guardFrames && (!youngest || other.age < youngest->age)) {
            youngest = &other;
        }
    }
    // Two waiting requests with different delays may both stay, as they would not start together.
    if (!youngest || (!youngest->isStarted() && youngest->delay != wanted.delay)) {
        return true;
    }
    // A started sound refuses the newcomer. A waiting one gives way only to a nearer one, so at
    // equal distance the older stays.
    if (youngest->isStarted() ||
        kelVu0LengthAB(wanted.position, listenerPos) >= kelVu0LengthAB(youngest->position, listenerPos)) {
        return false;
    }
    freeRequest(*youngest);
    return true;
}

void cSnd::moveRequests() {
    // Cleared first, so that only what is set during this step counts. The cutting waits for a
    // second pass, which also reaches requests that were stepped before the flag was set.
    setFlag(SndFlag::CutOthers, false);
    for (cSeReq& request : activeRequests) {
        if (!isBankAlive(request.block) || !request.Move()) {
            freeRequest(request);
        }
    }
    for (cSeReq& request : activeRequests) {
        if (flags.has(SndFlag::CutOthers) && request.state.has(SeState::Cuttable)) {
            stopRequest(request, kSdeStopNow);
        }
    }
}

// A started sound is stopped by the driver and keeps its record for now. One that still waits is
// unknown to the driver, so its record is freed at once.
void cSnd::stopRequest(cSeReq& request, s16 frames) {
    if (request.isStarted()) {
        SdeIssStop(request.id, frames);
    } else {
        freeRequest(request);
    }
}

void cSnd::freeRequest(cSeReq& request) {
    // Unlinked before the reset, which wipes the links. The reset also sets the id to 0, and that
    // is how `request` recognizes a free record.
    activeRequests.unlink(request);
    request = {};
}

// A sound that was asked for in this frame has not reached the driver yet, which is why the fade is repeated.
void cSnd::SeStop(eSndId id) {
    SeFadeOut(id, kStopFrames);
    if (const auto place = std::ranges::find(deferredStops_, eSndId{0}); place != deferredStops_.end()) {
        *place = id;
    }
}

void cSnd::repeatDeferredStops() {
    for (eSndId& id : deferredStops_) {
        // The exchange empties the place, so each stop is repeated once. Empty places give 0,
        // which `SeFadeOut` turns away.
        SeFadeOut(std::exchange(id, 0), kStopFrames);
    }
}

s32 cSnd::SeFadeOut(eSndId id, s16 frames) {
    return id != 0 ? SdeIssStop(id, frames) : kSdeError;
}

void cSnd::SeStopBlk(eSeBlk block, s16 frames) {
    for (cSeReq& request : activeRequests) {
        if (request.block == block) {
            stopRequest(request, frames);
        }
    }
}

void cSnd::dropRequests(eSeBlk block, bool startedToo) {
    for (cSeReq& request : activeRequests) {
        if (request.block == block && (startedToo || !request.isStarted())) {
            freeRequest(request);
        }
    }
}

cSeReq* cSnd::GetPlayingSe(eSndId id) const {
    return activeRequests.find([id](const cSeReq& request) { return request.id == id; });
}

// Cuts the object loose from its requests without ending them. One that has not started takes the
// owner's position a last time, because it still has to be placed without the owner. `source` goes
// too, since it is a part of that owner.
void cSnd::SeObjRelease(const cObj* object) {
    for (cSeReq& request : activeRequests) {
        if (!object || request.owner.get() != object) {
            continue;
        }
        if (!request.isStarted()) {
            request.followOwner(false);
        }
        request.owner = nullptr;
        request.source = nullptr;
    }
}

bool cSnd::SeAreaCheck(const cVec& point) const {
    if (!room_.seHeader) {
        return false;
    }
    // Runs from the last record to the first, so where areas overlap the later one decides. The
    // room's default answers only when no area holds the point.
    for (std::size_t index = room_.seAreas.size(); index-- > 0;) {
        const SeAreaRecord& record = room_.seAreas[index];
        if (record.skipped == 0 && SndAreaHitCheck(record.area, point, true)) {
            return record.value != 0;
        }
    }
    return room_.seHeader->defaultValue != 0;
}

void cSnd::GetDistAngle(const cVec& point, s32* distance, s32* angle) const {
    constexpr f32 kFarthest = 32000;
    f32 widening = 1;
    if (angle) {
        const cVec local = cVec{point.x, point.y, point.z} * listenerMatrix;
        // A negative angle is raised by a full turn and then becomes whole degrees from 0 to 359.
        // Adding 0.5 rounds, and the remainder turns 359.7, rounded to 360, into 0.
        const f32 theta = kelVu0Atan2(local.z, local.x);
        *angle = base::toInt((theta < 0 ? theta + kTwoPi : theta) * 57.295776f + 0.5f) % 360;
        widening = listenerIsHero ? 1 : wideningAt(*angle);
    }
    // The distance is widened only for a caller that asks for the angle too. The limit applies
    // after the widening: 20000 times 2.04 gives 32000.
    if (distance) {
        *distance = base::toInt(base::clamp(kelVu0LengthAB(point, listenerPos) * widening, 0, kFarthest));
    }
}
