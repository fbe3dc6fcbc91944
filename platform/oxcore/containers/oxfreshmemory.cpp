#include "oxfreshmemory.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
constexpr uintptr_t kPage = 4096;
[[maybe_unused]] constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
} // namespace

void OxFreshMemory::adviseHugePages(const void* data, size_t bytes)
{
#ifdef __linux__
    // Only whole huge pages inside the room: the advice covers whole pages.
    const auto from = (reinterpret_cast<uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const auto to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kHugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void OxFreshMemory::prepare(const void* data, size_t bytes)
{
    if (bytes < kPage)
        return;
    adviseHugePages(data, bytes);
    makePresent(data, bytes);
}

void OxFreshMemory::makePresent(const void* data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // The page the room starts in is already the program's, so rounding down is safe.
    const auto from = reinterpret_cast<uintptr_t>(data) & ~(kPage - 1);
    const auto to = reinterpret_cast<uintptr_t>(data) + bytes;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}
