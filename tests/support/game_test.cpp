/*
 * Returns the game's global state to a known start and runs test code inside a task.
 * `resetGameState` sets up the heaps first, because the carved heaps come out of `RoomHeap` and
 * later steps build on them. `runInTask` then plays the frame loop's part: it counts the frame,
 * runs the tasks and calls `endFrame`, where a derived fixture adds its own work.
 */
#include "support/game_test.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/shape/collision_manager.h"
#include "core/disc/data_manager.h"
#include "core/objects/object_manager.h"
#include "core/random.h"
#include "core/task/task.h"
#include "effect/effect_system.h"
#include "effect/esp_sys.h"
#include "game/core_links.h"
#include "object/model/pools.h"
#include "render/camera/cam_manager.h"
#include "render/light/world_light.h"
#include "render/screen/fade.h"
#include "render/scroll_array.h"
#include "render/texture/texture_slots.h"

void resetGameState() {
    constexpr u32 kCarvedSize = 8 << 20;
    constexpr u32 kPartsCount = 1024;
    constexpr u32 kMeshCount = 256;
    constexpr u32 kListedObjects = 256;
    LinkCoreToGame();
    Sys.clear();
    Sys.language = Language::UsEnglish;
    HeapSetup(HeapSetupMode::All);
    for (cHeap* carved : {&ScrHeap, &EffectHeap, &ObjHeap}) {
        // Each of the three takes 8 << 20 = 8,388,608 bytes, so `RoomHeap` must have room for 24
        // MiB here.
        carved->init(RoomHeap.alloc(kCarvedSize), kCarvedSize);
    }
    // What these hold of the last test went with the heaps.
    objArray = {};
    objbaseArray = {};
    scrArray = {};
    scrMoveArray = {};
    ObjManagerReserve(kListedObjects, kListedObjects);
    g_DataManager.systemInit(nullptr);
    g_EmdManager.systemInit(&RoomHeap);
    g_CollScr = {};
    g_CollSolidManage.Reset();
    g_CollisionManager.reset();
    g_DmgManage = {};
    // Runs the constructor over the existing storage, with no destructor call before it.
    std::construct_at(&CamManager);
    PartsPoolInit(kPartsCount);
    MeshPoolInit(kMeshCount);
    std::construct_at(&World_light_work);
    Ot_work = {};
    cVram_work = {};
    TextureSlots = {};
    Fade = {};
    InitEspWork();
    InitEmitterWork();
    EspSys.init();
    SeedRandom();
    GlobalTaskInit();
}

Bytes loadBlob(const disc::Blob& blob) {
    const Bytes copy = SystemHeap.allocBytes(blob.size(), 64);
    std::copy_n(blob.begin(), copy.size(), copy.data());
    return copy;
}

int GameTest::runInTask(const std::function<void()>& body, int maxFrames) {
    const auto call = [](void* function) { (*static_cast<std::function<void()>*>(function))(); };
    // The task gets a bare pointer to this local copy. That holds because the task has either
    // ended or been killed before the function returns.
    std::function<void()> function = body;
    cTaskWork& task = GlobalTask.works[GlobalTask.execute(call, &function, cTaskManager::kAnySlot)];
    int frames = 0;
    // The frame in which the task ends is counted and gets its `endFrame` too: a body that
    // finishes in the third `run` answers 3.
    for (; !task.isFree() && frames < maxFrames; ++frames) {
        ++Sys.frameCount;
        GlobalTask.run();
        endFrame();
    }
    // Checks and cleans up at once: a task still alive at the limit is ended here, and the true
    // answer fails the test.
    EXPECT_FALSE(task.kill()) << "the task was still running after " << maxFrames << " frames";
    return frames;
}
