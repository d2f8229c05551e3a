/*
 * Finds where a segment crosses the front of the level's surfaces. A trace is fed the polygons
 * from the cells round the segment, then the moving solids, and keeps the nearest crossing along
 * with the lists that the query asked for. Results go to the caller only at the end, in `finish`.
 * The stepped form cuts a long segment into short pieces, runs the full query on each in order and
 * stops at the first hit.
 */
#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"

namespace {

// One segment query in progress.
class LineTrace {
public:
    // The query is kept by reference and must outlive the trace. `direction_` is taken once and
    // stays right when `end_` is later pulled in, since the segment only gets shorter.
    LineTrace(const cVec& start, const cVec& end, const LineQuery& query)
        : query_(query), start_(start), end_(end), direction_(VecUnit(end - start)), box_(cAabb::between(start, end)) {}

    const cAabb& box() const { return box_; }

    void testPolygon(const cLevelBlock& block, const AK_POLY& poly) {
        AK_HIT_INFO& info = block.hitInfos[poly.hitInfo];
        const cVec normal = block.normals[poly.normal];
        // A surface faces the segment only if the dot product is negative: going straight down, a
        // floor with normal (0, 1, 0) gives -1 and is tested, while a ceiling with (0, -1, 0)
        // gives 1 and is passed over. Categories need no test here, because the walk reads only
        // the chosen lists.
        if (info.kind.has(query_.ignore) || VecDot(direction_, normal) >= 0 || !block.bounds(poly).overlaps(box_)) {
            return;
        }
        const std::array corners = block.corners(poly);
        cVec crossing;
        // A triangle must leave out the fourth corner, which repeats its third.
        if (poly.flags.has(PolyFlag::Quad) ? ChkHitGeomWrap(start_, end_, corners, normal, &crossing)
                                           : SegmentTriangle(start_, end_, std::span(corners).first<3>(), &crossing)) {
            record(info, crossing, normal, Tie::Wins);
        }
    }

    void testSolid(cCollisionScrollSolid& solid) {
        if (!solid.flags.has(ScrollSolidFlag::Active) || !solid.bounds.overlaps(box_)) {
            return;
        }
        for (ScrollSolidFace& face : solid.faces()) {
            // Solids are not sorted into lists by category as polygons are, so each face is asked
            // here.
            if (!face.counts(query_.categories, query_.ignore)) {
                continue;
            }
            const cVec normal = face.normal();
            cVec crossing;
            if (VecDot(direction_, normal) < 0 && ChkHitGeomWrap(start_, end_, face.corners, normal, &crossing)) {
                record(face.info, crossing, normal, Tie::Loses);
                listOwner(solid);
            }
        }
    }

    bool finish() const {
        // The object count is written before the test for a hit, so a miss sets it to 0, while the
        // hit count keeps its old value.
        if (query_.objectCount) {
            *query_.objectCount = objectCount_;
        }
        if (!best_) {
            return false;
        }
        if (query_.hitPos) {
            *query_.hitPos = best_->position;
        }
        // The stored normal is made unit length only here; the facing tests need no more than its
        // sign.
        if (query_.hitNormal) {
            *query_.hitNormal = VecUnit(best_->normal);
        }
        if (query_.hitCount) {
            *query_.hitCount = hitCount_;
        }
        return true;
    }

private:
    // Against an earlier crossing at the same distance.
    enum class Tie { Wins, Loses };

    struct Crossing {
        cVec position;
        cVec normal;
        f32 distanceSq = 0;
    };

    template <typename T>
    void list(std::span<T*> entries, u32& count, T* entry) const {
        // Starting again from 0 makes each new entry replace the one before. Three crossings and
        // room for four leave one entry here, and three when all are wanted.
        if (query_.nearest) {
            count = 0;
        }
        if (count < entries.size()) {
            entries[count++] = entry;
        }
    }

    void record(AK_HIT_INFO& info, const cVec& position, const cVec& normal, Tie tie) {
        // Listing comes before the distance test: when all crossings are wanted, one that is
        // farther than the best must still be listed.
        list(query_.hits, hitCount_, &info);
        // Squared distances order crossings just as well and save the root.
        const f32 distanceSq = kelVu0LengthSq(position - start_);
        if (best_ && (distanceSq > best_->distanceSq || (distanceSq == best_->distanceSq && tie == Tie::Loses))) {
            return;
        }
        best_ = {position, normal, distanceSq};
        // Pulling the end in lets the box tests drop whatever lies beyond: after a crossing at 4
        // on a segment of 10, a surface at 7 is no longer tested. When all crossings are wanted,
        // the segment must keep its full length.
        if (query_.nearest) {
            end_ = position;
            box_ = cAabb::between(start_, end_);
        }
    }

    // Each board lists its owner; a box does so only when the owner is not listed yet.
    void listOwner(const cCollisionScrollSolid& solid) {
        cGameObj* const owner = solid.placement.owner;
        // `objectCount_` never exceeds the size of `objects`, which `first` requires.
        const bool listed = std::ranges::count(query_.objects.first(objectCount_), owner) != 0;
        if (query_.objectCount && !(listed && solid.kind == ScrollSolidKind::Box)) {
            list(query_.objects, objectCount_, owner);
        }
    }

    const LineQuery& query_;
    cVec start_;
    cVec end_;
    cVec direction_;
    cAabb box_;
    std::optional<Crossing> best_;
    u32 hitCount_ = 0;
    u32 objectCount_ = 0;
};

LineQuery spelledOut(cVec* hitPos, cVec* hitNormal, Flags<SurfaceCategory> categories, Flags<SurfaceKind> ignore,
                     AK_HIT_INFO** hits, u32 hitCapacity, u32* hitCount, cGameObj** objects, u32 objectCapacity,
                     u32* objectCount, bool nearest) {
    // The nearest surface is given to a list whatever its stated capacity.
    const std::span hitList(hits, !hits ? 0 : nearest ? 1 : hitCapacity);
    const std::span objectList(objects, objects ? objectCapacity : 0);
    return {hitPos, hitNormal, categories, ignore, hitList, hitCount, objectList, objectCount, nearest};
}

}  // namespace

bool ChkLineScroll(const cVec& start, const cVec& end, const LineQuery& query) {
    const cLevelBlock* const block = g_CollScr.block();
    // A segment whose squared length is NaN or infinite is refused before any cell is worked out
    // from it. This way out, like the one for a box outside the grid, skips the solids and writes
    // no object count.
    if (!block || !std::isfinite(kelVu0LengthSq(end - start))) {
        return false;
    }
    LineTrace trace(start, end, query);
    const std::optional<CellRange> cells = block->cellsOf(trace.box());
    if (!cells) {
        return false;
    }
    // Polygons must come before solids. A polygon does not clear the object list, so one found
    // later and nearer would leave the owner of a farther solid in it.
    block->walk(*cells, query.categories, [&](const AK_POLY& poly) { trace.testPolygon(*block, poly); });
    for (cCollisionScrollSolid* solid = g_CollScr.firstSolid(); solid; solid = solid->next) {
        trace.testSolid(*solid);
    }
    return trace.finish();
}

// The pieces run from start to end, so the first one with a hit holds the nearest crossing. Each
// looks only at the cells round itself, not at those of the box round the whole segment.
bool ChkLine(const cVec& start, const cVec& end, const LineQuery& query) {
    constexpr f32 kPieceLength = 8;
    // Longer than any room: one pass over the grid finds the same crossing sooner than that many pieces.
    constexpr f32 kLongestStepped = 1024 * kPieceLength;

    const f32 length = kelVu0LengthAB(end, start);
    if (!query.nearest || length > kLongestStepped) {
        return ChkLineScroll(start, end, query);
    }
    if (length == 0) {
        return false;
    }
    // The pieces overlap a little, so that nothing is lost at the joints.
    const f32 step = std::min(kPieceLength / length, 1.0f);
    // A length of 20 gives a step of 0.4 and pieces from 0 to 0.4, 0.396 to 0.796 and 0.792 to the
    // end. A length of 8 or less is done in one piece.
    for (f32 from = 0;; from += step - step / 100) {
        const bool isLast = from + step >= 1;
        if (ChkLineScroll(VecLerp(start, end, from), isLast ? end : VecLerp(start, end, from + step), query)) {
            return true;
        }
        if (isLast) {
            return false;
        }
    }
}

bool ChkLineScroll(const cVec& start, const cVec& end, cVec* hitPos, cVec* hitNormal, Flags<SurfaceCategory> categories,
                   Flags<SurfaceKind> ignore, AK_HIT_INFO** hits, u32 hitCapacity, u32* hitCount, cGameObj** objects,
                   u32 objectCapacity, u32* objectCount, bool nearest) {
    return ChkLineScroll(start, end,
                         spelledOut(hitPos, hitNormal, categories, ignore, hits, hitCapacity, hitCount, objects,
                                    objectCapacity, objectCount, nearest));
}

// `stepped` becomes the query's `nearest`: without it, every crossing is listed in a single pass.
bool ChkLine(const cVec& start, const cVec& end, cVec* hitPos, cVec* hitNormal, Flags<SurfaceCategory> categories,
             Flags<SurfaceKind> ignore, AK_HIT_INFO** hits, u32 hitCapacity, u32* hitCount, cGameObj** objects,
             u32 objectCapacity, u32* objectCount, bool stepped) {
    return ChkLine(start, end,
                   spelledOut(hitPos, hitNormal, categories, ignore, hits, hitCapacity, hitCount, objects,
                              objectCapacity, objectCount, stepped));
}
