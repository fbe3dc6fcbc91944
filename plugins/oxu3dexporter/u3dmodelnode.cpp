/*
 * Ends a model node with its visibility; values above 2 become 3.
 */
#include "u3dmodelnode.h"

#include "u3dbitstream.h"

void U3DModelNode::writeTail(U3DBitStream& stream) const
{
    stream.writeU32(m_visibility <= 2 ? m_visibility : 3);
}
