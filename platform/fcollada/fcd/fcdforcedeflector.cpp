/*
 * Starts all four deflector parameters at 1 and passes each its force.
 */
#include "fcdforcedeflector.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForceDeflector, FCDForceTyped)

FCDForceDeflector::FCDForceDeflector(FCDocument* document)
    : FCDForceTyped(document), m_bounce(this, 1.0f), m_diameter(this, 1.0f), m_width(this, 1.0f), m_length(this, 1.0f)
{
}
