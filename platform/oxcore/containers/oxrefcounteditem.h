#pragma once

#include "oxcore_export.h"

#include <atomic>

// Intrusive, thread-safe reference count for shared scene data. A new item has count 0;
// each holder calls ref() and later unref(), and the item deletes itself when the last
// reference goes. Copying an item does not copy its count.
class OXCORE_EXPORT OxRefCountedItem {
public:
    OxRefCountedItem() = default;
    OxRefCountedItem(const OxRefCountedItem&) {}
    OxRefCountedItem& operator=(const OxRefCountedItem&) { return *this; }
    virtual ~OxRefCountedItem();

    void ref() const;
    // Drops one reference; deletes the item when it was the last. An unref() without a
    // matching ref() is reported and ignored.
    void unref() const;
    int getRefCount() const { return m_refCount.load(std::memory_order_acquire); }

private:
    mutable std::atomic<int> m_refCount{0};
};
