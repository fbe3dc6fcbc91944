#include "oxundostacklock.h"

#include "oxundostack.h"

OxUndoStackLock::OxUndoStackLock()
{
    oxUndoStack->lock();
}

OxUndoStackLock::~OxUndoStackLock()
{
    oxUndoStack->unlock();
}
