// The programs of one-part meshes: coloured vertices with fog by depth. Most of them clip the triangles that leave the
// clip volume and draw what remains as a fan.
#include "render/vu/clipper.h"
#include "render/vu/kernels.h"
#include "render/vu/strip.h"

namespace vu {

namespace {

enum class Positions { Hundredths, Whole, Floats };
enum class Texturing { Scrolled, Transformed, Projected, Water };

// Used as a template argument, so each combination makes a class of its own and the choices are
// settled at compile time, not per vertex.
struct Options {
    Positions positions = Positions::Hundredths;
    Texturing texturing = Texturing::Scrolled;
    bool clips = true;
    bool twoSided = false;
};

struct Wave {
    f32 towardX = 0;
    f32 towardZ = 0;
    f32 wavesPerUnit = 0;
    f32 period = 0;  // in steps of the mesh's clock
    f32 amplitude = 0;

    // Gives a height between 0 and twice the amplitude, so the waves lift the surface and never
    // lower it. Dropping the whole turns keeps the sine's argument between -pi and pi, which holds
    // only while the phase is not negative. A phase of 2.25 leaves 0.25, an angle of -pi/2 and a
    // height of 0; 2.75 gives pi/2 and twice the amplitude.
    f32 heightAt(Float4 position, f32 clock) const {
        constexpr f32 kShift = 300;  // keeps the phase positive in any room
        const f32 along = towardX * (position[0] + kShift) + towardZ * (position[2] + kShift);
        const f32 phase = wavesPerUnit * along + clock / period;
        return amplitude * (1 + kelVu0Sin(kTwoPi * (phase - std::trunc(phase)) - kPi));
    }
};

constexpr Wave kRipple{.towardX = 0.847998321f, .towardZ = 0.53f, .wavesPerUnit = 4, .period = 64, .amplitude = 0.1f};
constexpr Wave kSwell{
    .towardX = 0.274721086f, .towardZ = 0.96152401f, .wavesPerUnit = 1, .period = 128, .amplitude = 0.08f};

struct SurfacePoint {
    Float4 position{};
    Float4 color{};
    Float4 texCoords{};
};

// Lifts a point of the surface by the waves. It mirrors the environment, the more the flatter it is seen.
SurfacePoint waterPoint(MeshConstants& constants, Float4 local, Float4 color) {
    constexpr f32 kTilt = 0.08f;
    constexpr f32 kLeastAlpha = 0.4f;
    // From here on the point is in the space that `constants.first` leads to, the one `waterEye`
    // is compared in. It is returned in that space, and `toScreen` and `toClip` are applied to it
    // as it is.
    Float4 position = Matrix::from(constants.first).point(local);
    const f32 ripple = kRipple.heightAt(position, constants.unlitScroll().x);
    const f32 swell = kSwell.heightAt(position, constants.unlitScroll().x);
    position[1] += ripple + swell;

    // The tilt comes from the heights themselves, not from the slope of the waves: their sum leans
    // the normal along x, their difference along z. With both at 0 it points straight up.
    const Float4 normal = unit3(Float4{kTilt * (ripple + swell), 1, kTilt * (ripple - swell), 0});
    const Float4 toEye = unit3(lanes(constants.waterEye()) - position);
    const f32 grazing = 1 - std::max(dot3(normal, toEye), 0.0f);
    // The fifth power keeps the surface thin until the view is nearly level. Seen from straight
    // above, alpha is multiplied by 0.4; at a grazing of 0.5 by about 0.42; at 1 by 1.
    color[3] *= kLeastAlpha + (1 - kLeastAlpha) * grazing * grazing * grazing * grazing * grazing;
    return {position, color, reflectionTexCoords(normal, toEye)};
}

// (u, v, 1, 0): from 0 to 1 across the full-size picture.
Float4 placeInPicture(Float4 screen) {
    // The point (2047.5, 2048) gives (0.5, 0.5), the middle of the picture.
    constexpr f32 kLeft = 1791.5f, kTop = 1824, kWidth = 512, kHeight = 448;
    return Float4{(screen[0] - kLeft) / kWidth, (screen[1] - kTop) / kHeight, 1, 0};
}

template <Options kOptions>
class UnlitKernel final : public Kernel {
public:
    void start(Vu1& vu) override { in_ = MeshInputs::load(vu, kUnlit); }

    // Walks the strip once with a window of three vertices. Each vertex is written even when its
    // triangle is not drawn, because the following triangles of the strip still need it; `draws`
    // holds back only the triangle that ends there. Fans of clipped triangles are kicked during
    // the walk, so they go out before the strip.
    void runBatch(Vu1& vu) override {
        const Batch batch(vu, kUnlit);
        StripWindow window;
        for (int i = 0; i < batch.count(); ++i) {
            const SurfacePoint point = surfacePoint(vu, batch.input(i));
            const Float4 projected = in_.toScreen.point(point.position);
            const Float4 screen = projected * (1 / projected[3]);
            window.push(screen, outcode(in_.toClip.point(point.position)));

            // Read as raw bits in every position format, `Floats` included, because the word holds
            // flags and not a coordinate.
            const StripWord word{vu[batch.input(i) + kPosition].as<Int4>()[3]};
            const bool closesTriangle = i >= 2 && !word.restarts();
            const bool inside = window.anyOutside() == 0;
            const bool draws = closesTriangle && inside && (kOptions.twoSided || window.facesCamera(word));
            put(vu, batch.output(i), point.color, point.texCoords, projected, draws);

            // Corners with outcodes 0x1, 0x1 and 0x3 share a plane, so nothing of the triangle can
            // be seen and it is skipped; 0x1, 0x8 and 0 share none and go to the clipper. One
            // corner beyond the far plane drops the whole triangle. Facing is not tested here,
            // since a corner with w at or below zero has no usable place on the screen.
            if (kOptions.clips && closesTriangle && !inside && window.allOutside() == 0 &&
                (window.anyOutside() & kBeyondFar) == 0) {
                drawClipped(vu, batch, i, word);
            }
        }
        batch.kick(vu);
    }

private:
    static Float4 position(const platform::gfx::VuQuad& stored) {
        if constexpr (kOptions.positions == Positions::Floats) {
            return stored.as<Float4>();
        }
        return toFloats(stored.as<Int4>()) * (kOptions.positions == Positions::Hundredths ? kHundredth : 1);
    }

    // Serves both the strip and `drawClipped`, so a clipped triangle gets the same positions and
    // colours as its neighbours. For `Projected` the texture coordinates stay zero, and `put`
    // makes them from the screen position.
    [[gnu::always_inline]] SurfacePoint surfacePoint(const Vu1& vu, int vertex) {
        MeshConstants& constants = in_.constants;
        const auto stored = vu[vertex + kTexCoords].as<Int4>();
        SurfacePoint point{position(vu[vertex + kPosition]), toFloats(vu[vertex + kColor].as<Int4>())};
        if constexpr (kOptions.texturing == Texturing::Scrolled) {
            point.texCoords = scrolledTexCoords(stored, constants.unlitScroll());
        } else if constexpr (kOptions.texturing == Texturing::Transformed) {
            const Float4 st = Matrix::from(constants.second).direction(scrolledTexCoords(stored, {}));
            // The third component goes back to 1 so that the multiplication by q in `put` leaves q
            // itself there.
            point.texCoords = Float4{st[0], st[1], 1, 0};
        } else if constexpr (kOptions.texturing == Texturing::Water) {
            point = waterPoint(constants, point.position, point.color);
        }
        point.color = limited(point.color * lanes(constants.tint()), kMaxColor);
        return point;
    }

    // Texture coordinates go out as (s/w, t/w, 1/w), from which the GS restores the perspective at
    // each pixel. Projected ones are taken from the divided screen position, so they are not
    // multiplied by q.
    [[gnu::always_inline]] void put(Vu1& vu, int address, Float4 color, Float4 texCoords, Float4 projected,
                                    bool draws) {
        MeshConstants& constants = in_.constants;
        const f32 q = 1 / projected[3];
        const Float4 screen = projected * q;
        Float4 stq = texCoords * q;
        if constexpr (kOptions.texturing == Texturing::Projected) {
            stq = Matrix::from(constants.first).direction(placeInPicture(screen)) + lanes(constants.unlitScroll());
        }
        putVertex(vu, address, stq, color, screen, constants.fogBase() + constants.fogSlope() * projected[3], draws);
    }

    // The triangle that ends at vertex `last`.
    [[gnu::noinline]] void drawClipped(Vu1& vu, const Batch& batch, int last, StripWord word) {
        // The corners are worked out again from the stored vertices, because the window keeps only
        // screen positions and outcodes.
        const auto corner = [&](int vertex) {
            const SurfacePoint point = surfacePoint(vu, batch.input(vertex));
            return ClipVertex{in_.toClip.point(point.position), point.color, point.texCoords};
        };
        // Swapping two corners undoes the strip's alternating winding, so a positive area means
        // facing the camera for either kind. With `last` at 5 the order is 3, 4, 5, or 3, 5, 4
        // when the word flips.
        const int second = word.flips() ? last : last - 1;
        const int third = word.flips() ? last - 1 : last;
        const ClippedPolygon polygon(corner(last - 2), corner(second), corner(third));

        std::array<Float4, ClippedPolygon::kMaxVertices> screen{};
        int count = 0;
        f32 area = 0;
        for (const ClipVertex& vertex : polygon.vertices()) {
            const Float4 projected = lanes(std::bit_cast<cVec>(vertex.clip) * in_.constants.third);
            put(vu, kFanPacket + 1 + count * kOutputQuads, limited(vertex.color, kMaxColor), vertex.texCoords,
                projected, true);
            screen[count] = projected * (1 / projected[3]);
            // The whole area decides, because the first three vertices may lie almost on a line.
            area += count >= 2 ? facingArea(screen[0], screen[count - 1], screen[count]) : 0;
            ++count;
        }
        // A polygon with fewer than three vertices leaves the area at 0, so nothing is sent.
        if (area > 0) {
            // The fan tag comes with the batch; only its vertex count changes. Every clipped
            // triangle is built at the same address, over the one before.
            gif::Tag fan = gif::Tag::from(vu[vu.top() + kFanTag].as<Quad>());
            fan.loops = count;
            vu[kFanPacket].set(fan.quad());
            vu.kick(kFanPacket);
        }
    }

    MeshInputs in_;
};

template <Options kOptions>
Kernel& unlit() {
    return instanceOf<UnlitKernel<kOptions>>();
}

// Draws one textured quad as soon as it is started, from a layout of its own.
class SingleQuadKernel final : public Kernel {
public:
    void start(Vu1& vu) override {
        constexpr int kSetup = 4;
        constexpr int kQuadColor = 6;
        constexpr int kCorners = 7;  // pairs of texture coordinates and position
        constexpr int kPacket = 20;

        const Matrix toScreen = Matrix::load(vu, 0);
        vu[kPacket] = vu[kSetup];
        vu[kPacket + 1] = vu[kSetup + 1];
        for (int i = 0; i < 4; ++i) {
            const Float4 projected = toScreen.point(vu[kCorners + 2 * i + 1].as<Float4>());
            const f32 q = 1 / projected[3];
            const int out = kPacket + 2 + i * kOutputQuads;
            putVertex(vu, out, vu[kCorners + 2 * i].as<Float4>() * q, Float4{}, projected * q, 0);
            // Must follow `putVertex`, which has just written a zero colour here; the stored
            // quadword goes in unconverted.
            vu[out + 1] = vu[kQuadColor];
        }
        vu.kick(kPacket);
    }

    // Empty because `start` has already sent the quad.
    void runBatch(Vu1&) override {}
};

}  // namespace

// clang-format off
Kernel& unlitKernel() { return unlit<Options{}>(); }
Kernel& unlitFloatKernel() { return unlit<Options{.positions = Positions::Floats}>(); }
// Without clipping, a triangle with any corner outside the clip volume is left out whole.
Kernel& unlitNoClipKernel() { return unlit<Options{.clips = false}>(); }
Kernel& projectedKernel() { return unlit<Options{.positions = Positions::Whole, .texturing = Texturing::Projected}>(); }
// Two-sided drawing goes with clipping off: `drawClipped` tests the facing without asking
// `twoSided`.
Kernel& twoSidedKernel() { return unlit<Options{.positions = Positions::Whole, .clips = false, .twoSided = true}>(); }
Kernel& uvMatrixKernel() { return unlit<Options{.texturing = Texturing::Transformed}>(); }
Kernel& uvMatrixFloatKernel() { return unlit<Options{Positions::Floats, Texturing::Transformed}>(); }
Kernel& waterKernel() { return unlit<Options{.texturing = Texturing::Water}>(); }
Kernel& singleQuadKernel() { return instanceOf<SingleQuadKernel>(); }
// clang-format on

}  // namespace vu
