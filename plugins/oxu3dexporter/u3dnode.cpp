/*
 * Writes what the node kinds share, in the order name, parents, resource name, and then calls
 * writeTail() for the rest.
 */
#include "u3dnode.h"

#include "u3dbitstream.h"

U3DNode::U3DNode(quint32 type, const U3DString& name, const U3DString& resourceName)
    : U3DBlock(type), m_name(name), m_resourceName(resourceName)
{
}

int U3DNode::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    writeParents(stream);
    stream.writeString(m_resourceName);
    writeTail(stream);
    return 0;
}

void U3DNode::writeParents(U3DBitStream& stream) const
{
    // Without parents this is 0 and the resource name follows directly.
    stream.writeU32(quint32(m_parents.count()));
    for (const U3DNodeParent& parent : m_parents) {
        stream.writeString(parent.name);
        for (float value : parent.transform)
            stream.writeF32(value);
    }
}
