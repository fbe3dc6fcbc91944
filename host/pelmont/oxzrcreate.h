#pragma once

#include <new>
#include <utility>

// A new wrapper, or null when memory runs out (nothing of it is left then).
template <class Wrapper, class... Arguments> Wrapper* oxZRCreate(Arguments&&... arguments)
{
    try {
        return new Wrapper(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
