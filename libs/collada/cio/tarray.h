#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

// The library's growable array. Reading outside 0 .. count - 1 gives the
// default element; freed slots are reset to it, so that removed objects do
// not stay referenced unseen. Adding grows the block by at least its growth
// step and at least its capacity (so a long run of adds takes linear time);
// elements move to a new block rather than being copied.
template <class T> class TArray {
public:
    explicit TArray(int growthStep = 8) : m_growthStep(growthStep < 1 ? 1 : growthStep) {}
    TArray(const TArray&) = delete;
    TArray& operator=(const TArray&) = delete;
    virtual ~TArray() { delete[] m_elements; }

    // Removes n elements from first on; the rest moves down.
    virtual void RemoveRange(int first, int n)
    {
        if (first < 0 || first >= m_count || n < 1)
            return;
        if (n > m_count - first)
            n = m_count - first;
        for (int i = first + n; i < m_count; ++i)
            m_elements[i - n] = std::move(m_elements[i]);
        resetSlots(m_count - n, m_count);
        m_count -= n;
    }
    virtual void Clear()
    {
        resetSlots(0, m_count);
        m_count = 0;
    }

    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    int GetGrowthStep() const { return m_growthStep; }
    // Null while the array has never allocated.
    const T* GetData() const { return m_elements; }
    T* GetData() { return m_elements; }

    const T& operator[](int index) const { return index >= 0 && index < m_count ? m_elements[index] : m_defaultElement; }

    void Add(const T& element) { Add(T(element)); } // the element may live in this array's block
    void Add(T&& element)
    {
        T added(std::move(element));
        if (m_count == m_capacity && !Grow(growthForAdding(1), true))
            return;
        m_elements[m_count++] = std::move(added);
    }

    void AddRange(const T* elements, int n)
    {
        if (n < 1 || !elements)
            return;
        if (std::int64_t(m_count) + n > m_capacity) {
            // Elements from this array's own block have moved with it.
            const std::less<const T*> before;
            const bool own = m_elements && !before(elements, m_elements) && before(elements, m_elements + m_capacity);
            const std::ptrdiff_t offset = own ? elements - m_elements : 0;
            delete[] reallocate(growthForAdding(n), true);
            if (own)
                elements = m_elements + offset;
        }
        for (int i = 0; i < n; ++i)
            m_elements[m_count + i] = elements[i];
        m_count += n;
    }

    void InsertAt(int position, const T& element)
    {
        T copy(element);
        position = position < 0 ? 0 : (position > m_count ? m_count : position);
        if (m_count == m_capacity && !Grow(growthForAdding(1), true))
            return;
        for (int i = m_count; i > position; --i)
            m_elements[i] = std::move(m_elements[i - 1]);
        m_elements[position] = std::move(copy);
        ++m_count;
    }

    bool Grow(int n, bool keep)
    {
        if (n < 1)
            return false;
        delete[] reallocate(n, keep);
        return true;
    }

    bool Reserve(int n, bool keep = true)
    {
        if (n < 0)
            n = 0;
        if (m_capacity >= n)
            return true;
        return Grow(growthFor(n), keep);
    }

    bool Resize(int n, bool keep = true)
    {
        if (n < 0)
            n = 0;
        if (n > m_capacity && !Grow(growthFor(n), keep))
            return false;
        if (n < m_count)
            resetSlots(n, m_count);
        m_count = n;
        return true;
    }

    // Removes the first element equal to the given one.
    bool Remove(const T& element)
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_elements[i] == element) {
                RemoveRange(i, 1);
                return true;
            }
        }
        return false;
    }

private:
    int growthFor(int n) const { return n - m_capacity > m_growthStep ? n - m_capacity : m_growthStep; }
    // For n more elements: at least n, the growth step and the capacity (the
    // capacity capped so that the block stays within 32 bits as long as it can).
    int growthForAdding(int n) const
    {
        const int doubling = m_capacity < INT_MAX - m_capacity ? m_capacity : INT_MAX - m_capacity;
        const int step = m_growthStep > doubling ? m_growthStep : doubling;
        return n > step ? n : step;
    }

    // Moves to a block of capacity + n elements and returns the old block,
    // which the caller frees. A size beyond 32 bits fails with bad_alloc.
    T* reallocate(int n, bool keep)
    {
        const std::int64_t wanted = std::int64_t(m_capacity) + n;
        T* block = new T[wanted > INT_MAX ? SIZE_MAX / sizeof(T) : std::size_t(wanted)];
        for (int i = 0; keep && i < m_count; ++i)
            block[i] = std::move(m_elements[i]);
        T* oldBlock = m_elements;
        m_elements = block;
        m_capacity = int(wanted);
        return oldBlock;
    }

    void resetSlots(int from, int to)
    {
        for (int i = from; i < to; ++i)
            m_elements[i] = m_defaultElement;
    }

    int m_count = 0;
    int m_capacity = 0;
    int m_growthStep;
    T* m_elements = nullptr;
    T m_defaultElement{};
};
