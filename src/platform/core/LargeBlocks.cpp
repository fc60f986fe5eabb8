#include "platform/core/LargeBlocks.h"

#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zelva {

#if defined(__linux__)

namespace {

// The size of a large page: blocks are mapped in whole ones, aligned to
// them, so that each can be one.
constexpr std::size_t kPage = std::size_t(2) << 20;

std::size_t mappedSize(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

}  // namespace

void* allocateLargeBlock(std::size_t bytes)
{
    const std::size_t size = mappedSize(bytes);
    // Mapped one page too long, then cut at both ends to the aligned block.
    void* mapped = mmap(nullptr, size + kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kPage - 1) / kPage * kPage;
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + size + kPage - (aligned + size))
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
    // Only advice: where the system refuses it, the block keeps small pages.
    (void)madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void freeLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (block)
        munmap(block, mappedSize(bytes));
}

void* growLargeBlock(void* block, std::size_t oldBytes, std::size_t bytes)
{
    const std::size_t oldSize = mappedSize(oldBytes);
    const std::size_t size = mappedSize(bytes);
    if (size <= oldSize)
        return block;
    // In place when the addresses after it are free, else the pages move
    // to a new aligned block; copied only where the system refuses both.
    void* grown = mremap(block, oldSize, size, 0);
    if (grown == MAP_FAILED) {
        void* target = allocateLargeBlock(bytes);
        grown = mremap(block, oldSize, size, MREMAP_MAYMOVE | MREMAP_FIXED, target);
        if (grown == MAP_FAILED) {
            std::memcpy(target, block, oldSize);
            munmap(block, oldSize);
            return target;
        }
    }
    (void)madvise(grown, size, MADV_HUGEPAGE);
    return grown;
}

#else

void* allocateLargeBlock(std::size_t bytes) { return ::operator new(bytes); }

void freeLargeBlock(void* block, std::size_t) noexcept { ::operator delete(block); }

void* growLargeBlock(void* block, std::size_t oldBytes, std::size_t bytes)
{
    void* grown = ::operator new(bytes);
    std::memcpy(grown, block, oldBytes);
    ::operator delete(block);
    return grown;
}

#endif

}  // namespace zelva
