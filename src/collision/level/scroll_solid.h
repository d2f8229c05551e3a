// Boards and boxes that follow an object's matrix and block like the level itself: doors, lifts, crates. `g_CollScr`
// owns them; the object keeps the pointer to switch its solid, to see who pushes against it, and to delete it.
#pragma once

#include "collision/geometry.h"
#include "collision/level/hit_info.h"
#include "object/math/matrix.h"
#include "object/obj_ref.h"

class cGameObj;

enum class ScrollSolidKind : u32 { Board = 1, Box = 2 };

enum class ScrollSolidFlag : u32 {
    Active = 1,
    FollowMatrix = 4,  // always set
};

struct ScrollSolidFace {
    // Points to the only side from which the face is seen.
    cVec normal() const { return VecCross(VecUnit(corners[1] - corners[0]), VecUnit(corners[3] - corners[0])); }

    bool counts(Flags<SurfaceCategory> categories, Flags<SurfaceKind> ignore) const {
        return info.category.has(categories) && !info.kind.has(ignore);
    }

    std::array<cVec, 4> corners;
    AK_HIT_INFO info;
};

class cCollisionScrollSolid {
public:
    struct Placement {
        cGameObj* owner = nullptr;
        const cMatrix* matrix = nullptr;  // must outlive the solid
        cVec offset;
        cVec rotation;
        cVec size;
    };

    virtual ~cCollisionScrollSolid() = default;

    // Moves the faces to where the matrix now is. Until the first update they all lie in the origin.
    virtual void update() = 0;
    virtual std::span<ScrollSolidFace> faces() = 0;

    void setActive(bool on) { flags.set(ScrollSolidFlag::Active, on); }
    void addTouched(cGameObj* object);
    void clearTouched();

    cCollisionScrollSolid* next = nullptr;
    ScrollSolidKind kind;
    Flags<ScrollSolidFlag> flags = ScrollSolidFlag::Active | ScrollSolidFlag::FollowMatrix;
    cAabb bounds;
    Placement placement;
    // The objects that the solid has pushed since its owner last cleared the list.
    std::array<ObjRef<cGameObj>, 8> touched;
    u32 touchedCount = 0;

protected:
    using FaceCorners = std::array<u8, 4>;

    cCollisionScrollSolid(ScrollSolidKind kind, const Placement& placement);
    void setFaceInfos(std::span<const AK_HIT_INFO> infos);
    void placeFaces(std::span<const cVec> unitCorners, std::span<const FaceCorners> faceCorners);
};

// A rectangle in the local x-y plane that faces +z.
class cCollisionScrollBoard final : public cCollisionScrollSolid {
public:
    cCollisionScrollBoard(const Placement& placement, const AK_HIT_INFO& info);
    void update() override;
    std::span<ScrollSolidFace> faces() override { return faces_; }

private:
    std::array<ScrollSolidFace, 1> faces_;
};

// Top, bottom, +z, +x, -z, -x.
using BoxFaceInfos = std::array<AK_HIT_INFO, 6>;

// The usual box: a floor on top, a ceiling below and four walls.
constexpr BoxFaceInfos BoxFacesOf(GroundMaterial material = GroundMaterial::None, Flags<SurfaceKind> kind = {}) {
    BoxFaceInfos infos;
    infos.fill({.material = material, .category = SurfaceCategory::Wall, .kind = kind});
    infos[0].category = SurfaceCategory::Floor;
    infos[1].category = SurfaceCategory::Ceiling;
    return infos;
}

// Centred on its offset, with its faces turned outward.
class cCollisionScrollBox final : public cCollisionScrollSolid {
public:
    cCollisionScrollBox(const Placement& placement, const BoxFaceInfos& infos);
    void update() override;
    std::span<ScrollSolidFace> faces() override { return faces_; }

private:
    std::array<ScrollSolidFace, 6> faces_;
};
