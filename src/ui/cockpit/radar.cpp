/*
 * Each frame `move` rebuilds the list of blips from the object array, and `trans` draws it between
 * the under layer and the face. `locate` decides for one object whether it lands on the disc, is
 * pointed at from the rim or is dropped. The two arrow layouts are shared by all blips of their
 * sort, so a blip carries its own angle and the arrow is turned to it just before drawing. The
 * pulse and blink values advance in `trans`, before anything uses them.
 */
#include "ui/cockpit/radar.h"

#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "player/pl00.h"
#include "render/texture/vram_layout.h"
#include "ui/flat_draw.h"
#include "ui/layout/id_manager.h"

namespace {

constexpr f32 kDefaultRange = 20;
constexpr f32 kLookAhead = 6;
constexpr f32 kRimWidth = 3;
constexpr eObjId kAlwaysClear = 0x26a;
constexpr s32 kPassCount = 6;
constexpr s8 kPulseFrames = 16;

template <typename T>
struct PulseKey {
    s32 frame;
    T value;
};

constexpr PulseKey<f32> kPulseSizes[] = {{0, 0}, {2, 1}, {3, 1}, {12, 0}, {16, 0}};
constexpr PulseKey<COL> kPulseColors[] = {
    {0, 0x00300330}, {3, 0x80d0d0d0}, {4, 0x80d0d0d0}, {6, 0x00303030}, {16, 0x00303030}};

template <typename T, std::size_t Count>
T pulseAt(const PulseKey<T> (&keys)[Count], s32 frame, T (*blend)(T, T, f32)) {
    // Finds the first key later than `frame` and blends from the one before it. The frame must
    // therefore be at least the first key's and below the last one's. For the sizes, frame 7 lies
    // 4/9 of the way from {3, 1} to {12, 0}, which gives about 0.56.
    const auto* to = std::ranges::upper_bound(keys, frame, {}, &PulseKey<T>::frame);
    const auto* from = to - 1;
    return blend(from->value, to->value,
                 static_cast<f32>(frame - from->frame) / static_cast<f32>(to->frame - from->frame));
}

bool isSignal(RadarKind kind) {
    return kind == RadarKind::Pulsing || kind == RadarKind::Blinking;
}

// These kinds stay on the radar beyond its range, as an arrow on the rim; the others vanish there.
bool isFollowed(RadarKind kind) {
    return isSignal(kind) || kind == RadarKind::Elite || kind == RadarKind::Boss;
}

bool hasBlipKind(eObjId id) {
    const ObjKind kind = KindOf(id);
    return kind >= ObjKind::Enemy && kind <= ObjKind::StageObject;
}

bool isListed(const cGameObj& object) {
    return hasBlipKind(object.objId) && RadarKind{object.raderType} != RadarKind::None;
}

// What stands above or below the hero fades.
COL colorAtHeight(f32 difference) {
    if (difference <= 0.5f) {
        return kPlainColor;
    }
    // The alpha falls from about 127 just past a difference of 0.5 to 5 at 3 and beyond; a
    // difference of 1.75 gives 0.5 * 122 + 5 = 66.
    const f32 nearness = std::max(1 - (difference - 0.5f) / 2.5f, 0.0f);
    return WithAlpha(kPlainColor, base::toInt<u8>(nearness * 122 + 5));
}

}  // namespace

void cCockRader::init() {
    initSystemLayout(system_set::kRadarFace);
    underLayer.initialize(eIdData::System, system_set::kRadarUnderLayer);
    bossArrow.initialize(eIdData::System, system_set::kRadarBossArrow);
    signalArrow.initialize(eIdData::System, system_set::kRadarSignalArrow);
    blipTexture = IDSys->getSysTexAddr(system_texture::kRadarBlips);
    blipCount = 0;
}

void cCockRader::roomInit() {
    range = kDefaultRange;
    restartAnim();
    underLayer.restartAnim();
    for (cIDBase* arrow : {&bossArrow, &signalArrow}) {
        arrow->restartAnim();
        arrow->move();
    }
    pulseFrame = 0;
    pulseColor = kPlainColor;
}

void cCockRader::move() {
    for (cIDBase* arrow : {&bossArrow, &signalArrow}) {
        // Both arrows start each frame hidden, and `locate` shows the one it needs. Without this
        // an arrow would stay after its object had gone.
        arrow->element(RadarArrowId::Pivot).hide();
        arrow->stepAnimFrames();
    }
    blipCount = 0;
    const cGameObj* hero = Getplayer();
    for (const cObj* each : objbaseArray) {
        // The id first: the cast is the dearer test.
        if (!hero || blipCount == blips.size() || !hasBlipKind(each->objId)) {
            continue;
        }
        const auto* object = dynamic_cast<const cGameObj*>(each);
        if (!object || !isListed(*object)) {
            continue;
        }
        if (const auto blip = locate(*object, *hero)) {
            blips[blipCount++] = *blip;
        }
    }
    element(RadarFaceId::Sweep).hide();
    cIDBase::move();
    underLayer.move();
}

std::optional<cCockRader::Blip> cCockRader::locate(const cGameObj& object, const cGameObj& hero) {
    const RadarKind kind{object.raderType};
    cVec offset = *object.pos - *hero.pos;
    const f32 height = std::fabs(offset.y);
    // Distance is measured on the ground alone; the height has been kept aside for the colour.
    offset.y = 0;
    if (kelVu0Length(offset) > range && !isFollowed(kind)) {
        return std::nullopt;
    }

    cMatrix toHero;
    // The inverse of the hero's rotation brings the offset into his own frame, where z points
    // ahead of him, so the radar turns with him.
    MtxInitRotVec(toHero, hero.rot);
    MtxInverseRigid(toHero, toHero);
    const cVec seen = offset * toHero;
    const f32 reach = range - kRimWidth;
    // The disc is centred 6 units ahead of the hero, so he sees farther forwards than back. With
    // range 20 the reach is 17: from 23 ahead to 11 behind, though kinds that are not followed
    // already end at 20.
    if (kelVu0LengthAB(seen, {0, 0, kLookAhead}) <= reach) {
        // The reach maps to the 38 pixels of the radius, and both axes are flipped. With reach 17,
        // an object 8.5 straight ahead lies 19 pixels above the hero's place, at y 46.
        return Blip{.x = kRadarCentre.x - base::divide(seen.x * kRadarRadius, reach),
                    .y = kRadarCentre.y - base::divide(seen.z * kRadarRadius, reach),
                    .color = IdentityOf(object) == kAlwaysClear ? kPlainColor : colorAtHeight(height),
                    .kind = kind};
    }
    if (!isFollowed(kind)) {
        return std::nullopt;
    }
    cIDBase& arrow = isSignal(kind) ? signalArrow : bossArrow;
    arrow.element(RadarArrowId::Pivot).show();
    // `acos` yields 0 for straight ahead up to pi for behind but cannot tell the sides apart; the
    // sign of x does that.
    const f32 angle = base::acos(VecUnit(seen).z);
    return Blip{.kind = kind, .arrow = &arrow, .angle = seen.x > 0 ? -angle : angle};
}

void cCockRader::pulse() {
    // The sum is computed as an int, so it cannot wrap before the comparison.
    blinkAlpha = blinkAlpha + 5 > kOpaque ? 0 : blinkAlpha + 5;
    pulseSize = pulseAt(kPulseSizes, pulseFrame, base::lerp);
    pulseColor = pulseAt(kPulseColors, pulseFrame, BlendColors);
    // Stays within 0 to 15, below the last key at 16, as `pulseAt` requires.
    pulseFrame = static_cast<s8>((pulseFrame + 1) % kPulseFrames);
}

void cCockRader::trans() {
    pulse();
    underLayer.trans();
    drawBlips();
    for (const Blip& blip : plotted()) {
        if (blip.arrow) {
            blip.arrow->element(RadarArrowId::Pivot).rot = blip.angle;
            // The layout has to take in the new angle before it is drawn, and again for each blip
            // that shares the arrow.
            blip.arrow->move();
            blip.arrow->trans();
        }
    }
    cIDBase::trans();
}

// Each blip is laid over itself several times, which keeps the faint ones legible.
void cCockRader::drawBlips() {
    for (s32 pass = 1; pass <= kPassCount; ++pass) {
        // Each pass leaves out the kind of its own number, so kinds 1 to 6 are drawn five times.
        // Neutral, number 0, is never left out and gets six.
        const auto skipped = static_cast<RadarKind>(pass);
        for (Blip& blip : std::span(blips).first(blipCount)) {
            if (blip.arrow || blip.kind == skipped) {
                continue;
            }
            if (blip.kind == RadarKind::Blinking) {
                drawBlip(blip);
                // The blinking mark is drawn once, in the first pass; from then on the blip counts
                // as an enemy with its normal colour. This changes the list itself, so `plotted`
                // reports Enemy too until the next `move` rebuilds it.
                blip.kind = RadarKind::Enemy;
            }
            drawBlip(blip);
        }
    }
}

void cCockRader::drawBlip(const Blip& blip) const {
    const auto number = static_cast<std::size_t>(blip.kind);
    // Negative kinds become huge in the unsigned cast, so this one test rejects both ends.
    if (number >= std::size(kBlipLooks)) {
        return;
    }
    const BlipLook& look = kBlipLooks[number];
    const bool pulses = blip.kind == RadarKind::Pulsing;
    const f32 half = look.halfSize * (pulses ? pulseSize : 1);
    const COL color = pulses                             ? pulseColor
                      : blip.kind == RadarKind::Blinking ? WithAlpha(kPlainColor, blinkAlpha)
                                                         : blip.color;
    DrawFlatQuad(blipTexture, STENCIL_COCKPIT_ADDR, {blip.x - half, blip.y - half, 2 * half, 2 * half}, look.uv, color,
                 kFlatPriority);
}
