/*
 * Hands out model parts and meshes from two pools of fixed capacity, each a single buffer cut into
 * equal blocks. Both use one template, which constructs a record when a block is taken, destroys
 * it when the block comes back and keeps count of the free ones. A pool gives null until it has
 * been initialised, and again after its release.
 */
#include "object/model/pools.h"

#include "core/memory/block_pool.h"
#include "core/sys.h"
#include "object/model/mesh.h"

namespace {

// It is empty once its heap has been reset.
template <typename Record>
class RecordPool {
public:
    // Any earlier contents are destroyed first. If the buffer cannot be had, the pool stays empty
    // and alloc answers null.
    void init(u32 capacity) {
        release();
        const std::size_t size = cBlockPool::calcSize(sizeof(Record), capacity, alignof(Record));
        if (void* memory = buffer_.alloc(nullptr, size, alignof(Record))) {
            blocks_.init(memory, sizeof(Record), capacity, alignof(Record));
            usage_ = {.capacity = capacity, .freeCount = capacity, .lowestFreeCount = capacity, .bufferSize = size};
        }
    }

    void release() {
        // The search starts from the beginning each round, because the block found last has just
        // been given back.
        while (void* block = buffer_.get() ? blocks_.next(nullptr) : nullptr) {
            free(static_cast<Record*>(block));
        }
        blocks_.clear();
        buffer_.free();
    }

    Record* alloc() {
        void* block = buffer_.get() ? blocks_.alloc() : nullptr;
        if (!block) {
            return nullptr;
        }
        // Keeps the low mark: from 3 free, taking two and returning one leaves freeCount at 2 and
        // lowestFreeCount at 1.
        usage_.lowestFreeCount = std::min(usage_.lowestFreeCount, --usage_.freeCount);
        return ::new (block) Record();
    }

    void free(Record* record) {
        if (record) {
            ++usage_.freeCount;
            record->~Record();
            blocks_.free(record);
        }
    }

    // The stored counts outlive the buffer, so they are hidden once it is gone.
    PoolUsage usage() const { return buffer_.get() ? usage_ : PoolUsage{}; }
    Lifetime lifetime() const { return buffer_.lifetime(); }

private:
    HeapBlock buffer_;
    cBlockPool blocks_;
    PoolUsage usage_;
};

RecordPool<cParts> partsPool;
RecordPool<MESH_WORK> meshPool;

}  // namespace

void PartsPoolInit(u32 capacity) {
    partsPool.init(capacity);
}

void PartsPoolRelease() {
    partsPool.release();
}

cParts* PartsPoolAlloc() {
    // The debug flag makes the pool look exhausted, which sends setupParts down its OutOfParts
    // path.
    return Sys.debug.has(TestFlag::NoNewParts) ? nullptr : partsPool.alloc();
}

void PartsPoolFree(cParts* part) {
    partsPool.free(part);
}

PoolUsage PartsPoolUsage() {
    return partsPool.usage();
}

Lifetime PartsPoolLifetime() {
    return partsPool.lifetime();
}

void MeshPoolInit(u32 capacity) {
    meshPool.init(capacity);
}

void MeshPoolRelease() {
    meshPool.release();
}

MESH_WORK* MeshPoolAlloc() {
    return Sys.debug.has(TestFlag::NoNewMeshes) ? nullptr : meshPool.alloc();
}

void MeshPoolFree(MESH_WORK* mesh) {
    meshPool.free(mesh);
}

PoolUsage MeshPoolUsage() {
    return meshPool.usage();
}

Lifetime MeshPoolLifetime() {
    return meshPool.lifetime();
}
