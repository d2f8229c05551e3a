/*
 * Draws a particle's sprite with shaded corners, as a grid, or as many copies. The copying classes
 * store no places: they start from the same seed in every draw and call `drawAt` for each copy, so
 * a copy gets the same random numbers each time. The grid fills its own packet, while the shaded
 * and scattered sprites pass a changed draw state to `DrawEspQuad`. Changes that a draw makes to
 * the particle itself must be undone before it returns.
 */
#include "effect/classes/sprites.h"

#include <tuple>

#include "core/random.h"
#include "effect/classes/texture_motion.h"
#include "effect/data/class_params.h"
#include "effect/draw/esp_quad.h"
#include "render/camera/camera.h"
#include "render/packet_area.h"

// ---- Shaded sprite

// The two share a slot, in which the packet that is linked last is drawn first.
void esp01::draw() {
    const bool hasHalo = record->moveFlags.has(MoveFlag::Halo);
    const bool haloFirst = record->moveFlags.has(MoveFlag::HaloFirst);
    if (hasHalo && !haloFirst) {
        drawHalo();
    }
    drawSprite();
    if (hasHalo && haloFirst) {
        drawHalo();
    }
}

void esp01::drawHalo() {
    const auto [red, green, blue, alpha] = record->haloColor;
    cVec haloColor = (record->moveFlags.has(MoveFlag::HaloWhite) ? V1111 : color) *
                     cVec{red / 255.0f, green / 255.0f, blue / 255.0f};
    // A record alpha of zero means full strength, not invisible. A particle alpha of 0.5 with a
    // record alpha of 51 gives 0.1.
    haloColor.w = (record->moveFlags.has(MoveFlag::HaloOpaque) ? 1 : color.w) * (alpha != 0 ? alpha / 255.0f : 1);
    // Each unit of size adds a twentieth, so 10 makes the halo one and a half times as large.
    const f32 growth = 1 + 0.05f * record->haloSize;

    const cVec scale = getLocalScale();
    // `drawSprite` reads the particle's own members, so the halo borrows them. All of them, and
    // the scale, must be put back, or the halo's look would carry over into the sprite and the
    // next frame.
    const auto kept = std::tuple(color, blendId, texture);
    setLocalScale(scale * cVec{growth, growth, 1});
    std::tie(color, blendId, texture) = std::tuple(haloColor, record->haloBlendId, texture2);
    drawSprite();
    std::tie(color, blendId, texture) = kept;
    setLocalScale(scale);
}

void esp01::drawSprite() {
    if (!isShown()) {
        return;
    }
    EspDrawState state = SpriteState(*this);
    // Needed because the corners may now differ in colour.
    state.gouraud = true;
    DrawEspQuad(*this, state, [](const espBase& esp, u32 plain, u32 corner) {
        const auto shading = esp.params<ShadedSpriteParams>();
        const auto shade = [&](int shift) {
            // Picks one byte out of the packed colour and scales it: a channel of 128 with a
            // factor of 0.5 becomes 64. Alpha joins in only when `cornerAlpha` is set.
            return base::toInt<u8>(static_cast<f32>(plain >> shift & 0xff) * shading.cornerFactor[corner]);
        };
        return gs::rgba(shade(0), shade(8), shade(16), shading.cornerAlpha != 0 ? shade(24) : AlphaOf(plain));
    });
}

// ---- Grid

bool esp08::setup(const tagEFF_PARAM&) {
    constexpr s32 kLargestGrid = 74;  // that one GIF tag can count
    constexpr u8 kStrongestFade = 3;
    const auto grid = params<GridParams>();
    // The value later serves as a shift in `vertexAlpha`, so a larger one is refused here.
    if (grid.edgeFade > kStrongestFade) {
        errors().print(" esp08: c3[%d] invalid.", grid.edgeFade);
        return false;
    }
    // In tenths on top of one: a value of 10 spreads two textures over the grid.
    uvScale = {1 + grid.uvScaleU * 0.1f, 1 + grid.uvScaleV * 0.1f};
    edgeFade = grid.edgeFade;
    // A fade needs an inner vertex.
    gridN = std::clamp(grid.extraCells + 2, edgeFade != 0 ? 3 : 2, kLargestGrid);
    return true;
}

void esp08::update() {
    const auto grid = params<GridParams>();
    // The speed is in tenths of a texture for each update. Wrapping takes off two whole textures,
    // so a repeating image doesn't jump: 1.95 plus 0.1 becomes 0.05.
    uvOffsetU = WrapScroll(uvOffsetU + grid.uvSpeedU * 0.1f);
    uvOffsetV = WrapScroll(uvOffsetV + grid.uvSpeedV * 0.1f);
    espBase::update();
}

u32 esp08::vertexAlpha(s32 column, s32 row, u32 alpha) const {
    // Counts the rings from the nearest side. The rim is clear, and the next ring gets the alpha
    // shifted down: with a fade of 3, 128 becomes 32, and with a fade of 1 it stays 128.
    const s32 fromBorder = std::min({column, row, gridN - 1 - column, gridN - 1 - row});
    if (edgeFade == 0 || fromBorder > 1) {
        return alpha;
    }
    return fromBorder == 0 ? 0 : alpha >> (edgeFade - 1);
}

void esp08::drawSprite() {
    const EspPlane plane(*this);
    // Each step runs only if the one before it succeeded, and the packet memory comes last, so a
    // sprite that can't be drawn takes none.
    const std::optional<f32> fade = plane.project(0, 0).z >= 0 ? plane.fade() : std::nullopt;
    const std::optional<EspTexture> image = fade ? EntryEspTexture(*this) : std::nullopt;
    // Every row of cells is a strip of two vertices per column. Three vertices a side make two
    // rows of six, and the loops below must write exactly that many.
    const std::span<Quad> memory =
        image ? GpPacketAllocQuads(EspPacket::shadedSize(2 * gridN * (gridN - 1))) : std::span<Quad>();
    if (memory.empty()) {
        return;
    }
    EspDrawState state = EspDrawState::of(*this);
    state.gouraud = edgeFade != 0;
    state.writesAlpha = true;
    EspPacket packet(memory, state, image->tex0);

    // In the world it is ten times as large as a plain sprite of the same scale.
    const cVec size = cVec{quadSize, 1} * (isInWorld() ? 10 : -1);
    const u32 plain = EspDeviceColor(*this, *fade);
    const auto addVertex = [&](s32 column, s32 row, StripWindow& window) {
        const cVec share = cVec{static_cast<f32>(column), static_cast<f32>(row)} * (1 / static_cast<f32>(gridN - 1));
        const cVec point = (plane.pivot() - share) * size;
        const EspVertex vertex = plane.project(point.x, point.y);
        const gs::St texel = image->cell.at(share.x * uvScale.x, share.y * uvScale.y);
        // The hardware divides S and T by Q for perspective, so the scroll is added before
        // multiplying by `q`.
        packet.shadedVertex({(texel.s + uvOffsetU) * vertex.q, (texel.t + uvOffsetV) * vertex.q},
                            WithAlpha(plain, vertexAlpha(column, row, AlphaOf(plain))), vertex, window.admits(vertex));
    };
    for (s32 row = 0; row + 1 < gridN; ++row) {
        // The rows are separate strips in one packet. A fresh window keeps triangles from joining
        // the end of one row to the start of the next.
        StripWindow window;
        for (s32 column = 0; column < gridN; ++column) {
            addVertex(column, row, window);
            addVertex(column, row + 1, window);
        }
    }
    packet.link(*this, plane.depth());
}

// ---- Ring and line

bool esp21::setup(const tagEFF_PARAM&) {
    const auto copies = params<CopiesParams>();
    if (copies.copyMode > CopyMode::LineOrNothing) {
        errors().print(" esp21: I0[%d] invalid.", copies.copyMode);
        return false;
    }
    // A ring counts the copies beyond the first, so a count of 0 still draws one.
    copyCount = copies.count + (copies.copyMode == CopyMode::Ring ? 1 : 0);
    basePos = detachFrame == -1 ? getLocalTranslation() : getWorldTranslation();
    if (copies.randomAngles != 0) {
        copySeed = irandSeed(seed);
    }
    // `LineOrNothing` accepts a count of zero and then draws nothing; a plain line gets one copy
    // instead.
    if (copies.copyMode == CopyMode::Line && copyCount == 0) {
        errors().print(" esp21: c0[%d] is invalid!", 0);
        copyCount = 1;
    }
    return true;
}

void esp21::draw() {
    const CopyMode mode = params<CopiesParams>().copyMode;
    if (mode == CopyMode::Ring) {
        drawRing();
    } else if (mode == CopyMode::Line || mode == CopyMode::LineOrNothing) {
        drawLine();
    }
}

// The same numbers are drawn in every frame, so the copies stand still.
void esp21::drawRing() {
    const auto copies = params<CopiesParams>();
    if (copies.ringAxis != CopyAxis::Y && copies.ringAxis != CopyAxis::Z) {
        return;
    }
    // A local copy, because drawing the numbers must not move `copySeed` on.
    u32 sequence = copySeed;
    const auto randomAngle = [&] { return fRandSeed1_1(sequence) * kPi; };
    // Only the way travelled since birth is turned, so the copies start together at the birthplace
    // and the ring widens as the particle moves.
    const cVec travelled = getLocalTranslation() - basePos;
    const f32 heading = copies.ringAxis == CopyAxis::Z ? getWorldRotation().y : 0;
    f32 angle = copies.randomAngles != 0 ? randomAngle() : 0;
    for (u32 i = 0; i < copyCount; ++i) {
        cVec turned;
        VecRotVec(turned, travelled, copies.ringAxis == CopyAxis::Y ? cVec{0, angle, 0} : cVec{0, heading, angle});
        turned.y += fRandSeed1_1(sequence) * copies.heightJitter;
        // Even spacing divides the full turn: four copies stand a quarter turn apart. Random
        // angles add a new random turn each time.
        angle = Adjust_theta(angle + (copies.randomAngles != 0 ? randomAngle() : kTwoPi / static_cast<f32>(copyCount)));
        drawAt(basePos + turned);
    }
}

void esp21::drawLine() {
    const cVec extent = params<CopiesParams>().lineExtent;
    for (u32 i = 1; i <= copyCount; ++i) {
        // Four copies stand at -0.5, 0, 0.5 and 1 times the extent. The far end gets a copy, the
        // near end doesn't, and a single copy stands at the far end.
        drawAt(getLocalTranslation() + extent * (2 * static_cast<f32>(i) / static_cast<f32>(copyCount) - 1));
    }
}

// ---- Scatter

bool esp22::setup(const tagEFF_PARAM&) {
    copySeed = seed;
    return true;
}

// The box is 65536 steps wide, so that a 16-bit position wraps round in it.
void esp22::draw() {
    const auto scatter = params<ScatterParams>();
    const f32 boxScaleTerm = scatter.boxScale + 0.5f;
    const f32 boxForwardTerm = 0.7f - scatter.boxBack;
    // A `boxScale` of 0.5 gives steps of 0.001, and so a box about 65.5 units wide.
    const f32 step = boxScaleTerm * 0.001f;
    const cVec sight = VecUnit(pCamWork->target - pCamWork->position);
    const cVec centre = pCamWork->position + sight * (boxForwardTerm * boxScaleTerm * 100);
    const cVec fromCentre = getLocalTranslation() - centre;
    u32 sequence = copySeed;
    for (s32 i = 0; i <= scatter.extraCopies; ++i) {
        cVec steps;
        for (int axis = 0; axis < 3; ++axis) {
            const f32 distance = fRandSeed1_1(sequence) * 6553.5f + fromCentre[axis];
            // The cast to 16 bits does the wrapping: 40000 steps become -25536. Since the camera's
            // movement is in `fromCentre`, a copy keeps its place in the world until it crosses a
            // face.
            steps[axis] = static_cast<s16>(base::toInt(base::divide(distance, step)));
        }
        drawAt(centre + steps * step);
    }
}

void esp22::drawSprite() {
    if (color.w >= kFaintestAlpha) {
        EspDrawState state = EspDrawState::of(*this);
        state.writesAlpha = false;
        DrawEspQuad(*this, state);
    }
}
