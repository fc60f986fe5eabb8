#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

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
// The block of oldBytes grown to bytes (both from kLargeBlock up), its
// contents kept: where the system can, its pages move to the larger block
// as they are, neither copied nor touched again. The old block is gone.
[[nodiscard]] void* growLargeBlock(void* block, std::size_t oldBytes, std::size_t bytes);

// An array of plain values that fills once and is then read, as a query's
// rows: past kLargeBlock it grows by moving its pages to a larger block, so
// that the doubling a vector does copies nothing already written.
template <typename T>
class LargeArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    LargeArray() = default;
    LargeArray(const LargeArray&) = delete;
    LargeArray& operator=(const LargeArray&) = delete;
    ~LargeArray() { release(m_data, m_capacity); }

    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] std::size_t capacity() const { return m_capacity; }
    [[nodiscard]] T* data() { return m_data; }
    [[nodiscard]] const T* data() const { return m_data; }
    [[nodiscard]] T& operator[](std::size_t i) { return m_data[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return m_data[i]; }

    // Empty, the room kept for the next fill.
    void clear() { m_size = 0; }
    void reserve(std::size_t count)
    {
        if (count > m_capacity)
            grow(count);
    }
    // By value: one of the array's own stays valid while it grows.
    void push_back(T value)
    {
        if (m_size == m_capacity)
            grow(m_size + 1);
        m_data[m_size++] = value;
    }
    void append(std::size_t count, const T& value)
    {
        makeRoom(count);
        std::fill_n(m_data + m_size, count, value);
        m_size += count;
    }
    // Values from outside the array.
    void append(const T* first, std::size_t count)
    {
        if (count == 0)
            return;
        makeRoom(count);
        std::memcpy(m_data + m_size, first, count * sizeof(T));
        m_size += count;
    }
    // Values past the old size are left as they are, to be written.
    void resize(std::size_t count)
    {
        reserve(count);
        m_size = count;
    }
    void swap(LargeArray& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

private:
    void makeRoom(std::size_t count)
    {
        if (m_size + count > m_capacity)
            grow(m_size + count);
    }
    void grow(std::size_t atLeast)
    {
        const std::size_t capacity = std::max({atLeast, m_capacity * 2, std::size_t(16)});
        const std::size_t bytes = capacity * sizeof(T);
        if (m_capacity * sizeof(T) >= kLargeBlock) {
            m_data = static_cast<T*>(growLargeBlock(m_data, m_capacity * sizeof(T), bytes));
        } else {
            T* grown = static_cast<T*>(bytes >= kLargeBlock ? allocateLargeBlock(bytes) : ::operator new(bytes));
            if (m_size > 0)
                std::memcpy(grown, m_data, m_size * sizeof(T));
            release(m_data, m_capacity);
            m_data = grown;
        }
        m_capacity = capacity;
    }
    static void release(T* data, std::size_t capacity) noexcept
    {
        if (capacity * sizeof(T) >= kLargeBlock)
            freeLargeBlock(data, capacity * sizeof(T));
        else
            ::operator delete(data);
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

}  // namespace zelva
