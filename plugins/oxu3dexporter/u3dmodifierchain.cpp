#include "u3dmodifierchain.h"

#include "u3dbitstream.h"

void U3DModifierChain::append(std::unique_ptr<U3DBlock> block)
{
    U3DBlock* added = block.get();
    if (m_last)
        m_last->setNext(std::move(block));
    else
        m_first = std::move(block);
    m_last = added;
    ++m_count;
}

int U3DModifierChain::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    const bool resourceChain = m_chainType == ModelResourceChain || m_chainType == TextureResourceChain;
    stream.writeU32(resourceChain ? quint32(m_chainType) : quint32(NodeChain));
    stream.writeU32(0);
    stream.pad();
    stream.writeU32(m_count);
    return 0;
}
