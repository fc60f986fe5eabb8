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

// A vector that grows from the heap into large blocks and shrinks back keeps
// its values at every move.
TEST(LargeBlocks, AVectorKeepsItsValuesAcrossTheSizes)
{
    std::vector<std::int64_t, LargeBlockAllocator<std::int64_t>> values;
    const std::size_t count = (kLargeBlock + kLargeBlock / 2) / sizeof(std::int64_t);
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(std::int64_t(i) * 7);
    for (std::size_t i = 0; i < count; i += 4099)
        ASSERT_EQ(values[i], std::int64_t(i) * 7) << i;
    values.resize(100);
    values.shrink_to_fit();
    ASSERT_EQ(values.size(), 100u);
    EXPECT_EQ(values[99], 99 * 7);
}

}  // namespace
}  // namespace zelva
