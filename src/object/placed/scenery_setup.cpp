// Turns the entries of a room's "SCP" chunk into scenery objects.
#include "core/disc/file_names.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/sys.h"
#include "object/model/mesh.h"
#include "object/model/model_data.h"
#include "object/model/pools.h"
#include "object/placed/obj_scroll.h"
#include "platform/kernel/log.h"
#include "render/scroll_array.h"

namespace {

constexpr eObjId kSceneryId = 0;

// False when the model is left out: the room's count of scenery objects or of their meshes is used up, or its mesh
// cannot be read.
bool createScenery(const MeshEntry& source, u32 index) {
    auto* object = static_cast<objScroll*>(CreateObj(kSceneryId));
    if (!object) {
        return false;
    }
    object->param = index;
    if (!object->setupEntry(*source.entry, source.geometry, Sys.roomTexFlag)) {
        // Both lists let go of the object before it is deleted, so neither is left with a pointer
        // to it. scrMoveArray needs no such step, because an object enters it only after
        // setupEntry has succeeded.
        scrArray.remove(object);
        objArray.remove(object);
        delObj(object);
        return false;
    }
    if (object->hasBit(objScroll::ScrollFlags::FollowsCamera)) {
        scrMoveArray.add(object);
    }
    return true;
}

}  // namespace

void SetupScrollObj() {
    const Bytes scenery = SearchData(Sys.roomPackage, "SCP");
    // The texture list and its flag have to be in Sys before the loop, since createScenery and
    // setupEntry read them for each model. "T3L" wins when both kinds are present.
    const Bytes rawTextures = SearchData(scenery, "T3L");
    Sys.roomTexList = rawTextures ? rawTextures : SearchData(scenery, "TM3");
    Sys.roomTexFlag = static_cast<bool>(rawTextures);
    u32 leftOut = 0;
    // A room may hold several "SCR" chunks; the first occurrence that is not found ends the
    // search. The index restarts at 0 in each, so `param` is unique only within one chunk.
    for (u32 occurrence = 0; const Bytes chunk = SearchData(scenery, "SCR", occurrence); ++occurrence) {
        const u32 count = MeshEntryCount(chunk);
        for (u32 i = 0; i < count; ++i) {
            // An entry that reads as absent is skipped without being counted as left out.
            if (const MeshEntry source = GetMeshEntry(chunk, i)) {
                leftOut += createScenery(source, i) ? 0 : 1;
            }
        }
    }
    // What does not fit is not drawn, and nothing else would tell.
    if (leftOut > 0) {
        platform::log("%s: %u scenery models left out, beyond the room's counts or unreadable",
                      RoomFileName(Sys.currentRoom, Sys.language).c_str(), leftOut);
    }
}

bool objScroll::setupEntry(const SCR_MESH& sceneryEntry, Bytes geometry, bool rawTextures) {
    MESH_WORK* mesh = MeshPoolAlloc();
    if (!mesh) {
        return false;
    }
    Flags<MeshFlag> flags = MeshFlag::OfModel | MeshFlag::ShortPositions;
    flags.set(MeshFlag::RawTextures, rawTextures);
    // The mesh, and further down the object, keep a pointer to the entry instead of a copy, so the
    // chunk must stay in memory as long as they do.
    mesh->entry = &sceneryEntry;
    cBoundingBox meshBox;
    if (!MeshSetup(*mesh, geometry, nullptr, flags, meshBox)) {
        // Until addMesh no object knows this mesh, so a failure has to give it back to the pool
        // here. After addMesh a failure only answers false, and createScenery deletes the whole
        // object.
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
