/*
 * Builds triangle strips with normals, texture coordinates and skin weights. Flat shapes make
 * their strips directly; cylinders and ellipsoids are described as rings and go through loft,
 * which joins neighbouring rings into bands. add and addBackFaces copy finished strips and must
 * keep each strip's winding in step with its normals.
 */
#include "disc/formats/surface.h"

namespace disc {
namespace {

// `across` and `down` run from 0 to 1 over the texture rectangle.
Vertex paintedVertex(const cVec& position, const cVec& normal, f32 across, f32 down, const Paint& paint) {
    return {.position = position,
            .normal = normal,
            .u = base::lerp(paint.texture.left, paint.texture.right, across),
            .v = base::lerp(paint.texture.top, paint.texture.bottom, down),
            .color = paint.color,
            .skin = paint.skin};
}

f32 fraction(std::size_t index, std::size_t count) {
    return static_cast<f32>(index) / static_cast<f32>(count);
}

// The same triangles, facing the other way.
Surface::Strip turnedOver(Surface::Strip strip) {
    // Winding alternates along a strip, so reversing flips the triangles only when the vertex
    // count is odd. An even strip gets its first vertex doubled instead: a b c d becomes a a b c
    // d, where an empty triangle shifts the alternation by one.
    if (strip.size() % 2 != 0) {
        std::ranges::reverse(strip);
    } else if (!strip.empty()) {
        strip.insert(strip.begin(), strip.front());
    }
    return strip;
}

// The vertices around one ring of a loft, the first repeated at the end.
std::vector<Vertex> ringVertices(std::span<const Ring> rings, std::size_t index, const cVec& front, u32 sides,
                                 const Paint& paint) {
    const Ring& ring = rings[index];
    // The neighbours give the surface's slope. At either end the ring stands in for the missing
    // one.
    const Ring& before = rings[index == 0 ? 0 : index - 1];
    const Ring& after = rings[std::min(index + 1, rings.size() - 1)];
    const cVec run = after.centre - before.centre;
    // Doubled rings share a centre and have no run of their own, so the axis of the whole loft
    // replaces it. `front` must not be parallel to the result, or the cross product below
    // vanishes.
    const cVec along = VecUnit(kelVu0LengthSq(run) > 0 ? run : rings.back().centre - rings.front().centre);
    const cVec side = VecUnit(VecCross(front, along));
    const cVec facing = VecCross(along, side);

    std::vector<Vertex> vertices;
    for (u32 i = 0; i <= sides; ++i) {
        // The modulo gives the last vertex exactly the first one's angle, which closes the seam,
        // while the texture still runs on to 1. Four sides give -180, -90, 0, 90 and -180 degrees,
        // so the seam lies opposite `facing`.
        const f32 angle = kTwoPi * fraction(i % sides, sides) - kPi;
        const f32 sine = std::sin(angle);
        const f32 cosine = std::cos(angle);
        const auto offset = [&](const Ring& each) {
            return side * (sine * each.width) + facing * (cosine * each.depth);
        };

        // On an ellipse the normal is not the direction from the centre: width and depth change
        // places. A ring with a zero size has no such normal and uses the plain direction.
        const cVec outward = ring.width > 0 && ring.depth > 0
                                 ? VecUnit(side * (sine * ring.depth) + facing * (cosine * ring.width))
                                 : side * sine + facing * cosine;
        // Growth from the previous ring to the next tilts the normal backwards. Growing by 1 over
        // a run of 1 leans it 45 degrees; with no run at all it points straight back along the
        // axis.
        const f32 widening = VecDot(offset(after) - offset(before), outward);
        const cVec normal = VecUnit(outward * kelVu0Length(run) - along * widening);
        vertices.push_back(paintedVertex(ring.centre + offset(ring), normal, fraction(i, sides),
                                         fraction(index, rings.size() - 1), paint));
        vertices.back().skin = ring.skin;
    }
    return vertices;
}

}  // namespace

Skin Skin::between(u8 a, u8 b, f32 share) {
    // The weights add up to 100: a share of 0.3 gives 70 and 30. The third slot repeats `a` with
    // no weight.
    const auto percent = static_cast<u8>(std::lround(base::clamp(share, 0, 1) * 100));
    return {{a, b, a}, {static_cast<u8>(100 - percent), percent, 0}};
}

Surface& Surface::strip(Strip vertices) {
    strips.push_back(std::move(vertices));
    return *this;
}

Surface& Surface::triangle(const cVec& a, const cVec& b, const cVec& c, const Paint& paint) {
    // Seen from the side the normal points to, a, b and c run counter-clockwise.
    const cVec normal = VecUnit(VecCross(b - a, c - a));
    return strip({paintedVertex(a, normal, 0, 1, paint), paintedVertex(b, normal, 1, 1, paint),
                  paintedVertex(c, normal, 0.5f, 0, paint)});
}

Surface& Surface::quad(const cVec& a, const cVec& b, const cVec& c, const cVec& d, const Paint& paint) {
    // The corners run counter-clockwise from the lower left. Crossing the diagonals uses all four,
    // so a slightly bent quad gets an average normal. The strip needs the order d, a, c, b to
    // cover the quad with two triangles.
    const cVec normal = VecUnit(VecCross(c - a, d - b));
    return strip({paintedVertex(d, normal, 0, 0, paint), paintedVertex(a, normal, 0, 1, paint),
                  paintedVertex(c, normal, 1, 0, paint), paintedVertex(b, normal, 1, 1, paint)});
}

Surface& Surface::grid(const cVec& corner, const cVec& right, const cVec& up, u32 columns, u32 rows,
                       const Paint& paint) {
    const cVec normal = VecUnit(VecCross(right, up));
    for (u32 row = 0; row < rows; ++row) {
        Strip vertices;
        for (u32 column = 0; column <= columns; ++column) {
            const f32 across = fraction(column, columns);
            // The upper vertex comes first so that the winding agrees with right x up. One row of
            // four columns makes ten vertices. Texture rows count downwards, hence 1 - height.
            for (const f32 height : {fraction(row + 1, rows), fraction(row, rows)}) {
                vertices.push_back(
                    paintedVertex(corner + right * across + up * height, normal, across, 1 - height, paint));
            }
        }
        strip(std::move(vertices));
    }
    return *this;
}

Surface& Surface::box(const cVec& low, const cVec& high, const Paint& paint) {
    const cVec x{high.x - low.x, 0, 0};
    const cVec y{0, high.y - low.y, 0};
    const cVec z{0, 0, high.z - low.z};
    const auto face = [&](const cVec& corner, const cVec& right, const cVec& up) {
        grid(corner, right, up, 1, 1, paint);
    };
    // Each corner and pair of edges is chosen so that right x up points out of the box; here x
    // cross y gives +z on the face at high z. Swapping the two would turn a face inwards.
    face(low + z, x, y);
    face(low + x + z, -z, y);
    face(low + x, -x, y);
    face(low, z, y);
    face(low + y + z, x, -z);
    face(low, x, z);
    return *this;
}

Surface& Surface::loft(std::span<const Ring> rings, u32 sides, const Paint& paint) {
    if (rings.size() < 2) {
        return *this;
    }
    // The first and last centres must differ, because their difference is the axis.
    const cVec direction = VecUnit(rings.back().centre - rings.front().centre);
    // Picks a reference well away from the axis: y when the loft runs mainly along z, otherwise z.
    const cVec front = std::fabs(direction.z) > 0.7f ? V0101 : V0011;
    std::vector<Vertex> upper = ringVertices(rings, 0, front, sides, paint);
    for (std::size_t index = 1; index < rings.size(); ++index) {
        std::vector<Vertex> lower = ringVertices(rings, index, front, sides, paint);
        Strip vertices;
        for (u32 i = 0; i <= sides; ++i) {
            // Each band zigzags between its two rings. Eight sides make 18 vertices, as the first
            // pair is repeated to close it.
            vertices.insert(vertices.end(), {upper[i], lower[i]});
        }
        strip(std::move(vertices));
        upper = std::move(lower);
    }
    return *this;
}

Surface& Surface::cylinder(const cVec& from, const cVec& to, f32 radius, u32 sides, const Paint& paint) {
    // At the first of two equal rings the neighbours are the cap's centre and the twin, so there
    // is no run and the normal follows the axis, as on a flat cap. At the second they are the twin
    // and the far end, so it points straight outwards.
    const Ring start{from, radius, radius, paint.skin};
    const Ring end{to, radius, radius, paint.skin};
    // The doubled rings keep the edges sharp.
    return loft({{from, 0, 0, paint.skin}, start, start, end, end, {to, 0, 0, paint.skin}}, sides, paint);
}

Surface& Surface::ellipsoid(const cVec& centre, const cVec& radii, u32 sides, const Paint& paint) {
    // Twelve sides give six bands, thus seven rings from the top pole to the bottom one.
    const u32 bands = std::max(sides / 2, 2u);
    std::vector<Ring> rings;
    for (u32 i = 0; i <= bands; ++i) {
        const f32 angle = kPi * fraction(i, bands);
        // In floating point the sine of pi isn't quite zero; forcing it closes the lower pole.
        const f32 size = i == bands ? 0 : std::sin(angle);
        rings.push_back({centre + V0101 * (radii.y * std::cos(angle)), radii.x * size, radii.z * size, paint.skin});
    }
    return loft(rings, sides, paint);
}

Surface& Surface::add(const Surface& other, const cMatrix& placement) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. It
    // changes their length, so they are made unit again below.
    cMatrix forNormals;
    MtxInverse(forNormals, placement);
    MtxTranspose(forNormals, forNormals);
    // A negative determinant means the placement mirrors, which reverses the winding; such strips
    // are turned over to face outwards again.
    const bool mirrors = VecDot(VecCross(placement[0], placement[1]), placement[2]) < 0;

    Surface placed = other;
    placed.forEachVertex([&](Vertex& vertex) {
        vertex.position = vertex.position * placement;
        kelVu0ApplyMatrixXYZ(vertex.normal, forNormals, vertex.normal);
        vertex.normal = VecUnit(vertex.normal);
    });
    for (Strip& each : placed.strips) {
        strip(mirrors ? turnedOver(std::move(each)) : std::move(each));
    }
    return *this;
}

Surface& Surface::addBackFaces() {
    // A copy, because the loop appends to the strips it would otherwise be walking over. Normals
    // and winding are both flipped, so the new faces are lit from their own side.
    Surface back = *this;
    back.forEachVertex([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    for (Strip& each : back.strips) {
        strip(turnedOver(std::move(each)));
    }
    return *this;
}

}  // namespace disc
