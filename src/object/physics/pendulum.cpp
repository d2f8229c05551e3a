/*
 * Moves chains by positions: each segment's end is displaced, then corrected, and the speed for
 * the next frame comes from how far it went. `PenInit` measures the rest pose into the nodes, and
 * `PenMove` runs a `Solver` for one frame. That applies speed, gravity and wind, limits angles,
 * relaxes lengths and contacts in passes, then sets the final lengths and turns the parts. Lists
 * are walked parent first, as a child starts at its parent's end. The bodies in `colliders` are
 * shared, so two chain sets must not be solved at the same time.
 */
#include "object/physics/pendulum.h"

#include "collision/level/level_query.h"
#include "core/random.h"
#include "object/physics/pen_colliders.h"
#include "player/pl00.h"

namespace {

constexpr f32 kPhaseStep = 1.2f;       // the most that the wind's phase moves on in a frame
constexpr f32 kExcessKept = 0.2f;      // of the angle by which a segment is past its limit
constexpr f32 kContactDamping = 0.3f;  // for a segment that has touched a collider
constexpr f32 kPushBias = 0.8f;        // makes the hero's push, which flutters with the wind, mostly outward

// Shared by all chains, and rebuilt for each.
PenColliders colliders;

// A part together with its node.
struct Link {
    cParts* part = nullptr;
    PEN_INFO* node = nullptr;

    explicit operator bool() const { return part != nullptr; }
    // A reference to the part's own position: writing to it moves the part.
    cVec& start() const { return *part->pos; }
};

// One entry of a chain set.
struct Entry : Link {
    u32 index = 0;
    Link parent;
};

template <typename T>
T listed(std::span<const T> list, u32 index, T otherwise) {
    return index < list.size() ? list[index] : otherwise;
}

cVec turned(const cVec& direction, const cMatrix& matrix) {
    cVec result;
    kelVu0ApplyMatrixXYZ(result, matrix, direction);
    return {result.x, result.y, result.z};
}

cVec directionOr(const cVec& run, const cVec& otherwise) {
    return kelVu0LengthSq(run) > 0 ? VecUnit(run) : otherwise;
}

// Comes last in each step that moves ends, so that a pin wins over springs, bodies and the floor.
void pin(PEN_INFO& node) {
    if (node.pinned) {
        node.end = node.pinnedPos;
    }
}

void rest(PEN_INFO& node, const cVec& end) {
    node.end = node.prevEnd = end;
    node.velocity = V0001;
}

// Looks up the lists of a chain set, passing over whatever the model or the nodes lack.
class ChainSet {
public:
    ChainSet(cObj& owner, CLOTH_INFO& info, std::span<PEN_INFO> nodes) : owner_(owner), info_(info), nodes_(nodes) {}

    // Two numberings meet here: `entry` counts places in the lists, while the value found there
    // numbers parts and nodes. With a list of {4, 7}, entry 1 is part 7 and node 7, but its
    // gravity is element 1.
    Link link(std::span<const u8> list, u32 entry) const {
        const u8 index = listed(list, entry, kNoPenPart);
        if (index == kNoPenPart || index >= nodes_.size()) {
            return {};
        }
        cParts* part =
            info_.partTable.empty() ? owner_.getPart(index) : listed<cParts*>(info_.partTable, index, nullptr);
        return {part, &nodes_[index]};
    }

    // A to D; the first two are tied by springs.
    Link neighbour(u32 which, u32 entry) const {
        return link(std::array{info_.springA, info_.springB, info_.contactC, info_.contactD}[which], entry);
    }

    template <typename Visit>
    void forEach(Visit visit) const {
        for (u32 i = 0; i < info_.parts.size(); ++i) {
            if (const Link own = link(info_.parts, i)) {
                visit(Entry{own, i, link(info_.parents, i)});
            }
        }
    }

protected:
    cObj& owner_;
    CLOTH_INFO& info_;
    std::span<PEN_INFO> nodes_;
};

// One frame of the simulation.
class Solver : ChainSet {
public:
    using ChainSet::ChainSet;

    void run() {
        prepare();
        if (!has(PenFlag::NoIntegration)) {
            forEach([&](const Entry& entry) { integrate(entry); });
        }
        if (!has(PenFlag::NoAngleLimit) && !info_.angleLimits.empty()) {
            forEach([&](const Entry& entry) { limitAngle(entry); });
        }
        for (u32 pass = 0; pass < info_.iterations && !has(PenFlag::NoRelaxation); ++pass) {
            forEach([&](const Entry& entry) { relax(entry); });
        }
        forEach([&](const Entry& entry) { finish(entry); });
    }

private:
    bool has(PenFlag flag) const { return info_.flags.has(flag); }

    void prepare() {
        const cObj& wearer = info_.reference ? *info_.reference : owner_;
        scale_ = wearer.scale.y;
        hero_ = asHero(wearer);
        ground_ = has(PenFlag::NoFloor) ? owner_.pos->y : findGround();
        // Built even without records, or the shared bodies would still be those of the chain set
        // before.
        colliders.build(wearer, has(PenFlag::NoColliders) ? std::span<const PEN_COLL>() : info_.colliders);

        if (!has(PenFlag::SteadyPhase)) {
            info_.windPhase = Adjust_theta(info_.windPhase + fRand0_1() * kPhaseStep);
        }
        if (has(PenFlag::OwnWind)) {
            info_.windPhase = Adjust_theta(info_.windPhase + fRand0_1() * info_.phaseJitter);
        }
        forEach([&](const Entry& entry) {
            if (owner_.swingFlag.has(SwingFlag::Reseat)) {
                rest(*entry.node, entry.node->segment * entry.part->worldMatrix);
            }
            entry.node->contact = false;
        });
    }

    // Null for anyone but the hero, which turns off the carrying and the push in `integrate`. Kind
    // and class name are tested first because the last cast checks nothing itself.
    static const pl00* asHero(const cObj& object) {
        const auto* figure = KindOf(object.objId) == ObjKind::Player ? dynamic_cast<const cObjBase*>(&object) : nullptr;
        return figure && std::string_view(figure->className) == "pl00" ? static_cast<const pl00*>(figure) : nullptr;
    }

    f32 findGround() const {
        constexpr f32 kClearance = 0.03f;
        // One line test serves the whole set for the frame, from 0.5 above the first part to 10
        // below it. A floor at height 2 gives 2.03; without a hit the owner's height stands in.
        const cVec& from = owner_.partPos(0);
        cVec floor;
        LineQuery query;
        query.hitPos = &floor;
        query.categories = SurfaceCategory::Floor;
        query.ignore = SurfaceKind::Water;
        return ChkLine(from + V0101 * 0.5f, from - V0101 * 10, query) ? floor.y + kClearance : owner_.pos->y;
    }

    // An end that lands straight under `other` is nudged aside, or the chain would stand on its tip.
    void keepAboveFloor(PEN_INFO& node, const Link& other = {}) const {
        const f32 floor = ground_ + node.floorOffset * scale_;
        if (has(PenFlag::NoFloor) || node.end.y >= floor) {
            return;
        }
        node.end.y = floor;
        if (other && node.end.x == other.node->end.x && node.end.z == other.node->end.z) {
            node.end.x += fRand1_1();
            node.end.z += fRand1_1();
        }
    }

    void settlePair(PEN_INFO& node, const Link& other) const {
        keepAboveFloor(node, other);
        if (!has(PenFlag::NoFloor)) {
            other.node->end.y = std::max(other.node->end.y, ground_);
        }
        pin(node);
        pin(*other.node);
    }

    // Runs from -1 to 1; nothing for an entry without a phase.
    std::optional<f32> gust(u32 entry) const {
        if (entry >= info_.windPhases.size()) {
            return {};
        }
        return kelVu0Sin(Adjust_theta(info_.windPhase + info_.windPhases[entry]));
    }

    void integrate(const Entry& entry) const {
        PEN_INFO& node = *entry.node;
        if (hero_) {
            // Added before `prevEnd` is taken, so that `finish` does not count the carrying as
            // speed.
            node.end += hero_->carryDelta;
        }
        node.prevEnd = node.end;
        node.velocity.y -= listed(info_.gravities, entry.index, info_.gravity);
        node.end += node.velocity;

        const std::optional<f32> wave = gust(entry.index);
        if (has(PenFlag::OwnWind) && wave) {
            // Before the weight the factor runs from 0 to 2, so the wind swells and dies down but
            // does not turn round: a wave of 0.5 gives 1.5 times the wind.
            node.end += info_.wind * ((*wave + 1) * listed(info_.windWeights, entry.index, 1.0f));
        }
        if (hero_ && hero_->frameScratch > 0) {
            const cVec away = VecUnit((node.end - *hero_->pos) * cVec{1, 0, 1});
            // With a phase the factor runs from -0.2 to 1.8; without one it is 1.
            node.end += away * (hero_->frameScratch * (wave ? *wave + kPushBias : 1));
        }
        keepAboveFloor(node, entry.parent);
        pin(node);
    }

    void limitAngle(const Entry& entry) const {
        PEN_INFO& node = *entry.node;
        if (node.pinned) {
            return;
        }
        cVec reference = VecUnit(turned(node.restDirection, entry.part->worldMatrix));
        if (entry.parent) {
            // The segment starts at the parent's end, already limited in this walk, and is
            // measured against the parent's direction. The first of a chain is measured against
            // its posed rest direction instead.
            entry.start().setXYZ(entry.parent.node->end);
            reference = directionOr(entry.parent.node->end - entry.parent.start(), node.restDirection);
        }
        const cVec run = node.end - entry.start();
        const cVec direction = directionOr(run, node.restDirection);
        const f32 angle = kelVu0Acos(VecDot(reference, direction));
        const f32 limit = listed(info_.angleLimits, entry.index, kPi);
        // A fifth of the excess stays: a limit of 0.5 and an angle of 1 give 0.6, with the length
        // unchanged. Past the upper bound the directions are almost opposite and fix no plane to
        // turn in.
        if (angle > limit && angle < kPi - kLeastTurn) {
            node.end = entry.start() +
                       TurnToward(reference, direction, base::lerp(limit, angle, kExcessKept)) * kelVu0Length(run);
        }
    }

    // What takes `from` half of the way to being `length` from `to`, scaled by the stiffness.
    cVec correction(const cVec& from, const cVec& to, f32 length) const {
        const f32 distance = kelVu0LengthAB(to, from);
        // At a distance of 3, a scaled length of 2 and a stiffness of 1 this moves 0.5, and the
        // opposite step at the other end leaves 2. Ends that are too close get a negative share
        // and move apart.
        return (to - from) * base::divide((distance - length * scale_) * 0.5f * info_.stiffness, distance);
    }

    void relaxPair(PEN_INFO& node, const Link& other, std::optional<f32> length) const {
        // With a parent this is the segment itself; with a neighbour it is the gap between two
        // ends, so that a body does not slip through between them.
        colliders.pushSegment(other.node->end, node.end);
        if (length) {
            const cVec step = correction(node.end, other.node->end, *length);
            node.end += step;
            other.node->end -= step;
        }
        settlePair(node, other);
    }

    void collide(PEN_INFO& node, const cVec& anchor) const {
        node.contact |= has(PenFlag::SweptColliders) ? colliders.swingSegmentOut(anchor, node.end)
                                                     : colliders.swingEndOut(anchor, node.end);
    }

    void relax(const Entry& entry) const {
        constexpr u32 kContactsThenSprings[] = {2, 3, 0, 1};
        PEN_INFO& node = *entry.node;
        for (const u32 which : kContactsThenSprings) {
            if (const Link other = has(PenFlag::NoNeighbours) ? Link() : neighbour(which, entry.index)) {
                relaxPair(node, other, which < 2 ? std::optional(2 * node.halfRestLengths[which]) : std::nullopt);
            }
        }
        if (entry.parent) {
            relaxPair(node, entry.parent, node.length);
            return;
        }
        collide(node, entry.start());
        // The start of a chain does not yield, so at a stiffness of 1 a pass removes only half of
        // the error: 0.4 becomes 0.2, then 0.1.
        node.end += correction(node.end, entry.start(), node.length);
        keepAboveFloor(node);
        pin(node);
    }

    void finish(const Entry& entry) const {
        PEN_INFO& node = *entry.node;
        if (entry.parent) {
            entry.start().setXYZ(entry.parent.node->end);
        }
        const cVec start = entry.start();
        // Relaxation can leave some error, which this removes. The body, floor and pin steps that
        // follow may change the length again.
        if (!has(PenFlag::NoFinalLength)) {
            node.end = start + directionOr(node.end - start, node.restDirection) * (node.length * scale_);
        }
        collide(node, start);
        keepAboveFloor(node, entry.parent);
        pin(node);

        // An end that moved 0.5 with a damping of 0.9 passes on 0.45, or 0.135 after a contact,
        // before `VecSaturate`.
        const f32 damping = listed(info_.dampings, entry.index, info_.damping) * (node.contact ? kContactDamping : 1);
        node.velocity = VecSaturate((node.end - node.prevEnd) * damping);
        aim(*entry.part, node);
    }

    // Turns the part about its position so that its segment points at the end.
    static void aim(cParts& part, const PEN_INFO& node) {
        const cVec start = *part.pos;
        const cVec posed = VecUnit(turned(node.restDirection, part.worldMatrix));
        const cVec wanted = directionOr(node.end - start, node.restDirection);
        // Nearly equal directions need no turn, and nearly opposite ones give a cross product too
        // short for an axis.
        if (const f32 angle = kelVu0Acos(VecDot(posed, wanted)); IsTurnable(angle)) {
            cMatrix turn;
            MtxInitRotAxisPos(turn, VecUnit(VecCross(posed, wanted)), angle, start);
            MtxMultiply(part.worldMatrix, turn, part.worldMatrix);
            MtxSetTransVec(part.worldMatrix, start);
        }
    }

    const pl00* hero_ = nullptr;  // when he is the wearer
    f32 scale_ = 1;
    f32 ground_ = 0;
};

}  // namespace

// A segment is the way to the child's position; a last part repeats its parent's segment, and a
// lone part gets `defaultLength` down its own y. Segments are measured in the world and later go
// through the parts' world matrices, which agrees when those carry no rotation or scale at set-up.
void PenInit(cObj* owner, CLOTH_INFO* info, std::span<PEN_INFO> nodes, f32 defaultLength, f32 floorOffset) {
    const ChainSet set(*owner, *info, nodes);
    set.forEach([&](const Entry& entry) {
        PEN_INFO& node = *entry.node;
        // This clears the pin as well, so pins have to be set afterwards.
        node = {};
        node.floorOffset = floorOffset;
        if (const Link child = set.link(info->children, entry.index)) {
            node.segment = child.start() - entry.start();
            rest(node, child.start());
        } else if (entry.parent) {
            node.segment = entry.parent.node->segment;
            rest(node, entry.start() + turned(node.segment, owner->worldMatrix));
        } else {
            node.segment = {0, -defaultLength, 0};
            rest(node, node.segment * entry.part->worldMatrix);
        }
        node.length = kelVu0Length(node.segment);
        node.restDirection = directionOr(node.segment, -V0101);
    });
    // A second walk, since a neighbour may come later in the list and its end has to be known.
    // Ends 0.8 apart are stored as 0.4, which `relax` doubles again.
    set.forEach([&](const Entry& entry) {
        for (u32 which = 0; which < std::size(entry.node->halfRestLengths); ++which) {
            if (const Link other = set.neighbour(which, entry.index)) {
                entry.node->halfRestLengths[which] = kelVu0LengthAB(entry.node->end, other.node->end) / 2;
            }
        }
    });
}

void PenMove(cObj* owner, CLOTH_INFO* info, std::span<PEN_INFO> nodes) {
    if (!info->parts.empty()) {
        Solver(*owner, *info, nodes).run();
    }
}

// Segments shrink to nothing here, and the length steps of the next `PenMove` draw them out again.
void PenReset(cObj* owner, CLOTH_INFO* info, std::span<PEN_INFO> nodes) {
    ChainSet(*owner, *info, nodes).forEach([](const Entry& entry) { rest(*entry.node, entry.start()); });
}
