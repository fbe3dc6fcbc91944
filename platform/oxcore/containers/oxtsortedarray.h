#pragma once

#include "oxtarray.h"

// Array kept in ascending order (by operator<); equal elements keep their insertion order.
template <typename T> class OxTSortedArray : protected OxTArray<T> {
public:
    explicit OxTSortedArray(int growBy = 8) : OxTArray<T>(growBy, "OxTSortedArray") {}

    using OxTArray<T>::getNum;
    using OxTArray<T>::isEmpty;
    using OxTArray<T>::remove;
    using OxTArray<T>::removeAll;

    // Inserts `item` at its sorted place; returns that index.
    int add(const T& item)
    {
        const auto& items = this->items();
        const int index = int(std::upper_bound(items.begin(), items.end(), item) - items.begin());
        OxTArray<T>::insert(index, item);
        return index;
    }

    // Index of an element equal to `item` (neither is less than the other), or -1.
    int find(const T& item) const
    {
        const auto& items = this->items();
        const auto it = std::lower_bound(items.begin(), items.end(), item);
        return (it == items.end() || item < *it) ? -1 : int(it - items.begin());
    }

    const T& at(int index) const { return OxTArray<T>::at(index); }
    const T& operator[](int index) const { return OxTArray<T>::at(index); }
    const T* getPtr() const { return OxTArray<T>::getPtr(); }
};
