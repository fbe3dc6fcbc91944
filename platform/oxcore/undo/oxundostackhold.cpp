/*
 * Ties a hold on the global stack to an object's lifetime. Each closing call clears m_open first,
 * so a later one, or the destructor, cannot lower the depth twice.
 */
#include "oxundostackhold.h"

#include "oxundostack.h"

OxUndoStackHold::OxUndoStackHold() : m_start(oxUndoStack->openHold()) {}

OxUndoStackHold::~OxUndoStackHold()
{
    drop();
}

void OxUndoStackHold::accept(const QString& caption)
{
    if (!m_open)
        return;
    m_open = false;
    oxUndoStack->acceptHold(caption);
}

void OxUndoStackHold::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    oxUndoStack->cancelHold(m_start);
}

void OxUndoStackHold::drop()
{
    if (!m_open)
        return;
    m_open = false;
    oxUndoStack->dropHold();
}
