// Geometry with one texture, and the simple shapes that the sample content is built from. Faces are one-sided: their
// corners run counter-clockwise when seen from the front.
#pragma once

#include <span>
#include <vector>

#include "object/math/matrix.h"
#include "object/model/model_format.h"

namespace disc {

// The parts that move a vertex of a skinned model.
struct Skin {
    std::array<u8, 3> parts{};
    std::array<u8, 3> percent{100, 0, 0};

    static Skin on(u8 part) { return {{part, part, part}}; }
    // `share` is that of `b`.
    static Skin between(u8 a, u8 b, f32 share = 0.5f);
};

inline constexpr u32 kPlainColor = 0x80808080;  // red in the low byte; 0x80 is full

// In the model's rest pose. Texture coordinates reach from -8 to 8.
struct Vertex {
    cVec position{};
    cVec normal = V0101;
    f32 u = 0;
    f32 v = 0;
    u32 color = kPlainColor;
    Skin skin{};
};

// The part of the texture that a shape is covered with; past 1 it repeats.
struct TextureRect {
    f32 left = 0;
    f32 top = 0;
    f32 right = 1;
    f32 bottom = 1;
};

// What a shape's vertices get.
struct Paint {
    TextureRect texture{};
    u32 color = kPlainColor;
    Skin skin{};
};

// A cross-section of a lofted shape: an ellipse across the line through the centres.
struct Ring {
    cVec centre{};
    f32 width = 0;  // the radius to the side
    f32 depth = 0;  // the radius along z, or along y where the shape itself runs along z
    Skin skin{};
};

class Surface {
public:
    using Strip = std::vector<Vertex>;

    explicit Surface(u8 textureIndex = 0) : texture(textureIndex) {}

    // Its first triangle gives the front.
    Surface& strip(Strip vertices);

    Surface& triangle(const cVec& a, const cVec& b, const cVec& c, const Paint& paint = {});
    // From the bottom-left corner of the texture.
    Surface& quad(const cVec& a, const cVec& b, const cVec& c, const cVec& d, const Paint& paint = {});

    // A parallelogram in cells, for floors and walls. Seen from the front, `corner` is at the bottom left.
    Surface& grid(const cVec& corner, const cVec& right, const cVec& up, u32 columns, u32 rows,
                  const Paint& paint = {});

    // Every face shows the whole texture rectangle.
    Surface& box(const cVec& low, const cVec& high, const Paint& paint = {});

    // A smooth tube through two or more rings, each with its own skin; a ring of size 0 closes an end. The texture runs
    // from top to bottom along it, and its middle faces +z (or +y, for a tube along z).
    Surface& loft(std::span<const Ring> rings, u32 sides, const Paint& paint = {});
    Surface& loft(std::initializer_list<Ring> rings, u32 sides, const Paint& paint = {}) {
        return loft(std::span(rings.begin(), rings.size()), sides, paint);
    }

    // Closed at both ends.
    Surface& cylinder(const cVec& from, const cVec& to, f32 radius, u32 sides, const Paint& paint = {});
    Surface& ellipsoid(const cVec& centre, const cVec& radii, u32 sides, const Paint& paint = {});

    // Adds a copy of another surface's shapes. A placement that mirrors keeps their fronts outside.
    Surface& add(const Surface& other, const cMatrix& placement = {});
    // Adds the back of every face.
    Surface& addBackFaces();

    // For what the shapes do not offer, such as baking light into the colours.
    template <typename Edit>
    Surface& forEachVertex(Edit edit) {
        for (Strip& each : strips) {
            for (Vertex& vertex : each) {
                edit(vertex);
            }
        }
        return *this;
    }

    u8 texture;
    std::vector<Strip> strips;
};

}  // namespace disc
