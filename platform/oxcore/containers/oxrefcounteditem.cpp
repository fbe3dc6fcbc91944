/*
 * Counts references atomically.
 */
#include "oxrefcounteditem.h"

#include "oxverify.h"

OxRefCountedItem::~OxRefCountedItem() = default;

void OxRefCountedItem::ref() const
{
    m_refCount.fetch_add(1, std::memory_order_relaxed);
}

void OxRefCountedItem::unref() const
{
    // fetch_sub gives the count before the drop: 1 means this was the last holder, 0 an unmatched
    // call, whose decrement is undone below.
    const int previous = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
    if (previous == 1) {
        delete this;
    } else if (!OX_VERIFY(previous > 0)) {
        m_refCount.fetch_add(1, std::memory_order_relaxed);
    }
}
