// The programs of skinned meshes: three bones and three lights for each vertex. They drop the triangles that leave the
// clip volume.
#include "render/vu/kernels.h"
#include "render/vu/strip.h"

namespace vu {

namespace {

// Chosen at compile time: `Highlight` scales the alpha, `EnvMap` replaces the stored texture
// coordinates by reflected ones.
enum class Surface { Plain, Highlight, EnvMap };

Matrix skinMatrix(const Vu1& vu, Int4 bones, Int4 storedWeights) {
    const Float4 weights = toFloats(storedWeights) * kHundredth;
    Matrix skin;
    for (int bone = 0; bone < 3; ++bone) {
        // Most vertices hang on one or two bones, and an unused address may point at anything.
        if (weights[bone] == 0) {
            continue;
        }
        // Weight lane n belongs to bone lane n + 1; lane 0 of the bones is not read here. The cast
        // keeps the low eight bits as the address.
        const Matrix part = Matrix::load(vu, static_cast<u8>(bones[bone + 1]));
#pragma GCC unroll 4
        for (int row = 0; row < 4; ++row) {
            skin.row[row] += part.row[row] * weights[bone];
        }
    }
    return skin;
}

// Neighbouring vertices mostly hang on the same bones by the same weights, and the bones do not move within a batch.
class SkinCache {
public:
    const Matrix& at(const Vu1& vu, int vertex) {
        const auto bones = vu[vertex + kBones].as<Int4>();
        const auto weights = vu[vertex + kWeights].as<Int4>();
        // All four lanes are compared, though the matrix uses three of each. A difference in the
        // unused one costs a rebuild, never a wrong matrix.
        if (!valid_ || !same(bones, bones_) || !same(weights, weights_)) {
            skin_ = skinMatrix(vu, bones, weights);
            bones_ = bones;
            weights_ = weights;
            valid_ = true;
        }
        return skin_;
    }

private:
    static bool same(Int4 a, Int4 b) {
        const Int4 differs = a ^ b;
        return (differs[0] | differs[1] | differs[2] | differs[3]) == 0;
    }

    Matrix skin_;
    Int4 bones_{};
    Int4 weights_{};
    bool valid_ = false;
};

template <Surface kSurface>
class LitKernel final : public Kernel {
public:
    void start(Vu1& vu) override {
        in_ = MeshInputs::load(vu, kLit);
        lightDirections_ = Matrix::from(in_.constants.first);
        lightColors_ = Matrix::from(in_.constants.second);
        // Without this, the directed lights would add to the alpha, and it would change with the
        // normal.
        for (int light = 0; light < 3; ++light) {
            lightColors_.row[light] *= kXyz;
        }
    }

    void runBatch(Vu1& vu) override {
        const Batch batch(vu, kLit);
        StripWindow window;
        SkinCache skins;
        for (int i = 0; i < batch.count(); ++i) {
            const int vertex = batch.input(i);
            const Matrix& skin = skins.at(vu, vertex);
            const Float4 position = skin.point(vu[vertex + kPosition].as<Float4>());
            const Float4 normal = skin.direction(toFloats(vu[vertex + kNormal].as<Int4>()) * (1.0f / 127));

            const Float4 projected = in_.toScreen.point(position);
            const f32 q = 1 / projected[3];
            const Float4 screen = projected * q;
            // Pushed before the tests and even when nothing is drawn, because the following
            // vertices form their triangles with it.
            window.push(screen, outcode(in_.toClip.point(position)));

            const StripWord word{vu[vertex + kPosition].as<Int4>()[3]};
            const bool draws = !word.restarts() && window.anyOutside() == 0 && window.facesCamera(word);
            putVertex(vu, batch.output(i), texCoords(vu[vertex + kTexCoords].as<Int4>(), position, normal, q),
                      color(vu[vertex + kColor].as<Int4>(), normal), screen, in_.constants.fogValue(), draws);
        }
        batch.kick(vu);
    }

private:
    Float4 color(Int4 stored, Float4 normal) {
        // Each light's cosine lands in one lane. A light behind the surface gives a negative one
        // and counts as 0, so cosines 0.5, -0.2 and 0 leave half the first light's colour plus the
        // ambient row.
        const Float4 light = lightColors_.point(atLeastZero(lightDirections_.direction(normal)));
        Float4 lit = toFloats(stored) * lanes(in_.constants.colorFactors()) * light;
        if constexpr (kSurface == Surface::Highlight) {
            lit[3] *= highlight(normal);
        }
        return limited(lit, kSurface == Surface::EnvMap ? splat(gs::kFull) : kMaxColor);
    }

    f32 highlight(Float4 normal) {
        constexpr f32 kInvisible = 1e-4f;
        f32 strength = base::clamp(dot3(normal, lanes(in_.constants.halfVectorOrEye())), 0, 1);
        // The low 16 bits count squarings, not an exponent: 3 squarings raise the strength to the
        // power 8, so 0.9 becomes about 0.43. A count of 0 is taken as 1. The loop stops early
        // once the strength is negligible or exactly 1, where squaring changes nothing.
        u32 squarings = std::max<u32>(std::bit_cast<u32>(in_.constants.highlightWord()) & 0xffff, 1);
        for (; squarings > 0 && strength > kInvisible && strength < 1; --squarings) {
            strength *= strength;
        }
        return strength;
    }

    Float4 texCoords(Int4 stored, Float4 position, Float4 normal, f32 q) {
        if constexpr (kSurface == Surface::EnvMap) {
            // Here the shared constant is the eye's position, and the stored coordinates and q go
            // unused.
            return reflectionTexCoords(normal, unit3(lanes(in_.constants.halfVectorOrEye()) - position));
        }
        return scrolledTexCoords(stored, in_.constants.litScroll()) * q;
    }

    MeshInputs in_;
    Matrix lightDirections_;
    Matrix lightColors_;  // only the ambient row has an alpha
};

}  // namespace

// Each surface is its own class with its own instance, so starting one kernel does not load the
// constants of another.
Kernel& litKernel() {
    return instanceOf<LitKernel<Surface::Plain>>();
}

Kernel& highlightKernel() {
    return instanceOf<LitKernel<Surface::Highlight>>();
}

Kernel& envMapKernel() {
    return instanceOf<LitKernel<Surface::EnvMap>>();
}

}  // namespace vu
