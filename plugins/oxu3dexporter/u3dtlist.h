#pragma once

#include <QtGlobal>

#include <vector>

// The writer's growable array. Range errors are reported to the warning
// output and the call goes on with what is in range, so one bad index never
// stops a file from being written.
template <class T> class U3DTList {
public:
    U3DTList() = default;
    virtual ~U3DTList() = default;
    U3DTList(const U3DTList&) = default;
    U3DTList& operator=(const U3DTList&) = default;

    int count() const { return int(m_items.size()); }
    int capacity() const { return m_capacity; }
    bool isEmpty() const { return m_items.empty(); }

    // Adds `n` copies of `item`; the capacity grows by the larger of the
    // growth step and `n` when the list is full.
    void append(const T& item, int n = 1)
    {
        if (n < 1) {
            qWarning("Less than one item specified for adding in U3DTList::append()");
            return;
        }
        reserveFor(n);
        m_items.insert(m_items.end(), size_t(n), item);
    }

    virtual void removeByIndex(int start, int n = 1)
    {
        if (start < 0 || start >= count()) {
            qWarning("Invalid starting index specified in U3DTList::removeByIndex()");
            return;
        }
        if (n > count() - start) {
            qWarning("Too many items specified for removal in U3DTList::removeByIndex()");
            n = count() - start;
        }
        if (n > 0)
            m_items.erase(m_items.begin() + start, m_items.begin() + start + n);
    }

    virtual void clear() { m_items.clear(); }

    // Out of range: a warning and a fresh dummy element, so even an empty
    // list answers safely.
    T& operator[](int index)
    {
        if (index < 0 || index >= count()) {
            qWarning("Index out of range in U3DTList::operator[]");
            m_dummy = T();
            return m_dummy;
        }
        return m_items[size_t(index)];
    }
    const T& operator[](int index) const { return const_cast<U3DTList&>(*this)[index]; }

    const T* data() const { return m_items.data(); }
    typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_items.end(); }

private:
    void reserveFor(int n)
    {
        if (count() + n <= m_capacity)
            return;
        m_capacity += qMax(m_growthStep, n);
        m_items.reserve(size_t(m_capacity));
    }

    static constexpr int m_growthStep = 8;
    std::vector<T> m_items;
    int m_capacity = 0;
    T m_dummy{};
};
