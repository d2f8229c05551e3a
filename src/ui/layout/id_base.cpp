/*
 * Builds a layout's elements from a checked record set, links them into a tree by number and
 * brings them up to date each frame. `initialize` finds the set, `setWorkFromData` fills the
 * elements, and `linkParents` joins them once they all exist. `move` then composes each element's
 * display values from its own and its ancestors', and, when animation is on, runs the tracks and
 * opens message windows. The elements keep pointers to the package's records, so the package must
 * stay in memory until `release`.
 */
#include "ui/layout/id_base.h"

#include "core/package.h"
#include "core/sys.h"
#include "platform/kernel/log.h"
#include "ui/layout/id_manager.h"
#include "ui/layout/id_tracks.h"
#include "ui/text/font.h"
#include "ui/text/message.h"
#include "ui/text/system_messages.h"

namespace {

constexpr s16 kFrameWrap = 10000;

// Shared by all layouts and part of none: what a caller writes to it is not composed, and stays
// there for the next caller.
cIDWork dummyWork;

bool areSound(std::initializer_list<f32> values) {
    constexpr f32 kLimit = 1e6f;
    // A NaN fails the comparison, so it is refused along with infinities and huge values.
    return std::ranges::all_of(values, [](f32 value) { return std::fabs(value) <= kLimit; });
}

bool isSound(const IdKey& key) {
    return areSound({key.value}) && key.frame >= 0;
}

bool isSound(const IdPoint& point) {
    return areSound({point.x, point.y});
}

template <typename T, std::size_t Capacity>
bool areSound(const T (&list)[Capacity], s16 count) {
    // The count is checked before the list is read, so a damaged one cannot lead past the array.
    return count >= 0 && count <= static_cast<s16>(Capacity) &&
           std::all_of(list, list + count, [](const T& each) { return isSound(each); });
}

bool isSoundRecord(const cIDParam& p) {
    return areSound({p.x, p.y, p.sizeX, p.sizeY, p.rot, p.scaleX, p.scaleY, p.squeezeX}) &&
           areSound({p.uLeft, p.vTop, p.uRight, p.vBottom}) && areSound(p.posKeys, p.posKeyCount) &&
           areSound(p.pathPoints, p.pathPointCount) && areSound(p.scaleKeys, p.scaleKeyCount) &&
           areSound(p.rotKeys, p.rotKeyCount) && areSound(p.colorKeys, p.colorKeyCount);
}

// Empty unless the whole set is usable.
std::span<const cIDParam> recordsOf(Bytes set) {
    const auto header = set.tryRead<IdSetHeader>();
    if (header && header->magic == IdSetHeader::kMagic) {
        const auto records = set.array<const cIDParam>(sizeof(IdSetHeader), header->count);
        // Fewer records than the header promises, or a single bad one, rejects the whole set.
        if (records.size() == header->count && std::ranges::all_of(records, isSoundRecord)) {
            return records;
        }
    }
    platform::logBadData(set, "layout element set");
    return {};
}

bool isBuilt(const cIDParam& record) {
    return IDSys != &IDManager || !record.flags.has(IdFlag::EditorOnly);
}

bool descendsFrom(const cIDWork& work, const cIDWork& ancestor) {
    for (const cIDWork* above = work.parent; above; above = above->parent) {
        if (above == &ancestor) {
            return true;
        }
    }
    return false;
}

void scaleBy(f32& x, f32& y, f32 factorX, f32 factorY) {
    x = base::saturate(x * factorX);
    y = base::saturate(y * factorY);
}

void composeTurnAndScale(cIDWork& work) {
    f32 turn = 0;
    // The totals include the element's own scale. `turn` leaves out its own rotation, which turns
    // the picture but not its place.
    f32 totalX = work.scaleX;
    f32 totalY = work.scaleY;
    for (const cIDWork* above = work.parent; above; above = above->parent) {
        scaleBy(totalX, totalY, above->scaleX, above->scaleY);
        if (!work.flags.has(IdFlag::IgnoresParentRotation) && above->rot != 0) {
            turn = Adjust_theta(turn + above->rot);
        }
    }
    const bool inherits = work.flags.has(IdFlag::InheritsScale);
    work.dispScaleX = inherits ? totalX : work.scaleX;
    work.dispScaleY = inherits ? totalY : work.scaleY;

    const f32 sine = kelVu0Sin(turn);
    const f32 cosine = kelVu0Cos(turn);
    // The local position, turned by the ancestors' rotation: (10, 0) under a quarter turn becomes
    // (0, 10).
    work.rotOffsetX = cosine * work.localX - sine * work.localY;
    work.rotOffsetY = sine * work.localX + cosine * work.localY;
    if (work.flags.has(IdFlag::ScalesOffset)) {
        scaleBy(work.rotOffsetX, work.rotOffsetY, totalX, totalY);
    }
    work.dispRot = Adjust_theta(turn + work.rot);
}

void compose(cIDWork& work) {
    composeTurnAndScale(work);
    work.dispX = work.rotOffsetX + work.offsetX;
    work.dispY = work.rotOffsetY + work.offsetY;
    work.dispColor = work.color;
    for (const cIDWork* above = work.parent; above; above = above->parent) {
        // The walk goes outwards and overwrites, so the outermost ancestor with `PassesKind`
        // decides.
        if (above->flags.has(IdFlag::PassesKind)) {
            work.kind = above->kind;
        }
        // The ancestors' `rotOffset` values are read, not computed: a parent that stands after its
        // child in the list gives those of the last pass.
        work.dispX += above->rotOffsetX + above->offsetX;
        work.dispY += above->rotOffsetY + above->offsetY;
        if (!(work.flags | above->flags).has(IdFlag::OwnColor)) {
            work.dispColor = MultiplyColors(work.dispColor, above->color);
        }
    }
}

void openWindow(cIDWork& work) {
    // `kind` may have come from an ancestor in `compose`, so this has to run after it. The flag
    // keeps the window from being created again each frame, and a `messNo` of 0 opens one with the
    // default text.
    if (work.kind == IdKind::Window && !work.flags.has(IdFlag::WindowOpened) && work.messNo != kNoMessage) {
        Message.create(work.message());
        work.flags.set(IdFlag::WindowOpened);
    }
}

void restartTracks(cIDWork& work, bool stop) {
    ResetTracks(work);
    RunTracks(work);
    // Set last, so that an element to be stopped still gets one run; false clears an earlier stop.
    work.flags.set(kAllTracksStopped, stop);
}

}  // namespace

void cIDWork::setWorkParam(const cIDParam& record) {
    // Kept so that `resetIDWork` can load the record again. `parent` is not written here, so the
    // links outlive such a reset.
    param = &record;
    no = record.no;
    parentNo = record.parentNo;
    id = record.id;
    group = record.group;
    flags = record.flags;
    setPos(record.x, record.y);
    scaleX = record.scaleX;
    scaleY = record.scaleY;
    rot = record.rot;
    color = record.color;
    sizeX = record.sizeX;
    sizeY = record.sizeY;
    setUv({record.uLeft, record.vTop, record.uRight, record.vBottom});
    squeezeX = record.squeezeX;
    number = kUnsetNumber;
    kind = record.kind;
    anchor = record.anchor;
    texRow = record.texRow;
    texNo = record.texNo;
    digits = record.digits;
    layer = record.layer;
    otPri = record.otPri;
    messNo = 0;
}

u16 cIDWork::message() const {
    return messNo != 0 ? messNo : system_message::kDefaultText;
}

bool cIDBase::initialize(eIdData slot, eIdNo no) {
    // Forgets the elements without freeing them, so `release` must come first if the layout holds
    // any. It also leaves animation off until `restartAnim`.
    init();
    idData = slot;
    idNo = no;
    // Set 0 is entry 1 of the package.
    const Bytes set = IDSys->getLayoutAddr(slot, no + 1);
    if (set && setWorkFromData(set)) {
        resetAnim();
    }
    return static_cast<bool>(set);
}

bool cIDBase::setWorkFromData(Bytes set) {
    const auto records = recordsOf(set);
    const auto count = static_cast<s32>(std::ranges::count_if(records, isBuilt));
    if (count == 0 || (work && count > workNum)) {
        return false;
    }
    if (!work && !(work = IDSys->allocWork(count, idData, idNo))) {
        return false;
    }
    param = records.data();
    // When elements are reused this falls to the new count: a layout of 10 refilled with 6 no
    // longer takes a set of 8.
    workNum = count;
    cIDWork* next = work;
    for (const cIDParam& record : records) {
        if (isBuilt(record)) {
            next->initialize();
            next++->setWorkParam(record);
        }
    }
    linkParents();
    return true;
}

void cIDBase::linkParents() {
    for (cIDWork& child : elements()) {
        if (child.parentNo < 0) {
            continue;
        }
        if (child.parentNo == child.no) {
            return;
        }
        cIDWork* parent = nullptr;
        for (cIDWork& other : elements()) {
            parent = other.no == child.parentNo ? &other : parent;
        }
        // If A already hangs from B, B may not take A as its parent and becomes a root. The loops
        // that climb `parent` rely on this to end.
        const bool closesCycle = parent && descendsFrom(*parent, child);
        child.parent = closesCycle ? nullptr : parent;
    }
}

// The message pack is unbound even if there are no elements; the result tells only whether
// elements were given back.
bool cIDBase::release() {
    if (messPack) {
        Font.unbind(eFontKind::Layout);
        Message.unbindBank(MessBank::Layout);
        messPack = {};
    }
    if (!work) {
        return false;
    }
    IDSys->freeWork(work, idData);
    param = nullptr;
    work = nullptr;
    workNum = 0;
    return true;
}

bool cIDBase::setPackedMessData(eIdData slot, eIdNo no) {
    messPack = IDSys->getLayoutAddr(slot, no + 1);
    bindMessPack();
    return static_cast<bool>(messPack);
}

void cIDBase::bindMessPack() const {
    if (!messPack) {
        return;
    }
    const Bytes sheet = SearchData(IsAsianLanguage() ? messPack : Sys.langBin, "MST");
    Font.setTextureAddr(eFontKind::Layout, sheet, SearchData(messPack, "MSA"));
    Message.bindBank(MessBank::Layout, SearchData(messPack, "MSD"));
    resetTextDrawer();
}

cIDWork* cIDBase::findIDWork(s32 id) const {
    for (cIDWork& each : elements()) {
        if (each.flags.has(IdFlag::HasId) && each.id == id) {
            return &each;
        }
    }
    return nullptr;
}

cIDWork* cIDBase::getIDWork(s32 id) const {
    cIDWork* found = findIDWork(id);
    return found ? found : &dummyWork;
}

void cIDBase::resetIDWork(s32 id) {
    // Not `getIDWork`: the dummy was not built from a record that could be loaded again.
    if (cIDWork* found = findIDWork(id)) {
        found->setWorkParam(*found->param);
    }
}

void cIDBase::resetIDWorks(s32 count) {
    for (s32 id = 0; id < count; ++id) {
        resetIDWork(id);
    }
}

void cIDBase::setDispFamily(s32 id, bool disp) {
    // An unknown id gives the dummy, which has no relatives here, so nothing changes.
    const cIDWork& member = *getIDWork(id);
    for (cIDWork& each : elements()) {
        if (descendsFrom(each, member) || descendsFrom(member, each)) {
            each.flags.set(IdFlag::DisplayOff, !disp);
        }
    }
}

void cIDBase::resetAnim() {
    frame = 0;
    std::ranges::for_each(elements(), ResetTracks);
}

void cIDBase::restartAnim() {
    resetAnim();
    animOn = true;
}

void cIDBase::restartWorkAnim(cIDWork* target, bool stop) {
    frame = 0;
    if (!target) {
        return;
    }
    restartTracks(*target, stop);
    for (cIDWork& each : elements()) {
        if (each.parent == target) {
            // The children run even when the target itself is to be stopped.
            restartTracks(each, false);
        }
    }
}

void cIDBase::stepAnimFrames() {
    if (!animOn) {
        return;
    }
    for (cIDWork& each : elements()) {
        for (u16* counter : {&each.cellFrame, &each.posFrame, &each.scaleFrame, &each.rotFrame, &each.colorFrame}) {
            ++*counter;
        }
    }
}

void cIDBase::move() {
    if (moveStop || !work) {
        return;
    }
    // Runs even with animation off, so positions set by code still take effect. It comes before
    // the tracks, so what they change is composed on the next call.
    std::ranges::for_each(elements(), compose);
    if (!animOn) {
        return;
    }
    // Goes from 9999 back to 0, which keeps it within a signed 16-bit value.
    frame = static_cast<s16>((frame + 1) % kFrameWrap);
    for (cIDWork& each : elements()) {
        RunTracks(each);
        openWindow(each);
    }
}
