/*
 * Sets up the drag parameters, active from time 0 to 1, and switches the unlimited range.
 */
#include "fcdforcedrag.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForceDrag, FCDForceTyped)

FCDForceDrag::FCDForceDrag(FCDocument* document)
    : FCDForceTyped(document), m_startTime(this, 0.0f), m_endTime(this, 1.0f), m_dampingFactor(this, FMVector3()),
      m_dampingRange(this, FMVector3(1, 1, 1)), m_dampingFalloff(this, FMVector3())
{
}

void FCDForceDrag::SetUnlimitedRange(bool unlimited)
{
    // SetFlag alone does not mark a change: flags 0 become 0x04 here, then 0x06.
    SetFlag(FLAG_UNLIMITED_RANGE, unlimited);
    SetDirtyFlag();
}
