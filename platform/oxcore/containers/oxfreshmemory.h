#pragma once

#include <cstddef>

#include "oxcore_export.h"

// Room for large lists that are filled as soon as they are made. Fresh memory
// costs a page fault for every 4 KiB when it is first written, and on virtual
// machines that costs more than filling the list; these ask the system for
// huge pages and for the pages to be made present in one step. Hints only:
// where the system has neither, nothing changes.
class OXCORE_EXPORT OxFreshMemory {
public:
    // Asks for huge pages for the room [data, data + bytes), which may stay
    // partly unused: nothing is made present.
    static void adviseHugePages(const void* data, size_t bytes);
    // Makes the pages of [data, data + bytes) present at once, in huge pages
    // where they fit: for room about to be written.
    static void prepare(const void* data, size_t bytes);
    // Makes the pages of [data, data + bytes) present, as the advice given
    // before asked: for several threads making parts of one room present,
    // as new advice would hold up every other thread's page faults.
    static void makePresent(const void* data, size_t bytes);

    // Resizes `list` (a std::vector or QVector) to `count` entries, its room
    // prepared before the new entries are written.
    template <class List, class Count> static void resize(List& list, Count count)
    {
        if (count > list.size()) {
            list.reserve(count);
            prepare(list.data(), size_t(count) * sizeof(*list.data()));
        }
        list.resize(count);
    }
};
