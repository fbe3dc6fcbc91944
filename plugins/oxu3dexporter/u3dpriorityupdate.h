#pragma once

#include "u3dblock.h"

// Tells a reader the priority of the blocks that follow it.
class U3DPriorityUpdate : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF15;
    explicit U3DPriorityUpdate(quint32 priority) : U3DBlock(blockType), m_priority(priority) {}

    int writeData(U3DBitStream& stream) override;
    quint32 priority() const { return m_priority; }

private:
    quint32 m_priority;
};
