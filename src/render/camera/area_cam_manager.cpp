/*
 * Checks a room's camera areas once when they are loaded, then each move picks the area under the
 * hero and eases the player camera's normal framing towards it. With no area, the header's framing
 * is the goal. The focus calculations read `current_` without a test, so they may run only after
 * `selectArea` has found something.
 */
#include "render/camera/area_cam_manager.h"

#include "core/objects/player_place.h"
#include "platform/kernel/log.h"
#include "player/pl00.h"
#include "render/camera/pl_camera.h"

namespace {

bool areSane(std::initializer_list<f32> values) {
    constexpr f32 kLimit = 1e6f;
    // A NaN fails this comparison as well, so it is rejected along with infinities and huge
    // values.
    return std::ranges::all_of(values, [](f32 value) { return std::fabs(value) <= kLimit; });
}

// Outside this range each step would end farther from its goal.
bool converges(f32 easeRate) {
    // A step leaves |1 - rate| of the gap: a rate of 1.5 overshoots by half of it, 2 swings to the
    // mirrored value, and 3 would double it.
    return easeRate >= 0 && easeRate <= 2;
}

// Only what the record's kind reads.
bool isSound(const ACD_RECORD& area) {
    const bool common = converges(area.easeRate) && areSane({area.distance, area.angle});
    switch (area.kind) {
        case AreaCamKind::FixedPitch: return common;
        case AreaCamKind::Focus: return common && areSane({area.focus[0], area.focus[1], area.focus[2]});
        case AreaCamKind::FixedPitchAndHeight: return common && areSane({area.lookHeight});
    }
    // An unknown kind does not spoil the chunk, because `move` changes nothing for it.
    return true;
}

std::optional<ACD_HEADER> readHeader(Bytes chunk) {
    // The version comes first because it decides how many bytes to copy: 24 for version 1, which
    // leaves `lookHeight` at its default.
    ACD_HEADER header{.version = chunk.read<u32>(offsetof(ACD_HEADER, version))};
    const Bytes stored = chunk.sub(0, header.size());
    if (!stored) {
        return std::nullopt;
    }
    std::memcpy(static_cast<void*>(&header), stored.data(), stored.size());
    const bool sound = header.tag == ACD_HEADER::kTag && converges(header.easeRate) &&
                       areSane({header.distance, header.pitch, header.lookHeight});
    return sound ? std::optional(header) : std::nullopt;
}

}  // namespace

bool cAreaCamManager::SetData(Bytes chunk) {
    // Also drops `current_`, which points into the old records.
    clear();
    if (!chunk) {
        return false;
    }
    if (const std::optional<ACD_HEADER> header = readHeader(chunk)) {
        const std::span records = chunk.array<const ACD_RECORD>(header->size(), header->recordCount);
        if (records.size() == header->recordCount && std::ranges::all_of(records, isSound)) {
            header_ = *header;
            // A span owns nothing, so the chunk's memory must outlive its use here.
            records_ = records;
            return true;
        }
    }
    platform::logBadData(chunk, "area cameras");
    return false;
}

bool cAreaCamManager::selectArea(const cVec& position) {
    const ACD_RECORD* found = nullptr;
    for (const ACD_RECORD& record : records_) {
        const bool inside =
            &record == current_ ? record.area.HitCheck(position, record.keepScale) : record.area.HitCheck(position);
        // The comparison is strict: among equal priorities the earlier record wins, and 255 is
        // never below the starting value.
        if (inside && record.priority < (found ? found->priority : ACD_RECORD::kNeverChosen)) {
            found = &record;
        }
    }
    current_ = found;
    return found != nullptr;
}

void cAreaCamManager::move(cPlCamera& camera) {
    const pl00* const hero = Getplayer();
    if (!hero) {
        return;
    }
    SET_PL_CAM_ZOOM_OUT_PARAM& framing = camera.normalFraming;
    const auto ease = [&](const View& goal, f32 rate, f32 lookHeight) {
        framing.angleOffset.x = base::lerp(framing.angleOffset.x, goal.pitch, rate);
        framing.distance = base::lerp(framing.distance, goal.distance, rate);
        framing.lookOffset.y = lookHeight;
    };

    if (!selectArea(*hero->pos)) {
        // Without data the rate is 0, so only the look height is written.
        ease({header_.pitch, header_.distance}, header_.easeRate, header_.lookHeight);
        return;
    }
    const ACD_RECORD& area = *current_;
    if (area.kind == AreaCamKind::Focus) {
        ease(calcFocusView(*hero->pos, hero->rot), area.easeRate, header_.lookHeight);
    } else if (area.kind == AreaCamKind::FixedPitch || area.kind == AreaCamKind::FixedPitchAndHeight) {
        framing.distance = area.distance;  // at once
        const f32 lookHeight = area.kind == AreaCamKind::FixedPitch ? header_.lookHeight : area.lookHeight;
        ease({area.angle, area.distance}, area.easeRate, lookHeight);
    }
}

cAreaCamManager::View cAreaCamManager::calcFocusView(const cVec& position, const cVec& rotation) const {
    const auto& [x, y, z] = current_->focus;
    const cVec toFocus = cVec{x, y, z} - position;
    const cVec level = VecUnit({toFocus.x, 0, toFocus.z});
    const f32 elevation = kelVu0Acos(VecDot(VecUnit(toFocus), level));
    const f32 facing = calcFacingRate(level, rotation);
    // At a facing of 0 this is level pitch at the header's distance; at 1 it is the full tilt at
    // the area's distance.
    return {.pitch = (toFocus.y > 0 ? -elevation : elevation) * facing,
            .distance = base::lerp(header_.distance, current_->distance, facing)};
}

// 1 when the hero faces `direction`, falling to 0 at the area's limit.
f32 cAreaCamManager::calcFacingRate(const cVec& direction, const cVec& rotation) const {
    cVec forward;
    VecRotVec(forward, V0011, rotation, RotOrder::ZYX);
    const f32 away = kelVu0Acos(VecDot(direction, forward));
    const f32 limit = current_->angle;
    // With a limit of 0.5 and 0.2 away, the result is 0.6.
    return away > limit ? 0 : base::divide(limit - away, limit);
}
