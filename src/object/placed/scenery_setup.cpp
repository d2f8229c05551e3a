// Turns the entries of a room's "SCP" chunk into scenery objects.
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/sys.h"
#include "object/model/mesh.h"
#include "object/model/model_data.h"
#include "object/model/pools.h"
#include "object/placed/obj_scroll.h"
#include "render/scroll_array.h"

namespace {

constexpr eObjId kSceneryId = 0;

void createScenery(const MeshEntry& source, u32 index) {
    auto* object = static_cast<objScroll*>(CreateObj(kSceneryId));
    if (!object) {
        return;
    }
    object->param = index;
    if (!object->setupEntry(*source.entry, source.geometry, Sys.roomTexFlag)) {
        scrArray.remove(object);
        objArray.remove(object);
        delObj(object);
    } else if (object->hasBit(objScroll::ScrollFlags::FollowsCamera)) {
        scrMoveArray.add(object);
    }
}

}  // namespace

void SetupScrollObj() {
    const Bytes scenery = SearchData(Sys.roomPackage, "SCP");
    const Bytes rawTextures = SearchData(scenery, "T3L");
    Sys.roomTexList = rawTextures ? rawTextures : SearchData(scenery, "TM3");
    Sys.roomTexFlag = static_cast<bool>(rawTextures);
    for (u32 occurrence = 0; const Bytes chunk = SearchData(scenery, "SCR", occurrence); ++occurrence) {
        const u32 count = MeshEntryCount(chunk);
        for (u32 i = 0; i < count; ++i) {
            if (const MeshEntry source = GetMeshEntry(chunk, i)) {
                createScenery(source, i);
            }
        }
    }
}

bool objScroll::setupEntry(const SCR_MESH& sceneryEntry, Bytes geometry, bool rawTextures) {
    MESH_WORK* mesh = MeshPoolAlloc();
    if (!mesh) {
        return false;
    }
    Flags<MeshFlag> flags = MeshFlag::OfModel | MeshFlag::ShortPositions;
    flags.set(MeshFlag::RawTextures, rawTextures);
    mesh->entry = &sceneryEntry;
    cBoundingBox meshBox;
    if (!MeshSetup(*mesh, geometry, nullptr, flags, meshBox)) {
        MeshPoolFree(mesh);
        return false;
    }
    addMesh(mesh, meshBox);
    if (!setupPacketsOnePart()) {
        return false;
    }

    entry = &sceneryEntry;
    objFlag.set(ObjFlag::RoomTextures | ObjFlag::SkipTextureUpdate, static_cast<bool>(Sys.roomTexList));
    objFlag.set(ObjFlag::NoFarDetail);
    displayGroup = entry->layer;
    scale = entry->scale;
    rot = entry->rotation;
    Adjust_theta_vec(rot);
    pos->setXYZ(entry->position);
    Initialize();
    calcParts();
    return true;
}
