#pragma once

#include "oxcore_export.h"

#include <QtGlobal>

// A counted loop inside the application's current progress operation: the
// loop's items move the progress over the next `steps` steps, so that one big
// item of an operation (a mesh of millions of vertices) shows moving
// progress too, and each item tells whether the user has cancelled.
class OXCORE_EXPORT OxProgressSpan {
public:
    OxProgressSpan(int steps, qint64 items);
    // Leaves the progress at the span's end, however far the loop got.
    ~OxProgressSpan();
    OxProgressSpan(const OxProgressSpan&) = delete;
    OxProgressSpan& operator=(const OxProgressSpan&) = delete;

    // Counts `items` more items done; false once the operation is cancelled.
    bool advance(qint64 items = 1);

private:
    int m_base = 0;
    int m_steps = 0;
    qint64 m_items = 0;
    qint64 m_done = 0;
    int m_shown = 0;
};
