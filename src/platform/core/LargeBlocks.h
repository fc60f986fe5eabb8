#pragma once

#include <cstddef>
#include <new>

// Memory for the large arrays that fill once and are then read: a query's
// rows, a file read whole. Taken from the heap, such an array is mapped a
// 4 KB page at a time as it is first written, and on a virtual machine each
// of those page faults costs tens of microseconds: the 45 MB of a result of
// 100,000 rows spent longer in faults than in being filled. A block from
// kLargeBlock up is mapped on its own, asking the system for its 2 MB pages
// where it offers them for the asking; a smaller one comes from the heap,
// which hands the same memory again to a query opened over and over (a
// mapping of its own would be new, and faulted in anew, at each open).
namespace zelva {

inline constexpr std::size_t kLargeBlock = std::size_t(16) << 20;

// Blocks of `bytes` bytes, aligned for any type; freeLargeBlock takes the
// same size back. Raises std::bad_alloc when there is no memory.
[[nodiscard]] void* allocateLargeBlock(std::size_t bytes);
void freeLargeBlock(void* block, std::size_t bytes) noexcept;

// For std::vector: a vector that grows past kLargeBlock moves to blocks of
// its own, one that stays small lives on the heap as with std::allocator.
template <typename T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    [[nodiscard]] T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kLargeBlock)
            return static_cast<T*>(allocateLargeBlock(bytes));
        return static_cast<T*>(::operator new(bytes));
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kLargeBlock)
            freeLargeBlock(p, bytes);
        else
            ::operator delete(p);
    }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace zelva
