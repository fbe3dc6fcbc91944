#pragma once

#include "oxtarray.h"

#include <type_traits>

// Growable array of plain, memcpy-able values (ints, floats, small POD records),
// so that getPtr() can be handed to code that reads raw memory.
template <typename T> class OxTSimpleArray : public OxTArray<T> {
    static_assert(std::is_trivially_copyable<T>::value, "OxTSimpleArray holds plain values only");
    static_assert(!std::is_same<T, bool>::value, "OxTSimpleArray<bool> would have no contiguous storage");

public:
    explicit OxTSimpleArray(int growBy = 8) : OxTArray<T>(growBy, "OxTSimpleArray") {}
};
