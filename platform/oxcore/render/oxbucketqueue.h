#pragma once

#include "oxcore_export.h"
#include "oxrenderdata.h"

#include <mutex>
#include <vector>

class OxRenderHandler;

// Finished buckets handed over from a renderer library's threads to the GUI
// thread. Library threads append; the GUI thread drains into the render
// handler. One mutex guards the queue for one append or one whole drain, so a
// bucket delivered during a drain waits until the drain ends.
class OXCORE_EXPORT OxBucketQueue {
public:
    // Any thread: queues a copy of width x height x 4 bytes of rgba (the
    // buffer stays as OxRenderData allocates it when rgba is null).
    void queue(int x, int y, int width, int height, const unsigned char* rgba);
    // GUI thread: hands every queued bucket in order to the handler, moved by
    // the top-left corner of its crop window when that is in use.
    void drain(OxRenderHandler* handler);
    void clear();
    int count() const;

private:
    // A standard mutex, which thread checkers see through, unlike Qt's own.
    mutable std::mutex m_mutex;
    // Cleared, not freed, between drains: its storage serves the next buckets.
    std::vector<OxRenderData> m_buckets;
};
