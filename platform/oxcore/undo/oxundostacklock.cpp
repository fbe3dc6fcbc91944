#include "oxundostacklock.h"

#include "oxundostack.h"

// The stack is kept so that the lock is released on the stack it was taken on.
OxUndoStackLock::OxUndoStackLock() : m_stack(oxUndoStack)
{
    if (m_stack)
        m_stack->lock();
}

OxUndoStackLock::~OxUndoStackLock()
{
    if (m_stack)
        m_stack->unlock();
}
