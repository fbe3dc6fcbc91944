/*
 * Starts the orientation limits at a full turn for roll and yaw.
 */
#include "fcdsphereoriented.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDSphereOriented, FCDEmitterObject)

FCDSphereOriented::FCDSphereOriented(FCDocument* document)
    : FCDEmitterObject(document), m_rollMin(this, 0.0f), m_rollMax(this, 360.0f), m_yawMin(this, 0.0f), m_yawMax(this, 360.0f)
{
}
