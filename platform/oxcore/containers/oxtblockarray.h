#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

// Append-only list stored in fixed blocks, so elements never move once added and large
// lists grow without copying. The block size is the smallest power of two not below the
// requested size. A bad index throws std::out_of_range; a failed allocation throws
// std::bad_alloc.
template <typename T> class OxTBlockArray {
public:
    explicit OxTBlockArray(int blockSize = 256)
    {
        while ((1 << m_shift) < blockSize && m_shift < 30)
            ++m_shift;
    }

    int getBlockSize() const { return 1 << m_shift; }
    int getNum() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    // Appends `item`; returns its index.
    int add(const T& item)
    {
        if (m_count == (int(m_blocks.size()) << m_shift)) {
            m_blocks.emplace_back(new T[size_t(getBlockSize())]);
        }
        slot(m_count) = item;
        return m_count++;
    }

    void removeAll()
    {
        m_blocks.clear();
        m_count = 0;
    }

    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }

private:
    T& at(int index) const
    {
        if (index < 0 || index >= m_count)
            throw std::out_of_range("Illegal index in OxTBlockArray");
        return slot(index);
    }

    T& slot(int index) const { return m_blocks[size_t(index >> m_shift)][size_t(index & (getBlockSize() - 1))]; }

    std::vector<std::unique_ptr<T[]>> m_blocks;
    int m_shift = 0;
    int m_count = 0;
};
