/*
 * Writes the priority, a single 32-bit value, as the block's data.
 */
#include "u3dpriorityupdate.h"

#include "u3dbitstream.h"

int U3DPriorityUpdate::writeData(U3DBitStream& stream)
{
    stream.writeU32(m_priority);
    return 0;
}
