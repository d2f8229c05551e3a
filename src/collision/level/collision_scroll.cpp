/*
 * Looks after the room's collision block, the moving solids and the table of models that the
 * block's links name. `LoadData` comes first, since `ResolveLinks` sizes its table by the block's
 * links and the enable switches mark the block's polygons; without a block these have nothing to
 * work on. Solids hang in a singly linked list that `Move` updates in order, and `Release` drops
 * block, table and solids together.
 */
#include "collision/level/collision_scroll.h"

#include "core/memory/heap.h"
#include "core/package.h"
#include "core/sys.h"
#include "platform/kernel/log.h"

cCollisionScroll g_CollScr;

void cCollisionScroll::LoadData() {
    if (block_) {
        return;
    }
    const Bytes data = SearchData(SearchData(Sys.roomPackage, "AKT"), "AKG");
    if (!data) {
        return;
    }
    block_ = cLevelBlock::bind(data);
    if (!block_) {
        platform::logBadData(data, "level collision");
        return;
    }
    // Solids added before a block is adopted go here, so owners have to add theirs after a
    // successful load.
    deleteSolids();
}

void cCollisionScroll::Release() {
    block_.reset();
    forgetLinkedModels();
    deleteSolids();
}

void cCollisionScroll::Move() {
    for (cCollisionScrollSolid* solid = solids_; solid; solid = solid->next) {
        solid->update();
    }
    if (Sys.debug.has(TestFlag::ShowCollision)) {
        debugDraw();
    }
}

void cCollisionScroll::SetCollEnable(const char* group, bool enable) {
    SetCollEnableId(PackCollName(group), enable);
}

void cCollisionScroll::SetCollEnableId(u64 packedGroup, bool enable) {
    if (!block_) {
        return;
    }
    const auto nameOf = [](const AK_GROUP& group) { return PackCollName({group.name.data(), group.name.size()}); };
    const auto group = std::ranges::find(block_->groups, packedGroup, nameOf);
    if (group == block_->groups.end()) {
        return;
    }
    // A group is one unbroken run of polygons: with `firstPoly` 10 and `polyCount` 3, it switches
    // 10, 11 and 12.
    for (u32 i = 0; i < group->polyCount; ++i) {
        block_->polys[group->firstPoly + i].flags.set(PolyFlag::Disabled, !enable);
    }
}

void cCollisionScroll::SetLayerCollEnable(u8 layer, bool enable) {
    if (!block_) {
        return;
    }
    for (AK_POLY& poly : block_->polys) {
        // The layer is found through the polygon's hit info, but the flag sits on the polygon.
        // Group switches write the same flag, so the later call wins.
        if (block_->hitInfos[poly.hitInfo].layer == layer) {
            poly.flags.set(PolyFlag::Disabled, !enable);
        }
    }
}

// Answers with the pointer itself, not a copy, so callers can append or unlink through it without
// treating the head as a special case.
cCollisionScrollSolid*& cCollisionScroll::linkTo(const cCollisionScrollSolid* solid) {
    cCollisionScrollSolid** link = &solids_;
    while (*link && *link != solid) {
        link = &(*link)->next;
    }
    return *link;
}

template <typename Solid, typename Infos>
Solid* cCollisionScroll::addSolid(const cCollisionScrollSolid::Placement& placement, const Infos& infos) {
    Solid* const solid = placement.owner ? MemDefalutHeapPtr->create<Solid>(placement, infos) : nullptr;
    if (solid) {
        linkTo(nullptr) = solid;
        ++solidCount_;
    }
    return solid;
}

cCollisionScrollBoard* cCollisionScroll::AddBoard(cGameObj* owner, const cMatrix* matrix, const cVec& offset,
                                                  const cVec& rotation, const AK_HIT_INFO& info, f32 width,
                                                  f32 height) {
    return addSolid<cCollisionScrollBoard>({owner, matrix, offset, rotation, {width, height, 0}}, info);
}

cCollisionScrollBox* cCollisionScroll::AddBox(cGameObj* owner, const cMatrix* matrix, const cVec& offset,
                                              const cVec& rotation, const cVec& size, const BoxFaceInfos& infos) {
    return addSolid<cCollisionScrollBox>({owner, matrix, offset, rotation, size}, infos);
}

void cCollisionScroll::DelSolid(cCollisionScrollSolid* solid) {
    // The search compares addresses alone, so `solid` is not read until it is found in the list.
    // Null finds the end of the list and does nothing.
    if (cCollisionScrollSolid*& link = linkTo(solid)) {
        // Must step past the solid before it is destroyed, as `next` is read from it.
        link = solid->next;
        cHeap::destroy(solid);
        --solidCount_;
    }
}

void cCollisionScroll::deleteSolids() {
    while (solids_) {
        DelSolid(solids_);
    }
}

void cCollisionScroll::ResolveLinks(ObjRef<objScroll> (*findModel)(u64 name)) {
    // Done even without a block, so that models of an earlier block cannot be looked up.
    forgetLinkedModels();
    if (!block_) {
        return;
    }
    linkedModels_ = MemDefalutHeapPtr->createArray<ObjRef<objScroll>>(static_cast<u32>(block_->links.size()));
    // Counts by the table's own size, so nothing is written if the array came back empty.
    for (std::size_t i = 0; i < linkedModels_.size(); ++i) {
        const u64 name = block_->links[i].key();
        if (static_cast<u32>(name) != 0) {
            linkedModels_[i] = findModel(name);
        }
    }
}

objScroll* cCollisionScroll::GetLinkedModel(u16 link) const {
    // The range test also answers null for any link while the table is empty.
    return link < linkedModels_.size() ? linkedModels_[link].get() : nullptr;
}

void cCollisionScroll::forgetLinkedModels() {
    cHeap::free(linkedModels_.data());
    // Emptied together with the free, because the range test in `GetLinkedModel` relies on the
    // size.
    linkedModels_ = {};
}
