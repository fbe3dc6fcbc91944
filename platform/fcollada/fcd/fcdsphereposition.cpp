/*
 * Starts the emission shape as a full ball of radius 1.
 */
#include "fcdsphereposition.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDSpherePosition, FCDPositionObject)

FCDSpherePosition::FCDSpherePosition(FCDocument* document)
    : FCDPositionObject(document), m_minRadius(this, 0.0f), m_maxRadius(this, 1.0f)
{
}
