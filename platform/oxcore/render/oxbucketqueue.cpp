/*
 * Copies buckets into a locked queue and later hands them to the render handler, shifted by its
 * crop window. Every method holds the same mutex for its whole run.
 */
#include "oxbucketqueue.h"

#include "oxrenderhandler.h"

#include <algorithm>

void OxBucketQueue::queue(int x, int y, int width, int height, const unsigned char* rgba)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    OxRenderData data(x, y, width, height);
    if (data.getData() && rgba)
        std::copy(rgba, rgba + data.getDataSize(), data.getData());
    m_buckets.push_back(std::move(data));
}

void OxBucketQueue::drain(OxRenderHandler* handler)
{
    // The lock is held while passData runs, so a handler must not call back into this queue: one
    // thread cannot lock a std::mutex twice.
    std::lock_guard<std::mutex> lock(m_mutex);
    const QPoint offset = handler->getUseCropWindow() ? handler->getCropWindow().topLeft() : QPoint(0, 0);
    for (const OxRenderData& bucket : m_buckets) {
        if (offset.isNull()) {
            handler->passData(bucket);
            continue;
        }
        // With a crop corner of (100, 50), a bucket at (16, 0) is passed on at (116, 50).
        OxRenderData moved(bucket.getX() + offset.x(), bucket.getY() + offset.y(), bucket.getWidth(), bucket.getHeight());
        if (moved.getData() && bucket.getData())
            std::copy(bucket.getData(), bucket.getData() + bucket.getDataSize(), moved.getData());
        handler->passData(moved);
    }
    m_buckets.clear();
}

void OxBucketQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_buckets.clear();
}

int OxBucketQueue::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_buckets.size());
}
