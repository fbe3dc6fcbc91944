#pragma once

#include "u3dblock.h"
#include "u3dblocklist.h"
#include "u3dstring.h"

// A named chain of blocks that the chain owns and writes nested in its data.
class U3DModifierChain : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF14;
    enum ChainType : quint32 { NodeChain = 0, ModelResourceChain = 1, TextureResourceChain = 2 };

    explicit U3DModifierChain(const U3DString& name) : U3DBlock(blockType), m_name(name) {}

    void setChainType(ChainType type) { m_chainType = type; }
    void append(std::unique_ptr<U3DBlock> block) { m_blocks.append(std::move(block)); }

    int writeData(U3DBitStream& stream) override;
    U3DBlock* firstNested() const override { return m_blocks.first.get(); }

private:
    U3DString m_name;
    ChainType m_chainType = NodeChain;
    U3DBlockList m_blocks;
};
