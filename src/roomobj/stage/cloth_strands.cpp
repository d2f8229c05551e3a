/*
 * Links model parts and cloth nodes in both directions: the rest pose and the roots are written
 * from parts to nodes, and laying the strands turns node positions back into part matrices. The
 * functions share one walk that goes down each strand from its root, so a parent is finished
 * before its child needs it.
 */
#include "roomobj/stage/cloth_strands.h"

namespace {

constexpr cVec kHangingDown{0, -1, 0, 0};

// A part the model lacks is skipped without shifting the rows after it. A strand with root 5 and
// three rows visits parts 5, 6 and 7 as rows 0, 1 and 2.
template <typename Visit>
void forEachPart(cModel& model, const ClothStrands& layout, u32 rows, Visit visit) {
    for (const ClothStrand& strand : layout.strands) {
        for (u32 row = 0; row < rows; ++row) {
            if (cParts* part = model.getPart(strand.root + row)) {
                visit(strand, row, *part);
            }
        }
    }
}

void placeAtRest(cModel& model, cParts& part) {
    part.calcLocalMatrix();
    part.calcWorldMatrix(model.objFlag);
}

}  // namespace

void DetachStrandParts(cModel& model, const ClothStrands& layout) {
    // The test keeps a layout of zero parts from wrapping to a huge unsigned count. Four parts per
    // strand give three carried ones.
    const u32 carried = layout.partsPerStrand > 0 ? layout.partsPerStrand - 1u : 0u;
    forEachPart(model, layout, carried, [](const ClothStrand&, u32, cParts& part) {
        part.partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix);
    });
}

void ReadStrandRestPose(cModel& model, Cloth& cloth, const ClothStrands& layout) {
    // The parts that carry the strands, such as a rail, find their places first.
    model.calcParts();
    forEachPart(model, layout, layout.partsPerStrand, [&](const ClothStrand& strand, u32 row, cParts& part) {
        placeAtRest(model, part);
        cloth.node(strand.column, row).position = *part.pos;
    });
}

void PinStrandRoots(cModel& model, Cloth& cloth, const ClothStrands& layout) {
    forEachPart(model, layout, 1, [&](const ClothStrand& strand, u32, cParts& root) {
        placeAtRest(model, root);
        cloth.node(strand.column, 0).position = *root.pos;
    });
}

void LayStrands(cModel& model, Cloth& cloth, const ClothStrands& layout, std::optional<f32> yaw) {
    const u32 links = layout.partsPerStrand > 0 ? layout.partsPerStrand - 1u : 0u;
    forEachPart(model, layout, layout.partsPerStrand, [&](const ClothStrand& strand, u32 row, cParts& part) {
        const cVec offset = *part.localPos;
        // The matrix is rebuilt from the part's offset each time, so rotations do not pile up from
        // call to call.
        MtxInitTransVec(part.localMatrix, offset);
        // The last part has no next node to point at, so it gets its offset alone.
        if (row < links) {
            const cVec span = cloth.node(strand.column, row + 1).position - cloth.node(strand.column, row).position;
            Quaternion along;
            // A link whose two nodes meet keeps no direction of its own: it hangs as its parent does.
            if (kelVu0LengthSq(span) > 0) {
                along.SetVectorRotation(kHangingDown, VecUnit(span));
            }
            Quaternion parent;
            QuaternionFromMatrix(parent, part.parentParts->worldMatrix);
            // The world rotation is the parent's times the local one, so the parent's inverse goes
            // in front: parent * (inverse * along) leaves just `along`.
            Quaternion local = parent.inverse() * along;
            if (yaw) {
                local.AddRotationAxis(V0101, *yaw);
            }
            MtxMulRotQuaternion(part.localMatrix, part.localMatrix, local);
        }
        // Must be done inside the walk, since the next row reads this matrix as its parent's.
        part.calcWorldMatrix(model.objFlag);
    });
}
