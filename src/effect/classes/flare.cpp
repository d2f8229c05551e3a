/*
 * Lines up short-lived particles between a light source and the middle of the screen, and fades
 * them by whether the source can be seen. An update projects the source and leaves a request in
 * the shared `flare`; the depth check answers it later by comparing one pixel of the depth buffer.
 * An update therefore works with the present position but with the visibility that the last check
 * found.
 */
#include "effect/classes/flare.h"

#include "core/random.h"
#include "core/system/display_layout.h"
#include "core/system/screen.h"
#include "effect/core/esp_pool.h"
#include "effect/data/class_params.h"
#include "effect/draw/esp_packet.h"
#include "effect/effect_system.h"
#include "effect/esp_sys.h"
#include "platform/gfx/device.h"
#include "render/camera/camera.h"

namespace {

constexpr cVec kMiddle{256, 224, 0};
constexpr std::size_t kMaxElements = 20;
// From nothing, about five passed checks bring full intensity; about twenty updates without one
// take it away again.
constexpr f32 kRise = 0.2f;
constexpr f32 kFall = 0.05f;

struct FlareState {
    cVec request;  // pixels, and the distance; not positive for none
    u16 depthThreshold = 0;
    bool pending = false;
    bool visible = false;
    f32 intensity = 0;
};

FlareState flare;

void requestTest(const cVec& source) {
    constexpr u16 kDepthMargin = 5;
    const cVec projected = source * pCamWork->screenMatrix;
    const EspVertex vertex = EspVertex::divide(projected);
    const auto depth = static_cast<u16>(base::toInt(vertex.z));
    // A larger depth is nearer, so the source counts as hidden when the sample exceeds the
    // threshold. A source at 1000 gives 1005: a sample of 1005 still passes, 1006 does not.
    flare.depthThreshold = depth <= kScreenDepth ? depth + kDepthMargin : depth;
    flare.request = {vertex.x + kMiddle.x - gs::kScreenCentre, vertex.y + kMiddle.y - gs::kScreenCentre, projected.w};
    flare.pending = true;
}

// It is taken a little to the left of the source.
std::optional<u16> readDepthSample() {
    // Near the left edge the column is held at 0, so a source at x = 5 is tested there.
    constexpr s32 kToTheLeft = 8;
    std::array<u8, sizeof(u16)> sample{};
    const bool read = platform::gfx::downloadImage({.block = kDepthPage * gs::kBlocksPerPage,
                                                    .bufferWidth = DISPLAY_W / gs::kWidthUnit,
                                                    .format = gs::Format::Z16S,
                                                    .x = std::max(base::toInt(flare.request.x) - kToTheLeft, 0),
                                                    .y = base::toInt(flare.request.y),
                                                    .width = 1,
                                                    .height = 1},
                                                   sample);
    return read ? std::optional(std::bit_cast<u16>(sample)) : std::nullopt;
}

}  // namespace

bool EspFlareZCheckReq() {
    return flare.pending;
}

void EspFlareZCheck() {
    const cVec& at = flare.request;
    // A source behind the camera has no positive distance and fails here, as does one within a
    // pixel of the border. Neither reads the depth buffer.
    const bool onScreen = at.x > 1 && at.x < 2 * kMiddle.x - 1 && at.y > 1 && at.y < 2 * kMiddle.y - 1 && at.z > 0;
    const std::optional<u16> depth = onScreen ? readDepthSample() : std::nullopt;
    flare.pending = false;
    flare.visible = depth && *depth <= flare.depthThreshold;
    if (flare.visible) {
        flare.intensity = std::min(flare.intensity + kRise, 1.0f);
    }
    // The request is used up: another check without a new one finds the source not visible.
    flare.request.z = -1;
}

EstData esp19::findElements() const {
    const auto source = params<FlareParams>();
    const EstData effect = EspSys.getEstData(eEffDataType{source.type}, source.number + 1);
    if (!effect.hasMagic()) {
        errors().print("esp19:EFF_NO[%d:%d] invalid %s", source.type, source.number,
                       effect ? "EST data(old version?)" : "");
    }
    return effect;
}

bool esp19::setup(const tagEFF_PARAM&) {
    if (!findElements().hasMagic()) {
        return false;
    }
    // Reset only once the effect is found, so a failed set-up leaves the state of a running flare
    // alone.
    flare = {};
    return true;
}

void esp19::update() {
    espBase::update();
    const EstData effect = findElements();
    if (!effect.hasMagic() || !IsEspAlive(this)) {
        return;
    }
    // Requested even at zero intensity, or a hidden flare could never come back.
    requestTest(getLocalTranslation());
    if (!flare.visible && (flare.intensity -= kFall) < 0) {
        flare.intensity = 0;
        return;
    }
    // An element's x says where on the line it stands: that of the first at the source, 256 in the middle.
    const std::span<const EST_EMITTER> elements = effect.emitters();
    const cVec axis = kMiddle - cVec{flare.request.x, flare.request.y, 0};
    for (const EST_EMITTER& element : elements.first(std::min(elements.size(), kMaxElements))) {
        // With the first element at 56, one at 156 gets 100 / 200 = 0.5 and stands halfway to the
        // middle; one at 456 gets 2 and stands as far beyond it as the source is before it.
        const f32 first = elements[0].translation.x;
        addElement(element, flare.request + axis * base::divide(element.translation.x - first, kMiddle.x - first));
    }
}

void esp19::addElement(const EST_EMITTER& element, const cVec& place) {
    espBase* esp = PullEspFromTop(element.espId);
    if (!esp) {
        return;
    }
    tagEFF_PARAM param;
    param.color = {color.x, color.y, color.z, flare.intensity};
    seed = irand();
    esp->espParticleSetup(nullptr, element, origin, param, seed);
    esp->blocks.record = eEffDataType{params<FlareParams>().type};
    if (!esp->setup(param)) {
        esp->espEnd();
        return;
    }
    // The place is given after the set-up, so that it replaces whatever placement that made.
    esp->setLocalTranslation(place);
    // One frame of life is enough, since the next update makes new elements.
    esp->now.life = 1;
}
