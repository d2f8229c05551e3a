/*
 * Tests the heaps, the block pool and the object references that must notice when their object is
 * gone. Fixed cases pin down placement and refusals, and a long random run checks that live blocks
 * do not overlap and that the heap's own lists stay sound. The pool takes its storage from a heap,
 * and the references are tried against each way an object can end here.
 */
#include <random>

#include "core/memory/block_pool.h"
#include "object/obj.h"
#include "platform/kernel/sanitizer.h"
#include "support/game_test.h"

namespace {

using Memory = GameTest;

TEST_F(Memory, HeapPlacesFirstFitAndRefusesWhatCannotFit) {
    void* first = SubScrHeap.alloc(100);
    void* second = SubScrHeap.alloc(100, 256);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second) % 256, 0u);
    cHeap::free(first);
    // The freed gap at the front is used again before the space behind the second block.
    EXPECT_EQ(SubScrHeap.alloc(64), first);

    // The whole heap cannot be handed out because a block needs a header too. The two largest
    // sizes would wrap around if the header were added without a check.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{SubScrHeap.size()}, std::size_t{0xfffffff0}, ~std::size_t{0}}) {
        EXPECT_EQ(SubScrHeap.alloc(size), nullptr) << size;
    }
    // Shrinking to 101 would enlarge a block of 100, so it is refused.
    EXPECT_EQ(cHeap::shrink(second, 101), nullptr);
    EXPECT_EQ(cHeap::shrink(second, 0xfffffff0), nullptr);
    EXPECT_EQ(cHeap().alloc(1), nullptr);
    Sys.debug.test.set(TestFlag::AllocationLock);
    EXPECT_EQ(SubScrHeap.alloc(1), nullptr);
}

TEST_F(Memory, RandomUseKeepsTheHeapWholeAndBlocksApart) {
    struct Block {
        Bytes bytes;
        u8 mark;
    };
    std::vector<Block> blocks;
    std::mt19937 random(1);
    for (int round = 0; round < 50000; ++round) {
        // Two values in five allocate, one shrinks and two free, so the heap fills and drains over
        // the run.
        const u32 choice = random() % 5;
        if (choice < 2 || blocks.empty()) {
            // Sizes run from 1 to 20000 and alignments from 1 to 256. A null result just means
            // that the heap is full at the moment, and the round is skipped.
            if (const Bytes bytes = SubScrHeap.allocBytes(1 + random() % 20000, 1u << random() % 9)) {
                blocks.push_back({bytes, static_cast<u8>(round)});
                std::memset(bytes.data(), blocks.back().mark, bytes.size());
            }
            continue;
        }
        Block& block = blocks[random() % blocks.size()];
        // An overlapping neighbour would have written its own mark over one of the ends.
        ASSERT_TRUE(block.bytes.span().front() == block.mark && block.bytes.span().back() == block.mark);
        if (choice == 2) {
            block.bytes = block.bytes.sub(0, 1 + random() % block.bytes.size());
            ASSERT_EQ(cHeap::shrink(block.bytes.data(), block.bytes.size()), block.bytes.data());
        } else {
            cHeap::free(block.bytes.data());
            // The last entry fills the gap, which keeps removal cheap; the order of the list does
            // not matter.
            block = blocks.back();
            blocks.pop_back();
        }
        ASSERT_TRUE(SubScrHeap.isConsistent());
    }
    for (const Block& block : blocks) {
        cHeap::free(block.bytes.data());
    }
    EXPECT_EQ(SubScrHeap.usedBytes(), 0u);
}

cBlockPool poolOf(u32 count) {
    cBlockPool pool;
    pool.init(RoomHeap.alloc(cBlockPool::calcSize(20, count, 16)), 20, count, 16);
    return pool;
}

TEST_F(Memory, PoolHandsOutEachBlockOnceAndWalksNewestFirst) {
    EXPECT_EQ(poolOf(0).alloc(), nullptr);

    cBlockPool pool = poolOf(3);
    // The braces are evaluated from left to right, so blocks[2] is the newest and comes first in
    // the walk.
    void* blocks[] = {pool.alloc(), pool.alloc(), pool.alloc()};
    EXPECT_EQ(pool.alloc(), nullptr);
    pool.free(blocks[1]);
    EXPECT_EQ(pool.next(nullptr), blocks[2]);
    EXPECT_EQ(pool.next(blocks[2]), blocks[0]);
    EXPECT_EQ(pool.next(blocks[0]), nullptr);
    // The pool is full but for the block freed above, so that one must come back.
    EXPECT_EQ(pool.alloc(), blocks[1]);
}

TEST_F(Memory, SanitizerReportsUseOfFreedBlocks) {
    if (!platform::kSanitizerBuild) {
        GTEST_SKIP() << "needs the sanitize preset";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    cBlockPool pool = poolOf(1);
    void* blocks[] = {RoomHeap.alloc(32), pool.alloc()};
    cHeap::free(blocks[0]);
    pool.free(blocks[1]);
    for (void* block : blocks) {
        // The volatile read cannot be optimised away. If nothing catches it, exit still ends the
        // process, but without the expected message, and the test fails.
        EXPECT_DEATH(std::exit(*static_cast<volatile u8*>(block)), "use-after-poison");
    }
}

struct Thing : cObj {
    bool Initialize() override { return true; }
    void move() override {}
};

TEST_F(Memory, ReferenceReadsAsNullHoweverItsObjectGoes) {
    void (*const endings[])(Thing*) = {
        [](Thing* thing) { thing->markReleased(); },
        [](Thing* thing) { cHeap::destroy(thing); },
        [](Thing*) { SubScrHeap.reset(); },
    };
    for (const auto end : endings) {
        const ObjRef<Thing> reference = SubScrHeap.create<Thing>();
        ASSERT_TRUE(reference);
        end(reference);
        // The new object may get the old one's address, and the old reference must read as null
        // even then.
        const ObjRef<Thing> successor = SubScrHeap.create<Thing>();
        EXPECT_TRUE(successor);
        EXPECT_TRUE(!reference && reference.expired());
    }
}

}  // namespace
