/*
 * Draws ribbons through a short history of points, as one triangle strip with two vertices for
 * each point. A setup chooses the flags and the subdivision and then allocates; each update moves
 * the points; draw turns them into two rails and fills the packet for this frame. The second rail
 * comes either from widening the first or from `historyB`. The plain trail and the ribbons age
 * their points with `pushPoint`, while the whip moves its points by speeds and springs.
 */
#include "effect/classes/strip.h"

#include "core/random.h"
#include "core/sys.h"
#include "effect/data/class_params.h"
#include "effect/draw/esp_quad.h"
#include "object/math/spline.h"
#include "object/obj.h"
#include "render/camera/camera.h"

bool espStrip::allocStrip(s32 count) {
    constexpr s32 kDefaultPoints = 16;
    // A count out of range isn't clamped but replaced: 200 gives 16 points, not 120.
    const u32 points = count >= 1 && count <= kMaxPoints ? count : kDefaultPoints;
    const bool shaded = stripFlags.has(StripFlag::Shaded);
    stripFlags.set(StripFlag::Animated, record->columns() * record->rows() != 1 || scrollSpeed != 0);
    // The flags decide the packet size and whether there is a second history, so setting them
    // later would leave the buffers wrong for draw. The first failure ends the chain, and what was
    // allocated is freed with the particle.
    return allocPackets(shaded ? EspPacket::shadedSize(2 * points) : EspPacket::flatSize(2 * points)) &&
           historyA.alloc(points, getWorldTranslation()) &&
           (!stripFlags.has(StripFlag::TwoRails) || historyB.alloc(points));
}

bool espStrip::allocPackets(u32 quadwords) {
    return packets[0].alloc(quadwords) && packets[1].alloc(quadwords);
}

std::span<Quad> espStrip::currentPacket() const {
    // The packets take turns by frame, so filling one leaves the one from the frame before
    // untouched.
    return packets[Sys.parity()].span();
}

void espStrip::update() {
    espBase::update();
    scrollOffset += scrollSpeed;
    // Keeps the offset from 0 up to 1, for either direction: 1.25 becomes 0.25, and -0.25 becomes
    // 0.75.
    scrollOffset -= std::floor(scrollOffset);
}

void espStrip::pushPoint(std::span<cVec> history, const cVec& head, f32 follow) const {
    if (history.empty()) {
        return;
    }
    // Goes from the tail to the head, so each point reads its neighbour before that one moves.
    // With a share of 0.25, a point at 0 whose neighbour is at 8 goes to 2.
    for (std::size_t i = history.size() - 1; i > 0; --i) {
        history[i] = follow == 1 ? history[i - 1] : VecSaturate(VecLerp(history[i], history[i - 1], follow));
    }
    history[0] = VecSaturate(head);
    if (!isInWorld()) {
        for (cVec& point : history.first(history.size() - 1)) {
            point.z = kScreenDepth;
        }
    }
}

s32 espStrip::sortDistance(const cVec& point) const {
    return std::max<s32>(base::toInt<s16>((BiasedPoint(*this, point) * pCamWork->screenMatrix).w), 1);
}

void espStrip::sample(std::span<const cVec> history, Points& out) const {
    // The spline needs four points, so a shorter history is copied as it is.
    if (subdivision == 1 || history.size() < 4) {
        std::ranges::copy(history, out.begin());
        return;
    }
    for (s32 i = 0; i < std::ssize(history); ++i) {
        // There are as many samples as points, so subdividing smooths the newest part of the
        // history and leaves the rest undrawn. With a subdivision of 4, sample 6 lies in segment 1
        // and reads the spline from point 0 at 1.5.
        const s32 segment = i / subdivision;
        const s32 first = std::max(segment - 1, 0);
        Spline.setBasePoint(history.subspan(first).first<4>());
        Spline.getPoint(out[i], static_cast<f32>(i - first * subdivision) / static_cast<f32>(subdivision));
        out[i].w = 1;
    }
}

// Makes two rails of the line in `left`. The width runs from the scale's y at the head to its x at the tail, or with
// a taper in the middle.
void espStrip::widen(Points& left, Points& right, s32 count) const {
    const bool tapers = stripFlags.has(StripFlag::Taper);
    f32 width = getLocalScale().y;
    // A taper must fit its change into half the points, hence the doubled step. With y 2, x 6 and
    // four points, the widths are 2, 3, 4, 5, or with a taper 2, 4, 2, 0.
    const f32 step = (getLocalScale().x - width) / static_cast<f32>(count) * (tapers ? 2 : 1);
    // `left` is overwritten on the way, so the unwidened point is kept for the next direction.
    cVec previous = left[0];
    for (s32 i = 0; i < count; ++i) {
        const cVec point = left[i];
        if (i > 0) {
            width = tapers && i >= count / 2 ? std::max(width - step, 0.0f) : width + step;
        }
        const cVec view = isInWorld() ? point - pCamWork->position : V0011;
        // At right angles to both the line of sight and the trail, which turns the ribbon's face
        // to the camera. The width goes to either side, so the ribbon is twice as wide as that.
        // The first point has none before it and looks ahead to `left[1]`.
        const cVec side = VecUnit(VecCross(view, i == 0 ? left[1] - point : point - previous)) * width;
        left[i] = point - side;
        right[i] = point + side;
        previous = point;
    }
}

// S runs across the trail and T along it. Without cells, T runs backwards unless it is flipped.
EspCell espStrip::stripCell(const EspCell& cell) const {
    if (stripFlags.has(StripFlag::Animated)) {
        // The absolute height keeps a cell with a negative height scrolling in the same direction.
        return {cell.u, cell.v + scrollOffset * std::fabs(cell.height), cell.width, cell.height * tScale};
    }
    return {0, 0, flags.has(EspFlag::FlipU) ? -1.0f : 1.0f, flags.has(EspFlag::FlipV) ? tScale : -tScale};
}

void espStrip::draw() {
    const auto count = static_cast<s32>(historyA.span().size());
    // At least two points are needed, for the direction of the trail and for the division by
    // `count - 1`. An empty history, as after its heap has gone, ends here too.
    const std::optional<EspTexture> image = count > 1 && isShown() ? EntryEspTexture(*this) : std::nullopt;
    if (!image) {
        return;
    }
    std::array<Points, 2> rails;
    sample(historyA.span(), rails[0]);
    if (stripFlags.has(StripFlag::TwoRails)) {
        sample(historyB.span(), rails[1]);
    } else {
        widen(rails[0], rails[1], count);
    }

    EspDrawState state = EspDrawState::of(*this);
    state.gouraud = stripFlags.has(StripFlag::Shaded);
    EspPacket packet(currentPacket(), state, image->tex0);
    if (!state.gouraud) {
        packet.setColor(EspDeviceColor(*this, orderedFade()));
    }
    const EspCell cell = stripCell(image->cell);
    StripWindow window;
    for (s32 i = 0; i < count; ++i) {
        for (const s32 rail : {0, 1}) {
            const cVec& point = rails[rail][i];
            const EspVertex vertex =
                isInWorld() ? EspVertex::divide(point * pCamWork->screenMatrix) : EspVertex::onScreen(point.x, point.y);
            if (state.gouraud) {
                // With four points and an alpha of 128, the points get 96, 64, 32 and 0, so the
                // tail vanishes completely.
                packet.setColor(WithAlpha(shadedColor, AlphaOf(shadedColor) * (count - 1 - i) / count));
            }
            const gs::St texel = cell.at(static_cast<f32>(rail), static_cast<f32>(i) / static_cast<f32>(count - 1));
            packet.vertex(texel, vertex, window.admits(vertex));
        }
    }
    // The whole strip sorts by its head alone.
    packet.link(*this, (isInWorld() ? sortDistance(historyA.span()[0]) : 1) + kDepthOfEye);
}

// ---- Plain trail

bool esp09::setup(const tagEFF_PARAM&) {
    const auto trail = params<TrailParams>();
    subdivision = trail.extraSamples + 1;
    stripFlags.set(StripFlag::Taper, trail.tapers != 0);
    return allocStrip(trail.pointCount);
}

void esp09::update() {
    espStrip::update();
    // Comes after the base update, so that the head takes the node's newest place.
    pushPoint(historyA.span(), getWorldTranslation());
}

// ---- Whip

bool esp31::setup(const tagEFF_PARAM&) {
    const auto whip = params<WhipParams>();
    // The speeds take their number from the history, since `allocStrip` may have replaced the
    // count in the record.
    if (!allocStrip(whip.pointCount) || !velocities.alloc(historyA.span().size())) {
        return false;
    }
    const auto angle = [&](s8 middle, s8 range) {
        // The record's angles are in 128ths of a half turn, so 64 is a quarter turn.
        return Adjust_theta((middle + range * fRandSeed1_1(seed)) * (kPi / 128));
    };
    swirlPhase = fRandSeed1_1(seed) * kPi;
    tilt = {0, angle(whip.tiltY, whip.tiltYRandom), angle(whip.tiltZ, whip.tiltZRandom)};
    return true;
}

void esp31::update() {
    constexpr f32 kSwirlFalloff = 0.97f;
    espStrip::update();
    const auto whip = params<WhipParams>();
    const std::span<cVec> points = historyA.span();
    const std::span<cVec> speeds = velocities.span();
    if (speeds.empty()) {
        return;
    }
    swirlPhase = Adjust_theta(swirlPhase + whip.swirlSpeed * 0.01f);
    cMatrix tilted;
    MtxInitRotVec(tilted, tilt * now.rate, RotOrder::ZXY);
    cVec swirl = cVec{kelVu0Sin(swirlPhase), 0, kelVu0Cos(1.3f * swirlPhase)} * (whip.swirlAmplitude * 0.03f) * tilted;
    const cVec gravity = cVec(whip.gravity) * now.rate * tilted;

    // Springs act on the points as the last update left them, before swirl and gravity are added.
    pullTogether(points, speeds);
    for (u32 i = 1; i < points.size(); ++i) {
        // With no extra points only the first one behind the head swirls. Each one after it gets
        // 0.97 of the swirl before.
        if (whip.swirls != 0 && i < whip.extraSwirlPoints + 2u) {
            points[i] += swirl;
            swirl *= kSwirlFalloff;
        }
        speeds[i] = VecSaturate((speeds[i] + gravity) * (1 - whip.damping));
        points[i] = VecSaturate(points[i] + speeds[i]);
    }
    // The head is not moved by its speed; it is pinned to the node, and the rest follow through
    // the springs in the next update.
    points[0] = getWorldTranslation();
}

void esp31::pullTogether(std::span<cVec> points, std::span<cVec> speeds) const {
    const auto whip = params<WhipParams>();
    // The first pass pulls each point towards the one before it, and the second towards the one
    // after it.
    for (u32 i = 1; i < points.size(); ++i) {
        speeds[i] += (points[i - 1] - points[i]) * whip.spring;
    }
    for (u32 i = 0; i + 1 < points.size(); ++i) {
        cVec segment = points[i + 1] - points[i];
        // A `maxSegment` of zero sets no limit. With a limit of 5, a point 8 away is drawn in to 5
        // and loses some speed. Working from the head down, each point is measured from a
        // neighbour that is already in place.
        if (whip.maxSegment != 0 && VecLength(segment) > whip.maxSegment) {
            segment = VecUnit(segment) * whip.maxSegment;
            points[i + 1] = points[i] + segment;
            speeds[i + 1] -= segment * (whip.spring * 0.1f);
        }
        speeds[i] += segment * whip.spring;
    }
}

// ---- Ribbons

bool esp32::setup(const tagEFF_PARAM&) {
    const auto ribbon = params<RibbonParams>();
    if (ribbon.usesPart != 0) {
        if (!origin.ownerPart(ribbon.part)) {
            return false;
        }
        railPart = origin.mirroredPart(ribbon.part);
    }
    stripFlags.set(StripFlag::TwoRails);
    subdivision = ribbon.extraSamples + 1;
    if (!allocStrip(ribbon.pointCount)) {
        return false;
    }
    // Starts the second rail beside the first one, which `allocStrip` has put at the node.
    std::ranges::fill(historyB.span(), offsetPoint());
    return true;
}

cVec esp32::offsetPoint() {
    // The offset is in hundredths, so 50 means 0.5. Without a parent the local position already
    // serves as the world one.
    const cVec local = getLocalTranslation() + cVec(params<RibbonParams>().railOffset) * 0.01f;
    return VecSaturate(getParent() ? local * getParent()->getWorldMatrix() : local);
}

void esp32::update() {
    espStrip::update();
    const f32 follow = 1 - params<RibbonParams>().lag;
    pushPoint(historyA.span(), getWorldTranslation(), follow);
    // When the owner has gone, the rail falls back to the point beside the node.
    pushPoint(historyB.span(), railPart && origin.owner ? origin.owner->partPos(*railPart) : offsetPoint(), follow);
}

bool esp36::setup(const tagEFF_PARAM& param) {
    // Must come before the base setup, which sizes the packets by this flag.
    stripFlags.set(StripFlag::Shaded);
    shadedColor = DeviceColor(color, 1);
    return esp32::setup(param);
}
