#pragma once

#include "oxtarray.h"

// Last-in first-out stack on the core array.
template <typename T> class OxTStack : protected OxTArray<T> {
public:
    explicit OxTStack(int growBy = 32) : OxTArray<T>(growBy, "OxTStack") {}

    using OxTArray<T>::getNum;
    using OxTArray<T>::isEmpty;
    using OxTArray<T>::removeAll;

    void push(const T& item) { OxTArray<T>::add(item); }

    // The last element pushed; throws like the array when the stack is empty.
    T& top() { return OxTArray<T>::at(getNum() - 1); }
    const T& top() const { return OxTArray<T>::at(getNum() - 1); }

    // Removes and returns the top; popping an empty stack is reported and gives T().
    T pop()
    {
        if (isEmpty()) {
            this->reportError(this->illegalIndex("pop"));
            return T();
        }
        T item = std::move(this->items().back());
        this->items().pop_back();
        return item;
    }
};
