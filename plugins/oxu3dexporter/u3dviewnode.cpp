/*
 * Ends a view node with a zero word, seven floats and two more zero words.
 */
#include "u3dviewnode.h"

#include "u3dbitstream.h"

void U3DViewNode::writeTail(U3DBitStream& stream) const
{
    stream.writeU32(0);
    for (float value : {m_nearClipping, m_farClipping, m_fieldOfView, m_portWidth, m_portHeight, m_portX, m_portY})
        stream.writeF32(value);
    stream.writeU32(0);
    stream.writeU32(0);
}
