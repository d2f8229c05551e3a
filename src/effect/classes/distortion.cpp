/*
 * Distorts the picture by drawing it over itself as a fan whose texture coordinates are shifted.
 * `Fan` holds the geometry, shifts and colours, and picks either the picture on display or a copy
 * of the screen as its texture. The radial push covers the whole screen around one point, while
 * the heat haze covers the particle's own quad and moves the shifts with waves. Both work out
 * their state in `update` and build a `Fan` in `draw`.
 */
#include "core/sys.h"
#include "core/system/display_layout.h"
#include "core/system/screen.h"
#include "effect/classes/screen.h"
#include "effect/classes/texture_motion.h"
#include "effect/data/class_params.h"
#include "effect/draw/esp_quad.h"
#include "render/camera/camera.h"
#include "render/packet_area.h"

namespace {

// Since the last set-up of any radial push, one of them has been placed.
bool esp07PosReady = false;

// Redraws a quad of the picture from texels beside those that it covers.
struct Fan {
    EspVertex centre;
    std::array<EspVertex, 4> corners;  // in the order of a strip
    cVec centreShift{};                // both in fractions of the picture
    f32 cornerPull = 0;
    u32 centreColor = 0;
    u32 cornerColor = 0;
    bool fromCopy = false;  // else from the picture on display

    gs::Tex0 source() const;
    gs::St texelAt(const EspVertex& vertex, const cVec& shift) const;
    void draw(const espBase& esp, s32 depth, ScreenCopy copy) const;
};

gs::Tex0 Fan::source() const {
    // The copy is a texture of 256 by 256 and the displayed picture one of 512 by 512. `DispFbp`
    // counts pages, so it is turned into blocks.
    return {.block = fromCopy ? kScreenCopyBlock : DispFbp * gs::kBlocksPerPage,
            .bufferWidth = fromCopy ? 4 : DispBufW / gs::kWidthUnit,
            .format = gs::Format::Ct24,
            .widthLog2 = fromCopy ? 8 : 9,
            .heightLog2 = fromCopy ? 8 : 9,
            .useAlpha = true,
            .clutLoad = 1};
}

gs::St Fan::texelAt(const EspVertex& vertex, const cVec& shift) const {
    constexpr f32 kTexel = 1.0f / 512;
    const EspVertex topLeft = EspVertex::onScreen(0, 0);
    // The picture that PAL shows is narrower, and as tall as the texture.
    const bool stretched = Sys.videoMode == VideoMode::Pal && !fromCopy;
    const f32 u = (std::floor(vertex.x) - topLeft.x) / DisplayWf * (stretched ? PalVisibleW * kTexel : 1);
    // At full size the divisor is 2 << 8 = 512, so row 448 gives 0.875: row 448 of the displayed
    // picture, or row 224 of the copy. The stretched PAL case maps the full height to 1 and the
    // full width to 424 / 512.
    const f32 v = (std::floor(vertex.y) - topLeft.y) / (stretched ? DisplayHf : static_cast<f32>(2 << FilterTexLog2H));
    // Multiplying by `q` undoes the division that the hardware makes for each pixel.
    return {(u + shift.x + kTexel) * vertex.q, (v + shift.y + kTexel) * vertex.q};
}

void Fan::draw(const espBase& esp, s32 depth, ScreenCopy copy) const {
    // Corners are stored as a strip, so 3 comes before 2 to go round the edge, and 0 comes again
    // to close the fan.
    constexpr u32 kRim[] = {0, 1, 3, 2, 0};
    const EspDrawState state{.shape = gs::Shape::Fan,
                             .gouraud = true,
                             .test = gs::Test{.depth = gs::DepthTest::GEqual},
                             .writesDepth = esp.record->spawnFlags.has(SpawnFlag::WritesDepth),
                             .blend = espEmitterBlend(esp)};
    EspPacket packet(GpPacketAllocQuads(EspPacket::shadedSize(1 + std::size(kRim)) + 1), state, gs::bits(source()));
    packet.set(gs::TexA{.alpha0 = gs::kFull});
    packet.shadedVertex(texelAt(centre, centreShift), centreColor, centre);
    for (const u32 i : kRim) {
        // Even indices are on the left and the first two at the top. A pull of 0.01 makes the top
        // left corner read about 5 texels further right and down in a 512 texture, and the others
        // likewise towards the middle. A negative pull reads outwards.
        const cVec inwards{i % 2 == 0 ? cornerPull : -cornerPull, i / 2 == 0 ? cornerPull : -cornerPull};
        packet.shadedVertex(texelAt(corners[i], inwards), cornerColor, corners[i]);
    }
    packet.link(esp, depth, copy);
}

}  // namespace

// ---- Radial push

bool esp07::setup(const tagEFF_PARAM&) {
    flags.clear(EspFlag::InWorld);
    // The flag is shared, so setting up one push hides the others too until one of them is
    // updated.
    esp07PosReady = false;
    return true;
}

void esp07::update() {
    espBase::update();
    // The centre is kept inside the picture, since a centre beyond an edge would turn some of the
    // fan's triangles over. With a size of 512, -20 becomes 1 and 600 becomes 511.
    const auto inside = [](f32 pixels, f32 size) { return pixels <= 0 ? 1 : pixels >= size ? size - 1 : pixels; };
    const cVec onScreen = pCamWork->getScreenPos(getWorldTranslation());
    screenX = inside(onScreen.x, DisplayWf);
    screenY = inside(onScreen.y, DisplayHf);
    esp07PosReady = true;
}

f32 esp07::distanceFade() {
    const f32 reach = params<RadialPushParams>().fadeDistance;
    // Full strength at the camera, falling evenly to 0 at the reach: at 250 of 1000 it is 0.75. A
    // reach of 0 turns the fade off.
    return reach != 0 ? 1 - base::clamp(kelVu0LengthAB(getWorldTranslation(), pCamWork->position) / reach, 0, 1) : 1;
}

// The pass that is linked last is drawn first, and each later one samples a copy that holds those before it.
void esp07::draw() {
    if (isHidden() || !esp07PosReady) {
        return;
    }
    const auto push = params<RadialPushParams>();
    const u32 tint = DeviceColor(color, distanceFade());
    Fan fan{.centre = EspVertex::onScreen(screenX, screenY),
            .corners = {EspVertex::onScreen(0, 0), EspVertex::onScreen(DisplayWf, 0), EspVertex::onScreen(0, DisplayHf),
                        EspVertex::onScreen(DisplayWf, DisplayHf)},
            .cornerPull = push.pushAmount * 0.01f,
            .centreColor = tint,
            .cornerColor = tint};
    // Two extra passes give passes 2, 1 and 0. Pass 0 is linked last and reads the displayed
    // picture; the other two read the copy.
    const auto passCount = static_cast<s8>(push.extraPasses + 1);
    for (s32 pass = passCount - 1; pass >= 0; --pass) {
        fan.fromCopy = pass != 0;
        fan.draw(*this, 1, ScreenCopy::Before);
    }
}

// ---- Heat haze

bool esp18::setup(const tagEFF_PARAM&) {
    const auto haze = params<HazeParams>();
    // A bad mode is reported but not refused. `draw` then matches neither special case and uses
    // the plain tint throughout.
    if (haze.alphaMode > HazeAlpha::Even) {
        errors().print("ESP_ID[%d] : c0[%d] invalid.", classId, haze.alphaMode);
    }
    offsetX = haze.ampX * 0.01f;
    offsetY = haze.ampY * 0.01f;
    offsetZ = haze.ampZ * 0.01f;
    return true;
}

void esp18::update() {
    espBase::update();
    const auto haze = params<HazeParams>();
    // An axis for which `StepWave` gives no value keeps its offset, which at first is the
    // amplitude in hundredths from `setup`.
    offsetX = StepWave(kelVu0Sin, phaseX, haze.ampX, haze.speedX).value_or(offsetX);
    offsetY = StepWave(kelVu0Cos, phaseY, haze.ampY, haze.speedY).value_or(offsetY);
    offsetZ = StepWave(kelVu0Cos, phaseZ, haze.ampZ, haze.speedZ).value_or(offsetZ);
}

void esp18::draw() {
    const EspPlane plane(*this);
    // A hidden particle, a plane without corners and a missing fade all end in an empty `fade`, so
    // the one test below covers them and makes `*corners` valid.
    const auto corners = isShown() ? plane.corners() : std::nullopt;
    const std::optional<f32> fade = corners ? plane.fade() : std::nullopt;
    if (!fade) {
        return;
    }
    const auto haze = params<HazeParams>();
    const u32 tint = EspDeviceColor(*this, *fade);
    // Scales the alpha instead of replacing it: an alpha of 128 with a value of 128 gives about
    // 64. The fixed centre below takes the value as it is.
    const u32 fadedTint = WithAlpha(tint, AlphaOf(tint) * haze.alphaValue / 255);
    const Fan fan{.centre = plane.project(0, 0),
                  .corners = *corners,
                  .centreShift = {offsetX, offsetY},
                  .cornerPull = offsetZ,
                  .centreColor = haze.alphaMode == HazeAlpha::FixedCentre ? WithAlpha(tint, haze.alphaValue) : tint,
                  .cornerColor = haze.alphaMode == HazeAlpha::FadedCorners ? fadedTint : tint,
                  .fromCopy = haze.sourceMode == HazeSource::FreshCopy};
    const bool copiesAfter = haze.sourceMode == HazeSource::ShownThenCopy;
    fan.draw(*this, plane.depth(),
             fan.fromCopy  ? ScreenCopy::Before
             : copiesAfter ? ScreenCopy::After
                           : ScreenCopy::None);
}
