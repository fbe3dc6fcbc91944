/*
 * Starts the bomb at time 0 with duration 1, strength 1 and decay 0.
 */
#include "fcdforcepbomb.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForcePBomb, FCDForceTyped)

FCDForcePBomb::FCDForcePBomb(FCDocument* document)
    : FCDForceTyped(document), m_strength(this, 1.0f), m_decay(this, 0.0f), m_startTime(this, 0.0f), m_duration(this, 1.0f)
{
}
