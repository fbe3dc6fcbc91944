/*
 * Writes the chain's own fields and the number of nested blocks; the blocks themselves are reached
 * through firstNested().
 */
#include "u3dmodifierchain.h"

#include "u3dbitstream.h"

int U3DModifierChain::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    // Types other than these two are written as NodeChain.
    const bool resourceChain = m_chainType == ModelResourceChain || m_chainType == TextureResourceChain;
    stream.writeU32(resourceChain ? quint32(m_chainType) : quint32(NodeChain));
    stream.writeU32(0);
    stream.pad();
    stream.writeU32(m_blocks.count);
    return 0;
}
