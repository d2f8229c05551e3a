// The level that objects stand on and bump into: the room's collision block and the moving solids hung into it.
// `g_CollScr` is the only one; level_query.h has the queries.
#pragma once

#include "collision/level/level_block.h"
#include "collision/level/scroll_solid.h"

class objScroll;

class cCollisionScroll {
public:
    // Adopts the block of the room package, unless one is adopted already. A damaged block counts as none.
    void LoadData();
    void Release();
    // Once a frame, before the objects move.
    void Move();

    // Switches the first group of that name.
    void SetCollEnable(const char* group, bool enable);
    void SetCollEnableId(u64 packedGroup, bool enable);
    void SetLayerCollEnable(u8 layer, bool enable);

    // Null without an owner or memory. Sizes are whole edge lengths.
    cCollisionScrollBoard* AddBoard(cGameObj* owner, const cMatrix* matrix, const cVec& offset, const cVec& rotation,
                                    const AK_HIT_INFO& info, f32 width, f32 height);
    cCollisionScrollBox* AddBox(cGameObj* owner, const cMatrix* matrix, const cVec& offset, const cVec& rotation,
                                const cVec& size, const BoxFaceInfos& infos);
    // Ignores a solid that is not in the list, such as one that went with the room.
    void DelSolid(cCollisionScrollSolid* solid);

    // `link` comes from a surface of the block.
    const AK_LINK& GetGroupLink(u16 link) const { return block_->links[link]; }
    // Looks every link up as the name of a background model.
    void ResolveLinks(ObjRef<objScroll> (*findModel)(u64 name));
    // Null when the link names no model.
    objScroll* GetLinkedModel(u16 link) const;

    const cLevelBlock* block() const { return block_ ? &*block_ : nullptr; }
    cCollisionScrollSolid* firstSolid() const { return solids_; }
    u32 solidCount() const { return solidCount_; }

private:
    // The pointer that leads to `solid`, or the null one that ends the list.
    cCollisionScrollSolid*& linkTo(const cCollisionScrollSolid* solid);
    template <typename Solid, typename Infos>
    Solid* addSolid(const cCollisionScrollSolid::Placement& placement, const Infos& infos);
    void deleteSolids();
    void forgetLinkedModels();
    void debugDraw() const;

    std::optional<cLevelBlock> block_;
    std::span<ObjRef<objScroll>> linkedModels_;  // by link number, in the default heap
    cCollisionScrollSolid* solids_ = nullptr;
    u32 solidCount_ = 0;
};

extern cCollisionScroll g_CollScr;
