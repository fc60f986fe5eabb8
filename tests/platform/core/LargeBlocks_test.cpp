#include "platform/core/LargeBlocks.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace zelva {
namespace {

// Blocks on either side of the large size and past a whole large page: each
// is writable to its last byte and aligned for any value, and gives back
// exactly what it took (a wrong length would unmap a neighbour).
TEST(LargeBlocks, EverySizeIsWholeAndAligned)
{
    constexpr std::size_t kPage = std::size_t(2) << 20;
    const std::size_t sizes[] = {kLargeBlock - 1, kLargeBlock, kLargeBlock + 1, kLargeBlock + kPage + 1,
                                 kLargeBlock + 3 * kPage - 3};
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (const std::size_t size : sizes) {
        auto* block = static_cast<unsigned char*>(allocateLargeBlock(size));
        ASSERT_NE(block, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
        std::memset(block, int(size & 0xFF), size);
        blocks.emplace_back(block, size);
    }
    // Each still holds its own bytes once the others were written.
    for (const auto& [block, size] : blocks) {
        EXPECT_EQ(block[0], size & 0xFF) << size;
        EXPECT_EQ(block[size - 1], size & 0xFF) << size;
        freeLargeBlock(block, size);
    }
}

// A block grown again and again, in place or moved, keeps every byte it
// held and can be written to its new last byte.
TEST(LargeBlocks, AGrownBlockKeepsItsBytes)
{
    std::size_t size = kLargeBlock;
    auto* block = static_cast<unsigned char*>(allocateLargeBlock(size));
    for (std::size_t i = 0; i < size; i += 4096)
        block[i] = static_cast<unsigned char>(i / 4096);
    block[size - 1] = 0xAB;
    // A neighbour mapped right after it keeps it from growing in place.
    void* neighbour = allocateLargeBlock(kLargeBlock);
    for (const std::size_t grown : {size + 1, 2 * kLargeBlock, 5 * kLargeBlock + 12345}) {
        block = static_cast<unsigned char*>(growLargeBlock(block, size, grown));
        ASSERT_NE(block, nullptr) << grown;
        for (std::size_t i = 0; i < kLargeBlock; i += 4096)
            ASSERT_EQ(block[i], static_cast<unsigned char>(i / 4096)) << grown << " " << i;
        ASSERT_EQ(block[kLargeBlock - 1], 0xAB) << grown;
        block[grown - 1] = 0xCD;
        size = grown;
    }
    EXPECT_EQ(block[size - 1], 0xCD);
    freeLargeBlock(block, size);
    freeLargeBlock(neighbour, kLargeBlock);
}

// An array of values filled one by one and in runs, from the heap through
// ever larger blocks, holds each where it was put; emptied, it fills again.
TEST(LargeBlocks, AnArrayKeepsItsValuesAsItGrows)
{
    struct Pair {
        std::int64_t key;
        std::int32_t value;
    };
    LargeArray<Pair> pairs;
    const std::size_t count = 3 * kLargeBlock / sizeof(Pair) + 7;
    std::vector<Pair> run(1000);
    for (std::size_t i = 0; i < count;) {
        if (i % 5000 == 0 && i + run.size() <= count) {
            for (std::size_t k = 0; k < run.size(); ++k)
                run[k] = {std::int64_t(i + k), std::int32_t((i + k) % 977)};
            pairs.append(run.data(), run.size());
            i += run.size();
        } else if (i % 7001 == 0) {
            pairs.append(3, {std::int64_t(i), std::int32_t(i % 977)});
            pairs[i + 1].key = std::int64_t(i + 1);
            pairs[i + 2].key = std::int64_t(i + 2);
            pairs[i + 1].value = std::int32_t((i + 1) % 977);
            pairs[i + 2].value = std::int32_t((i + 2) % 977);
            i += 3;
        } else {
            pairs.push_back({std::int64_t(i), std::int32_t(i % 977)});
            ++i;
        }
    }
    ASSERT_EQ(pairs.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(pairs[i].key, std::int64_t(i)) << i;
        ASSERT_EQ(pairs[i].value, std::int32_t(i % 977)) << i;
    }
    // A value of its own, pushed while the array grows.
    LargeArray<std::int64_t> own;
    own.push_back(42);
    for (int i = 0; i < 100; ++i)
        own.push_back(own[0]);
    EXPECT_EQ(own[100], 42);
    LargeArray<std::int64_t> other;
    other.swap(own);
    EXPECT_EQ(own.size(), 0u);
    EXPECT_EQ(other.size(), 101u);
    const std::size_t room = pairs.capacity();
    pairs.clear();
    EXPECT_EQ(pairs.size(), 0u);
    EXPECT_EQ(pairs.capacity(), room);
    pairs.resize(2);
    pairs[1] = {5, 6};
    EXPECT_EQ(pairs[1].value, 6);
}

}  // namespace
}  // namespace zelva
