#pragma once

#include "oxcore_export.h"

#include <atomic>

// A render's cancel as the renderer library's threads poll it: set by the
// renderer or taken from the cancelled progress, and kept until the next
// render clears it. Each renderer plug-in keeps its own.
class OXCORE_EXPORT OxRenderCancel {
public:
    void set(bool cancel) { m_cancelled = cancel; }
    bool isSet() const { return m_cancelled; }
    // Any thread: true once cancelled, the progress's Cancel included.
    bool poll();

private:
    std::atomic<bool> m_cancelled{false};
};
